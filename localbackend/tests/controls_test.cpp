#include "localbackend/tests/backend_fixture.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpServer>

namespace {

TEST_F(LocalBackendTest, FailRuleAnswersTheGivenStatusAndBody)
{
    const QJsonObject body{{"success", false}, {"message", "Bakımda"}};
    ASSERT_EQ(call("POST", "/__test/rule", QJsonObject{{"path", "/health"}, {"status", 503}, {"body", body}}).status, 200);
    const Answer failed = call("GET", "/health");
    EXPECT_EQ(failed.status, 503);
    EXPECT_EQ(failed.body, body);

    call("POST", "/__test/reset");
    EXPECT_EQ(call("GET", "/health").status, 200);
}

TEST_F(LocalBackendTest, DropRuleClosesTheConnectionWithoutAnswer)
{
    call("POST", "/__test/rule", QJsonObject{{"path", "/health"}, {"drop", true}});
    const Answer answer = call("GET", "/health");
    EXPECT_EQ(answer.status, 0);
    EXPECT_NE(answer.error, QNetworkReply::NoError);
    // Other paths still answer.
    EXPECT_EQ(call("POST", "/api/1001/session/login", QJsonObject{{"email", "admin"}, {"password", "admin123"}}).status, 200);
}

TEST_F(LocalBackendTest, DelayRuleAnswersLateButUnchanged)
{
    const QByteArray token = signIn();
    call("POST", "/__test/rule", QJsonObject{{"path", "/api/1001/user/usr_admin"}, {"delayMs", 400}});
    QElapsedTimer clock;
    clock.start();
    const Answer answer = call("GET", "/api/1001/user/usr_admin", {}, token);
    EXPECT_GE(clock.elapsed(), 380);  // coarse timers may fire up to 5 % early
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body.value("result").toObject().value("objectId").toString(), "usr_admin");
}

TEST_F(LocalBackendTest, RuleWithoutPathIsRefused)
{
    EXPECT_EQ(call("POST", "/__test/rule", QJsonObject{{"delayMs", 10}}).status, 400);
    EXPECT_EQ(call("POST", "/__test/unknown").status, 404);
}

TEST_F(LocalBackendTest, RequestLogKeepsMethodPathTimeAndStatusOnly)
{
    const QByteArray token = signIn();
    call("GET", "/api/1001/user/search?str=desk", {}, token);
    call("GET", "/api/1001/user/usr_admin", {}, "r:unknown");
    WsClient client(backend());
    ASSERT_TRUE(client.identify("1001", token));

    const Answer log = call("GET", "/__test/requests");
    const QJsonArray entries = log.body.value("results").toArray();
    ASSERT_EQ(entries.size(), 5);
    // Websocket operations are logged by name only.
    const QList<std::tuple<QString, QString, int>> expected{
        {"POST", "/api/1001/session/login", 200},
        {"GET", "/api/1001/user/search", 200},
        {"GET", "/api/1001/user/usr_admin", 401},
        {"WS", "/ws-client-server", 101},
        {"WS", "op:connect", 200},
    };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        EXPECT_EQ(entry.keys(), (QStringList{"method", "path", "status", "time"}));
        EXPECT_EQ(entry.value("method").toString(), std::get<0>(expected.at(i)));
        EXPECT_EQ(entry.value("path").toString(), std::get<1>(expected.at(i)));
        EXPECT_EQ(entry.value("status").toInt(), std::get<2>(expected.at(i)));
        EXPECT_TRUE(QDateTime::fromString(entry.value("time").toString(), Qt::ISODateWithMs).isValid());
    }
    const QByteArray text = QJsonDocument(log.body).toJson();
    EXPECT_FALSE(text.contains(token));
    EXPECT_FALSE(text.contains("admin123"));

    EXPECT_EQ(call("DELETE", "/__test/requests").status, 200);
    EXPECT_TRUE(backend().requestLog().isEmpty());
}

TEST_F(LocalBackendTest, ListensOnLoopbackOnly)
{
    const QList<QTcpServer *> servers = backend().servers();
    ASSERT_FALSE(servers.isEmpty());
    for (QTcpServer *server : servers)
        EXPECT_TRUE(server->serverAddress().isLoopback());
}

} // namespace

namespace {

TEST_F(LocalBackendTest, HttpDropClosesOpenConnectionsButNotTheControlsOwn)
{
    const QByteArray token = signIn();  // leaves a kept-alive connection behind
    QNetworkAccessManager controls;
    QNetworkReply *reply = controls.post(QNetworkRequest(QUrl(backend().baseUrl() + "/__test/http/drop")), QByteArray());
    ASSERT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_GE(QJsonDocument::fromJson(reply->readAll()).object().value("result").toObject().value("dropped").toInt(), 1);
    reply->deleteLater();
    // The client opens a new connection for its next call.
    EXPECT_EQ(call("GET", "/api/1001/user/usr_admin", {}, token).status, 200);
}

TEST_F(LocalBackendTest, RecordControlMergesFieldsIntoStoredRecords)
{
    const QJsonObject flag{{"className", "Account"}, {"objectId", "acc_1001"}, {"tenant", "1001"},
                           {"fields", QJsonObject{{"sifreDegistirmeZorunlu", true}}}};
    ASSERT_EQ(call("POST", "/__test/record", flag).status, 200);
    const QJsonObject result = call("GET", "/api/1001/session/become", {}, signIn()).body.value("result").toObject();
    EXPECT_TRUE(result.value("sifreDegistirmeZorunlu").toBool());
    EXPECT_EQ(result.value("companyName").toString(), "Sorvanta Demo Spor Kulübü");

    const QJsonObject member{{"className", "Uye"}, {"objectId", "uye_9"}, {"tenant", "1001"},
                             {"fields", QJsonObject{{"name", "Deniz"}}}};
    ASSERT_EQ(call("POST", "/__test/record", member).status, 200);
    ASSERT_TRUE(backend().store().find("Uye", "1001", "uye_9"));
    EXPECT_EQ(call("POST", "/__test/record", QJsonObject{{"className", "Uye"}}).status, 400);
}

} // namespace

namespace {

TEST_F(LocalBackendTest, ClientGivingUpDuringDelayLeavesTheServerServing)
{
    call("POST", "/__test/rule", QJsonObject{{"path", "/health"}, {"delayMs", 300}});
    QNetworkReply *reply = m_network.get(QNetworkRequest(QUrl(backend().baseUrl() + "/health")));
    QTest::qWait(50);
    reply->abort();
    reply->deleteLater();
    QTest::qWait(400);  // the delayed answer falls due with nobody to take it
    call("POST", "/__test/reset");
    EXPECT_EQ(call("GET", "/health").status, 200);
}

} // namespace
