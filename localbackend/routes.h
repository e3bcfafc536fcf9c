#pragma once

#include "localbackend/record_store.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <optional>

struct BackendCall;

// The answer of one call: an HTTP status and a JSON body.
struct BackendReply
{
    int status = 200;
    QJsonObject body;
    QByteArray rawBody;  // when set, sent as it is in place of `body` (key order or a text body)
    QByteArray contentType = "application/json";
};

using CallHandler = std::function<BackendReply(const BackendCall &)>;

// What a handler sees of a request. The session is present on routes that need one (it has
// already been checked against the tenant of the address).
struct BackendCall
{
    RecordStore &store;
    QHash<QString, QString> params;  // the {name} segments of the route's pattern
    QUrlQuery query;
    QJsonObject body;
    std::optional<StoredSession> session;
    QString sessionToken;                            // as sent, possibly unknown
    const QHash<QString, CallHandler> *functions = nullptr;  // the named server functions
};

// One call the back end serves. The pattern is a path whose "{name}" segments match any one
// segment (also an empty one, as an absent tenant gives). With needsSession the token of the
// "x-parse-session-token" header must be known and, when the pattern has {tenant}, belong to it.
struct Route
{
    QByteArray method;
    QString pattern;
    bool needsSession = false;
    CallHandler handler;
};

// The one table of calls, tried in order: each module adds its calls here.
const QList<Route> &routeTable();

class QTcpSocket;
// A call whose answer is written over time on the open connection (an event stream): after the
// session check of its route the handler writes status line, headers and body itself.
struct StreamRoute
{
    QByteArray method;
    QString pattern;
    bool needsSession = false;
    std::function<void(const BackendCall &, QTcpSocket *)> handler;
};
const QList<StreamRoute> &streamRouteTable();
// The named server functions, by name: each module adds its functions here.
QHash<QString, CallHandler> serverFunctions();

// The {name} segments of a path that fits the pattern, or none.
std::optional<QHash<QString, QString>> matchRoute(const QString &pattern, const QString &path);

// The tenant's account record, which carries the session answer's configuration and step flags.
std::optional<QJsonObject> accountOf(const RecordStore &store, const QString &tenant);

// Answer forms shared by the handlers and the server.
BackendReply okResult(const QJsonValue &result);
BackendReply okResults(const QJsonArray &results);
BackendReply failure(int status, const QString &message);
// The refusal of an unknown session: 401 with no "message".
BackendReply sessionError();
// A stored record as it is sent: hidden fields ("_" prefix) left out, "__className" added.
QJsonObject publicRecord(const QString &className, const QJsonObject &fields);
