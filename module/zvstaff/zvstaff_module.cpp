#include "module/zvstaff/zvstaff_module.h"

QString ZvStaffModule::moduleName() const
{
    return QStringLiteral("zvstaff");
}
