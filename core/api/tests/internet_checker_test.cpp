#include "tests/support/rest_test.h"

#include <QElapsedTimer>

namespace {

class InternetCheckerTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        InternetChecker::instance().setClock(clock.fn());
    }

    static ProbeTarget closedTarget(const QString &label)
    {
        return {QStringLiteral("127.0.0.1"), static_cast<quint16>(QUrl(TestApp::refusedBaseUrl()).port()), label};
    }

    ManualClock clock;
    InternetChecker &checker = InternetChecker::instance();
};

TEST_F(InternetCheckerTest, StatusIsCachedForTenSecondsUnlessRefreshIsForced)
{
    ProbeListener internet;
    RunConfiguration::current().probeTargets = {internet.target()};

    LogCapture log;
    EXPECT_EQ(runTask(checker.check()), InternetStatus::connected);
    ASSERT_TRUE(waitUntil([&] { return internet.accepted() == 1; }));

    clock.advance(std::chrono::milliseconds(9'999));
    EXPECT_EQ(runTask(checker.check()), InternetStatus::connected);
    EXPECT_EQ(log.linesStartingWith("[InternetChecker] Durum: ").size(), 1);

    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(runTask(checker.check()), InternetStatus::connected);
    ASSERT_TRUE(waitUntil([&] { return internet.accepted() == 2; }));

    EXPECT_EQ(runTask(checker.check(true)), InternetStatus::connected);
    ASSERT_TRUE(waitUntil([&] { return internet.accepted() == 3; }));
    EXPECT_EQ(log.linesStartingWith("[InternetChecker] Durum: ").size(), 3);
    EXPECT_EQ(internet.accepted(), 3);
}

TEST_F(InternetCheckerTest, ACachedNegativeStatusAlsoHoldsForTenSeconds)
{
    RunConfiguration::current().probeTargets = {closedTarget("Closed")};
    EXPECT_EQ(runTask(checker.check()), InternetStatus::noInternet);

    // The network comes back, but the cached answer stands until it is 10 s old.
    ProbeListener internet;
    RunConfiguration::current().probeTargets = {internet.target()};
    clock.advance(std::chrono::seconds(5));
    EXPECT_EQ(runTask(checker.check()), InternetStatus::noInternet);
    clock.advance(std::chrono::seconds(5));
    EXPECT_EQ(runTask(checker.check()), InternetStatus::connected);
}

struct ProbeCase
{
    const char *name;
    NetworkInterfaceState monitor;
    int reachable;  // how many of the targets listen
    int closed;
    InternetStatus expected;
};

void PrintTo(const ProbeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProbeTest : public InternetCheckerTest, public ::testing::WithParamInterface<ProbeCase>
{
};

TEST_P(ProbeTest, StatusFollowsInterfaceAndProbes)
{
    const ProbeCase &c = GetParam();
    checker.setInterfaceMonitor([state = c.monitor] { return state; });
    std::vector<std::unique_ptr<ProbeListener>> listeners;
    QList<ProbeTarget> targets;
    for (int i = 0; i < c.closed; ++i)
        targets << closedTarget(QStringLiteral("Closed %1").arg(i));
    for (int i = 0; i < c.reachable; ++i) {
        listeners.push_back(std::make_unique<ProbeListener>());
        targets << listeners.back()->target(QStringLiteral("Open %1").arg(i));
    }
    RunConfiguration::current().probeTargets = targets;

    LogCapture log;
    EXPECT_EQ(runTask(checker.check()), c.expected);
    EXPECT_EQ(checker.lastStatus(), c.expected);
    EXPECT_EQ(log.linesStartingWith("[InternetChecker] Durum: "),
              QStringList{QStringLiteral("[InternetChecker] Durum: InternetStatus.%1 (native)")
                              .arg(InternetChecker::statusName(c.expected))});
    const int probed = c.monitor == NetworkInterfaceState::absent ? 0 : c.closed;
    EXPECT_EQ(log.linesStartingWith("[InternetChecker] ❌ ").size(), probed);
}

INSTANTIATE_TEST_SUITE_P(
    Probes, ProbeTest,
    ::testing::Values(
        ProbeCase{"AllFourFail", NetworkInterfaceState::present, 0, 4, InternetStatus::noInternet},
        ProbeCase{"OneOfFourAnswers", NetworkInterfaceState::present, 1, 3, InternetStatus::connected},
        ProbeCase{"UnknownInterfaceProbesDecide", NetworkInterfaceState::unknown, 1, 0, InternetStatus::connected},
        ProbeCase{"NoTargets", NetworkInterfaceState::present, 0, 0, InternetStatus::noInternet},
        ProbeCase{"NoInterface", NetworkInterfaceState::absent, 2, 2, InternetStatus::noNetworkInterface}),
    CaseName());

TEST_F(InternetCheckerTest, AProbeGivesUpAfterItsTimeOut)
{
    HangingListener hanging;
    LogCapture log;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(runTask(InternetChecker::tcpProbe("127.0.0.1", hanging.port(), "Hanging", 200)));
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(log.lines().contains("[InternetChecker] ❌ Hanging"));
}

TEST_F(InternetCheckerTest, ProbesRunInParallel)
{
    // Four slow probes take about as long as one: the time-outs overlap.
    HangingListener hanging;
    std::vector<QCoro::Task<bool>> probes;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 4; ++i)
        probes.push_back(InternetChecker::tcpProbe("127.0.0.1", hanging.port(), "Hanging", 300));
    for (auto &p : probes)
        EXPECT_FALSE(runTask(std::move(p)));
    EXPECT_LT(timer.elapsed(), 1100);
}

} // namespace
