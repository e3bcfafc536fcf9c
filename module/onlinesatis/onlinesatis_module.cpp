#include "module/onlinesatis/onlinesatis_module.h"

QString OnlineSatisModule::moduleName() const
{
    return QStringLiteral("onlinesatis");
}
