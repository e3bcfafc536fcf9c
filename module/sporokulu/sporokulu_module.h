#pragma once

#include "core/module/app_module.h"

// The sports school setup.
class SporOkuluModule : public AppModule
{
public:
    QString moduleName() const override;
};
