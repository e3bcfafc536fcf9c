#pragma once

#include "core/module/app_module.h"

// The facility use: resources, usage packages and reservations.
class TesisModule : public AppModule
{
public:
    QString moduleName() const override;
};
