#include "module/musteri/musteri_module.h"

QString MusteriModule::moduleName() const
{
    return QStringLiteral("musteri");
}
