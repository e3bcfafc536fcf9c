#include "module/branch/branch_module.h"

QString BranchModule::moduleName() const
{
    return QStringLiteral("branch");
}
