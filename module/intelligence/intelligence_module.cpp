#include "module/intelligence/intelligence_module.h"

QString IntelligenceModule::moduleName() const
{
    return QStringLiteral("intelligence");
}

bool IntelligenceModule::authEditorHidden() const
{
    return true;
}
