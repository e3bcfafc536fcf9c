#pragma once

#include "core/module/app_module.h"

// The padel courts and reservations.
class PadelModule : public AppModule
{
public:
    QString moduleName() const override;
};
