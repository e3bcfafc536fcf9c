#include "module/ar_navigasyon/ar_navigasyon_module.h"

QString ArNavigasyonModule::moduleName() const
{
    return QStringLiteral("arnavigasyon");
}
