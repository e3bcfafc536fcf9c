#include "module/usersearch/usersearch_module.h"

QString UserSearchModule::moduleName() const
{
    return QStringLiteral("userSearch");
}
