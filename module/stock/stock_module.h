#pragma once

#include "core/module/app_module.h"

#include <QStringList>

// The stock and products.
class StockModule : public AppModule
{
public:
    // `usingModules`: the sale modules a new product is offered in.
    explicit StockModule(QStringList usingModules);

    QString moduleName() const override;
    QStringList usingModules() const { return m_usingModules; }

private:
    QStringList m_usingModules;
};
