#include "module/market/market_module.h"

QString MarketModule::moduleName() const
{
    return QStringLiteral("market");
}
