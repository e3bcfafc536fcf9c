#pragma once

#include "core/module/app_module.h"

// The e-mail messages.
class MailModule : public AppModule
{
public:
    QString moduleName() const override;
};
