#include "tests/support/test_http_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {
QByteArray methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "UNKNOWN";
    }
}
}

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QJsonValue RecordedRequest::json() const
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return {};
}

QList<QPair<QString, QString>> RecordedRequest::queryItems() const
{
    QList<QPair<QString, QString>> out;
    if (rawQuery.isEmpty())
        return out;
    for (const QString &part : rawQuery.split(QLatin1Char('&'))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? part : part.left(eq);
        const QString value = eq < 0 ? QString() : part.mid(eq + 1);
        out.append({QUrl::fromPercentEncoding(key.toUtf8()), QUrl::fromPercentEncoding(value.toUtf8())});
    }
    return out;
}

TestResponse TestResponse::json(const QJsonValue &value, int status)
{
    TestResponse r;
    r.status = status;
    r.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return r;
}

TestResponse TestResponse::text(const QByteArray &body, int status)
{
    TestResponse r;
    r.status = status;
    r.body = body;
    r.contentType = "text/plain";
    return r;
}

TestResponse TestResponse::empty(int status)
{
    TestResponse r;
    r.status = status;
    return r;
}

TestResponse TestResponse::html(const QByteArray &page, int status)
{
    TestResponse r = file(page, "text/html; charset=utf-8");
    r.status = status;
    return r;
}

TestResponse TestResponse::file(const QByteArray &body, const QByteArray &contentType)
{
    TestResponse r;
    r.body = body;
    r.contentType = contentType;
    return r;
}

TestResponse TestResponse::redirect(const QString &location, int status)
{
    TestResponse r = empty(status);
    r.contentType = "text/plain";
    r.headers.append({"Location", location.toUtf8()});
    return r;
}

TestHttpServer::TestHttpServer()
{
    m_port = listen(QHostAddress::LocalHost, 0);
}

QString TestHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void TestHttpServer::route(const QByteArray &method, const QString &path, TestHandler handler)
{
    // A later answer for the same call replaces the earlier one.
    for (Route &r : m_routes) {
        if (r.method == method && r.path == path) {
            r.handler = std::move(handler);
            return;
        }
    }
    m_routes.append({method, path, std::move(handler)});
}

void TestHttpServer::route(const QByteArray &method, const QString &path, const TestResponse &response)
{
    route(method, path, [response](const RecordedRequest &) { return response; });
}

void TestHttpServer::setFallback(TestHandler handler)
{
    m_fallback = std::move(handler);
}

bool TestHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    RecordedRequest rec;
    rec.method = methodName(request.method());
    rec.path = request.url().path();
    rec.rawPath = request.url().path(QUrl::FullyEncoded);
    rec.rawQuery = request.url().query(QUrl::FullyEncoded);
    rec.query = request.query();
    rec.headers = request.headers();
    rec.body = request.body();
    m_requests.append(rec);

    TestHandler handler = m_fallback;
    for (const Route &r : m_routes) {
        if ((r.method.isEmpty() || r.method == rec.method) && r.path == rec.path) {
            handler = r.handler;
            break;
        }
    }
    const TestResponse response = handler ? handler(rec) : TestResponse::json(QJsonObject(), 404);
    if (response.neverAnswer)
        return true;

    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    QPointer<QTcpSocket> alive(socket);
    auto answer = [responder, response, alive] {
        if (!alive || alive->state() != QAbstractSocket::ConnectedState)
            return;  // the client gave up before the answer was due
        if (response.headers.isEmpty()) {
            responder->write(response.body, response.contentType,
                             static_cast<QHttpServerResponder::StatusCode>(response.status));
            return;
        }
        responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
        responder->writeHeader("Content-Type", response.contentType);
        for (const auto &header : response.headers)
            responder->writeHeader(header.first, header.second);
        responder->writeHeader("Content-Length", QByteArray::number(response.body.size()));
        responder->writeBody(response.body);
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, this, answer);
    else
        answer();
    return true;
}

void TestHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *)
{
}
