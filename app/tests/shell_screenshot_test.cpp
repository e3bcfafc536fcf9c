#include "app/app_main.h"
#include "core/controller/language_service.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/view/left_sidebar.h"
#include "core/view/manager_home_page.h"
#include "tests/support/app_frame_test.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"
#include "core/controller/account_service.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ShellCase
{
    const char *name;
    int width;
    const char *language;
};

void PrintTo(const ShellCase &c, std::ostream *out)
{
    *out << c.name;
}

// The panel runs against a loopback server that accepts the stored session of a signed-in
// administrator, so the main screen reaches the manager home.
class ShellScreenshotTest : public AppFrameTest<::testing::TestWithParam<ShellCase>>
{
protected:
    void SetUp() override
    {
        AppFrameTest::SetUp();
        server.route("GET", "/api/1001/session/become",
                     TestResponse::json(QJsonObject{
                         {"success", true},
                         {"result", QJsonObject{{"staff", QJsonObject{{"objectId", "u1"}, {"isAdmin", true}}}}}}));
        ASSERT_TRUE(config.open());
        config.write(QStringLiteral("[api]\nprimary=%1/api\nsecondary=%1/api\n").arg(server.baseUrl()).toUtf8());
        config.flush();
        qputenv("SORVANTA_CONFIG", config.fileName().toUtf8());
        auto account = std::make_shared<AccountModel>(QStringLiteral("1001"), QDateTime::currentDateTime(),
                                                      QStringLiteral("token"),
                                                      ParseObject(QStringLiteral("_User"),
                                                                  QJsonObject{{"objectId", "u1"}, {"isAdmin", true}}));
        account->remoteSession = true;  // kept out of the keychain
        AccountService::setCurrentAccount(account);
    }
    void TearDown() override
    {
        qunsetenv("SORVANTA_CONFIG");
        AppFrameTest::TearDown();
    }

    TestHttpServer server;
    QTemporaryFile config;
};

// The running panel at each width class and right to left: the start page shows the manager
// home, laid out for the window.
TEST_P(ShellScreenshotTest, RunningPanelShowsTheManagerHome)
{
    const ShellCase &c = GetParam();
    // The panel starts in the language saved by the user.
    LanguageService::saveLanguage(QString::fromLatin1(c.language));
    // The pointer stays off the window, so the sidebar does not widen under it.
    QCursor::setPos(5000, 5000);
    runTask(appMain({}));
    QMainWindow *frame = applicationFrame();
    ASSERT_NE(frame, nullptr);
    frame->resize(c.width, 800);
    ASSERT_TRUE(waitUntil([&] { return frame->findChild<ManagerHomePage *>() != nullptr; }));
    QTest::qWait(50);

    auto *home = frame->findChild<ManagerHomePage *>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(ShellState::homeContext.data(), home);
    EXPECT_EQ(home->layoutDirection(), QString::fromLatin1(c.language) == QLatin1String("ar") ? Qt::RightToLeft
                                                                                             : Qt::LeftToRight);
    EXPECT_EQ(ShellState::isDesktopLayout, c.width >= 992);
    EXPECT_EQ(ShellState::isMobileLayout, c.width < 768);
    EXPECT_EQ(home->sidebar()->width(), c.width >= 992 ? 47 : 0);
    EXPECT_EQ(home->sidebar()->isVisible(), c.width >= 992);
    EXPECT_TRUE(saveScreenshot(frame, QStringLiteral("shell-") + QString::fromLatin1(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellScreenshotTest,
                         ::testing::Values(ShellCase{"desktop", 1280, "tr"}, ShellCase{"tablet", 900, "tr"},
                                           ShellCase{"mobile", 600, "tr"}, ShellCase{"arabic", 1280, "ar"}),
                         [](const auto &info) { return std::string(info.param.name); });

}
