#include "module/sanalpos/sanalpos_module.h"

QString SanalPosModule::moduleName() const
{
    return QStringLiteral("sanalpos");
}
