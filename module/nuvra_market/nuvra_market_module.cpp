#include "module/nuvra_market/nuvra_market_module.h"

QString NuvraMarketModule::moduleName() const
{
    return QStringLiteral("nuvra-market");
}
