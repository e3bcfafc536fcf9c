#include "module/yonetimrapor/yonetimrapor_module.h"

QString YonetimRaporModule::moduleName() const
{
    return QStringLiteral("yonetimrapor");
}
