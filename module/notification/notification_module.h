#pragma once

#include "core/module/app_module.h"

// The push notifications to members.
class NotificationModule : public AppModule
{
public:
    QString moduleName() const override;
};
