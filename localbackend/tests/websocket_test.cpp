#include "localbackend/tests/backend_fixture.h"

namespace {

TEST_F(LocalBackendTest, ConnectWithSessionAnswersConnectedWithClientId)
{
    WsClient client(backend());
    const std::optional<QJsonObject> answer = client.identify("1001", signIn());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->value("op").toString(), "connected");
    EXPECT_TRUE(answer->value("clientId").isString());
    EXPECT_FALSE(answer->value("clientId").toString().isEmpty());
    EXPECT_EQ(backend().clientCount(), 1);
}

TEST_F(LocalBackendTest, ConnectWithUnknownSessionOrOtherTenantIsRefused)
{
    const QByteArray token = signIn();
    for (const auto &[tenant, sent] : {std::pair<QString, QByteArray>{"1001", "r:unknown"}, {"2002", token}}) {
        WsClient client(backend());
        const std::optional<QJsonObject> answer = client.identify(tenant, sent);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->value("op").toString(), "error");
    }
    EXPECT_EQ(backend().clientCount(), 0);
}

TEST_F(LocalBackendTest, PingGetsPongUntilPongsAreStopped)
{
    WsClient client(backend());
    ASSERT_TRUE(client.identify("1001", signIn()));
    client.send(QJsonObject{{"op", "ping"}});
    const std::optional<QJsonObject> pong = client.next();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->value("op").toString(), "pong");

    EXPECT_EQ(call("POST", "/__test/ws/pongs", QJsonObject{{"answer", false}}).status, 200);
    client.send(QJsonObject{{"op", "ping"}});
    EXPECT_FALSE(client.next(400));

    call("POST", "/__test/ws/pongs", QJsonObject{{"answer", true}});
    client.send(QJsonObject{{"op", "ping"}});
    EXPECT_TRUE(client.next());
}

TEST_F(LocalBackendTest, PushedIncomingReachesIdentifiedClientsOnly)
{
    WsClient identified(backend());
    ASSERT_TRUE(identified.identify("1001", signIn()));
    WsClient anonymous(backend());
    ASSERT_TRUE(anonymous.waitOpen());

    const Answer pushed = call("POST", "/__test/ws/push",
                               QJsonObject{{"module", "geciskontrol-update"}, {"value", QJsonObject{{"kapi", 2}}}});
    EXPECT_EQ(pushed.body.value("result").toObject().value("delivered").toInt(), 1);
    const std::optional<QJsonObject> message = identified.next();
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, (QJsonObject{{"op", "incoming"},
                                     {"data", QJsonObject{{"module", "geciskontrol-update"},
                                                          {"value", QJsonObject{{"kapi", 2}}}}}}));
    EXPECT_FALSE(anonymous.next(300));

    // A raw message, such as the refusal the panel waits a minute after.
    call("POST", "/__test/ws/send", QJsonObject{{"message", QJsonObject{{"op", "error"}}}});
    const std::optional<QJsonObject> raw = identified.next();
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->value("op").toString(), "error");
}

TEST_F(LocalBackendTest, DropClosesEveryWebSocket)
{
    WsClient first(backend());
    ASSERT_TRUE(first.identify("1001", signIn()));
    WsClient second(backend());
    ASSERT_TRUE(second.waitOpen());
    const Answer dropped = call("POST", "/__test/ws/drop");
    EXPECT_EQ(dropped.body.value("result").toObject().value("dropped").toInt(), 2);
    EXPECT_TRUE(first.waitClosed());
    EXPECT_TRUE(second.waitClosed());
    EXPECT_EQ(call("GET", "/__test/ws/clients").body.value("result").toObject().value("clients").toInt(), 0);

    // The panel reconnects afterwards.
    WsClient again(backend());
    const std::optional<QJsonObject> answer = again.identify("1001", signIn());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->value("op").toString(), "connected");
}

TEST_F(LocalBackendTest, OtherWebSocketPathsAreClosed)
{
    WsClient client(backend(), QStringLiteral("/somewhere-else"));
    EXPECT_TRUE(client.waitClosed());
}

} // namespace
