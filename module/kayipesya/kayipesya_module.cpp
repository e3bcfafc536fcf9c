#include "module/kayipesya/kayipesya_module.h"

QString KayipEsyaModule::moduleName() const
{
    return QStringLiteral("kayipesya");
}
