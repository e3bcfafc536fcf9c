#pragma once

#include "core/module/app_module.h"

// The functional-fitness competitions.
class FunctionalFitnessModule : public AppModule
{
public:
    QString moduleName() const override;
};
