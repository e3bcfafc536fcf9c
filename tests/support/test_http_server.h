#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <functional>

// One request as the loopback test server received it.
struct RecordedRequest
{
    QByteArray method;                              // "GET", "POST", …
    QString path;                                   // decoded path
    QString rawPath;                                // path as sent, percent-encoding kept
    QString rawQuery;                               // query as sent, percent-encoding kept
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;   // in the order received
    QByteArray body;

    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    QJsonValue json() const;                        // the body parsed as JSON
    // Query items with fully decoded keys and values ("+" stays "+").
    QList<QPair<QString, QString>> queryItems() const;
};

// What the server answers to one request.
struct TestResponse
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int delayMs = 0;            // answer after a delay
    bool neverAnswer = false;   // keep the connection open without answering
    QList<QPair<QByteArray, QByteArray>> headers;  // more headers (a redirect's "Location"...)

    static TestResponse json(const QJsonValue &value, int status = 200);
    static TestResponse text(const QByteArray &body, int status = 200);
    static TestResponse empty(int status);
    static TestResponse html(const QByteArray &page, int status = 200);
    // A body with its content type ("application/pdf", "video/x-msvideo"...).
    static TestResponse file(const QByteArray &body, const QByteArray &contentType);
    static TestResponse redirect(const QString &location, int status = 302);
};

using TestHandler = std::function<TestResponse(const RecordedRequest &)>;

// A loopback HTTP server for tests: listens on 127.0.0.1 on a port the system picks, answers
// with the routes a test sets and records every request.
class TestHttpServer : public QAbstractHttpServer
{
public:
    TestHttpServer();

    quint16 port() const { return m_port; }
    QString baseUrl() const;                        // "http://127.0.0.1:<port>"

    // Answers requests with this method ("" for any) and exact decoded path; routing the same
    // method and path again replaces the answer.
    void route(const QByteArray &method, const QString &path, TestHandler handler);
    void route(const QByteArray &method, const QString &path, const TestResponse &response);
    // Answers every request that no route takes (default: 404 with an empty JSON map).
    void setFallback(TestHandler handler);

    const QList<RecordedRequest> &requests() const { return m_requests; }
    RecordedRequest lastRequest() const { return m_requests.isEmpty() ? RecordedRequest() : m_requests.last(); }
    void clearRequests() { m_requests.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Route
    {
        QByteArray method;
        QString path;
        TestHandler handler;
    };
    quint16 m_port = 0;
    QList<Route> m_routes;
    TestHandler m_fallback;
    QList<RecordedRequest> m_requests;
};
