#include "module/olcum_cihaz/olcum_cihaz_module.h"

QString OlcumCihazModule::moduleName() const
{
    return QStringLiteral("olcumCihaz");
}
