#pragma once

#include "core/module/app_module.h"

// The cafe.
class KafeModule : public AppModule
{
public:
    QString moduleName() const override;
};
