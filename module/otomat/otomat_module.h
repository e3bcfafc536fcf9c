#pragma once

#include "core/module/app_module.h"

// The vending machines.
class OtomatModule : public AppModule
{
public:
    QString moduleName() const override;
};
