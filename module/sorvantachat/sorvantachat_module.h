#pragma once

#include "core/module/app_module.h"

// The staff and member chat.
class SorvantaChatModule : public AppModule
{
public:
    QString moduleName() const override;
};
