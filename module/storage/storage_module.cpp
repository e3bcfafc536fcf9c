#include "module/storage/storage_module.h"

QString StorageModule::moduleName() const
{
    return QStringLiteral("storage");
}
