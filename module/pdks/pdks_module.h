#pragma once

#include "core/module/app_module.h"

// The staff attendance and shifts.
class PdksModule : public AppModule
{
public:
    QString moduleName() const override;
};
