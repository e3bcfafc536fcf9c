#include "module/kayip_esya/kayip_esya_module.h"

QString KayipEsyaModule::moduleName() const
{
    return QStringLiteral("kayipesya");
}
