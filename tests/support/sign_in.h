#pragma once

#include "core/controller/account_service.h"
#include "core/model/account/account_model.h"

#include <QDateTime>
#include <QJsonObject>

// Signs a staff user with the given record fields in (account "1001"), without a server; a
// back end that checks the session is given the token it handed out.
inline void signInStaff(const QJsonObject &userFields, const QString &accountNo = QStringLiteral("1001"),
                        const QString &token = QStringLiteral("token"))
{
    AccountService::setCurrentAccount(std::make_shared<AccountModel>(
        accountNo, QDateTime::currentDateTimeUtc(), token, ParseObject(QStringLiteral("_User"), userFields)));
}
