#include "module/sorvanta/api/sorvanta_api.h"

#include <QUrl>

QString SorvantaApi::memberPath(const QString &prefix, const QString &userId)
{
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(userId));
}

QCoro::Task<RestResult> SorvantaApi::initCreateCustomer(QString userId) const
{
    const QString path = memberPath(QStringLiteral("init-user-qr/"), userId);
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.get(kService, path);
}

QCoro::Task<RestResult> SorvantaApi::qrTanimla(std::optional<QString> hesapId, std::optional<QString> kasaId,
                                               QString price, QString sourceType, bool tahsilEdildi, bool ucretsiz,
                                               QString userId) const
{
    const QJsonObject body{{QStringLiteral("tahsilEdildi"), tahsilEdildi},
                           {QStringLiteral("sourceType"), sourceType},
                           {QStringLiteral("kasaId"), kasaId ? QJsonValue(*kasaId) : QJsonValue(QJsonValue::Null)},
                           {QStringLiteral("hesapId"), hesapId ? QJsonValue(*hesapId) : QJsonValue(QJsonValue::Null)},
                           {QStringLiteral("price"), price.trimmed()},
                           {QStringLiteral("ucretsiz"), ucretsiz}};
    const QString path = memberPath(QStringLiteral("qr-tanimla/"), userId);
    const ApiRequest request;
    co_return co_await request.post(kService, path, body);
}

QCoro::Task<RestResult> SorvantaApi::keypadKoduDurum(QString userId) const
{
    const QString path = memberPath(QStringLiteral("keypad-kodu/"), userId);
    const ApiRequest request;
    co_return co_await request.get(kService, path);
}

QCoro::Task<RestResult> SorvantaApi::keypadKoduOlustur(QString userId, bool sms) const
{
    const QJsonObject body{{QStringLiteral("sms"), sms}};
    const QString path = memberPath(QStringLiteral("keypad-kodu/"), userId);
    const ApiRequest request;
    co_return co_await request.post(kService, path, body);
}

QCoro::Task<RestResult> SorvantaApi::loadSessions(QString userId) const
{
    const QString path = memberPath(QStringLiteral("online-oturumlar/"), userId);
    const ApiRequest request;
    co_return co_await request.get(kService, path);
}
