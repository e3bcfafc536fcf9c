#include "core/controller/saved_account_store.h"

#include "core/model/account/ordered_json.h"
#include "core/module/run_configuration.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTimer>
#include <qt6keychain/keychain.h>
#include <QCoroSignal>

namespace {
// Starts a keychain job and waits for its end. The start is queued so that the wait is in
// place before the job can finish, even when a backend finishes inside start().
QCoro::Task<> runJob(QKeychain::Job *job)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QTimer::singleShot(0, job, [job] { job->start(); });
    co_await qCoro(job, &QKeychain::Job::finished);
}

QString entryText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Anything else stays in the list as its JSON text (an undecodable entry keeps its place).
    return QString::fromUtf8(OrderedJsonWriter::encode(value));
}

QStringList entriesFromJsonArray(const QJsonArray &array)
{
    QStringList out;
    for (const QJsonValue &v : array)
        out << entryText(v);
    return out;
}

// The list as an older version left it in the preferences: a string list, or the JSON text of
// one; empty optional when the preferences hold none.
std::optional<QStringList> listInPreferences(const QString &key)
{
    QSettings settings;
    if (!settings.contains(key))
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toStringList();
    const QString text = value.toString();
    if (text.trimmed().isEmpty())
        return QStringList();
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isArray())
        return entriesFromJsonArray(doc.array());
    // A one-element list reads back from the preference file as a plain text.
    return QStringList{text};
}
}  // namespace

QCoro::Task<std::optional<QStringList>> SavedAccountStore::read()
{
    const RunConfiguration &config = RunConfiguration::current();
    const QString service = config.keychainService;
    const QString key = config.accountListKey;

    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    co_await runJob(&job);

    if (job.error() == QKeychain::NoError) {
        QJsonParseError parseError{};
        const QJsonDocument doc = QJsonDocument::fromJson(job.textData().toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError || !doc.isArray()) {
            qWarning() << "saved accounts: keychain item is not a list, read as empty";
            co_return QStringList();
        }
        co_return entriesFromJsonArray(doc.array());
    }
    if (job.error() != QKeychain::EntryNotFound) {
        qWarning() << "saved accounts: keychain read failed:" << job.errorString();
        co_return std::nullopt;
    }

    const std::optional<QStringList> old = listInPreferences(key);
    if (!old)
        co_return QStringList();
    // Move the list out of the plain preference file; it stays there only if the keychain
    // refuses it, so that no saved account is lost.
    const bool moved = co_await write(*old);
    if (moved) {
        QSettings settings;
        settings.remove(key);
        settings.sync();
        qInfo() << "saved accounts: moved" << old->size() << "entries from the preferences to the keychain";
    } else {
        qWarning() << "saved accounts: could not move the list from the preferences to the keychain";
    }
    co_return old;
}

QCoro::Task<bool> SavedAccountStore::write(QStringList entries)
{
    const RunConfiguration &config = RunConfiguration::current();
    QJsonArray array;
    for (const QString &entry : entries)
        array.append(entry);

    QKeychain::WritePasswordJob job(config.keychainService);
    job.setKey(config.accountListKey);
    job.setTextData(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    co_await runJob(&job);

    if (job.error() != QKeychain::NoError) {
        qWarning() << "saved accounts: keychain write failed:" << job.errorString();
        co_return false;
    }
    co_return true;
}

bool SavedAccountStore::sameAccount(const AccountModel &a, const AccountModel &b)
{
    return a.accountNo == b.accountNo && a.userData.objectId() == b.userData.objectId();
}

QStringList SavedAccountStore::replacedOrAppended(QStringList entries, const AccountModel &account)
{
    const QString text = account.toJsonText();
    for (QString &entry : entries) {
        const auto saved = AccountModel::fromJsonText(entry);
        if (saved && sameAccount(*saved, account)) {
            entry = text;
            return entries;
        }
    }
    entries.append(text);
    return entries;
}

QStringList SavedAccountStore::withoutAccount(const QStringList &entries, const AccountModel &account)
{
    QStringList out;
    for (const QString &entry : entries) {
        const auto saved = AccountModel::fromJsonText(entry);
        if (saved && !sameAccount(*saved, account))
            out.append(saved->toJsonText());
    }
    return out;
}

QStringList SavedAccountStore::movedToEnd(const QStringList &entries, const AccountModel &account)
{
    QStringList out = withoutAccount(entries, account);
    out.append(account.toJsonText());
    return out;
}

QCoro::Task<bool> SavedAccountStore::update(std::function<QStringList(const QStringList &)> change)
{
    const auto entries = co_await read();
    if (!entries)
        co_return false;
    const bool written = co_await write(change(*entries));
    co_return written;
}

QCoro::Task<bool> SavedAccountStore::replaceOrAppend(AccountModel account)
{
    return update([account](const QStringList &entries) { return replacedOrAppended(entries, account); });
}

QCoro::Task<bool> SavedAccountStore::appendOrMoveToEnd(AccountModel account)
{
    return update([account](const QStringList &entries) { return movedToEnd(entries, account); });
}

QCoro::Task<bool> SavedAccountStore::removeAccount(AccountModel account)
{
    return update([account](const QStringList &entries) { return withoutAccount(entries, account); });
}
