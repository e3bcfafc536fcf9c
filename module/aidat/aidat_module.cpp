#include "module/aidat/aidat_module.h"

QString AidatModule::moduleName() const
{
    return QStringLiteral("aidat");
}
