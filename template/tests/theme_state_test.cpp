#include "core/init_app.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "template/blue_grey_template.h"
#include "template/modern_template.h"
#include "template/red_template.h"
#include "template/standart_template.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
class ThemeStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        runTask(manager.registerTemplates({std::make_shared<ModernTemplate>(), std::make_shared<StandartTemplate>(),
                                           std::make_shared<BlueGreyTemplate>(), std::make_shared<RedTemplate>()}));
    }
    void TearDown() override { resetApplication(); }
    ThemeManager &manager = ThemeManager::instance();
};

TEST_F(ThemeStateTest, ToggleStoresDarkModeAndNotifies)
{
    ThemeNotifier theme;
    QSignalSpy changed(&theme, &ThemeNotifier::changed);
    theme.toggleTheme();
    EXPECT_TRUE(theme.isDarkMode());
    EXPECT_EQ(QSettings().value(QStringLiteral("isDarkMode")), QVariant(true));
    theme.toggleTheme();
    EXPECT_FALSE(theme.isDarkMode());
    EXPECT_EQ(QSettings().value(QStringLiteral("isDarkMode")), QVariant(false));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("activeTemplateName")));

    // A new theme state reads the stored switch back.
    theme.toggleTheme();
    EXPECT_TRUE(ThemeNotifier().isDarkMode());
}

TEST_F(ThemeStateTest, ApplyingATemplateStoresItsNameAndNotifies)
{
    ThemeNotifier theme;
    QSignalSpy changed(&theme, &ThemeNotifier::changed);
    theme.applyTemplate(QStringLiteral("blueGrey"));
    EXPECT_EQ(theme.activeTemplateName(), QStringLiteral("blueGrey"));
    EXPECT_EQ(manager.activeTemplate()->templateName(), QStringLiteral("blueGrey"));
    EXPECT_EQ(QSettings().value(QStringLiteral("activeTemplateName")).toString(), QStringLiteral("blueGrey"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("isDarkMode")));
    EXPECT_EQ(theme.availableThemes(), (QStringList{"modern", "standart", "blueGrey", "red"}));
}

// Names are case-sensitive: a name in another case is an unknown template.
struct UnknownName
{
    const char *name;
};

class UnknownTemplateTest : public ThemeStateTest, public ::testing::WithParamInterface<UnknownName>
{
};

TEST_P(UnknownTemplateTest, KeepsTheActiveTemplateAndLogsTheRegisteredNames)
{
    const QString name = QString::fromLatin1(GetParam().name);
    ThemeNotifier theme;
    theme.applyTemplate(QStringLiteral("red"));
    LogCapture log;
    QSignalSpy changed(&theme, &ThemeNotifier::changed);
    theme.applyTemplate(name);

    EXPECT_EQ(theme.activeTemplateName(), QStringLiteral("red"));
    EXPECT_EQ(log.linesStartingWith(QStringLiteral("[ThemeManager] ")),
              QStringList{QStringLiteral("[ThemeManager] \"%1\" bulunamadı. Kayıtlı temalar: modern, standart, blueGrey, red")
                              .arg(name)});
    // The name is still stored, as callers are trusted to pass registered names; the next
    // start then falls back to the standard template.
    EXPECT_EQ(QSettings().value(QStringLiteral("activeTemplateName")).toString(), name);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ThemeNotifier().activeTemplateName(), QStringLiteral("standart"));
}

INSTANTIATE_TEST_SUITE_P(Names, UnknownTemplateTest,
                         ::testing::Values(UnknownName{"BlueGrey"}, UnknownName{"bluegrey"}, UnknownName{"Modern"},
                                           UnknownName{"zenit"}, UnknownName{""}));

TEST_F(ThemeStateTest, RegistryApplyingChangesNothingStoredAndNotifiesNobody)
{
    ThemeNotifier theme;
    QSignalSpy changed(&theme, &ThemeNotifier::changed);
    manager.applyTemplate(QStringLiteral("red"));
    EXPECT_EQ(theme.activeTemplateName(), QStringLiteral("red"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(ThemeStateTest, SwitchingLockStartsOffAndIsClearedByReset)
{
    EXPECT_FALSE(manager.switchingLocked);
    manager.switchingLocked = true;
    resetApplication();
    EXPECT_FALSE(manager.switchingLocked);
    EXPECT_EQ(manager.activeTemplate(), nullptr);
    EXPECT_FALSE(manager.activeTemplateName().has_value());
}
}
