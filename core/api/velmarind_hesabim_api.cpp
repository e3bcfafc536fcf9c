#include "core/api/velmarind_hesabim_api.h"

#include "core/model/account/ordered_json.h"

#include <QtDebug>

VelmarindHesabimApi::VelmarindHesabimApi(QString servicePath) : m_servicePath(std::move(servicePath)) {}

QByteArray VelmarindHesabimApi::sifreGuncelleBody(const QString &oldPassword, const QString &newPassword,
                                                  const QString &username)
{
    OrderedJsonWriter body;
    body.add(QStringLiteral("username"), username);
    body.add(QStringLiteral("password"), newPassword);
    body.add(QStringLiteral("oldPassword"), oldPassword);
    return body.toJson();
}

QCoro::Task<RestResult> VelmarindHesabimApi::getHesapBilgileri() const
{
    const QString servicePath = m_servicePath;
    const ApiRequest request;
    RestResult result = co_await request.get(servicePath, QStringLiteral("hesabim"), QJsonObject());
    if (!result.success) {
        // The server's text only: the answer carries the user's personal details.
        const QString error = result.errorText();
        qWarning().noquote() << QStringLiteral("Hesap bilgileri getirme hatası: ") + error;
        qWarning().noquote() << QStringLiteral("Account API hatası: ") + error;
    }
    co_return result;
}

QCoro::Task<RestResult> VelmarindHesabimApi::sifreGuncelle(QString oldPassword, QString newPassword,
                                                           QString username) const
{
    const QString servicePath = m_servicePath;
    RequestOptions options;
    options.jsonBodyText = sifreGuncelleBody(oldPassword, newPassword, username);
    const ApiRequest request;
    RestResult result = co_await request.patch(servicePath, QStringLiteral("sifremi-guncelle"), {}, options);
    if (!result.success) {
        // Only the failure text: the body holds both passwords.
        const QString error = result.errorText();
        qWarning().noquote() << QStringLiteral("Şifre güncelleme hatası: ") + error;
        qWarning().noquote() << QStringLiteral("Şifre güncelleme API hatası: ") + error;
    }
    co_return result;
}
