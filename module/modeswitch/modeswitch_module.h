#pragma once

#include "core/module/app_module.h"

// The switch between the modular and the classic interface.
class ModeSwitchModule : public AppModule
{
public:
    QString moduleName() const override;
};
