#include "module/evrak_takip/evrak_takip_module.h"

QString EvrakTakipModule::moduleName() const
{
    return QStringLiteral("evraktakip");
}
