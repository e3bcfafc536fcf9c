#include "module/tesis/tesis_module.h"

QString TesisModule::moduleName() const
{
    return QStringLiteral("tesis");
}
