#pragma once

#include "core/module/app_module.h"

// The accounting area.
class MuhasebeModule : public AppModule
{
public:
    QString moduleName() const override;
};
