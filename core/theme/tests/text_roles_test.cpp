#include "core/init_app.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/color_math.h"
#include "core/theme/module_template_manager.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Light: white on a blue primary, yellow on orange secondary; dark: grey on both. The app bar
// carries its own text colour in light mode only.
constexpr ColorSchemeRoles kLight{0xFF3C50D9, 0xFFFFFFFF, 0xFFE85223, 0xFFFFFF00, 0xFFD32F2F, 0xFFFFFFFF, 0xFFF5F3F7,
                                  0xFF2C2C2C, 0xFFFFFFFF, 0xFF2C2C2C, 0xFFFFFFFF, 0xFF2C2C2C, 0xFF7E7E7E, 0xFFE0E0E0,
                                  0x1F000000, 0xFF5E35B1, 0xFF37474F, 0xFFFFFFFF, 0xFFB39DDB};
constexpr ColorSchemeRoles kDark{0xFF25328A, 0xFFD0D0D1, 0xFF80351E, 0xFFD2D1D3, 0xFFEF5350, 0xFFFFFFFF, 0xFF1A1A1A,
                                 0xFFE8E8E8, 0xFF2C2C2C, 0xFFD0D0D1, 0xFF3E2723, 0xFFFFE0B2, 0xFFB0B0B0, 0xFF616161,
                                 0xFF000000, 0xFF7E57C2, 0xFFE8E8E8, 0xFF1A1A1A, 0xFF9575CD};

class BarTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("bars"); }
    void setTemplate() override
    {
        ModuleTemplateManager::setTemplateData(kLight, kDark, TextThemeBuilder::standard,
                                               {.appBarForeground = argb(0xFF112233)}, {});
    }
};

class TextRolesTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
};

TEST_F(TextRolesTest, LabelsOnColouredBarsTakeTheThemesTextColourAndFollowDarkMode)
{
    runTask(ThemeManager::instance().registerTemplates({std::make_shared<BarTemplate>()}));
    Providers::install({Providers::of<ThemeNotifier>()});
    ThemeNotifier *theme = Providers::get<ThemeNotifier>();
    ThemeApplier::attach(theme);
    theme->applyTemplate(QStringLiteral("bars"));
    ASSERT_FALSE(theme->isDarkMode());

    QWidget bar;
    auto *onPrimary = new QLabel(QStringLiteral("Şube seçin"), &bar);
    auto *onSecondary = new QLabel(QStringLiteral("Rapor"), &bar);
    auto *onAppBar = new QLabel(QStringLiteral("Tesis"), &bar);
    QtTheme::setTextRole(onPrimary, QtTheme::kOnPrimary);
    QtTheme::setTextRole(onSecondary, QtTheme::kOnSecondary);
    QtTheme::setTextRole(onAppBar, QtTheme::kOnAppBar);
    bar.show();
    const auto text = [](QLabel *label) { return label->palette().color(QPalette::WindowText).rgba(); };
    EXPECT_EQ(text(onPrimary), 0xFFFFFFFFu);
    EXPECT_EQ(text(onSecondary), 0xFFFFFF00u);
    EXPECT_EQ(text(onAppBar), 0xFF112233u);

    theme->toggleTheme();
    ASSERT_TRUE(theme->isDarkMode());
    EXPECT_EQ(text(onPrimary), 0xFFD0D0D1u);
    EXPECT_EQ(text(onSecondary), 0xFFD2D1D3u);
    // Without its own colour the app bar's text is the text on primary.
    EXPECT_EQ(text(onAppBar), 0xFFD0D0D1u);
}

} // namespace
