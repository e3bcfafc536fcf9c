#include "module/diyetisyen/diyetisyen_module.h"

QString DiyetisyenModule::moduleName() const
{
    return QStringLiteral("diyetisyen");
}
