#include "core/controller/account_service.h"
#include "core/controls/message_dialog.h"
#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/module/app_module.h"
#include "core/module/module_manager.h"
#include "core/module/module_page_manager.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/model/account/tests/account_test_support.h"
#include "core/notifier/account_notifier.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/view/app_start.h"
#include "core/view/connection_error_panel.h"
#include "core/view/main_screen.h"
#include "core/view/sistem_duyuru_page.h"
#include "core/view/page_stack.h"
#include "core/view/session_error_widget.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"

#include <QCoroTimer>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QString kBecomePath = QStringLiteral("/api/1001/session/become");

// A module whose start-up hooks write what they do into a shared journal.
class HookModule : public AppModule
{
public:
    HookModule(QString name, QStringList *journal, int syncMs, bool syncFails = false, bool asyncFails = false)
        : m_name(std::move(name)), m_journal(journal), m_syncMs(syncMs), m_syncFails(syncFails), m_asyncFails(asyncFails)
    {
    }
    QString moduleName() const override { return m_name; }

    QCoro::Task<> startUpFunctionSync(QWidget *context, RestResult session) override
    {
        QStringList *journal = m_journal;
        const QString name = m_name;
        const int ms = m_syncMs;
        const bool fails = m_syncFails;
        journal->append(name + QStringLiteral(" start ") + (context ? "context" : "none")
                        + (session.success ? " ok" : " refused"));
        co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
        if (fails)
            throw std::runtime_error("hook broke");
        journal->append(name + QStringLiteral(" end"));
    }
    QCoro::Task<> startUpFunctionAsync(QWidget *) override
    {
        m_journal->append(m_name + QStringLiteral(" async"));
        if (m_asyncFails)
            throw std::runtime_error("async broke");
        co_return;
    }

private:
    QString m_name;
    QStringList *m_journal;
    int m_syncMs;
    bool m_syncFails;
    bool m_asyncFails;
};

QJsonObject becomeAnswer(QJsonObject flags = {})
{
    QJsonObject result = flags;
    result.insert("staff", QJsonObject{{"objectId", "u1"}, {"username", "ayse"}, {"isAdmin", true}});
    result.insert("companyName", "Salon");
    return {{"success", true}, {"result", result}};
}

class SessionFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        Providers::install({Providers::of<AccountNotifier>(), Providers::of<MenuNotifier>(),
                            Providers::of<TemplateNotifier>(), Providers::of<ThemeNotifier>(),
                            Providers::of<SelectedPageNotifier>()});
        RunConfiguration::current().apiBaseUrl = server.baseUrl() + QStringLiteral("/api");
        RunConfiguration::current().secondaryApiBaseUrl = server.baseUrl() + QStringLiteral("/api");
        ModulePageManager::getLoginPage = [] {
            auto *page = new QWidget;
            page->setObjectName("loginPage");
            return page;
        };
        ModulePageManager::getManagerHomePage = [] {
            auto *page = new QWidget;
            page->setObjectName("managerHome");
            return page;
        };
        MainScreen::liveChannel() = {[this] { ++reConnects; }, [this] { ++disconnects; }};
        ModuleManager::setNavigatorKey(&navigator);
        navigator.resize(900, 700);
    }
    void TearDown() override
    {
        MainScreen::liveChannel() = {};
        AccountService::setRestartHandler(nullptr);
        navigator.replaceAll(new QWidget);
        resetApplication();
    }

    // Signs the staff user of account 1001 in; a remote session is never written to the keychain.
    static void signInRemote()
    {
        auto account = std::make_shared<AccountModel>("1001", QDateTime::currentDateTime(), "secret-token",
                                                      ParseObject("_User", QJsonObject{{"objectId", "u1"},
                                                                                       {"username", "ayse"}}));
        account->remoteSession = true;
        AccountService::setCurrentAccount(account);
    }

    void start()
    {
        navigator.setRoot(new AppStart);
        navigator.show();
    }

    MainScreen *screen() const
    {
        auto *appStart = qobject_cast<AppStart *>(navigator.currentWidget());
        return appStart ? appStart->mainScreen() : nullptr;
    }

    bool reaches(MainScreen::State state, int timeoutMs = 5000) const
    {
        return waitUntil([&] { return screen() && screen()->state() == state; }, timeoutMs);
    }

    QPushButton *button(const QString &name) const
    {
        return screen() ? screen()->findChild<QPushButton *>(name) : nullptr;
    }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (SToast *toast : ToastHost::of(navigator.window())->toasts())
            texts << toast->text();
        return texts;
    }

    TestHttpServer server;
    PageStack navigator;
    int reConnects = 0;
    int disconnects = 0;
};

TEST_F(SessionFlowTest, WithoutAnAccountTheLoginPageShowsWithoutACall)
{
    QSettings().setValue("right_bar", true);
    start();

    ASSERT_TRUE(reaches(MainScreen::State::loggedOut));
    EXPECT_EQ(screen()->current()->objectName(), "loginPage");
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(Providers::get<TemplateNotifier>()->rightNav);
    QTest::qWait(20);
    EXPECT_EQ(reConnects, 0);
}

TEST_F(SessionFlowTest, ResumedSessionRunsTheHooksTogetherThenShowsTheManagerHome)
{
    QStringList journal;
    ModuleManager::extraModule.push_back(std::make_unique<HookModule>("slow", &journal, 150));
    ModuleManager::extraModule.push_back(std::make_unique<HookModule>("broken", &journal, 10, true, true));
    ModuleManager::extraModule.push_back(std::make_unique<HookModule>("quick", &journal, 10));
    server.route("GET", kBecomePath, TestResponse::json(becomeAnswer()));
    signInRemote();
    LogCapture log;
    QStringList messagesSeen;
    start();

    ASSERT_TRUE(waitUntil([&] {
        if (screen() && screen()->state() == MainScreen::State::loading
            && !messagesSeen.contains(screen()->loadingMessage()))
            messagesSeen << screen()->loadingMessage();
        return screen() && screen()->state() == MainScreen::State::ready;
    }));
    EXPECT_TRUE(messagesSeen.contains(Lang::txt("sistem_hazirlaniyor")));
    EXPECT_EQ(screen()->current()->objectName(), "managerHome");

    // Every hook started before the slow one finished, and all were awaited before the home.
    ASSERT_GE(journal.size(), 5);
    EXPECT_EQ(journal.mid(0, 3),
              (QStringList{"slow start context ok", "broken start context ok", "quick start context ok"}));
    EXPECT_TRUE(journal.contains("slow end"));
    EXPECT_TRUE(journal.contains("quick end"));
    EXPECT_EQ(log.linesStartingWith("Module startUpFunctionSync error: hook broke").size(), 1);

    // Ready: the live channel is connected once and every background hook starts.
    ASSERT_TRUE(waitUntil([&] { return journal.contains("quick async"); }));
    EXPECT_TRUE(journal.contains("broken async"));
    EXPECT_EQ(reConnects, 1);
    EXPECT_TRUE(screen()->webSocketStarted());
    EXPECT_EQ(log.linesStartingWith("Module startUpFunctionAsync error: async broke").size(), 1);
    const RecordedRequest become = server.requests().first();
    EXPECT_EQ(become.query.queryItemValue("panel"), "sorvantazenit");
    EXPECT_FALSE(log.lines().join('\n').contains("secret-token"));

    // Leaving the ready state disconnects the channel.
    screen()->initPage();
    EXPECT_TRUE(waitUntil([&] { return disconnects == 1; }));
    EXPECT_TRUE(reaches(MainScreen::State::ready));
    EXPECT_TRUE(waitUntil([&] { return reConnects == 2; }));
}

struct StepCase
{
    const char *name;
    QJsonObject flags;
    bool adminPassed;
    MainScreen::State expected;
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class AccountStepTest : public SessionFlowTest, public ::testing::WithParamInterface<StepCase>
{};

TEST_P(AccountStepTest, TheFirstDueStepIsShown)
{
    AccountService::setAdminValidationPassed(GetParam().adminPassed);
    server.route("GET", kBecomePath, TestResponse::json(becomeAnswer(GetParam().flags)));
    signInRemote();
    start();

    ASSERT_TRUE(reaches(GetParam().expected));
    const QString name = MainScreen::stateName(GetParam().expected);
    if (GetParam().expected == MainScreen::State::ready) {
        EXPECT_EQ(screen()->current()->objectName(), "managerHome");
    } else {
        // The step's own page, or a placeholder for a step that is built later.
        static const QHash<QString, QString> pages{{"sifreDegistir", "zorunluSifreDegistirPage"},
                                                   {"firstStart", "firstStartPage"},
                                                   {"duyuruVar", "sistemDuyuruPage"},
                                                   {"adminValidate", "adminValidate"}};
        EXPECT_EQ(screen()->current()->objectName(), pages.value(name, "accountStep_" + name));
        QTest::qWait(30);
        EXPECT_EQ(reConnects, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AccountStepTest,
    ::testing::Values(
        StepCase{"PasswordChangeBeforeFirstStart",
                 {{"sifreDegistirmeZorunlu", true}, {"ilkKullanimIste", true}}, false, MainScreen::State::sifreDegistir},
        StepCase{"FirstStart", {{"ilkKullanimIste", true}, {"duyuruVar", true}}, false, MainScreen::State::firstStart},
        StepCase{"AdminValidation", {{"needAdminValidate", true}, {"needBranchValidate", true}}, false,
                 MainScreen::State::adminValidate},
        StepCase{"AdminPassedGoesOnToBranch", {{"needAdminValidate", true}, {"needBranchValidate", true}}, true,
                 MainScreen::State::branchValidate},
        StepCase{"Announcements", {{"duyuruVar", true}}, false, MainScreen::State::duyuruVar},
        StepCase{"AdminPassedAlone", {{"needAdminValidate", true}}, true, MainScreen::State::ready}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SessionFlowTest, AnnouncementsThatNeverComeDoNotRestartTheirStepInALoop)
{
    // The session keeps asking for the step, but there is never an announcement to show.
    server.route("GET", kBecomePath, TestResponse::json(becomeAnswer({{"duyuruVar", true}})));
    server.route("GET", QStringLiteral("/api/1001/sistem/okunmayan-duyurular"),
                 TestResponse::json(QJsonObject{{"success", true}, {"results", QJsonArray{}}}));
    AccountService::setRestartHandler([this](QWidget *) { navigator.replaceAll(new AppStart); });
    signInRemote();
    start();

    // One restart after the empty answer, then the step is passed over for the run.
    EXPECT_TRUE(waitUntil([&] { return SistemDuyuruPage::skipThisRun(); }));
    EXPECT_TRUE(reaches(MainScreen::State::ready));
    EXPECT_EQ(screen()->current()->objectName(), "managerHome");
    SistemDuyuruPage::resetSkipThisRun();
}

TEST_F(SessionFlowTest, SessionErrorShowsTheReloginFormInsideTheErrorPanel)
{
    server.route("GET", kBecomePath, TestResponse::json(QJsonObject{{"error", "session_error"}}, 400));
    signInRemote();
    start();

    ASSERT_TRUE(reaches(MainScreen::State::sessionError));
    EXPECT_EQ(screen()->loadingMessage(), Lang::txt("Oturum Başarısız Oldu"));
    auto *panel = screen()->findChild<ApiErrorWidget *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->view(), ApiErrorWidget::View::sessionError);
    auto *form = panel->findChild<SessionErrorWidget *>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->facilityInput()->lineEdit()->text(), "1001");
    EXPECT_TRUE(form->facilityInput()->lineEdit()->isReadOnly());
    EXPECT_EQ(form->userInput()->lineEdit()->text(), "ayse");
    EXPECT_EQ(form->passwordInput()->lineEdit()->echoMode(), QLineEdit::Password);

    // An empty password: only the toast, no call.
    server.clearRequests();
    auto *submit = form->findChild<SButton *>("girisYap");
    ASSERT_NE(submit, nullptr);
    QTest::mouseClick(submit->frame(), Qt::LeftButton);
    EXPECT_EQ(toastTexts(), QStringList{Lang::txt("butun_alanlari_doldurun")});
    EXPECT_TRUE(server.requests().isEmpty());

    // A refused re-login shows the server's text, or its own without one, and gives the form back.
    TestResponse refusal = TestResponse::json(QJsonObject{{"error", "Şifre hatalı"}}, 401);
    server.route("POST", "/api/1001/session/login", [&](const RecordedRequest &) { return refusal; });
    QTest::keyClicks(form->passwordInput()->lineEdit(), "  pw  ");
    QTest::mouseClick(submit->frame(), Qt::LeftButton);
    EXPECT_TRUE(form->isBusy());
    ASSERT_TRUE(waitUntil([&] { return !form->isBusy(); }));
    EXPECT_TRUE(toastTexts().contains("Şifre hatalı"));

    refusal = TestResponse::json(QJsonObject{{"success", false}});
    submit = form->findChild<SButton *>("girisYap");
    QTest::mouseClick(submit->frame(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !form->isBusy(); }));
    EXPECT_TRUE(toastTexts().contains(Lang::txt("bilgiler_hatali")));
    const QJsonObject body = server.lastRequest().json().toObject();
    EXPECT_EQ(body.value("email").toString(), "ayse");
    EXPECT_EQ(body.value("password").toString(), "pw");
}

TEST_F(SessionFlowTest, SuccessfulReloginRestartsAtTheStartPage)
{
    server.route("GET", kBecomePath, TestResponse::json(QJsonObject{{"error", "session_error"}}, 400));
    server.route("POST", "/api/1001/session/login",
                 TestResponse::json(QJsonObject{
                     {"success", true},
                     {"result", QJsonObject{{"token", "t2"}, {"staff", QJsonObject{{"objectId", "u1"}}}}}}));
    account_test::deleteKeychainList();
    signInRemote();
    start();
    ASSERT_TRUE(reaches(MainScreen::State::sessionError));
    QPointer<QWidget> oldStart = navigator.currentWidget();
    Providers::get<MenuNotifier>()->selectedMenu = "extra";

    auto *form = screen()->findChild<SessionErrorWidget *>();
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form->passwordInput()->lineEdit(), "pw");
    QTest::mouseClick(form->findChild<SButton *>("girisYap")->frame(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return oldStart.isNull(); }));

    EXPECT_EQ(Providers::get<MenuNotifier>()->selectedMenu, "anasayfa");
    EXPECT_EQ(account_test::describe(account_test::keychainEntries()), QStringList{"1001/u1/t2"});
    account_test::deleteKeychainList();
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(AccountService::currentAccount()->sessionToken, "t2");
}

TEST_F(SessionFlowTest, PanelNotPermittedShowsTheLockNoticeWithSignOutOnly)
{
    server.route("GET", kBecomePath, TestResponse::json(QJsonObject{{"error", "panel_goruntuleme_yetkisi_yok"}}, 403));
    signInRemote();
    start();

    ASSERT_TRUE(reaches(MainScreen::State::sessionError));
    EXPECT_EQ(screen()->current()->objectName(), "panelNotPermitted");
    EXPECT_EQ(button("tekrarDene"), nullptr);
    QPushButton *signOut = button("oturumuKapat");
    ASSERT_NE(signOut, nullptr);
    QPointer<QWidget> oldStart = navigator.currentWidget();

    QTest::mouseClick(signOut, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return oldStart.isNull(); }));
    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_TRUE(reaches(MainScreen::State::loggedOut));
}

TEST_F(SessionFlowTest, ConnectionFailureShowsTheConnectionPanelWithRetry)
{
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl();
    signInRemote();
    start();

    ASSERT_TRUE(reaches(MainScreen::State::sessionError));
    auto *panel = screen()->findChild<ApiErrorWidget *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->view(), ApiErrorWidget::View::connectionFailure);
    EXPECT_NE(panel->findChild<QPushButton *>("sistemTestiYap"), nullptr);
    QPushButton *retry = button("tekrarDene");
    ASSERT_NE(retry, nullptr);
    ASSERT_NE(button("oturumuKapat"), nullptr);

    // Retry resumes again, now against a server that answers.
    RunConfiguration::current().apiBaseUrl = server.baseUrl() + QStringLiteral("/api");
    RunConfiguration::current().secondaryApiBaseUrl = server.baseUrl() + QStringLiteral("/api");
    server.route("GET", kBecomePath, TestResponse::json(becomeAnswer()));
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_EQ(screen()->state(), MainScreen::State::loading);
    EXPECT_TRUE(reaches(MainScreen::State::ready));
}

TEST_F(SessionFlowTest, BackToTheStartPageForgetsTheAccountInMemoryOnly)
{
    server.route("GET", kBecomePath, TestResponse::json(QJsonObject{{"error", "session_error"}}, 400));
    signInRemote();
    AppStart::updateCheckDone = false;
    start();
    ASSERT_TRUE(reaches(MainScreen::State::sessionError));
    auto *home = screen()->findChild<QPushButton *>("anasayfayaDon");
    ASSERT_NE(home, nullptr);

    QTest::mouseClick(home, Qt::LeftButton);

    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_TRUE(AppStart::updateCheckDone);
    EXPECT_TRUE(reaches(MainScreen::State::loggedOut));
    EXPECT_EQ(screen()->current()->objectName(), "loginPage");
}

TEST_F(SessionFlowTest, RestartReplacesTheStackAndIgnoresTheOldScreensLateAnswer)
{
    TestResponse slow = TestResponse::json(becomeAnswer());
    slow.delayMs = 300;
    server.route("GET", kBecomePath, slow);
    signInRemote();
    start();
    auto pushed = navigator.push(new QWidget);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    QPointer<MainScreen> oldScreen = qobject_cast<AppStart *>(navigator.widget(0))->mainScreen();

    // Whoever signs out restarts: the new start page finds no account.
    AccountService::setCurrentAccount(nullptr);
    AccountService::refreshAccount(navigator.currentWidget());

    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_TRUE(waitUntil([&] { return oldScreen.isNull(); }));
    EXPECT_TRUE(pushed.isReady());
    ASSERT_TRUE(reaches(MainScreen::State::loggedOut));
    QTest::qWait(500);
    EXPECT_EQ(screen()->state(), MainScreen::State::loggedOut);
    EXPECT_EQ(reConnects, 0);
    // The restart itself never touches the live channel.
    EXPECT_EQ(disconnects, 0);
}

}  // namespace
