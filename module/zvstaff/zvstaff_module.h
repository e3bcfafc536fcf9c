#pragma once

#include "core/module/app_module.h"

// The staff directory.
class ZvStaffModule : public AppModule
{
public:
    QString moduleName() const override;
};
