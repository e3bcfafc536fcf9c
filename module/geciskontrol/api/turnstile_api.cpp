#include "module/geciskontrol/api/turnstile_api.h"

#include <QUrl>

namespace {

const QString kMobile = QStringLiteral("sorvanta-mobile");

QCoro::Task<RestResult> pass(QString callPath, QString deviceId, QJsonObject query)
{
    RequestOptions options;
    options.useDirectUrl = true;
    // The device comes from a scanned code: one path segment, whatever it holds.
    const QString path = callPath + QString::fromLatin1(QUrl::toPercentEncoding(deviceId));
    const ApiRequest request;
    co_return co_await request.get(kMobile, path, query, options);
}

}  // namespace

QCoro::Task<RestResult> TurnstileApi::turnstilePass(QString deviceId, QString requestId, QString secureCode) const
{
    const QJsonObject query{{QStringLiteral("requestId"), requestId}, {QStringLiteral("secureCode"), secureCode}};
    return pass(QStringLiteral("turnstile-pass/"), std::move(deviceId), query);
}

QCoro::Task<RestResult> TurnstileApi::turnstilePassV1(QString deviceId, QString requestId, QString secureCode) const
{
    // "to-proxy" is a query value: written into the path its "?" would be sent encoded.
    const QJsonObject query{{QStringLiteral("requestId"), requestId},
                            {QStringLiteral("secureCode"), secureCode},
                            {QStringLiteral("to-proxy"), QStringLiteral("1")}};
    return pass(QStringLiteral("turnstile-pass-v1/"), std::move(deviceId), query);
}
