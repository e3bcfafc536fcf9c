#pragma once

#include "core/controller/account_service.h"
#include "core/model/account/account_model.h"

#include <QDateTime>
#include <QJsonObject>

// Signs a staff user with the given record fields in (account "1001"), without a server.
inline void signInStaff(const QJsonObject &userFields, const QString &accountNo = QStringLiteral("1001"))
{
    AccountService::setCurrentAccount(std::make_shared<AccountModel>(
        accountNo, QDateTime::currentDateTimeUtc(), QStringLiteral("token"),
        ParseObject(QStringLiteral("_User"), userFields)));
}
