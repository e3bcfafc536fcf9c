#pragma once

#include "core/module/app_module.h"

// The shop back office.
class MarketModule : public AppModule
{
public:
    QString moduleName() const override;
};
