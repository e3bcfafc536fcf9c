#pragma once

// Shared by the account and controller tests: staff users, accounts and direct access to the
// keychain item of the saved-accounts list, bypassing the store under test.

#include "core/controller/account_service.h"
#include "core/controller/saved_account_store.h"
#include "core/model/account/account_model.h"
#include "core/module/run_configuration.h"
#include "tests/support/test_app.h"

#include <QCoroSignal>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace account_test {

inline ParseObject staffUser(const QString &objectId, QJsonObject fields = {})
{
    fields.insert(QStringLiteral("objectId"), objectId);
    return ParseObject(QStringLiteral("_User"), fields);
}

inline AccountModel account(const QString &accountNo, const QString &objectId, const QString &token = QStringLiteral("tok"),
                            QJsonObject fields = {})
{
    AccountModel a(accountNo, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 123)), token, staffUser(objectId, fields),
                   QStringLiteral("Salon ") + accountNo);
    return a;
}

inline std::shared_ptr<AccountModel> signIn(const AccountModel &a)
{
    auto current = std::make_shared<AccountModel>(a);
    AccountService::setCurrentAccount(current);
    return current;
}

// Runs a keychain job to its end (tests only).
inline QKeychain::Error runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, [&done] { done = true; });
    job.start();
    waitUntil([&done] { return done; }, 10000);
    return job.error();
}

inline void deleteKeychainList()
{
    QKeychain::DeletePasswordJob job(RunConfiguration::current().keychainService);
    job.setKey(RunConfiguration::current().accountListKey);
    runJob(job);
}

// The raw text of the keychain item; empty optional when there is none.
inline std::optional<QString> keychainText()
{
    QKeychain::ReadPasswordJob job(RunConfiguration::current().keychainService);
    job.setKey(RunConfiguration::current().accountListKey);
    if (runJob(job) != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

inline void putKeychainText(const QString &text)
{
    QKeychain::WritePasswordJob job(RunConfiguration::current().keychainService);
    job.setKey(RunConfiguration::current().accountListKey);
    job.setTextData(text);
    runJob(job);
}

inline QStringList keychainEntries()
{
    const auto text = keychainText();
    QStringList out;
    if (!text)
        return out;
    for (const QJsonValue &v : QJsonDocument::fromJson(text->toUtf8()).array())
        out << v.toString();
    return out;
}

inline void putKeychainEntries(const QStringList &entries)
{
    QJsonArray array;
    for (const QString &e : entries)
        array.append(e);
    putKeychainText(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

// (accountNo, staff objectId, session token) of each decodable entry; "?" for the others.
inline QStringList describe(const QStringList &entries)
{
    QStringList out;
    for (const QString &e : entries) {
        const auto a = AccountModel::fromJsonText(e);
        out << (a ? a->accountNo + QLatin1Char('/') + a->userData.objectId() + QLatin1Char('/') + a->sessionToken
                  : QStringLiteral("?"));
    }
    return out;
}

// The keys of the outermost object of a JSON text, in the order written.
inline QStringList topLevelKeys(const QByteArray &json)
{
    QStringList keys;
    int depth = 0;
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '"') {
            qsizetype end = i + 1;
            while (end < json.size() && json.at(end) != '"')
                end += json.at(end) == '\\' ? 2 : 1;
            if (depth == 1 && expectKey)
                keys << QString::fromUtf8(json.mid(i + 1, end - i - 1));
            expectKey = false;
            i = end;
        } else if (c == '{' || c == '[') {
            ++depth;
            expectKey = depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

}  // namespace account_test
