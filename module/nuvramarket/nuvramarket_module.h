#pragma once

#include "core/module/app_module.h"

// The retail point of sale.
class NuvraMarketModule : public AppModule
{
public:
    QString moduleName() const override;
};
