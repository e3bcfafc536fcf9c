#pragma once

#include "core/module/app_module.h"

// The lost property.
class KayipEsyaModule : public AppModule
{
public:
    QString moduleName() const override;
};
