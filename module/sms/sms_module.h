#pragma once

#include "core/module/app_module.h"

// The SMS messages.
class SmsModule : public AppModule
{
public:
    QString moduleName() const override;
};
