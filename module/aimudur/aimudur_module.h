#pragma once

#include "core/module/app_module.h"

// The AI manager.
class AimudurModule : public AppModule
{
public:
    QString moduleName() const override;
};
