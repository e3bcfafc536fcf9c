#pragma once

#include "core/module/app_module.h"

// The training plans and the exercise library.
class AntremanModule : public AppModule
{
public:
    QString moduleName() const override;
};
