#include "module/pdks/pdks_module.h"

QString PdksModule::moduleName() const
{
    return QStringLiteral("pdks");
}
