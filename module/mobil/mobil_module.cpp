#include "module/mobil/mobil_module.h"

QString MobilModule::moduleName() const
{
    return QStringLiteral("mobil");
}
