#pragma once

#include "core/module/app_module.h"

// The turnstiles, access rules and the pass feed and logs.
class GecisKontrolModule : public AppModule
{
public:
    QString moduleName() const override;
};
