#include "module/mode_switch/mode_switch_module.h"

QString ModeSwitchModule::moduleName() const
{
    return QStringLiteral("modeSwitch");
}
