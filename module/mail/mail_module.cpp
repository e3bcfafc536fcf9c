#include "module/mail/mail_module.h"

QString MailModule::moduleName() const
{
    return QStringLiteral("mail");
}
