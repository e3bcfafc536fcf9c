#pragma once

#include "core/api/http_transport.h"
#include "core/api/rest_result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QCoroTask>
#include <optional>

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// The base of every service class: builds addresses and headers for the back end's REST
// interface. Service objects are created freely and hold no state of their own, so every
// asynchronous operation copies what it needs before its first suspension and never touches
// `this` afterwards.
class ProviderController
{
public:
    ProviderController() = default;
    virtual ~ProviderController() = default;

    // The connect time-out of every call.
    static constexpr int kConnectTimeoutMs = 50'000;

    // The address on the primary (or the given) base, without the fail-over choice.
    QString toUrl(const QString &callPath, const QString &servicePath,
                  const std::optional<QString> &microServerUrl = std::nullopt, bool useDirectUrl = false) const;
    // The failure text of a transport failure other than a bad response; writes its log line
    // (none for a plain connection error).
    static QString transportFailureMessage(const HttpOutcome &outcome);

    // Session, tenant, device, language and User-Agent headers, in this order.
    QCoro::Task<HeaderList> getHeaders() const;
    // The headers without the session token.
    QCoro::Task<HeaderList> getRemoteHeaders() const;
    QCoro::Task<QString> getUserAgent() const;

    // A record from an answer map; empty (with a warning) when "__className" is missing.
    static std::optional<ParseObject> toParseObject(const QJsonObject &json);
    static QList<ParseObject> toParseItemsList(const QJsonArray &list);

    // The live channel's address, always from the primary base.
    QString getWsServerUrl() const;

    // Named server functions: always on the primary base, outside fail-over.
    QString getFunctionUrl(const QString &name) const;
    QCoro::Task<RestResult> function(QString name, QJsonObject params) const;
};

// Per-call options of the verbs.
struct RequestOptions
{
    std::optional<QString> microServerUrl;  // replaces the API base for this call
    std::optional<int> receiveTimeoutMs;    // default 300 s
    std::optional<int> sendTimeoutMs;       // default 15 s
    bool useDirectUrl = false;              // strip a final "/api" from the base (get only)
    std::optional<int> connectTimeoutMs;    // tests only; the panel always connects within 50 s
    // A body already written as JSON text, sent in place of the body map: keeps the key order
    // where the back end reads it (QJsonObject sorts its keys).
    std::optional<QByteArray> jsonBodyText;
    // Keeps a 200 answer's bytes in the result, for callers that read it in its written order.
    bool keepBody = false;
};

// The request object with the REST verbs. Every verb answers a RestResult and never throws.
class ApiRequest : public ProviderController
{
public:
    static constexpr int kDefaultReceiveTimeoutMs = 300'000;
    static constexpr int kDefaultSendTimeoutMs = 15'000;

    QCoro::Task<RestResult> get(QString servicePath, QString callPath, QJsonObject query = {},
                                RequestOptions options = {}) const;
    QCoro::Task<RestResult> post(QString servicePath, QString callPath,
                                 std::optional<QJsonObject> body = std::nullopt, RequestOptions options = {}) const;
    QCoro::Task<RestResult> put(QString servicePath, QString callPath, QJsonObject body) const;
    QCoro::Task<RestResult> patch(QString servicePath, QString callPath, QJsonObject body,
                                  RequestOptions options = {}) const;
    // DELETE ("delete" is a keyword).
    QCoro::Task<RestResult> del(QString servicePath, QString callPath, QJsonObject query = {},
                                std::optional<QString> microServerUrl = std::nullopt) const;
    QCoro::Task<RestResult> customPost(QString functionName, QJsonObject body) const;

    // The address of a verb, on the secondary base while fail-over has switched.
    QString getToUrl(const QString &callPath, const QString &servicePath,
                     const std::optional<QString> &microServerUrl = std::nullopt, bool useDirectUrl = false) const;
    QString getToCustomUrl(const QString &functionName) const;

    // Query encoding of the verbs: maps as key[entry], lists repeated, null as the bare key.
    static QByteArray encodeQuery(const QJsonObject &query);

    // Reads the body of a 200 answer into a result: "success", "result" (and its record),
    // "results" (and its records). A malformed answer gives a failed result with an error text.
    static RestResult parseAnswer(const QByteArray &body);
};
