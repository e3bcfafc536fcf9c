#pragma once

#include "core/module/app_module.h"

// The branches: which branches a staff user may open.
class BranchModule : public AppModule
{
public:
    QString moduleName() const override;
};
