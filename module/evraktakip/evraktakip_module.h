#pragma once

#include "core/module/app_module.h"

// The document tracking.
class EvrakTakipModule : public AppModule
{
public:
    QString moduleName() const override;
};
