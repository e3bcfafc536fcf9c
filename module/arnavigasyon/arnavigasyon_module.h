#pragma once

#include "core/module/app_module.h"

// The indoor navigation.
class ArNavigasyonModule : public AppModule
{
public:
    QString moduleName() const override;
};
