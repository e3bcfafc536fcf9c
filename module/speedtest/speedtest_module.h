#pragma once

#include "core/module/app_module.h"

// The connection speed test.
class SpeedTestModule : public AppModule
{
public:
    QString moduleName() const override;
};
