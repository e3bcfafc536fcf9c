#include "core/api/velmarind_hesabim_api.h"
#include "tests/support/rest_test.h"

#include <gtest/gtest.h>

namespace {

const QString kPath = QStringLiteral("/api/1001/sistem/sifremi-guncelle");

class VelmarindHesabimApiTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        useServer(server);
        signIn("tok", "1001");
    }
    TestHttpServer server;
    VelmarindHesabimApi api;
};

TEST_F(VelmarindHesabimApiTest, PatchesTheBodyInTheBackEndsKeyOrder)
{
    server.route("PATCH", kPath, TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{}}}));
    const RestResult result = runTask(api.sifreGuncelle("1234", "yeni \"şifre\"", "ayse"));
    EXPECT_TRUE(result.success);

    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest r = server.lastRequest();
    EXPECT_EQ(r.method, "PATCH");
    EXPECT_EQ(r.header("x-parse-session-token"), "tok");
    EXPECT_EQ(r.header("content-type"), "application/json");
    // The text itself: the back end reads the keys in this order.
    EXPECT_EQ(r.body, QByteArray(R"({"username":"ayse","password":"yeni \"şifre\"","oldPassword":"1234"})"));
}

TEST_F(VelmarindHesabimApiTest, RefusalAnswersTheServersTextAndLogsNoPassword)
{
    server.route("PATCH", kPath,
                 TestResponse::json(QJsonObject{{"success", false}, {"message", "Mevcut şifre hatalı."}}, 400));
    LogCapture log;
    const RestResult result = runTask(api.sifreGuncelle("1234", "gizli-yeni", "ayse"));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errorText(), "Mevcut şifre hatalı.");
    EXPECT_EQ(log.linesStartingWith("Şifre güncelleme hatası: Mevcut şifre hatalı.").size(), 1);
    EXPECT_EQ(log.linesStartingWith("Şifre güncelleme API hatası: Mevcut şifre hatalı.").size(), 1);
    for (const QString &line : log.lines()) {
        EXPECT_FALSE(line.contains("gizli-yeni")) << line.toStdString();
        EXPECT_FALSE(line.contains("1234")) << line.toStdString();
    }
}

TEST_F(VelmarindHesabimApiTest, ConnectionFailureIsAFailedResult)
{
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl();
    const RestResult result = runTask(api.sifreGuncelle("1234", "gizli-yeni", "ayse"));
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.connectionFailed);
    EXPECT_FALSE(result.errorText().isEmpty());
}

} // namespace
