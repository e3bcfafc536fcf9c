#pragma once

#include "core/module/app_module.h"

// The member records, lists, groups and the member dashboard.
class MusteriModule : public AppModule
{
public:
    QString moduleName() const override;
};
