#include "module/modeswitch/modeswitch_module.h"

QString ModeSwitchModule::moduleName() const
{
    return QStringLiteral("modeSwitch");
}
