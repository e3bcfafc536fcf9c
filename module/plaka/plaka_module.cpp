#include "module/plaka/plaka_module.h"

QString PlakaModule::moduleName() const
{
    return QStringLiteral("plaka");
}
