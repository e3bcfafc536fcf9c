#include "module/spor_okulu/spor_okulu_module.h"

QString SporOkuluModule::moduleName() const
{
    return QStringLiteral("sporOkulu");
}
