#pragma once

#include "core/module/app_module.h"

// The sports school operation and dues.
class AidatModule : public AppModule
{
public:
    QString moduleName() const override;
};
