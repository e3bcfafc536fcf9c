#pragma once

#include "core/module/app_module.h"

// The member mobile-app settings.
class MobilModule : public AppModule
{
public:
    QString moduleName() const override;
};
