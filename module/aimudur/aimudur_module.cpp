#include "module/aimudur/aimudur_module.h"

QString AimudurModule::moduleName() const
{
    return QStringLiteral("aimudur");
}
