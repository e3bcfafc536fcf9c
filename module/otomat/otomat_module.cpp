#include "module/otomat/otomat_module.h"

QString OtomatModule::moduleName() const
{
    return QStringLiteral("otomat");
}
