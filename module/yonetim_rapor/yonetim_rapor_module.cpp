#include "module/yonetim_rapor/yonetim_rapor_module.h"

QString YonetimRaporModule::moduleName() const
{
    return QStringLiteral("yonetimrapor");
}
