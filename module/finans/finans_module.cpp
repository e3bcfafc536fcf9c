#include "module/finans/finans_module.h"

QString FinansModule::moduleName() const
{
    return QStringLiteral("finans");
}
