#include "module/kafe/kafe_module.h"

QString KafeModule::moduleName() const
{
    return QStringLiteral("kafe");
}
