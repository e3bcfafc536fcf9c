#include "module/online_satis/online_satis_module.h"

QString OnlineSatisModule::moduleName() const
{
    return QStringLiteral("onlinesatis");
}
