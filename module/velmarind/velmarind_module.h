#pragma once

#include "core/module/app_module.h"

// The administration console: system settings, announcements, print designs and printers.
class VelmarindModule : public AppModule
{
public:
    QString moduleName() const override;
    // The AI settings ("velmarind_ai_ayarlari") and the provider key guide
    // ("velmarind_ai_openai_kurulum"), which the AI dialog opens by name.
    QList<CoreNamedRouter> namedRouterList() const override;
};
