#include "core/notifier/template_notifier.h"

#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
TEST(TemplateNotifierTest, RightBarIsStoredThenAnnounced)
{
    TemplateNotifier layout;
    bool storedWhenAnnounced = false;
    QObject::connect(&layout, &TemplateNotifier::changed, [&] {
        storedWhenAnnounced = QSettings().value(QStringLiteral("right_bar")).toBool();
    });
    QSignalSpy changed(&layout, &TemplateNotifier::changed);

    layout.setRightNav(true);
    EXPECT_TRUE(layout.rightNav);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storedWhenAnnounced);

    layout.setRightNav(true);  // the same value: nothing
    EXPECT_EQ(changed.count(), 1);

    layout.setRightNav(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(QSettings().value(QStringLiteral("right_bar")), QVariant(false));
}

TEST(TemplateNotifierTest, SameValueWritesNothing)
{
    TemplateNotifier layout;
    layout.setRightNav(false);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("right_bar")));
}

TEST(TemplateNotifierTest, MobileToggleCarriesTheDesktopNavigationAlong)
{
    TemplateNotifier layout;
    QSignalSpy changed(&layout, &TemplateNotifier::changed);
    ASSERT_FALSE(layout.leftNavMobile);
    ASSERT_TRUE(layout.leftNavSmall);

    layout.setLeftNavMobileToogle();
    EXPECT_TRUE(layout.leftNavMobile);
    EXPECT_TRUE(layout.leftNavSmall);
    layout.setLeftNavMobileToogle();
    EXPECT_FALSE(layout.leftNavMobile);
    EXPECT_FALSE(layout.leftNavSmall);

    layout.setLeftNavSmallStatus(true);
    EXPECT_TRUE(layout.leftNavSmall);
    EXPECT_FALSE(layout.leftNavMobile);
    EXPECT_EQ(changed.count(), 3);
}
}
