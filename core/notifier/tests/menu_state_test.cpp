#include "core/controller/push_messaging_platform.h"
#include "core/module/run_configuration.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/web_socket_notifier.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Records the screen views it is told of.
class ScreenRecorder : public PushMessagingPlatform
{
public:
    QStringList screens;
    bool hasStartedApp() override { return true; }
    QCoro::Task<TokenAnswer> deviceToken() override { co_return TokenAnswer{}; }
    QString logScreenView(const QString &, const QString &screenName) override
    {
        screens << screenName;
        return {};
    }
    void setUserProperty(const QString &, const std::optional<QString> &) override {}
};

TEST(MenuNotifierTest, BadgesAreStoredAndAnnouncedButClearIsSilent)
{
    MenuNotifier menu;
    QSignalSpy changed(&menu, &MenuNotifier::changed);
    EXPECT_EQ(menu.getBadge("chat"), std::nullopt);

    menu.setMenuBadge("chat", "3");
    menu.setMenuBadge("chat", "4");
    EXPECT_EQ(menu.getBadge("chat"), QString("4"));
    EXPECT_EQ(changed.count(), 2);

    menu.selectedMenu = "extra-chat";
    menu.clear();
    EXPECT_EQ(menu.getBadge("chat"), std::nullopt);
    EXPECT_EQ(menu.selectedMenu, "anasayfa");
    EXPECT_EQ(changed.count(), 2);
}

TEST(SelectedPageNotifierTest, ChoosingTheSamePageAgainRaisesTheCounterAndAnnouncesEachTime)
{
    ScreenRecorder platform;
    PushMessagingPlatform::setInstance(&platform);
    RunConfiguration::current().pushDisabled = false;

    SelectedPageNotifier selected;
    QSignalSpy changed(&selected, &SelectedPageNotifier::changed);
    selected.selectPage("extra-kasa_ozeti");
    EXPECT_EQ(selected.page(), "extra-kasa_ozeti");
    EXPECT_EQ(selected.reselectCount(), 0);
    selected.selectPage("extra-kasa_ozeti");
    EXPECT_EQ(selected.reselectCount(), 1);
    EXPECT_EQ(changed.count(), 2);
    selected.selectPage("destek_talepleri");
    EXPECT_EQ(selected.reselectCount(), 1);
    EXPECT_EQ(changed.count(), 3);
    // Screen tracking names module pages without their prefix (and reports each change once).
    EXPECT_EQ(platform.screens, (QStringList{"kasa_ozeti", "destek_talepleri"}));

    selected.clear();
    EXPECT_EQ(selected.page(), "anasayfa");
    EXPECT_EQ(selected.reselectCount(), 1);
    EXPECT_EQ(changed.count(), 3);
    PushMessagingPlatform::setInstance(nullptr);
}

TEST(WebSocketNotifierTest, AnnouncesOnlyChanges)
{
    WebSocketNotifier channel;
    QSignalSpy changed(&channel, &WebSocketNotifier::changed);
    EXPECT_FALSE(channel.isConnected());
    channel.setConnected(false);
    EXPECT_EQ(changed.count(), 0);
    channel.setConnected(true);
    channel.setConnected(true);
    EXPECT_TRUE(channel.isConnected());
    channel.setConnected(false);
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
