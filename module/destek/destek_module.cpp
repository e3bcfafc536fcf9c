#include "module/destek/destek_module.h"

QString DestekModule::moduleName() const
{
    return QStringLiteral("destek");
}
