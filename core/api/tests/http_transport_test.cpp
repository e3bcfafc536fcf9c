#include "core/api/http_transport.h"
#include "tests/support/rest_test.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"

#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {
QNetworkRequest requestTo(const QString &url)
{
    return QNetworkRequest(QUrl(url));
}
}

TEST(HttpTransport, ErrorStatusKeepsTheBody)
{
    TestHttpServer server;
    server.route("GET", "/x", TestResponse::json(QJsonObject{{"message", "nope"}}, 401));
    const HttpOutcome out = runTask(HttpTransport::send(requestTo(server.baseUrl() + "/x"), "GET", {}, {}));
    EXPECT_EQ(out.kind, TransportErrorKind::BadResponse);
    EXPECT_EQ(out.status, 401);
    EXPECT_EQ(QJsonDocument::fromJson(out.body).object().value("message").toString(), "nope");
}

TEST(HttpTransport, HeadersArriveInTheOrderSet)
{
    TestHttpServer server;
    server.route("GET", "/h", TestResponse::json(QJsonObject{}));
    QNetworkRequest req = requestTo(server.baseUrl() + "/h");
    req.setRawHeader("x-b", "2");
    req.setRawHeader("x-a", "1");
    req.setRawHeader("x-c", "3");
    runTask(HttpTransport::send(req, "GET", {}, {}));
    QList<QByteArray> ours;
    for (const auto &h : server.lastRequest().headers)
        if (h.first.startsWith("x-"))
            ours << h.first;
    EXPECT_EQ(ours, (QList<QByteArray>{"x-b", "x-a", "x-c"}));
}

TEST(HttpTransport, RefusedConnectionIsAConnectionFailure)
{
    const HttpOutcome out = runTask(HttpTransport::send(requestTo(TestApp::refusedBaseUrl()), "GET", {}, {}));
    EXPECT_EQ(out.kind, TransportErrorKind::ConnectionError);
    EXPECT_TRUE(out.isConnectionFailure());
    EXPECT_EQ(out.status, 0);
}

TEST(HttpTransport, EachPhaseHasItsOwnClock)
{
    // Receive: the server takes the request and never answers.
    TestHttpServer server;
    server.route("GET", "/slow", [](const RecordedRequest &) {
        TestResponse r;
        r.neverAnswer = true;
        return r;
    });
    HttpTimeouts t{2000, 2000, 200};
    HttpOutcome out = runTask(HttpTransport::send(requestTo(server.baseUrl() + "/slow"), "GET", {}, t));
    EXPECT_EQ(out.kind, TransportErrorKind::ReceiveTimeout);

    // Send: the peer accepts the connection but never reads, so a large body cannot go out.
    NonReadingSink sink;
    ASSERT_TRUE(sink.isListening());
    QNetworkRequest post = requestTo(sink.url("/up"));
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    t = {2000, 300, 2000};
    out = runTask(HttpTransport::send(post, "POST", QByteArray(64 * 1024 * 1024, 'x'), t));
    EXPECT_EQ(out.kind, TransportErrorKind::SendTimeout);
}
