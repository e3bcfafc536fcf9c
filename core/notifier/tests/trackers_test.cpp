#include "core/controller/account_service.h"
#include "core/controller/ekran_takip_controller.h"
#include "core/controller/fb_token_controller.h"
#include "core/controller/push_messaging_platform.h"
#include "core/module/run_configuration.h"
#include "core/service/memory_cache_service.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QCoroTimer>
#include <gtest/gtest.h>

namespace {

// A messaging platform that records what it is told; its token arrives after a delay.
class FakePlatform : public PushMessagingPlatform
{
public:
    bool started = true;
    std::optional<QString> token;
    QString tokenError;
    int tokenDelayMs = 0;
    QList<QPair<QString, QString>> screens;
    QList<QPair<QString, std::optional<QString>>> properties;

    bool hasStartedApp() override { return started; }
    QCoro::Task<TokenAnswer> deviceToken() override
    {
        const TokenAnswer answer{token, tokenError};
        if (tokenDelayMs > 0) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(tokenDelayMs);
            co_await timer;
        }
        co_return answer;
    }
    QString logScreenView(const QString &screenClass, const QString &screenName) override
    {
        screens.append({screenClass, screenName});
        return {};
    }
    void setUserProperty(const QString &name, const std::optional<QString> &value) override
    {
        properties.append({name, value});
    }
};

class PushSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override { PushMessagingPlatform::setInstance(&platform); }
    void TearDown() override { PushMessagingPlatform::setInstance(nullptr); }

    void signIn(const QString &token)
    {
        AccountService::setCurrentAccount(std::make_shared<AccountModel>(
            "1234", QDateTime::currentDateTimeUtc(), token, ParseObject("_User")));
    }
    FakePlatform platform;
};

} // namespace

TEST_F(PushSwitchTest, SwitchOffSendsAndAsksNothing)
{
    ASSERT_TRUE(RunConfiguration::current().pushDisabled);
    TestHttpServer server;
    RunConfiguration::current().apiBaseUrl = server.baseUrl() + "/api";
    RunConfiguration::current().secondaryApiBaseUrl = server.baseUrl() + "/api";
    signIn("session-token");
    platform.token = "fresh";
    QSettings().setValue("fb_token_son", "stored");

    EXPECT_FALSE(EkranTakipController::_aktif());
    EkranTakipController::ekran(QString("uyeler"));
    EkranTakipController::kullanici("1234");
    EXPECT_TRUE(platform.screens.isEmpty());
    EXPECT_TRUE(platform.properties.isEmpty());

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runTask(FbTokenController::becomeJetonu(5000)), std::nullopt);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(runTask(FbTokenController::taze()), std::nullopt);
    runTask(FbTokenController::sunucuyaBildir(QString("old")));
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
    // The remembered token is still readable.
    EXPECT_EQ(runTask(FbTokenController::sakli()), QString("stored"));
}

TEST_F(PushSwitchTest, ScreenTrackingReportsChangesOnly)
{
    RunConfiguration::current().pushDisabled = false;
    EXPECT_TRUE(EkranTakipController::_aktif());
    EkranTakipController::ekran(QString(" kasa "), QString("finans"));
    EkranTakipController::ekran(QString("kasa"), QString("finans"));
    EkranTakipController::ekran(QString("  "));
    EkranTakipController::ekran(std::nullopt);
    EkranTakipController::ekran(QString("profile_home"));
    using Screen = QPair<QString, QString>;
    EXPECT_EQ(platform.screens, (QList<Screen>{{"finans", "kasa"}, {"panel", "diger"}, {"panel", "profile_home"}}));

    platform.started = false;
    EXPECT_FALSE(EkranTakipController::_aktif());
    EkranTakipController::ekran(QString("baska"));
    EXPECT_EQ(platform.screens.size(), 3);
}

TEST_F(PushSwitchTest, UserPropertiesClearTheEmptyAccountNumber)
{
    RunConfiguration::current().pushDisabled = false;
    EkranTakipController::kullanici("1234");
    EkranTakipController::kullanici("");
    using Property = QPair<QString, std::optional<QString>>;
    EXPECT_EQ(platform.properties, (QList<Property>{{"tesis", QString("1234")}, {"panel_modu", QString("pro")},
                                                    {"tesis", std::nullopt}, {"panel_modu", QString("pro")}}));
}

TEST_F(PushSwitchTest, FreshTokenIsRememberedAndLateTokenFallsBackToTheStoredOne)
{
    RunConfiguration::current().pushDisabled = false;
    platform.token = "t1";
    EXPECT_EQ(runTask(FbTokenController::taze()), QString("t1"));
    EXPECT_EQ(QSettings().value("fb_token_son").toString(), "t1");

    platform.token = "t2";
    EXPECT_EQ(runTask(FbTokenController::becomeJetonu(1000)), QString("t2"));

    platform.token = "t3";
    platform.tokenDelayMs = 200;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runTask(FbTokenController::becomeJetonu(30)), QString("t2"));
    EXPECT_LT(clock.elapsed(), 150);
    // The late token still arrives and is remembered for the next time.
    EXPECT_TRUE(waitUntil([] { return QSettings().value("fb_token_son").toString() == "t3"; }));

    platform.tokenDelayMs = 0;
    platform.token = std::nullopt;
    platform.tokenError = "no service";
    EXPECT_EQ(runTask(FbTokenController::becomeJetonu(1000)), QString("t3"));
}

TEST_F(PushSwitchTest, SameTokenAsPresentedIsNotReported)
{
    RunConfiguration::current().pushDisabled = false;
    TestHttpServer server;
    RunConfiguration::current().apiBaseUrl = server.baseUrl() + "/api";
    RunConfiguration::current().secondaryApiBaseUrl = server.baseUrl() + "/api";
    signIn("session-token");
    platform.token = "same";
    runTask(FbTokenController::sunucuyaBildir(QString("same")));
    signIn("");
    platform.token = "other";
    runTask(FbTokenController::sunucuyaBildir(QString("same")));
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(MemoryCacheService, CompletesAtOnceWithNoValue)
{
    MemoryCacheService cache;
    EXPECT_EQ(runTask(cache.getOrFetch()), std::nullopt);
    EXPECT_EQ(runTask(cache.getOrFetch()), std::nullopt);
}
