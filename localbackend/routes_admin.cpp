#include "localbackend/routes_admin.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QUuid>
#include <cstdio>

namespace admin_routes {

namespace {

const QString kAccountClass = QStringLiteral("Account");
const QString kUserClass = QStringLiteral("_User");

// The stored fields of a record, without the ones the store adds.
QJsonObject contentOf(QJsonObject record)
{
    for (const char *key : {"objectId", "createdAt", "updatedAt"})
        record.remove(QLatin1String(key));
    return record;
}

// Writes fields into a stored record, keeping the others.
void merge(RecordStore &store, const QString &className, const QString &tenant, const QJsonObject &record,
           const QJsonObject &fields)
{
    QJsonObject content = contentOf(record);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        content.insert(it.key(), it.value());
    store.insert({className, record.value(QStringLiteral("objectId")).toString(), tenant, content});
}

bool knownChannel(const QString &type)
{
    return type == QLatin1String("gsm") || type == QLatin1String("email");
}

} // namespace

BackendReply checkValidation(const BackendCall &call)
{
    const std::optional<QJsonObject> account = accountOf(call.store, call.session->tenant);
    const bool pending = account && account->value(QStringLiteral("needAdminValidate")).toBool();
    return okResult(QJsonObject{{"status", pending ? 0 : 1}});
}

BackendReply requestCode(const BackendCall &call)
{
    const QString type = call.body.value(QStringLiteral("type")).toString();
    const QString keyName = call.body.value(QStringLiteral("keyName")).toString().trimmed();
    if (!knownChannel(type) || keyName.isEmpty())
        return failure(400, QStringLiteral("Geçersiz doğrulama adresi."));
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString code = QString::number(QRandomGenerator::global()->bounded(10000, 100000));
    const qint64 expiresAt = QDateTime::currentMSecsSinceEpoch() + qint64(kCodeValiditySeconds) * 1000;
    call.store.insert({QLatin1String(kValidationClass), uuid, call.session->tenant,
                       QJsonObject{{"_code", code},
                                   {"_expiresAt", double(expiresAt)},
                                   {"_type", type},
                                   {"_keyName", keyName},
                                   {"_userId", call.session->userId}}});
    // Nothing is really sent from here: the code goes to this console, for the person testing.
    std::printf("admin validation code for %s: %s\n", qPrintable(call.session->tenant), qPrintable(code));
    std::fflush(stdout);
    return okResult(QJsonObject{{"uuid", uuid}, {"expiryDate", kCodeValiditySeconds}});
}

BackendReply checkCode(const BackendCall &call)
{
    const QString tenant = call.session->tenant;
    const QString uuid = call.body.value(QStringLiteral("uuid")).toString();
    const std::optional<QJsonObject> request = call.store.find(QLatin1String(kValidationClass), tenant, uuid);
    if (!request || request->value(QStringLiteral("_userId")).toString() != call.session->userId
        || request->value(QStringLiteral("_type")).toString() != call.body.value(QStringLiteral("type")).toString()
        || request->value(QStringLiteral("_keyName")).toString()
               != call.body.value(QStringLiteral("keyName")).toString().trimmed())
        return failure(400, QStringLiteral("Doğrulama isteği bulunamadı."));
    if (QDateTime::currentMSecsSinceEpoch() > qint64(request->value(QStringLiteral("_expiresAt")).toDouble()))
        return failure(400, QStringLiteral("Doğrulama kodunun süresi doldu."));
    if (request->value(QStringLiteral("_code")).toString() != call.body.value(QStringLiteral("code")).toString().trimmed())
        return failure(400, QStringLiteral("Doğrulama kodu hatalı."));
    if (request->value(QStringLiteral("_used")).toBool())
        return failure(400, QStringLiteral("Doğrulama kodu zaten kullanıldı."));
    // A code is good for one check; the next session resume no longer asks for the step.
    merge(call.store, QLatin1String(kValidationClass), tenant, *request, QJsonObject{{"_used", true}});
    if (const std::optional<QJsonObject> account = accountOf(call.store, tenant))
        merge(call.store, kAccountClass, tenant, *account, QJsonObject{{"needAdminValidate", false}});
    return okResult(QJsonObject{});
}

BackendReply updateInfo(const BackendCall &call)
{
    const QString name = call.body.value(QStringLiteral("name")).toString().trimmed();
    const QString surname = call.body.value(QStringLiteral("surname")).toString().trimmed();
    if (name.isEmpty() || surname.isEmpty())
        return failure(400, QStringLiteral("Ad ve soyad gerekli."));
    const std::optional<QJsonObject> staff = call.store.find(kUserClass, call.session->tenant, call.session->userId);
    if (!staff)
        return sessionError();
    merge(call.store, kUserClass, call.session->tenant, *staff, QJsonObject{{"name", name}, {"surname", surname}});
    return okResult(QJsonObject{});
}

} // namespace admin_routes
