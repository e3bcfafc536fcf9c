#include "core/init_app.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "template/tests/all_templates.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {
class ThemeTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
    ThemeManager &manager = ThemeManager::instance();
};

TEST_F(ThemeTest, FirstStartAppliesTheFirstTemplateThenTheThemeStateTheStandardOne)
{
    runTask(manager.registerTemplates(allTemplates()));
    EXPECT_EQ(manager.activeTemplateName(), QStringLiteral("modern"));
    EXPECT_EQ(manager.availableThemes(),
              (QStringList{"modern", "standart", "zenit", "bluered", "blueGrey", "green", "yellow", "red"}));

    ThemeNotifier theme;
    EXPECT_EQ(theme.activeTemplateName(), QStringLiteral("standart"));
    EXPECT_EQ(manager.activeTemplate()->templateName(), QStringLiteral("standart"));
    EXPECT_FALSE(theme.isDarkMode());
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(ThemeTest, StoredTemplateIsApplied)
{
    QSettings().setValue(QStringLiteral("activeTemplateName"), QStringLiteral("blueGrey"));
    QSettings().setValue(QStringLiteral("isDarkMode"), true);
    runTask(manager.registerTemplates(allTemplates()));
    EXPECT_EQ(manager.activeTemplateName(), QStringLiteral("blueGrey"));

    ThemeNotifier theme;
    EXPECT_EQ(theme.activeTemplateName(), QStringLiteral("blueGrey"));
    EXPECT_TRUE(theme.isDarkMode());
}

TEST_F(ThemeTest, StoredNameInAnotherCaseIsNotRegistered)
{
    QSettings().setValue(QStringLiteral("activeTemplateName"), QStringLiteral("bluegrey"));
    runTask(manager.registerTemplates(allTemplates()));
    EXPECT_EQ(manager.activeTemplateName(), QStringLiteral("modern"));
    ThemeNotifier theme;
    EXPECT_EQ(theme.activeTemplateName(), QStringLiteral("standart"));
    // The stored choice is not rewritten.
    EXPECT_EQ(QSettings().value(QStringLiteral("activeTemplateName")).toString(), QStringLiteral("bluegrey"));
}

TEST_F(ThemeTest, EmptyListRegistersTheStandardTemplateAlone)
{
    QSettings().setValue(QStringLiteral("activeTemplateName"), QStringLiteral("modern"));
    runTask(manager.registerTemplates({}));
    EXPECT_EQ(manager.availableThemes(), QStringList{QStringLiteral("standart")});
    EXPECT_EQ(manager.activeTemplateName(), QStringLiteral("standart"));
}

TEST_F(ThemeTest, SameNameTwiceKeepsTheFirstPositionAndTheLaterTemplate)
{
    auto later = std::make_shared<StandartTemplate>();
    runTask(manager.registerTemplates({std::make_shared<StandartTemplate>(), std::make_shared<RedTemplate>(), later}));
    EXPECT_EQ(manager.availableThemes(), (QStringList{"standart", "red"}));
    EXPECT_EQ(manager.activeTemplate(), later);
}

TEST_F(ThemeTest, UnknownTemplateKeepsTheActiveOneAndListsTheRegisteredNames)
{
    runTask(manager.registerTemplates(allTemplates()));
    LogCapture log;
    manager.applyTemplate(QStringLiteral("mor"));

    EXPECT_EQ(manager.activeTemplateName(), QStringLiteral("modern"));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("[ThemeManager] \"mor\" bulunamadı. Kayıtlı temalar: modern, standart, "
                                                "zenit, bluered, blueGrey, green, yellow, red")});
}

TEST_F(ThemeTest, WebViewStartDecidesDarkMode)
{
    WebViewStart::current().isWebView = true;
    WebViewStart::current().dark = true;
    runTask(manager.registerTemplates(allTemplates()));
    ThemeNotifier theme;
    EXPECT_TRUE(theme.isDarkMode());
}
}
