#pragma once

#include "core/module/app_module.h"

// The dealers.
class BayiModule : public AppModule
{
public:
    QString moduleName() const override;
};
