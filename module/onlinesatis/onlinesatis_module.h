#pragma once

#include "core/module/app_module.h"

// The online sales settings.
class OnlineSatisModule : public AppModule
{
public:
    QString moduleName() const override;
};
