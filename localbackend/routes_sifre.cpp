#include "localbackend/routes_sifre.h"

namespace {

const QString kUserClass = QStringLiteral("_User");
const QString kAccountClass = QStringLiteral("Account");

// A stored record's own fields, without those the store adds.
QJsonObject contentOf(QJsonObject fields)
{
    for (const char *key : {"objectId", "createdAt", "updatedAt"})
        fields.remove(QLatin1String(key));
    return fields;
}

}  // namespace

BackendReply sifremiGuncelle(const BackendCall &call)
{
    const QString tenant = call.session->tenant;
    const std::optional<QJsonObject> user = call.store.find(kUserClass, tenant, call.session->userId);
    if (!user)
        return sessionError();
    const QString username = call.body.value(QStringLiteral("username")).toString().trimmed();
    const QString password = call.body.value(QStringLiteral("password")).toString();
    const QString oldPassword = call.body.value(QStringLiteral("oldPassword")).toString();
    if (username.compare(user->value(QStringLiteral("username")).toString(), Qt::CaseInsensitive) != 0)
        return failure(400, QStringLiteral("Kullanıcı bulunamadı."));
    if (user->value(QStringLiteral("_password")).toString() != oldPassword)
        return failure(400, QStringLiteral("Mevcut şifre hatalı."));
    if (password.isEmpty())
        return failure(400, QStringLiteral("Yeni şifre boş olamaz."));

    QJsonObject fields = contentOf(*user);
    fields.insert(QStringLiteral("_password"), password);
    call.store.insert({kUserClass, call.session->userId, tenant, fields});

    const QList<QJsonObject> accounts = call.store.select(kAccountClass, tenant);
    if (!accounts.isEmpty()) {
        const QString accountId = accounts.first().value(QStringLiteral("objectId")).toString();
        QJsonObject account = contentOf(accounts.first());
        account.insert(QStringLiteral("sifreDegistirmeZorunlu"), false);
        call.store.insert({kAccountClass, accountId, tenant, account});
    }
    return okResult(QJsonObject{});
}
