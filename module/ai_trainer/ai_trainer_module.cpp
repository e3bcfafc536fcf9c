#include "module/ai_trainer/ai_trainer_module.h"

QString AiTrainerModule::moduleName() const
{
    return QStringLiteral("aitrainer");
}
