#include "module/evraktakip/evraktakip_module.h"

QString EvrakTakipModule::moduleName() const
{
    return QStringLiteral("evraktakip");
}
