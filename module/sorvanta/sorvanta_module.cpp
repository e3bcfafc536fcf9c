#include "module/sorvanta/sorvanta_module.h"

QString SorvantaModule::moduleName() const
{
    return QStringLiteral("sorvanta");
}
