#pragma once

#include "core/module/app_module.h"

// The nutrition plans and the dietitian catalogue.
class DiyetisyenModule : public AppModule
{
public:
    QString moduleName() const override;
};
