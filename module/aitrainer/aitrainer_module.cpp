#include "module/aitrainer/aitrainer_module.h"

QString AiTrainerModule::moduleName() const
{
    return QStringLiteral("aitrainer");
}
