#include "module/ravavazez/ravavazez_module.h"

QString RavavazezModule::moduleName() const
{
    return QStringLiteral("ravavazez");
}
