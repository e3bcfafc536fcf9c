#pragma once

#include "core/module/app_module.h"

// The machine catalogue.
class MakineModule : public AppModule
{
public:
    QString moduleName() const override;
};
