#include "module/bayi/bayi_module.h"

QString BayiModule::moduleName() const
{
    return QStringLiteral("bayi");
}
