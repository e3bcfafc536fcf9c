#include "module/nuvramarket/nuvramarket_module.h"

QString NuvraMarketModule::moduleName() const
{
    return QStringLiteral("nuvra-market");
}
