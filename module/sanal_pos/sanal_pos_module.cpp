#include "module/sanal_pos/sanal_pos_module.h"

QString SanalPosModule::moduleName() const
{
    return QStringLiteral("sanalpos");
}
