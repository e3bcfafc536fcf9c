#include "module/stock/stock_module.h"

StockModule::StockModule(QStringList usingModules)
    : m_usingModules(std::move(usingModules))
{
}

QString StockModule::moduleName() const
{
    return QStringLiteral("stock");
}
