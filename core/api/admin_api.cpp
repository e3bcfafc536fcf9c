#include "core/api/admin_api.h"

#include <QJsonObject>

namespace {
const QString kService = QStringLiteral("admin");
}

QCoro::Task<RestResult> AdminApi::dogrulamaKontrol() const
{
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.get(kService, QStringLiteral("dogrula-kontrol"), QJsonObject());
}

QCoro::Task<RestResult> AdminApi::sendValidateRequest(QString keyName, QString type) const
{
    const QJsonObject body{{QStringLiteral("type"), type}, {QStringLiteral("keyName"), keyName}};
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.post(kService, QStringLiteral("dogrula-hazirla"), body);
}

QCoro::Task<RestResult> AdminApi::sendValidate(QString code, QString keyName, QString type, QString uuid) const
{
    const QJsonObject body{{QStringLiteral("uuid"), uuid},
                           {QStringLiteral("type"), type},
                           {QStringLiteral("keyName"), keyName},
                           {QStringLiteral("code"), code}};
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.post(kService, QStringLiteral("dogrula"), body);
}

QCoro::Task<RestResult> AdminApi::updateInfo(QString name, QString surname) const
{
    const QJsonObject body{{QStringLiteral("name"), name}, {QStringLiteral("surname"), surname}};
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.post(kService, QStringLiteral("update-info"), body);
}

QCoro::Task<RestResult> AdminApi::dogrulamaIptal(QString userId, bool yetkiKaldir) const
{
    const QJsonObject body{{QStringLiteral("userId"), userId}, {QStringLiteral("yetkiKaldir"), yetkiKaldir}};
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.post(kService, QStringLiteral("dogrulama-iptal"), body);
}

QCoro::Task<RestResult> AdminApi::sifremiUnuttumTalep(QString keyName, QString type) const
{
    const QJsonObject body{{QStringLiteral("type"), type}, {QStringLiteral("keyName"), keyName}};
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.customPost(QStringLiteral("sifremi-unuttum"), body);
}

QCoro::Task<RestResult> AdminApi::sifremiUnuttumDogrula(QString code, QString uuid) const
{
    const QJsonObject body{{QStringLiteral("uuid"), uuid}, {QStringLiteral("code"), code}};
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.customPost(QStringLiteral("sifremi-unuttum-dogrula"), body);
}

QCoro::Task<RestResult> AdminApi::yeniSifre(QString accountNo, QString password, QString token, QString userId,
                                            QString username, QString uuid) const
{
    const QJsonObject body{{QStringLiteral("token"), token},       {QStringLiteral("accountNo"), accountNo},
                           {QStringLiteral("userId"), userId},     {QStringLiteral("password"), password},
                           {QStringLiteral("username"), username}, {QStringLiteral("uuid"), uuid}};
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.customPost(QStringLiteral("sifremi-unuttum-yeni-sifre"), body);
}
