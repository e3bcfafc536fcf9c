#include "module/padel/padel_module.h"

QString PadelModule::moduleName() const
{
    return QStringLiteral("padel");
}
