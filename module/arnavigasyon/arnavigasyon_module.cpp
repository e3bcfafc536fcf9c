#include "module/arnavigasyon/arnavigasyon_module.h"

QString ArNavigasyonModule::moduleName() const
{
    return QStringLiteral("arnavigasyon");
}
