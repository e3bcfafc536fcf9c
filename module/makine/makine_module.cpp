#include "module/makine/makine_module.h"

QString MakineModule::moduleName() const
{
    return QStringLiteral("makine");
}
