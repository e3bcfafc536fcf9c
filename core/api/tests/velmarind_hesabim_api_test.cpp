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

// A refusal fails with exactly the server's text, after both console lines, whether it comes
// with an error status or inside a 200 answer; neither password reaches the log.
class VelmarindHesabimRefusal : public VelmarindHesabimApiTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(VelmarindHesabimRefusal, AnswersTheServersTextAndLogsNoPassword)
{
    server.route("PATCH", kPath,
                 TestResponse::json(QJsonObject{{"success", false}, {"message", "Mevcut şifre hatalı."}}, GetParam()));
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

INSTANTIATE_TEST_SUITE_P(Statuses, VelmarindHesabimRefusal, ::testing::Values(400, 200));

TEST_F(VelmarindHesabimApiTest, AccountDetailsAreReadWhole)
{
    const QJsonObject details{{"username", "ayse"}, {"profile", QJsonObject{{"name", "Ayşe"}}}};
    server.route("GET", "/api/1001/sistem/hesabim", TestResponse::json(QJsonObject{{"success", true}, {"result", details}}));
    LogCapture log;
    const RestResult result = runTask(api.getHesapBilgileri());
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.resultMap(), details);
    EXPECT_EQ(server.lastRequest().method, "GET");
    EXPECT_EQ(server.lastRequest().rawQuery, "");
    EXPECT_TRUE(log.linesStartingWith("Hesap bilgileri").isEmpty());
}

TEST_F(VelmarindHesabimApiTest, AccountDetailsFailureLogsTheServersTextTwice)
{
    server.route("GET", "/api/1001/sistem/hesabim",
                 TestResponse::json(QJsonObject{{"success", false}, {"message", "Hesap bulunamadı"}}, 404));
    LogCapture log;
    const RestResult result = runTask(api.getHesapBilgileri());
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errorText(), "Hesap bulunamadı");
    EXPECT_EQ(log.lines().filter(QRegularExpression("hatası: ")),
              (QStringList{"Hesap bilgileri getirme hatası: Hesap bulunamadı", "Account API hatası: Hesap bulunamadı"}));
}

TEST_F(VelmarindHesabimApiTest, ConnectionFailureIsAFailedResult)
{
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl();
    const RestResult result = runTask(api.sifreGuncelle("1234", "gizli-yeni", "ayse"));
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.connectionFailed);
    EXPECT_FALSE(result.errorText().isEmpty());
    const RestResult details = runTask(api.getHesapBilgileri());
    EXPECT_FALSE(details.success);
    EXPECT_TRUE(details.connectionFailed);
    EXPECT_EQ(details.errorText(), result.errorText());
}

} // namespace
