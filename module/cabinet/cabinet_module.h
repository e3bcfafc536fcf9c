#pragma once

#include "core/module/app_module.h"

// The lockers.
class CabinetModule : public AppModule
{
public:
    QString moduleName() const override;
};
