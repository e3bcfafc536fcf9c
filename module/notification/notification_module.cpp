#include "module/notification/notification_module.h"

QString NotificationModule::moduleName() const
{
    return QStringLiteral("notification");
}
