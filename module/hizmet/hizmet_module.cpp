#include "module/hizmet/hizmet_module.h"

QString HizmetModule::moduleName() const
{
    return QStringLiteral("hizmet");
}
