#pragma once

#include "core/module/app_module.h"

// The number-plate vehicle access.
class PlakaModule : public AppModule
{
public:
    QString moduleName() const override;
};
