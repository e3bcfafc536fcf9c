#include "module/gecis_kontrol/gecis_kontrol_module.h"

QString GecisKontrolModule::moduleName() const
{
    return QStringLiteral("geciskontrol");
}
