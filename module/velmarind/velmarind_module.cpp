#include "module/velmarind/velmarind_module.h"

QString VelmarindModule::moduleName() const
{
    return QStringLiteral("velmarind");
}
