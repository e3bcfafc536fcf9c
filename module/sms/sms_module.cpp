#include "module/sms/sms_module.h"

QString SmsModule::moduleName() const
{
    return QStringLiteral("sms");
}
