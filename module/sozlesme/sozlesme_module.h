#pragma once

#include "core/module/app_module.h"

// The member contracts.
class SozlesmeModule : public AppModule
{
public:
    QString moduleName() const override;
};
