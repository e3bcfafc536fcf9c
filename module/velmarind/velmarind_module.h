#pragma once

#include "core/module/app_module.h"

// The administration console: system settings, announcements, print designs and printers.
class VelmarindModule : public AppModule
{
public:
    QString moduleName() const override;
};
