#pragma once

#include "core/module/app_module.h"

// The management reports and AI manager analytics.
class YonetimRaporModule : public AppModule
{
public:
    QString moduleName() const override;
};
