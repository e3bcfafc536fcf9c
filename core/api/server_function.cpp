#include "core/api/provider_controller.h"

#include "core/controller/account_service.h"
#include "core/module/run_configuration.h"

#include <QDebug>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>

// Named server functions: always on the primary base, outside fail-over, never retried.

namespace {

constexpr int kFunctionSendTimeoutMs = 50'000;
constexpr int kFunctionReceiveTimeoutMs = 300'000;

// Qt drops a header whose value is a null byte array; the function headers are sent even
// when empty.
QByteArray headerValue(const QString &text)
{
    QByteArray value = text.toUtf8();
    return value.isNull() ? QByteArray("") : value;
}

RestResult invalidAnswer(const QString &message, const QString &path, const QJsonValue &data)
{
    qWarning().noquote() << "Function answer unreadable: POST" << path << "-" << message;
    RestResult r;
    r.data = data;
    r.error = message;
    return r;
}

// Reads a 200 answer: success, result and results as they came; no records are built.
RestResult readAnswer(const QByteArray &body, const QString &path)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (!doc.isObject())
        return invalidAnswer(QStringLiteral("Invalid answer: not a JSON object"), path, QJsonObject());
    const QJsonObject answer = doc.object();
    const QJsonValue success = answer.value(QStringLiteral("success"));
    if (!success.isBool())
        return invalidAnswer(QStringLiteral("Invalid answer: \"success\" is not a boolean"), path, answer);
    const QJsonValue results = answer.value(QStringLiteral("results"));
    if (!results.isUndefined() && !results.isNull() && !results.isArray())
        return invalidAnswer(QStringLiteral("Invalid answer: \"results\" is not a list"), path, answer);

    RestResult r;
    r.data = answer;
    r.success = success.toBool();
    const QJsonValue result = answer.value(QStringLiteral("result"));
    if (!result.isUndefined() && !result.isNull())
        r.result = result;
    if (results.isArray())
        r.results = results.toArray();
    return r;
}

QString kindName(TransportErrorKind kind)
{
    switch (kind) {
    case TransportErrorKind::ConnectionTimeout: return QStringLiteral("connection timeout");
    case TransportErrorKind::SendTimeout: return QStringLiteral("send timeout");
    case TransportErrorKind::ReceiveTimeout: return QStringLiteral("receive timeout");
    case TransportErrorKind::BadCertificate: return QStringLiteral("bad certificate");
    case TransportErrorKind::Cancelled: return QStringLiteral("cancelled");
    case TransportErrorKind::ConnectionError: return QStringLiteral("connection error");
    default: return QStringLiteral("failed");
    }
}

} // namespace

QString ProviderController::getFunctionUrl(const QString &name) const
{
    // The tenant segment is written even when empty.
    return RunConfiguration::current().apiBaseUrl + QLatin1Char('/') + AccountService::accountNo()
         + QStringLiteral("/rest-functions/v2/") + QString::fromUtf8(QUrl::toPercentEncoding(name));
}

QCoro::Task<RestResult> ProviderController::function(QString name, QJsonObject params) const
{
    const QUrl url(getFunctionUrl(name));
    const QString path = url.path(QUrl::FullyEncoded);
    QNetworkRequest request(url);
    request.setRawHeader("token", headerValue(AccountService::sessionToken()));
    request.setRawHeader("x-parse-session-token", headerValue(AccountService::sessionToken()));
    request.setRawHeader("tenantid", headerValue(AccountService::accountNo()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const HttpTimeouts timeouts{kConnectTimeoutMs, kFunctionSendTimeoutMs, kFunctionReceiveTimeoutMs};

    const HttpOutcome out = co_await HttpTransport::send(request, QByteArrayLiteral("POST"),
                                                         QJsonDocument(params).toJson(QJsonDocument::Compact),
                                                         timeouts);
    if (out.ok()) {
        if (out.status == 200 && !out.body.isEmpty())
            co_return readAnswer(out.body, path);
        if (out.status != 200)
            qWarning().noquote() << "Function answer: POST" << path << "->" << out.status;
        co_return RestResult();
    }

    RestResult r;
    if (out.kind == TransportErrorKind::BadResponse) {
        // The server's error answer as it came: its JSON map, else its text.
        const QJsonDocument doc = QJsonDocument::fromJson(out.body);
        if (doc.isObject()) {
            r.error = doc.object();
            r.data = doc.object();
        } else {
            r.error = QString::fromUtf8(out.body);
        }
        qWarning().noquote() << "Function failed: POST" << path << "->" << out.status;
        co_return r;
    }
    r.connectionFailed = out.isConnectionFailure();
    qWarning().noquote() << "Function failed: POST" << path << "-" << kindName(out.kind);
    co_return r;
}
