#pragma once

#include "core/module/app_module.h"

// The body measurements, posture and body-analysis devices.
class OlcumCihazModule : public AppModule
{
public:
    QString moduleName() const override;
};
