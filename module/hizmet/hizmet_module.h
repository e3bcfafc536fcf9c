#pragma once

#include "core/module/app_module.h"

// The service appointment book, service packages and sales.
class HizmetModule : public AppModule
{
public:
    QString moduleName() const override;
};
