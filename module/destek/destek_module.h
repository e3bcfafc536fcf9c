#pragma once

#include "core/module/app_module.h"

// The support tickets, the help assistant and the release notes.
class DestekModule : public AppModule
{
public:
    QString moduleName() const override;
};
