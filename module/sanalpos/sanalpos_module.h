#pragma once

#include "core/module/app_module.h"

// The virtual POS and online card payments.
class SanalPosModule : public AppModule
{
public:
    QString moduleName() const override;
};
