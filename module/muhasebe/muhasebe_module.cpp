#include "module/muhasebe/muhasebe_module.h"

QString MuhasebeModule::moduleName() const
{
    return QStringLiteral("muhasebe");
}
