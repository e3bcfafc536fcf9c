#pragma once

#include "core/module/app_module.h"

// The subscriptions, packages and package sales.
class AbonelikModule : public AppModule
{
public:
    QString moduleName() const override;
};
