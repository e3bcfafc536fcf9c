#include "tests/support/test_app.h"
#include "tests/support/test_ws_server.h"

#include <QWebSocket>
#include <gtest/gtest.h>

TEST(TestWsServer, RecordsMessagesPerConnectionAndPushesToClients)
{
    TestWsServer server;
    EXPECT_TRUE(server.url().startsWith("ws://127.0.0.1:"));
    QWebSocket a;
    QWebSocket b;
    QStringList gotA;
    QStringList gotB;
    QObject::connect(&a, &QWebSocket::textMessageReceived, [&](const QString &m) { gotA << m; });
    QObject::connect(&b, &QWebSocket::textMessageReceived, [&](const QString &m) { gotB << m; });
    a.open(QUrl(server.url("/ws-client-server")));
    ASSERT_TRUE(waitUntil([&] { return server.connectedCount() == 1; }));
    b.open(QUrl(server.url("/other?x=1")));
    ASSERT_TRUE(waitUntil([&] { return server.connectedCount() == 2; }));
    ASSERT_TRUE(waitUntil([&] {
        return a.state() == QAbstractSocket::ConnectedState && b.state() == QAbstractSocket::ConnectedState;
    }));
    EXPECT_EQ(server.requestPath(0), "/ws-client-server");
    EXPECT_EQ(server.requestPath(1), "/other?x=1");

    a.sendTextMessage("{\"op\":\"connect\"}");
    a.sendTextMessage("second");
    b.sendTextMessage("from b");
    ASSERT_TRUE(waitUntil([&] { return server.allReceived().size() == 3; }));
    EXPECT_EQ(server.received(0), (QStringList{"{\"op\":\"connect\"}", "second"}));
    EXPECT_EQ(server.received(1), (QStringList{"from b"}));

    server.sendText("to all");
    server.sendText("only b", 1);
    ASSERT_TRUE(waitUntil([&] { return gotA.size() == 1 && gotB.size() == 2; }));
    EXPECT_EQ(gotA, (QStringList{"to all"}));
    EXPECT_EQ(gotB, (QStringList{"to all", "only b"}));

    server.close(0);
    ASSERT_TRUE(waitUntil([&] { return a.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(waitUntil([&] { return server.connectedCount() == 1; }));
    b.close();
    EXPECT_TRUE(waitUntil([&] { return server.connectedCount() == 0; }));
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(server.received(0).size(), 2);
}
