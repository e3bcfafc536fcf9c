#pragma once

#include "core/module/app_module.h"

// The CRM: leads, boards and the personal calendar.
class CrmModule : public AppModule
{
public:
    QString moduleName() const override;
};
