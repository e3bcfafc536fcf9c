#pragma once

#include "core/module/app_module.h"

// The front desk: homes, member QR codes and the code reader.
class SorvantaModule : public AppModule
{
public:
    QString moduleName() const override;
};
