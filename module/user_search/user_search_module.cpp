#include "module/user_search/user_search_module.h"

QString UserSearchModule::moduleName() const
{
    return QStringLiteral("userSearch");
}
