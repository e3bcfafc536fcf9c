#pragma once

#include "core/model/parse_object.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// The staff account working in the panel; the same class is the record kept for every saved
// account on this machine.
class AccountModel
{
public:
    AccountModel(QString accountNo, QDateTime createdAt, QString sessionToken, ParseObject userData,
                 std::optional<QString> accountName = std::nullopt,
                 std::optional<QJsonArray> activeModules = std::nullopt,
                 std::optional<bool> autoSleepMode = std::nullopt,
                 std::optional<QString> lockPassword = std::nullopt,
                 std::optional<bool> lockPasswordEnable = std::nullopt);

    QString sessionToken;
    QString accountNo;
    std::optional<QString> accountName;
    ParseObject userData;
    bool noBanner = false;
    bool oldHomePage = false;
    std::optional<bool> lockPasswordEnable;
    std::optional<QString> lockPassword;  // MD5 digest of the lock code
    std::optional<bool> autoSleepMode;
    std::optional<QJsonArray> activeModules;
    QJsonObject config;                   // configuration code -> configuration entry
    std::optional<QJsonArray> zenitHomeButtons;
    std::optional<QJsonArray> v1HomeButtons;
    std::optional<QJsonArray> appBarKisayollar;
    bool destekErisimiAcik = false;
    bool destekErisimiKullanilabilir = false;
    bool remoteSession = false;
    QDateTime createdAt;

    // A field of the staff user record; undefined when absent.
    QJsonValue get(const QString &field) const { return userData.get(field); }
};
