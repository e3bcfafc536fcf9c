#include "localbackend/local_backend.h"

#include "localbackend/routes_ai.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <QWebSocket>
#include <cstdio>
#include <memory>

namespace {

const QString kWebSocketPath = QStringLiteral("/ws-client-server");
const QString kControlPrefix = QStringLiteral("/__test/");

QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    default: return QStringLiteral("OTHER");
    }
}

// Demo records write "{origin}" where the back end's own address belongs (its port is chosen at
// start); it is filled in as they are sent.
void writeReply(QHttpServerResponder &responder, const BackendReply &reply, const QString &origin = {})
{
    QByteArray body = reply.rawBody.isEmpty() ? QJsonDocument(reply.body).toJson(QJsonDocument::Compact) : reply.rawBody;
    if (!origin.isEmpty())
        body.replace("{origin}", origin.toUtf8());
    responder.write(body, reply.contentType, static_cast<QHttpServerResponder::StatusCode>(reply.status));
}

// The first route of a table that takes the method and path, with its {name} segments.
template<typename RouteKind>
const RouteKind *routeFor(const QList<RouteKind> &table, const QString &method, const QString &path,
                          QHash<QString, QString> &params)
{
    for (const RouteKind &route : table) {
        if (route.method != method.toLatin1())
            continue;
        if (std::optional<QHash<QString, QString>> found = matchRoute(route.pattern, path)) {
            params = std::move(*found);
            return &route;
        }
    }
    return nullptr;
}

// Fills in the session of a call on a route that needs one; false when it is refused (an
// unknown token, or one of another tenant than the address names).
bool admitSession(BackendCall &call, bool needsSession)
{
    if (!needsSession)
        return true;
    call.session = call.store.session(call.sessionToken);
    const bool tenantFits = !call.params.contains(QStringLiteral("tenant"))
                         || (call.session && call.session->tenant == call.params.value(QStringLiteral("tenant")));
    return call.session && tenantFits;
}

void writeMedia(QHttpServerResponder &responder, const MediaReply &reply, bool withBody)
{
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    for (const auto &header : reply.headers)
        responder.writeHeader(header.first, header.second);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(withBody ? reply.body : QByteArray());
}

QString messageText(const QJsonObject &message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

} // namespace

LocalBackend::LocalBackend(QObject *parent)
    : QAbstractHttpServer(parent)
    , m_functions(serverFunctions())
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &LocalBackend::acceptWebSockets);
}

LocalBackend::~LocalBackend() = default;

bool LocalBackend::start(const QString &dataFile, quint16 port)
{
    if (!m_store.open(dataFile)) {
        m_error = QStringLiteral("cannot open the data file: ") + m_store.errorText();
        return false;
    }
    m_port = listen(QHostAddress::LocalHost, port);
    if (m_port == 0) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port);
        return false;
    }
    const QFileInfo data(dataFile);
    if (!m_media.prepare(data.absolutePath() + QLatin1Char('/') + data.fileName() + QStringLiteral("-media"))) {
        m_error = QStringLiteral("cannot write the media folder");
        return false;
    }
    return true;
}

QString LocalBackend::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

bool LocalBackend::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString method = methodName(request.method());
    const QString path = request.url().path();
    // A websocket request that is accepted here (without an answer) is handed over as a
    // websocket; one that is refused is closed by the server.
    if (request.value(QByteArrayLiteral("upgrade")).compare(QByteArrayLiteral("websocket"), Qt::CaseInsensitive) == 0) {
        if (path != kWebSocketPath)
            record(QStringLiteral("WS"), path, 404);
        return path == kWebSocketPath;
    }
    const QJsonObject body = QJsonDocument::fromJson(request.body()).object();

    m_httpSockets.removeIf([](const QPointer<QTcpSocket> &known) { return known.isNull(); });
    if (!m_httpSockets.contains(socket))
        m_httpSockets.append(socket);

    if (path.startsWith(kControlPrefix)) {
        QHttpServerResponder responder = makeResponder(request, socket);
        // The server listens on loopback only; the check keeps the controls there if that changes.
        writeReply(responder, request.remoteAddress().isLoopback() ? testControl(method, path, body, socket)
                                                                    : failure(403, QStringLiteral("Yasak")));
        return true;
    }

    const QUrlQuery query = request.query();
    if (std::optional<MediaReply> media = m_media.answer(method, path, query, request.headers(), m_store, baseUrl())) {
        QHttpServerResponder responder = makeResponder(request, socket);
        writeMedia(responder, *media, method != QLatin1String("HEAD"));
        record(method, path, media->status);
        return true;
    }
    QHash<QByteArray, QByteArray> headers;
    for (const auto &header : request.headers())
        headers.insert(header.first.toLower(), header.second);
    const PathRule rule = ruleFor(path, query);

    if (rule.drop) {
        record(method, path, 0);
        socket->abort();
        return true;
    }
    if (rule.failStatus == 0 && rule.delayMs <= 0 && serveStream(request, socket, query, headers, body))
        return true;
    auto answer = [this, method, path, query, headers, body, rule](QHttpServerResponder &responder) {
        const BackendReply reply = rule.failStatus != 0 ? BackendReply{rule.failStatus, rule.failBody}
                                                        : serve(method, path, query, headers, body);
        record(method, path, reply.status);
        writeReply(responder, reply, baseUrl());
    };
    if (rule.delayMs <= 0) {
        QHttpServerResponder responder = makeResponder(request, socket);
        answer(responder);
        return true;
    }
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    QTimer::singleShot(rule.delayMs, this, [responder, answer, guard = QPointer<QTcpSocket>(socket)] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            answer(*responder);
    });
    return true;
}

QString LocalBackend::ruleKey(const QString &path, const QUrlQuery &query)
{
    QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    std::sort(items.begin(), items.end());
    QString key = path;
    for (const auto &[name, value] : std::as_const(items))
        key += QLatin1Char('\n') + name + QLatin1Char('=') + value;
    return key;
}

PathRule LocalBackend::ruleFor(const QString &path, const QUrlQuery &query) const
{
    // A rule for some of the query's values first (a search answered late for one text).
    for (auto it = m_rules.begin(); it != m_rules.end(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('\n'));
        if (parts.size() < 2 || parts.first() != path)
            continue;
        bool fits = true;
        for (qsizetype i = 1; i < parts.size() && fits; ++i) {
            const qsizetype eq = parts.at(i).indexOf(QLatin1Char('='));
            fits = query.queryItemValue(parts.at(i).left(eq), QUrl::FullyDecoded) == parts.at(i).mid(eq + 1);
        }
        if (fits)
            return it.value();
    }
    return m_rules.value(path);
}

void LocalBackend::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    writeReply(responder, failure(404, QStringLiteral("Bulunamadı")));
}

BackendReply LocalBackend::serve(const QString &method, const QString &path, const QUrlQuery &query,
                                 const QHash<QByteArray, QByteArray> &headers, const QJsonObject &body)
{
    QHash<QString, QString> params;
    const Route *route = routeFor(routeTable(), method, path, params);
    if (!route)
        return failure(404, QStringLiteral("Bulunamadı"));
    BackendCall call{m_store, params, query, body, std::nullopt,
                     QString::fromUtf8(headers.value("x-parse-session-token")), &m_functions};
    if (!admitSession(call, route->needsSession))
        return sessionError();
    return route->handler(call);
}

bool LocalBackend::serveStream(const QHttpServerRequest &request, QTcpSocket *socket, const QUrlQuery &query,
                               const QHash<QByteArray, QByteArray> &headers, const QJsonObject &body)
{
    const QString method = methodName(request.method());
    const QString path = request.url().path();
    QHash<QString, QString> params;
    const StreamRoute *route = routeFor(streamRouteTable(), method, path, params);
    if (!route)
        return false;
    BackendCall call{m_store, params, query, body, std::nullopt,
                     QString::fromUtf8(headers.value("x-parse-session-token")), &m_functions};
    if (!admitSession(call, route->needsSession)) {
        const BackendReply refused = sessionError();
        record(method, path, refused.status);
        QHttpServerResponder responder = makeResponder(request, socket);
        writeReply(responder, refused);
        return true;
    }
    record(method, path, 200);
    route->handler(call, socket);
    return true;
}

void LocalBackend::record(const QString &method, const QString &path, int status)
{
    m_log.append({method, path, QDateTime::currentDateTimeUtc(), status});
    if (m_printRequests) {
        std::printf("%s %s %d\n", qPrintable(method), qPrintable(path), status);
        std::fflush(stdout);
    }
}

// ---- test controls ----------------------------------------------------------------------

BackendReply LocalBackend::testControl(const QString &method, const QString &path, const QJsonObject &body,
                                       const QTcpSocket *socket)
{
    using Control = std::function<BackendReply()>;
    const QList<std::tuple<QString, QString, Control>> controls{
        {"GET", "requests", [this] {
             QJsonArray entries;
             for (const RequestLogEntry &entry : m_log)
                 entries.append(QJsonObject{{"method", entry.method},
                                            {"path", entry.path},
                                            {"time", entry.time.toString(Qt::ISODateWithMs)},
                                            {"status", entry.status}});
             return okResults(entries);
         }},
        {"GET", "page-headers", [this] { return okResult(m_media.lastPageHeaders()); }},
        {"DELETE", "requests", [this] {
             clearRequestLog();
             return okResult(QJsonObject{});
         }},
        {"POST", "rule", [this, &body] {
             const QString target = body.value("path").toString();
             if (!target.startsWith(QLatin1Char('/')))
                 return failure(400, QStringLiteral("path gerekli"));
             PathRule rule;
             rule.delayMs = body.value("delayMs").toInt();
             rule.failStatus = body.value("status").toInt();
             rule.failBody = body.contains("body") ? body.value("body").toObject()
                                                   : QJsonObject{{"success", false}, {"error", "test_failure"}};
             rule.drop = body.value("drop").toBool();
             QUrlQuery only;
             const QJsonObject values = body.value("query").toObject();
             for (auto it = values.begin(); it != values.end(); ++it)
                 only.addQueryItem(it.key(), it.value().toString());
             setPathRule(target, rule, only);
             return okResult(QJsonObject{});
         }},
        {"POST", "reset", [this] {
             clearPathRules();
             clearRequestLog();
             setAnswerPongs(true);
             AiRoutes::resetSwitches();
             return okResult(QJsonObject{});
         }},
        {"POST", "ai", [&body] {
             AiRoutes::setSwitches(body);
             return okResult(QJsonObject{});
         }},
        {"POST", "ws/push", [this, &body] {
             const int delivered = pushIncoming(body.value("module").toString(), body.value("value"));
             return okResult(QJsonObject{{"delivered", delivered}});
         }},
        {"POST", "ws/send", [this, &body] {
             return okResult(QJsonObject{{"delivered", sendToClients(body.value("message").toObject())}});
         }},
        {"POST", "ws/drop", [this] { return okResult(QJsonObject{{"dropped", dropWebSockets()}}); }},
        {"POST", "http/drop", [this, socket] {
             return okResult(QJsonObject{{"dropped", dropHttpConnections(socket)}});
         }},
        {"POST", "record", [this, &body] {
             const DemoRecord record{body.value("className").toString(), body.value("objectId").toString(),
                                     body.value("tenant").toString(), body.value("fields").toObject()};
             if (record.className.isEmpty() || record.objectId.isEmpty() || record.tenant.isEmpty())
                 return failure(400, QStringLiteral("className, objectId ve tenant gerekli"));
             upsertRecord(record);
             return okResult(QJsonObject{});
         }},
        {"POST", "ws/pongs", [this, &body] {
             setAnswerPongs(body.value("answer").toBool(true));
             return okResult(QJsonObject{});
         }},
        {"GET", "ws/clients", [this] { return okResult(QJsonObject{{"clients", clientCount()}}); }},
    };
    const QString name = path.mid(kControlPrefix.size());
    for (const auto &[controlMethod, controlName, control] : controls) {
        if (controlMethod == method && controlName == name)
            return control();
    }
    return failure(404, QStringLiteral("Bulunamadı"));
}

// ---- websocket --------------------------------------------------------------------------

void LocalBackend::acceptWebSockets()
{
    while (hasPendingWebSocketConnections()) {
        QWebSocket *socket = nextPendingWebSocketConnection().release();
        socket->setParent(this);
        record(QStringLiteral("WS"), socket->requestUrl().path(), 101);
        m_clients.append({socket, {}, {}});
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &text) { onWebSocketMessage(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_clients.removeIf([socket](const Client &client) { return client.socket == socket; });
            socket->deleteLater();
        });
    }
}

void LocalBackend::onWebSocketMessage(QWebSocket *socket, const QString &text)
{
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString op = message.value("op").toString();
    // The log names the operation only, never the message's content.
    if (op == QLatin1String("ping") || op == QLatin1String("connect"))
        record(QStringLiteral("WS"), QStringLiteral("op:") + op, 200);
    if (op == QLatin1String("ping")) {
        if (m_answerPongs)
            socket->sendTextMessage(messageText(QJsonObject{{"op", "pong"}}));
        return;
    }
    if (op != QLatin1String("connect"))
        return;
    const QString tenant = message.value("ws-tenant-id").toString();
    const std::optional<StoredSession> session = m_store.session(message.value("ws-aut-token").toString());
    if (!session || session->tenant != tenant) {
        socket->sendTextMessage(messageText(QJsonObject{{"op", "error"}, {"error", "session_error"}}));
        return;
    }
    for (Client &client : m_clients) {
        if (client.socket != socket)
            continue;
        client.clientId = QStringLiteral("client-%1").arg(m_nextClient++);
        client.tenant = tenant;
        socket->sendTextMessage(messageText(QJsonObject{{"op", "connected"}, {"clientId", client.clientId}}));
    }
}

int LocalBackend::pushIncoming(const QString &module, const QJsonValue &value)
{
    QJsonObject data{{"module", module}};
    if (!value.isUndefined())
        data.insert(QStringLiteral("value"), value);
    return sendToClients(QJsonObject{{"op", "incoming"}, {"data", data}});
}

int LocalBackend::sendToClients(const QJsonObject &message)
{
    int sent = 0;
    for (const Client &client : m_clients) {
        if (client.socket && !client.clientId.isEmpty()) {
            client.socket->sendTextMessage(messageText(message));
            ++sent;
        }
    }
    return sent;
}

int LocalBackend::dropWebSockets()
{
    const QList<Client> clients = m_clients;
    m_clients.clear();
    for (const Client &client : clients) {
        if (client.socket) {
            client.socket->abort();
            client.socket->deleteLater();
        }
    }
    return int(clients.size());
}

int LocalBackend::dropHttpConnections(const QTcpSocket *except)
{
    int dropped = 0;
    for (const QPointer<QTcpSocket> &socket : std::as_const(m_httpSockets)) {
        if (socket && socket != except && socket->state() == QAbstractSocket::ConnectedState) {
            socket->abort();
            ++dropped;
        }
    }
    return dropped;
}

void LocalBackend::upsertRecord(const DemoRecord &record)
{
    DemoRecord merged = record;
    if (const std::optional<QJsonObject> stored = m_store.find(record.className, record.tenant, record.objectId)) {
        merged.fields = *stored;
        for (const char *key : {"objectId", "createdAt", "updatedAt"})
            merged.fields.remove(QLatin1String(key));
        for (auto it = record.fields.begin(); it != record.fields.end(); ++it)
            merged.fields.insert(it.key(), it.value());
    }
    m_store.insert(merged);
}

int LocalBackend::clientCount() const
{
    return int(std::count_if(m_clients.begin(), m_clients.end(),
                             [](const Client &client) { return client.socket && !client.clientId.isEmpty(); }));
}
