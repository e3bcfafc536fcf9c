#include "module/olcumcihaz/olcumcihaz_module.h"

QString OlcumCihazModule::moduleName() const
{
    return QStringLiteral("olcumCihaz");
}
