#include "module/crm/crm_module.h"

QString CrmModule::moduleName() const
{
    return QStringLiteral("crm");
}
