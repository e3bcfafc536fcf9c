#include "core/view/connection_error_panel.h"
#include "core/view/session_error_widget.h"
#include "core/view/system_test_page.h"

#include "core/lang/lang.h"
#include "tests/support/rest_test.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

namespace {

QStringList labelTexts(const QWidget *root, const QString &objectName = {})
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>(objectName))
        if (label->isVisibleTo(const_cast<QWidget *>(root)))
            texts << label->text();
    return texts;
}

// ---- connection error panel ------------------------------------------------------------------

RestResult failed(std::optional<QString> error, bool connectionFailed)
{
    RestResult r;
    if (error)
        r.error = *error;
    r.connectionFailed = connectionFailed;
    return r;
}

struct PanelCase
{
    const char *name;
    std::optional<RestResult> error;
    ApiErrorWidget::View view;
    QString title;    // translation key; empty for the session view
    QString message;
};

void PrintTo(const PanelCase &c, std::ostream *os)
{
    *os << c.name;
}

class ApiErrorWidgetTest : public ::testing::TestWithParam<PanelCase>
{};

TEST_P(ApiErrorWidgetTest, ChoosesItsView)
{
    const PanelCase &c = GetParam();
    ApiErrorWidget panel(c.error);
    panel.resize(600, 800);
    panel.show();

    EXPECT_EQ(panel.view(), c.view);
    const bool session = c.view == ApiErrorWidget::View::sessionError;
    EXPECT_EQ(panel.findChild<SessionErrorWidget *>() != nullptr, session);
    EXPECT_EQ(panel.findChild<QPushButton *>("sistemTestiYap") != nullptr,
              c.view == ApiErrorWidget::View::connectionFailure);
    if (!session) {
        EXPECT_EQ(labelTexts(&panel, "errorTitle"), QStringList{Lang::txt(c.title)});
        EXPECT_EQ(labelTexts(&panel, "errorMessage"), QStringList{c.message});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ApiErrorWidgetTest,
    ::testing::Values(
        PanelCase{"SessionErrorWinsOverConnectionFailure", failed("session_error", true),
                  ApiErrorWidget::View::sessionError, {}, {}},
        PanelCase{"ConnectionFailure", failed(QStringLiteral("Bağlantı Süresi Doldu"), true),
                  ApiErrorWidget::View::connectionFailure, "baglanti_hatasi", "Bağlantı Süresi Doldu"},
        PanelCase{"FailureWithoutError", failed(std::nullopt, false), ApiErrorWidget::View::message, "hata", ""},
        PanelCase{"ServerMessage", failed(QStringLiteral("Kayıt bulunamadı"), false), ApiErrorWidget::View::message,
                  "hata", "Kayıt bulunamadı"},
        PanelCase{"NotARestResult", std::nullopt, ApiErrorWidget::View::message, "hata", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ApiErrorWidgetSystemTest, TheTestTakesTheButtonsPlaceBelowTheAction)
{
    auto *retry = new QPushButton("retry");
    ApiErrorWidget panel(failed(QStringLiteral("Bağlantı Süresi Doldu"), true), retry);
    panel.resize(600, 900);
    panel.show();
    QPushButton *button = panel.findChild<QPushButton *>("sistemTestiYap");
    ASSERT_NE(button, nullptr);

    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(panel.isSystemTestShown());
    ASSERT_TRUE(waitUntil([&] { return panel.findChild<QPushButton *>("sistemTestiYap") == nullptr; }));
    auto *page = panel.findChild<SystemTestPage *>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(retry->isVisible());
    EXPECT_GT(page->mapTo(&panel, QPoint()).y(), retry->mapTo(&panel, QPoint()).y());

    // A new failure keeps the test and the action.
    QPointer<SystemTestPage> oldPage(page);
    panel.setError(failed(QStringLiteral("İnternet bağlantınızı kontrol edin."), true));
    ASSERT_TRUE(waitUntil([&] { return oldPage.isNull() && retry->isVisible(); }));
    EXPECT_EQ(panel.findChildren<SystemTestPage *>().size(), 1);
    EXPECT_EQ(panel.findChild<QPushButton *>("sistemTestiYap"), nullptr);
    EXPECT_EQ(labelTexts(&panel, "errorMessage"), QStringList{"İnternet bağlantınızı kontrol edin."});
}

// ---- system test page -------------------------------------------------------------------------

struct LatencyCase
{
    int ms;
    QString label;
    SystemTestPage::LatencyBand band;
};

TEST(SystemTestPageLatency, BandsAndLabels)
{
    const QList<LatencyCase> cases{{0, "0 ms ⚡", SystemTestPage::LatencyBand::good},
                                   {85, "85 ms ⚡", SystemTestPage::LatencyBand::good},
                                   {100, "100 ms", SystemTestPage::LatencyBand::fair},
                                   {299, "299 ms", SystemTestPage::LatencyBand::fair},
                                   {300, "300 ms 🐢", SystemTestPage::LatencyBand::poor},
                                   {10000, "10000 ms 🐢", SystemTestPage::LatencyBand::poor}};
    for (const LatencyCase &c : cases) {
        EXPECT_EQ(SystemTestPage::latencyLabel(c.ms), c.label);
        EXPECT_EQ(SystemTestPage::latencyBand(c.ms), c.band) << c.ms;
    }
}

TEST(SystemTestPageHealth, OnlyAFinalApiIsCut)
{
    EXPECT_EQ(SystemTestPage::healthUrl("https://a.example/api"), "https://a.example/health");
    EXPECT_EQ(SystemTestPage::healthUrl("https://a.example/api/"), "https://a.example/api//health");
    EXPECT_EQ(SystemTestPage::healthUrl("https://api.example/v2"), "https://api.example/v2/health");
}

class SystemTestPageTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        RunConfiguration::current().apiBaseUrl = primary.baseUrl() + "/api";
        RunConfiguration::current().secondaryApiBaseUrl = secondary.baseUrl() + "/api";
        SystemTestPage::healthTimeoutMs = 10'000;
    }
    void TearDown() override
    {
        SystemTestPage::healthTimeoutMs = 10'000;
        RestTest::TearDown();
    }

    void internetUp()
    {
        InternetChecker::instance().setInterfaceMonitor([] { return NetworkInterfaceState::present; });
        RunConfiguration::current().probeTargets = {internet.target()};
    }

    std::unique_ptr<SystemTestPage> open()
    {
        auto page = std::make_unique<SystemTestPage>();
        page->resize(600, 900);
        page->show();
        return page;
    }

    static bool finished(const SystemTestPage &page)
    {
        return page.internetResult().state != TestState::idle && !page.isRunning();
    }

    TestHttpServer primary;
    TestHttpServer secondary;
    ProbeListener internet;
};

TEST_F(SystemTestPageTest, WithoutNetworkTheServersAreNotTestedAndTheWarningShows)
{
    InternetChecker::instance().setInterfaceMonitor([] { return NetworkInterfaceState::absent; });
    auto page = open();

    ASSERT_TRUE(waitUntil([&] { return finished(*page); }));
    EXPECT_EQ(page->internetResult().state, TestState::failed);
    EXPECT_EQ(page->internetResult().status, InternetStatus::noNetworkInterface);
    QWidget *card = page->findChild<QWidget *>("internetCard");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(labelTexts(card, "stateText").contains(Lang::txt("ag_arayuzu_yok")));
    EXPECT_TRUE(page->findChildren<QWidget *>("serverCard").isEmpty());
    EXPECT_NE(page->findChild<QWidget *>("internetWarning"), nullptr);
    EXPECT_TRUE(primary.requests().isEmpty());
    EXPECT_TRUE(secondary.requests().isEmpty());
}

TEST_F(SystemTestPageTest, ServersAreTestedInTurnWithStatusAndLatency)
{
    internetUp();
    primary.route("GET", "/health", TestResponse::json(QJsonObject{{"ok", true}}));
    TestResponse unavailable = TestResponse::text("down", 503);
    unavailable.delayMs = 320;
    secondary.route("GET", "/health", unavailable);
    auto page = open();

    ASSERT_TRUE(waitUntil([&] { return finished(*page); }));
    EXPECT_EQ(page->internetResult().state, TestState::success);
    const QList<ServerTestResult> &servers = page->serverResults();
    ASSERT_EQ(servers.size(), 2);
    EXPECT_EQ(servers[0].label, Lang::txt("ana_sunucu"));
    EXPECT_EQ(servers[0].state, TestState::success);
    EXPECT_EQ(servers[0].httpStatus, 200);
    EXPECT_EQ(servers[1].label, Lang::txt("yedek_sunucu"));
    EXPECT_EQ(servers[1].state, TestState::failed);
    EXPECT_EQ(servers[1].httpStatus, 503);
    ASSERT_TRUE(servers[1].responseTimeMs.has_value());
    EXPECT_GE(*servers[1].responseTimeMs, 320);
    // A plain request: no session headers.
    EXPECT_FALSE(primary.lastRequest().hasHeader("x-parse-session-token"));
    EXPECT_EQ(primary.lastRequest().method, "GET");

    const QList<QWidget *> cards = page->findChildren<QWidget *>("serverCard");
    ASSERT_EQ(cards.size(), 2);
    QStringList texts;
    for (QWidget *card : cards)
        texts << labelTexts(card, "stateText") << labelTexts(card, "latencyPill");
    EXPECT_TRUE(texts.contains("HTTP 200"));
    EXPECT_TRUE(texts.contains(Lang::txt("baglanti_hatasi")));
    EXPECT_TRUE(texts.contains(SystemTestPage::latencyLabel(*servers[1].responseTimeMs)));
    EXPECT_TRUE(texts.contains(SystemTestPage::latencyLabel(*servers[0].responseTimeMs)));
    EXPECT_EQ(page->findChild<QWidget *>("internetWarning"), nullptr);
}

TEST_F(SystemTestPageTest, SilentServerFailsAfterTheTimeOutWithThePoorBand)
{
    internetUp();
    SystemTestPage::healthTimeoutMs = 300;
    TestResponse silent;
    silent.neverAnswer = true;
    primary.route("GET", "/health", silent);
    secondary.route("GET", "/health", TestResponse::json(QJsonObject{}));
    auto page = open();

    ASSERT_TRUE(waitUntil([&] { return finished(*page); }));
    const ServerTestResult &server = page->serverResults()[0];
    EXPECT_EQ(server.state, TestState::failed);
    EXPECT_FALSE(server.httpStatus.has_value());
    ASSERT_TRUE(server.error.has_value());
    EXPECT_FALSE(server.error->isEmpty());
    // Qt's coarse timers may fire up to 5 % early: the wait is the time-out, give or take that.
    EXPECT_GE(server.responseTimeMs.value_or(0), 280);
    const QStringList texts = labelTexts(page->findChildren<QWidget *>("serverCard").value(0), "stateText");
    EXPECT_TRUE(texts.contains(server.error->section('\n', 0, 0)));
    EXPECT_EQ(page->serverResults()[1].state, TestState::success);
}

TEST_F(SystemTestPageTest, ClosingThePageStopsTheRun)
{
    internetUp();
    TestResponse slow = TestResponse::json(QJsonObject{});
    slow.delayMs = 300;
    primary.route("GET", "/health", slow);
    secondary.route("GET", "/health", TestResponse::json(QJsonObject{}));
    auto page = open();
    ASSERT_TRUE(waitUntil([&] { return primary.requests().size() == 1; }));

    page.reset();
    QTest::qWait(600);

    EXPECT_TRUE(secondary.requests().isEmpty());
}

}  // namespace
