#include "module/cabinet/cabinet_module.h"

QString CabinetModule::moduleName() const
{
    return QStringLiteral("cabinet");
}
