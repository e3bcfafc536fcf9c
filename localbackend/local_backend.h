#pragma once

#include "localbackend/record_store.h"
#include "localbackend/routes_media.h"
#include "localbackend/routes.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class QWebSocket;
class QTcpSocket;

// One served request as the request log keeps it: never a token, a query or a body.
struct RequestLogEntry
{
    QString method;
    QString path;
    QDateTime time;
    int status = 0;  // 0 when the connection was dropped without an answer
};

// A test control rule for one path: answer late, answer with a given failure, or drop the
// connection without an answer.
struct PathRule
{
    int delayMs = 0;
    int failStatus = 0;  // 0: answer normally
    QJsonObject failBody;
    bool drop = false;
};

// The local stand-in back end: the REST calls of the route table, the named server functions,
// the health check and the live websocket ("/ws-client-server"), served on 127.0.0.1 only.
// Loopback test controls under "/__test/" push websocket messages, drop connections, stop
// pongs, delay or fail paths, write records and read the request log.
class LocalBackend : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit LocalBackend(QObject *parent = nullptr);
    ~LocalBackend() override;

    // Opens the data file (seeding a new one) and listens on 127.0.0.1; port 0 picks a free
    // one. Returns false with errorText() set when either fails.
    bool start(const QString &dataFile, quint16 port);
    QString errorText() const { return m_error; }
    quint16 port() const { return m_port; }
    QString baseUrl() const;  // "http://127.0.0.1:<port>"
    RecordStore &store() { return m_store; }
    const MediaRoutes &media() const { return m_media; }

    // Writes one line per served request (method, path, status) to standard output.
    void setPrintRequests(bool print) { m_printRequests = print; }
    void addFunction(const QString &name, CallHandler handler) { m_functions.insert(name, std::move(handler)); }

    const QList<RequestLogEntry> &requestLog() const { return m_log; }
    void clearRequestLog() { m_log.clear(); }
    // A rule for a path, or for the path asked with these query values (it wins over the path's).
    void setPathRule(const QString &path, const PathRule &rule, const QUrlQuery &query = {})
    {
        m_rules.insert(ruleKey(path, query), rule);
    }
    PathRule ruleFor(const QString &path, const QUrlQuery &query) const;
    void clearPathRules() { m_rules.clear(); }
    void setAnswerPongs(bool answer) { m_answerPongs = answer; }
    // Sends an "incoming" message to every identified websocket client; returns how many.
    int pushIncoming(const QString &module, const QJsonValue &value);
    int sendToClients(const QJsonObject &message);
    int dropWebSockets();
    // Closes every HTTP connection the panel holds open, except the given one; returns how many.
    int dropHttpConnections(const QTcpSocket *except = nullptr);
    // Writes a record, merging the given fields into a stored one of the same class and identifier.
    void upsertRecord(const DemoRecord &record);
    int clientCount() const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Client
    {
        QPointer<QWebSocket> socket;
        QString clientId;  // empty until "connect" was accepted
        QString tenant;
    };

    BackendReply serve(const QString &method, const QString &path, const QUrlQuery &query,
                       const QHash<QByteArray, QByteArray> &headers, const QJsonObject &body);
    // Hands a call of the stream table its connection; false when no stream route takes it.
    bool serveStream(const QHttpServerRequest &request, QTcpSocket *socket, const QUrlQuery &query,
                     const QHash<QByteArray, QByteArray> &headers, const QJsonObject &body);
    BackendReply testControl(const QString &method, const QString &path, const QJsonObject &body,
                             const QTcpSocket *socket);
    void acceptWebSockets();
    void onWebSocketMessage(QWebSocket *socket, const QString &text);
    void record(const QString &method, const QString &path, int status);

    RecordStore m_store;
    MediaRoutes m_media;
    QHash<QString, CallHandler> m_functions;
    QList<RequestLogEntry> m_log;
    static QString ruleKey(const QString &path, const QUrlQuery &query);
    QHash<QString, PathRule> m_rules;
    QList<Client> m_clients;
    QList<QPointer<QTcpSocket>> m_httpSockets;
    bool m_answerPongs = true;
    bool m_printRequests = false;
    int m_nextClient = 1;
    quint16 m_port = 0;
    QString m_error;
};
