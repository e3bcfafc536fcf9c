#include "module/zv_staff/zv_staff_module.h"

QString ZvStaffModule::moduleName() const
{
    return QStringLiteral("zvstaff");
}
