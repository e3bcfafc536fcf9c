#include "core/api/provider_controller.h"

#include "core/api/api_failover_manager.h"
#include "core/controller/account_service.h"
#include "core/controller/language_service.h"
#include "core/controller/setting_controller.h"
#include "core/module/run_configuration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>
#include <QtDebug>
#include <exception>

namespace {

const QString kClassNameKey = QStringLiteral("__className");
const QString kNoInternet = QStringLiteral("İnternet bağlantınızı kontrol edin.");
const QString kConnectionFailed = QStringLiteral("Bağlantı Başarısız Oldu!");
const QString kUnknownServerError = QStringLiteral("Bilinmeyen bir hata oluştu.");

// ---- addresses ---------------------------------------------------------------------------

// The base the verbs use: the secondary while fail-over is switched on and has moved there.
QString activeApiBase()
{
    const RunConfiguration &config = RunConfiguration::current();
    if (config.failoverEnabled && ApiFailoverManager::instance().isSlaveActive())
        return config.secondaryApiBaseUrl;
    return config.apiBaseUrl;
}

QString composeUrl(QString base, const QString &callPath, const QString &servicePath, bool useDirectUrl)
{
    if (useDirectUrl) {
        static const QRegularExpression finalApi(QStringLiteral("/api/?$"));
        base.remove(finalApi);
    }
    const QString tenant = AccountService::accountNo();
    QString url = tenant.isEmpty() ? base + QLatin1Char('/') + servicePath
                                   : base + QLatin1Char('/') + tenant + QLatin1Char('/') + servicePath;
    if (!callPath.isEmpty())
        url += QLatin1Char('/') + (callPath.startsWith(QLatin1Char('/')) ? callPath.mid(1) : callPath);
    return url;
}

QString verbUrl(const QString &callPath, const QString &servicePath, const std::optional<QString> &microServerUrl,
                bool useDirectUrl)
{
    return composeUrl(microServerUrl ? *microServerUrl : activeApiBase(), callPath, servicePath, useDirectUrl);
}

QString customFunctionUrl(const QString &functionName)
{
    QString base = activeApiBase();
    if (base.endsWith(QLatin1String("/api")))
        base.chop(4);
    return base + QStringLiteral("/custom/") + functionName;
}

// ---- headers -----------------------------------------------------------------------------

int leadingNumber(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isDigit())
        ++n;
    return n == 0 ? 0 : text.left(n).toInt();
}

// Names this operating system in the form the back end expects; the kernel version does not
// change while the program runs, so it is read once.
const QString &userAgentText()
{
    static const QString agent = [] {
        const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
        int version[3] = {0, 0, 0};
        for (int i = 0; i < 3 && i < parts.size(); ++i)
            version[i] = leadingNumber(parts.at(i));
        return QStringLiteral("Mozilla/5.0 (X11; Linux %1_%2_%3) AppleWebKit/537.36 (KHTML, like Gecko) Sorvanta/3.0")
            .arg(version[0])
            .arg(version[1])
            .arg(version[2]);
    }();
    return agent;
}

// A header value that is sent even when empty (Qt drops headers whose value is null).
QByteArray headerValue(const QString &text)
{
    QByteArray value = text.toUtf8();
    return value.isNull() ? QByteArray("") : value;
}

HeaderList requestHeaders(bool withSession)
{
    HeaderList headers;
    if (withSession)
        headers.append({"x-parse-session-token", headerValue(AccountService::sessionToken())});
    headers.append({"x-tenant-id", headerValue(AccountService::accountNo())});
    headers.append({"x-device-uuid", headerValue(SettingController::deviceId())});
    if (withSession)
        headers.append({"x-app-lang-code", headerValue(LanguageService::currentLanguage())});
    const QString &agent = userAgentText();
    if (!agent.isEmpty())
        headers.append({"User-Agent", agent.toUtf8()});
    return headers;
}

// ---- query encoding ------------------------------------------------------------------------

QByteArray scalarText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString().toUtf8();
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Double: {
        const double d = value.toDouble();
        const qint64 whole = static_cast<qint64>(d);
        if (static_cast<double>(whole) == d && d >= -9007199254740992.0 && d <= 9007199254740992.0)
            return QByteArray::number(whole);
        return QString::number(d, 'g', QLocale::FloatingPointShortest).toUtf8();
    }
    default:
        return {};
    }
}

void appendPair(QByteArray &out, const QString &key, const QByteArray *value)
{
    if (!out.isEmpty())
        out += '&';
    out += QUrl::toPercentEncoding(key);
    if (value) {
        out += '=';
        out += QUrl::toPercentEncoding(QString::fromUtf8(*value));
    }
}

void encodeQueryValue(QByteArray &out, const QString &key, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        appendPair(out, key, nullptr);
        break;
    case QJsonValue::Object: {
        const QJsonObject map = value.toObject();
        for (auto it = map.begin(); it != map.end(); ++it)
            encodeQueryValue(out, key + QLatin1Char('[') + it.key() + QLatin1Char(']'), it.value());
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QJsonValue element = list.at(i);
            if (element.isObject() || element.isArray())
                encodeQueryValue(out, key + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'), element);
            else
                encodeQueryValue(out, key, element);
        }
        break;
    }
    default: {
        const QByteArray text = scalarText(value);
        appendPair(out, key, &text);
        break;
    }
    }
}

// ---- answers --------------------------------------------------------------------------------

// The body of an answer as the callers read it: JSON when it parses, else the text itself.
QJsonValue decodedBody(const QByteArray &body)
{
    if (body.isEmpty())
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QString::fromUtf8(body);
}

QString jsonText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QStringLiteral("null");
    default: return QString::fromUtf8(scalarText(value));
    }
}

// The server's own failure text in an answer map: its non-blank "message", else its "error";
// undefined when it has neither.
QJsonValue serverMessage(const QJsonObject &map)
{
    const QJsonValue message = map.value(QStringLiteral("message"));
    if (!message.isUndefined() && !message.isNull() && !jsonText(message).trimmed().isEmpty())
        return message;
    const QJsonValue error = map.value(QStringLiteral("error"));
    if (!error.isUndefined() && !error.isNull())
        return jsonText(error);
    return QJsonValue::Undefined;
}

// The message of an answer with an error status: the server's message, else a text body,
// else a general text.
QJsonValue badResponseError(const QJsonValue &answer)
{
    if (answer.isObject()) {
        const QJsonValue message = serverMessage(answer.toObject());
        if (!message.isUndefined())
            return message;
    }
    if (answer.isString())
        return answer;
    return kUnknownServerError;
}

// ---- the verbs --------------------------------------------------------------------------------

enum class AddressKind { Rest, CustomFunction };

// Everything a verb needs, copied by value so that a call outlives its service object and can
// be repeated as a whole after a switch to the secondary base.
struct Call
{
    QByteArray verb;
    AddressKind kind = AddressKind::Rest;
    QString servicePath;  // the function name for a custom function
    QString callPath;
    QJsonObject query;
    std::optional<QJsonObject> body;
    RequestOptions options;
};

void logUnexpected(const QString &what)
{
    qWarning().noquote() << QStringLiteral("Unexpected Error: ") + what;
}

// Builds the request of a call; empty with `problem` set when the address cannot be used.
std::optional<QNetworkRequest> buildRequest(const Call &call, QString &problem)
{
    const QString address = call.kind == AddressKind::CustomFunction
                                ? customFunctionUrl(call.servicePath)
                                : verbUrl(call.callPath, call.servicePath, call.options.microServerUrl,
                                          call.options.useDirectUrl);
    QUrl url(address);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        problem = QStringLiteral("invalid request address ") + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        return std::nullopt;
    }
    if (!call.query.isEmpty()) {
        const QByteArray query = ApiRequest::encodeQuery(call.query);
        if (!query.isEmpty())
            url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    }

    QNetworkRequest request(url);
    for (const auto &header : requestHeaders(true))
        request.setRawHeader(header.first, header.second);
    if (call.body || call.options.jsonBodyText)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return request;
}

QCoro::Task<RestResult> perform(Call call, bool mayRetry);

QCoro::Task<RestResult> handleTransportFailure(Call call, bool mayRetry, HttpOutcome outcome)
{
    RestResult result;
    result.success = false;
    const bool connectionFailure = outcome.isConnectionFailure();
    result.connectionFailed = connectionFailure;
    if (outcome.kind == TransportErrorKind::BadResponse)
        result.data = decodedBody(outcome.body);

    const FailoverDecision decision = co_await ApiFailoverManager::instance().reportFailure(connectionFailure);
    if (decision == FailoverDecision::switchedToSlave && mayRetry) {
        qWarning().noquote() << QStringLiteral("[Failover] Slave'e geçildi, istek yeniden deneniyor...");
        co_return co_await perform(std::move(call), false);
    }
    if (decision == FailoverDecision::userNoInternet) {
        result.error = kNoInternet;
        co_return result;
    }

    if (outcome.kind == TransportErrorKind::BadResponse) {
        result.error = badResponseError(result.data);
        // The answer's size only: error answers may carry personal data.
        qWarning().noquote() << QStringLiteral("Bad Response: %1").arg(outcome.status);
        qWarning().noquote() << QStringLiteral("Error Data: %1 bytes").arg(outcome.body.size());
    } else {
        result.error = ProviderController::transportFailureMessage(outcome);
    }
    co_return result;
}

QCoro::Task<RestResult> perform(Call call, bool mayRetry)
{
    std::optional<HttpOutcome> outcome;
    QString unexpected;
    try {
        std::optional<QNetworkRequest> request = buildRequest(call, unexpected);
        if (request) {
            HttpTimeouts timeouts;
            timeouts.connectMs = call.options.connectTimeoutMs.value_or(ProviderController::kConnectTimeoutMs);
            timeouts.sendMs = call.options.sendTimeoutMs.value_or(ApiRequest::kDefaultSendTimeoutMs);
            timeouts.receiveMs = call.options.receiveTimeoutMs.value_or(ApiRequest::kDefaultReceiveTimeoutMs);
            const QByteArray body = call.options.jsonBodyText ? *call.options.jsonBodyText
                                    : call.body ? QJsonDocument(*call.body).toJson(QJsonDocument::Compact)
                                                : QByteArray();
            outcome = co_await HttpTransport::send(std::move(*request), call.verb, body, timeouts);
        }
    } catch (const std::exception &e) {
        unexpected = QString::fromUtf8(e.what());
    } catch (...) {
        unexpected = QStringLiteral("unknown failure");
    }

    if (!outcome) {
        logUnexpected(unexpected);
        co_return RestResult::failure(kConnectionFailed);
    }

    if (outcome->ok()) {
        ApiFailoverManager::instance().reportSuccess();
        if (outcome->status == 200 && !outcome->body.isEmpty()) {
            RestResult parsed = ApiRequest::parseAnswer(outcome->body);
            if (call.options.keepBody)
                parsed.body = outcome->body;
            co_return parsed;
        }
        RestResult result;
        result.statusCode = outcome->status;
        qInfo().noquote() << QStringLiteral("Response Status: %1").arg(outcome->status);
        qInfo().noquote() << QStringLiteral("Response Body: %1 bytes").arg(outcome->body.size());
        co_return result;
    }
    co_return co_await handleTransportFailure(std::move(call), mayRetry, std::move(*outcome));
}

QCoro::Task<RestResult> run(Call call)
{
    return perform(std::move(call), true);
}

} // namespace

// ---- ProviderController ---------------------------------------------------------------------------

QString ProviderController::toUrl(const QString &callPath, const QString &servicePath,
                                  const std::optional<QString> &microServerUrl, bool useDirectUrl) const
{
    return composeUrl(microServerUrl ? *microServerUrl : RunConfiguration::current().apiBaseUrl, callPath, servicePath,
                      useDirectUrl);
}

QString ProviderController::transportFailureMessage(const HttpOutcome &outcome)
{
    switch (outcome.kind) {
    case TransportErrorKind::ConnectionTimeout:
        qWarning().noquote() << QStringLiteral("Connection Timeout: ") + outcome.message;
        return QStringLiteral("Bağlantı Süresi Doldu");
    case TransportErrorKind::SendTimeout:
        qWarning().noquote() << QStringLiteral("Send Timeout: ") + outcome.message;
        return QStringLiteral("İstek Gönderim Süresi Doldu");
    case TransportErrorKind::ReceiveTimeout:
        qWarning().noquote() << QStringLiteral("Receive Timeout: ") + outcome.message;
        return QStringLiteral("İstek Yakalama Süresi Doldu");
    case TransportErrorKind::Cancelled:
        qWarning().noquote() << QStringLiteral("Request Cancelled: ") + outcome.message;
        return QStringLiteral("İstek İptal Edildi");
    case TransportErrorKind::ConnectionError:
        return outcome.message;
    case TransportErrorKind::BadResponse:
    case TransportErrorKind::BadCertificate:
    case TransportErrorKind::TooLarge:
    case TransportErrorKind::Unknown:
    case TransportErrorKind::None:
        break;
    }
    qWarning().noquote() << QStringLiteral("Unknown Error: ") + outcome.message;
    return outcome.message;
}

QCoro::Task<HeaderList> ProviderController::getHeaders() const
{
    co_return requestHeaders(true);
}

QCoro::Task<HeaderList> ProviderController::getRemoteHeaders() const
{
    co_return requestHeaders(false);
}

QCoro::Task<QString> ProviderController::getUserAgent() const
{
    co_return userAgentText();
}

std::optional<ParseObject> ProviderController::toParseObject(const QJsonObject &json)
{
    std::optional<ParseObject> record = ParseObject::fromJson(json);
    if (!record)
        qWarning().noquote() << QStringLiteral("item['__className'] is null. JSON verisinde sınıf adı eksik.");
    return record;
}

QList<ParseObject> ProviderController::toParseItemsList(const QJsonArray &list)
{
    QList<ParseObject> records;
    records.reserve(list.size());
    qsizetype skipped = 0;
    for (const QJsonValue &element : list) {
        std::optional<ParseObject> record = element.isObject() ? ParseObject::fromJson(element.toObject()) : std::nullopt;
        if (record)
            records.append(std::move(*record));
        else
            ++skipped;
    }
    if (skipped > 0)
        qWarning().noquote() << QStringLiteral("toParseItemsList: %1 element(s) without a class name skipped").arg(skipped);
    return records;
}

QString ProviderController::getWsServerUrl() const
{
    const QUrl base(RunConfiguration::current().apiBaseUrl);
    QUrl ws;
    ws.setScheme(base.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    ws.setHost(base.host());
    if (base.port() != -1)
        ws.setPort(base.port());
    ws.setPath(QStringLiteral("/ws-client-server"));
    return ws.toString();
}

// ---- ApiRequest -----------------------------------------------------------------------------------

QCoro::Task<RestResult> ApiRequest::get(QString servicePath, QString callPath, QJsonObject query,
                                        RequestOptions options) const
{
    return run({"GET", AddressKind::Rest, std::move(servicePath), std::move(callPath), std::move(query), std::nullopt,
                std::move(options)});
}

QCoro::Task<RestResult> ApiRequest::post(QString servicePath, QString callPath, std::optional<QJsonObject> body,
                                         RequestOptions options) const
{
    // Only get reads from outside "/api".
    options.useDirectUrl = false;
    return run({"POST", AddressKind::Rest, std::move(servicePath), std::move(callPath), {}, std::move(body),
                std::move(options)});
}

QCoro::Task<RestResult> ApiRequest::put(QString servicePath, QString callPath, QJsonObject body) const
{
    return run({"PUT", AddressKind::Rest, std::move(servicePath), std::move(callPath), {}, std::move(body), {}});
}

QCoro::Task<RestResult> ApiRequest::patch(QString servicePath, QString callPath, QJsonObject body,
                                          RequestOptions options) const
{
    options.useDirectUrl = false;
    return run({"PATCH", AddressKind::Rest, std::move(servicePath), std::move(callPath), {}, std::move(body),
                std::move(options)});
}

QCoro::Task<RestResult> ApiRequest::del(QString servicePath, QString callPath, QJsonObject query,
                                        std::optional<QString> microServerUrl) const
{
    RequestOptions options;
    options.microServerUrl = std::move(microServerUrl);
    return run({"DELETE", AddressKind::Rest, std::move(servicePath), std::move(callPath), std::move(query),
                std::nullopt, std::move(options)});
}

QCoro::Task<RestResult> ApiRequest::customPost(QString functionName, QJsonObject body) const
{
    return run({"POST", AddressKind::CustomFunction, std::move(functionName), {}, {}, std::move(body), {}});
}

QString ApiRequest::getToUrl(const QString &callPath, const QString &servicePath,
                             const std::optional<QString> &microServerUrl, bool useDirectUrl) const
{
    return verbUrl(callPath, servicePath, microServerUrl, useDirectUrl);
}

QString ApiRequest::getToCustomUrl(const QString &functionName) const
{
    return customFunctionUrl(functionName);
}

QByteArray ApiRequest::encodeQuery(const QJsonObject &query)
{
    QByteArray out;
    for (auto it = query.begin(); it != query.end(); ++it)
        encodeQueryValue(out, it.key(), it.value());
    return out;
}

RestResult ApiRequest::parseAnswer(const QByteArray &body)
{
    RestResult r;
    r.statusCode = 200;
    auto malformed = [&r](const QString &why) {
        qWarning().noquote() << QStringLiteral("Bad Response Format: ") + why;
        r.success = false;
        r.error = why;
        return r;
    };

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (!doc.isObject()) {
        if (doc.isArray())
            r.data = doc.array();
        return malformed(parseError.error != QJsonParseError::NoError
                             ? QStringLiteral("The answer is not valid JSON: ") + parseError.errorString()
                             : QStringLiteral("The answer is not a JSON object"));
    }
    const QJsonObject answer = doc.object();
    r.data = answer;

    const QJsonValue success = answer.value(QLatin1String("success"));
    if (!success.isBool())
        return malformed(QStringLiteral("The answer's \"success\" is missing or not a boolean"));
    const QJsonValue results = answer.value(QLatin1String("results"));
    const bool hasResults = !results.isUndefined() && !results.isNull();
    if (hasResults && !results.isArray())
        return malformed(QStringLiteral("The answer's \"results\" is not a list"));

    r.success = success.toBool();
    // A refusal inside a 200 answer carries the server's text too, so callers can show it.
    if (!r.success)
        r.error = serverMessage(answer);

    const QJsonValue result = answer.value(QLatin1String("result"));
    if (result.isObject()) {
        const QJsonObject map = result.toObject();
        if (map.contains(kClassNameKey))
            r.resultObject = ProviderController::toParseObject(map);
    }
    if (!result.isUndefined() && !result.isNull())
        r.result = result;

    if (hasResults) {
        r.results = results.toArray();
        r.items.reserve(r.results.size());
        for (const QJsonValue &element : std::as_const(r.results)) {
            if (!element.isObject())
                continue;
            const QJsonObject map = element.toObject();
            // The same record ParseObject::fromJson builds, with the class name read only once.
            const QJsonValue cls = map.value(kClassNameKey);
            if (cls.isString()) {
                QString className = cls.toString();
                if (!className.isEmpty()) {
                    r.items.emplace_back(std::move(className), map);
                    continue;
                }
            }
            // Elements without a class name are plain maps; any other class name is a fault.
            if (!cls.isUndefined() && !cls.isNull())
                qWarning().noquote() << QStringLiteral("Record Build Error: \"__className\" is not a text");
        }
    }
    return r;
}
