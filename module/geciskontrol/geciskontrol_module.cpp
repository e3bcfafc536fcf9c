#include "module/geciskontrol/geciskontrol_module.h"

QString GecisKontrolModule::moduleName() const
{
    return QStringLiteral("geciskontrol");
}
