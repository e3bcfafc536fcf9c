#include "core/api/provider_controller.h"
#include "tests/support/rest_test.h"

namespace {

class FailoverTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        ApiFailoverManager::instance().setClock(clock.fn());
        InternetChecker::instance().setClock(clock.fn());
        secondary.setFallback([](const RecordedRequest &) { return TestResponse::json(QJsonObject{{"success", true}}); });
        RunConfiguration &c = RunConfiguration::current();
        c.apiBaseUrl = TestApp::refusedBaseUrl();
        c.secondaryApiBaseUrl = secondary.baseUrl() + "/api";
        c.probeTargets = {internet.target()};
    }

    ManualClock clock;
    TestHttpServer secondary;
    ProbeListener internet;
    ApiRequest api;
};

TEST_F(FailoverTest, SecondConnectionFailureSwitchesAndTheCallIsRepeatedOnTheSecondary)
{
    signIn("tok", "1234");
    LogCapture log;

    RestResult r = runTask(api.get("user", "search", QJsonObject{{"q", "a"}}));
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.connectionFailed);
    EXPECT_FALSE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 1);
    EXPECT_TRUE(secondary.requests().isEmpty());

    r = runTask(api.get("user", "search", QJsonObject{{"q", "a"}}));
    EXPECT_TRUE(r.success);
    EXPECT_FALSE(r.connectionFailed);
    EXPECT_TRUE(ApiFailoverManager::instance().isSlaveActive());
    ASSERT_EQ(secondary.requests().size(), 1);
    EXPECT_EQ(secondary.lastRequest().path, "/api/1234/user/search");
    EXPECT_EQ(secondary.lastRequest().rawQuery, "q=a");
    EXPECT_EQ(secondary.lastRequest().header("x-parse-session-token"), "tok");

    // Later calls go to the secondary directly; the live channel stays on the primary.
    EXPECT_TRUE(runTask(api.del("user", "x")).success);
    EXPECT_EQ(secondary.requests().size(), 2);
    EXPECT_EQ(api.getToCustomUrl("f"), secondary.baseUrl() + "/custom/f");
    EXPECT_EQ(api.toUrl("x", "user"), TestApp::refusedBaseUrl() + "/1234/user/x");

    const QStringList failover = log.linesStartingWith("[ApiFailover] ");
    EXPECT_EQ(failover, (QStringList{
                            "[ApiFailover] 🔴 Bağlantı hatası #1 / 2 (internet var)",
                            "[ApiFailover] 🔴 Bağlantı hatası #2 / 2 (internet var)",
                            "[ApiFailover] 🔀 PRIMARY → SLAVE geçişi. Recovery 0:05:00.000000 sonra denenecek.",
                        }));
    EXPECT_TRUE(log.lines().contains("[Failover] Slave'e geçildi, istek yeniden deneniyor..."));
    EXPECT_TRUE(log.lines().contains("[InternetChecker] ✅ Local"));
    EXPECT_TRUE(log.lines().contains("[InternetChecker] Durum: InternetStatus.connected (native)"));
}

TEST_F(FailoverTest, EveryVerbRepeatsOnTheSecondary)
{
    struct VerbCase
    {
        QByteArray method;
        std::function<QCoro::Task<RestResult>()> call;
        QString path;
    };
    const QList<VerbCase> cases{
        {"POST", [&] { return api.post("s", "c", QJsonObject{{"a", 1}}); }, "/api/s/c"},
        {"PUT", [&] { return api.put("s", "c", QJsonObject{{"a", 1}}); }, "/api/s/c"},
        {"PATCH", [&] { return api.patch("s", "c", QJsonObject{{"a", 1}}); }, "/api/s/c"},
        {"DELETE", [&] { return api.del("s", "c"); }, "/api/s/c"},
        {"POST", [&] { return api.customPost("fn", QJsonObject{{"a", 1}}); }, "/custom/fn"},
    };
    for (const VerbCase &c : cases) {
        resetFailover();
        ApiFailoverManager::instance().setClock(clock.fn());
        InternetChecker::instance().setClock(clock.fn());
        InternetChecker::instance().setInterfaceMonitor([] { return NetworkInterfaceState::present; });
        secondary.clearRequests();
        runTask(c.call());
        const RestResult r = runTask(c.call());
        EXPECT_TRUE(r.success) << c.method.constData();
        ASSERT_EQ(secondary.requests().size(), 1) << c.path.toStdString();
        EXPECT_EQ(secondary.lastRequest().method, c.method);
        EXPECT_EQ(secondary.lastRequest().path, c.path);
        if (c.method != "DELETE") {
            EXPECT_EQ(secondary.lastRequest().json().toObject(), (QJsonObject{{"a", 1}}));
        }
    }
}

TEST_F(FailoverTest, WithFailoverSwitchedOffTheRepeatGoesToThePrimaryAgain)
{
    RunConfiguration::current().failoverEnabled = false;
    runTask(api.get("s", "c"));
    LogCapture log;
    const RestResult r = runTask(api.get("s", "c"));
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.connectionFailed);
    EXPECT_TRUE(secondary.requests().isEmpty());
    EXPECT_TRUE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_TRUE(log.lines().contains("[ApiFailover] ⚠️  Slave'de de bağlantı hatası — her iki hat sorunlu olabilir."));
}

struct NoInternetCase
{
    const char *name;
    NetworkInterfaceState monitor;
    bool probesReachable;
    QString statusName;
};

void PrintTo(const NoInternetCase &c, std::ostream *os)
{
    *os << c.name;
}

class NoInternetTest : public FailoverTest, public ::testing::WithParamInterface<NoInternetCase>
{
};

TEST_P(NoInternetTest, ConnectionFailuresNeverSwitch)
{
    const NoInternetCase &c = GetParam();
    InternetChecker::instance().setInterfaceMonitor([state = c.monitor] { return state; });
    if (!c.probesReachable)
        RunConfiguration::current().probeTargets = {{"127.0.0.1", static_cast<quint16>(QUrl(TestApp::refusedBaseUrl()).port()), "Closed"}};

    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        const RestResult r = runTask(api.get("s", "c"));
        EXPECT_EQ(r.errorText(), "İnternet bağlantınızı kontrol edin.");
        EXPECT_TRUE(r.connectionFailed);
        EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 0);
    }
    EXPECT_FALSE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_TRUE(secondary.requests().isEmpty());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("[ApiFailover] 📵 İnternet yok (%1) — failover yapılmıyor.").arg(c.statusName)));
    if (c.monitor == NetworkInterfaceState::absent) {
        EXPECT_EQ(internet.accepted(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Internet, NoInternetTest,
    ::testing::Values(NoInternetCase{"ProbesRefused", NetworkInterfaceState::unknown, false, "noInternet"},
                      NoInternetCase{"ProbesRefusedOnAnInterface", NetworkInterfaceState::present, false, "noInternet"},
                      NoInternetCase{"NoInterface", NetworkInterfaceState::absent, true, "noNetworkInterface"}),
    CaseName());

TEST_F(FailoverTest, AReceiveTimeoutBetweenTwoConnectionFailuresPreventsTheSwitch)
{
    TestHttpServer slow;
    TestResponse silent;
    silent.neverAnswer = true;
    slow.setFallback([silent](const RecordedRequest &) { return silent; });

    runTask(api.get("s", "c"));
    EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 1);

    RequestOptions options;
    options.microServerUrl = slow.baseUrl() + "/api";
    options.receiveTimeoutMs = 150;
    const RestResult timedOut = runTask(api.get("s", "slow", {}, options));
    EXPECT_EQ(timedOut.errorText(), "İstek Yakalama Süresi Doldu");
    EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 0);

    const RestResult r = runTask(api.get("s", "c"));
    EXPECT_FALSE(r.success);
    EXPECT_FALSE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 1);
    EXPECT_TRUE(secondary.requests().isEmpty());
}

TEST_F(FailoverTest, ASuccessBetweenConnectionFailuresResetsTheCount)
{
    TestHttpServer other;
    other.setFallback([](const RecordedRequest &) { return TestResponse::json(QJsonObject{{"success", true}}); });
    runTask(api.get("s", "c"));
    RequestOptions options;
    options.microServerUrl = other.baseUrl();
    EXPECT_TRUE(runTask(api.get("s", "c", {}, options)).success);
    EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 0);
    runTask(api.get("s", "c"));
    EXPECT_FALSE(ApiFailoverManager::instance().isSlaveActive());
}

TEST_F(FailoverTest, ReturnsToThePrimaryOnlyAfter300SecondsAndThreeSuccesses)
{
    runTask(api.get("s", "c"));
    ASSERT_TRUE(runTask(api.get("s", "c")).success);
    ASSERT_TRUE(ApiFailoverManager::instance().isSlaveActive());

    // Successes within the first 300 seconds count for nothing.
    clock.advance(std::chrono::seconds(299));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(runTask(api.get("s", "c")).success);
    EXPECT_TRUE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_EQ(ApiFailoverManager::instance().recoveryCandidates(), 0);

    clock.advance(std::chrono::seconds(1));
    LogCapture log;
    EXPECT_TRUE(runTask(api.get("s", "c")).success);
    EXPECT_EQ(ApiFailoverManager::instance().recoveryCandidates(), 1);

    // A failure on the secondary does not reset the candidates: they need not be in a row.
    RequestOptions options;
    options.microServerUrl = TestApp::refusedBaseUrl();
    EXPECT_TRUE(runTask(api.get("s", "c", {}, options)).connectionFailed);
    EXPECT_TRUE(runTask(api.get("s", "c")).success);
    EXPECT_EQ(ApiFailoverManager::instance().recoveryCandidates(), 2);
    EXPECT_TRUE(runTask(api.get("s", "c")).success);

    EXPECT_FALSE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_EQ(ApiFailoverManager::instance().recoveryCandidates(), 0);
    EXPECT_FALSE(ApiFailoverManager::instance().slaveActivatedAt().has_value());
    EXPECT_EQ(log.linesStartingWith("[ApiFailover] ✅"),
              (QStringList{"[ApiFailover] ✅ Recovery adayı: #1 / 3", "[ApiFailover] ✅ Recovery adayı: #2 / 3",
                           "[ApiFailover] ✅ Recovery adayı: #3 / 3",
                           "[ApiFailover] ✅ SLAVE → PRIMARY geçişi. Primary sağlıklı."}));

    // Back on the primary: the next call goes there (and fails, as the primary is down here).
    const qsizetype before = secondary.requests().size();
    EXPECT_TRUE(runTask(api.get("s", "c")).connectionFailed);
    EXPECT_EQ(secondary.requests().size(), before);
}

TEST_F(FailoverTest, ConcurrentConnectionFailuresAreCountedOneByOne)
{
    auto first = api.get("s", "a");
    auto second = api.get("s", "b");
    const RestResult a = runTask(std::move(first));
    const RestResult b = runTask(std::move(second));
    EXPECT_TRUE(ApiFailoverManager::instance().isSlaveActive());
    // The failure that reached the threshold was repeated on the secondary.
    EXPECT_NE(a.success, b.success);
    EXPECT_EQ(secondary.requests().size(), 1);
}

TEST(FailoverDuration, HoursMinutesSecondsAndSixDecimals)
{
    using namespace std::chrono;
    EXPECT_EQ(ApiFailoverManager::formatDuration(seconds(300)), "0:05:00.000000");
    EXPECT_EQ(ApiFailoverManager::formatDuration(hours(2) + seconds(3) + microseconds(45)), "2:00:03.000045");
}

} // namespace
