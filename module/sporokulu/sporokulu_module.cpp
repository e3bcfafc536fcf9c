#include "module/sporokulu/sporokulu_module.h"

QString SporOkuluModule::moduleName() const
{
    return QStringLiteral("sporOkulu");
}
