#include "app/app_main.h"
#include "core/init_app.h"
#include "core/platform/platform_services.h"
#include "host/generated_plugins.h"
#include "host/main_window.h"
#include "tests/support/test_app.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRect freeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(MainWindowTest, FirstStartTakesThePrimaryScreensFreeArea)
{
    MainWindow window(true);
    EXPECT_FALSE(window.restoreFrame());
    EXPECT_EQ(window.geometry(), freeArea());
}

TEST(MainWindowTest, FrameComesBackAtTheNextStart)
{
    const QRect frame(40, 30, 700, 500);
    {
        MainWindow window(true);
        window.restoreFrame();
        window.show();
        window.setGeometry(frame);
        window.close();  // closing writes the frame at once
    }
    ASSERT_TRUE(QSettings().contains(QLatin1String(MainWindow::kFrameAutosaveName)));
    MainWindow again(true);
    EXPECT_TRUE(again.restoreFrame());
    EXPECT_EQ(again.geometry().size(), frame.size());
}

TEST(MainWindowTest, UnusableSavedFrameFallsBackToTheScreen)
{
    QSettings().setValue(QLatin1String(MainWindow::kFrameAutosaveName), QByteArray("not a frame"));
    MainWindow window(true);
    EXPECT_FALSE(window.restoreFrame());
    EXPECT_EQ(window.geometry(), freeArea());
}

TEST(MainWindowTest, TheDisplayProcessLeavesTheSavedFrameAlone)
{
    QSettings().setValue(QLatin1String(MainWindow::kFrameAutosaveName), QByteArray("kept"));
    MainWindow window(false);
    window.restoreFrame();
    window.show();
    window.resize(500, 400);
    window.close();
    EXPECT_EQ(QSettings().value(QLatin1String(MainWindow::kFrameAutosaveName)).toByteArray(), QByteArray("kept"));
}

TEST(GeneratedPluginsTest, TwentyFiveServicesInTheirOrder)
{
    PlatformServices::reset();
    registerGeneratedPlugins();
    const QList<PlatformServices::Service> services = PlatformServices::services();
    ASSERT_EQ(services.size(), 25);
    EXPECT_EQ(services.first().name, QStringLiteral("SystemColors"));
    EXPECT_EQ(services.at(10).name, QStringLiteral("FirebaseMessaging"));
    EXPECT_EQ(services.last().name, QStringLiteral("WindowManager"));
    // Services with no counterpart here keep their place, inactive.
    EXPECT_FALSE(PlatformServices::isActive(QStringLiteral("FirebaseAnalytics")));
    EXPECT_FALSE(PlatformServices::isActive(QStringLiteral("SoftwareUpdate")));
    EXPECT_TRUE(PlatformServices::isActive(QStringLiteral("SharedPreferences")));
    PlatformServices::reset();
}

TEST(HostWindowTest, TheApplicationBuildsItsFrameInTheHostsWindow)
{
    resetApplication();
    MainWindow window(true);
    const QRect frame(10, 10, 900, 700);
    window.setGeometry(frame);
    setHostWindow(&window);
    runTask(appMain({}));
    EXPECT_EQ(applicationFrame(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), frame.size());
    EXPECT_NE(window.centralWidget(), nullptr);
    resetApplication();
    setHostWindow(nullptr);
    EXPECT_EQ(window.centralWidget(), nullptr);
}

}
