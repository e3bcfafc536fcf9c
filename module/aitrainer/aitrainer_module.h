#pragma once

#include "core/module/app_module.h"

// The AI trainer.
class AiTrainerModule : public AppModule
{
public:
    QString moduleName() const override;
};
