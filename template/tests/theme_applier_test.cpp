#include "app/app_main.h"
#include "core/init_app.h"
#include "core/module/module_manager.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "template/tests/all_templates.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>

namespace {
struct Look
{
    QRgb surface;
    QRgb primary;
    QRgb text;  // on-primary-container
    std::optional<QRgb> raisedButton;  // a template's own raised-button colour; else primary
};

struct TemplateLooks
{
    const char *name;
    Look light;
    Look dark;
};

const TemplateLooks kLooks[] = {
    // The modern template's raised buttons are deep orange in both modes.
    {"modern", {0xFFF7F7F7, 0xFF231740, 0xFF121212, 0xFF893B0F}, {0xFF121212, 0xFF655D79, 0xFFE0E0E0, 0xFF893B0F}},
    {"standart", {0xFFF5F3F7, 0xFF3C50D9, 0xFF2C2C2C}, {0xFF1A1A1A, 0xFF25328A, 0xFFD0D0D1}},
    {"zenit", {0xFFF5F3F7, 0xFF5E35B1, 0xFF2C2C2C}, {0xFF1A1A1A, 0xFF7E57C2, 0xFFE8E8E8}},
    {"bluered", {0xFFEEF1F9, 0xFF5568E8, 0xFF071C33}, {0xFF19181B, 0xFF50378A, 0xFFE5DEF9}},
    {"blueGrey", {0xFFF9FAFB, 0xFF2563EB, 0xFF1A1A1A}, {0xFF1E1E2F, 0xFF2563EB, 0xFF93C5FD}},
    {"green", {0xFFF0FDF4, 0xFF16A34A, 0xFF1A1A1A}, {0xFF0D1F14, 0xFF16A34A, 0xFF86EFAC}},
    {"yellow", {0xFFFFFBEB, 0xFFD97706, 0xFF1A1A1A}, {0xFF1C1100, 0xFFD97706, 0xFFFCD34D}},
    {"red", {0xFFFFF5F5, 0xFFDC2626, 0xFF1A1A1A}, {0xFF1F0A0A, 0xFFDC2626, 0xFFFCA5A5}},
};

class ThemeApplierTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }

    ThemeNotifier *startTheme()
    {
        runTask(ThemeManager::instance().registerTemplates(allTemplates()));
        Providers::install({Providers::of<ThemeNotifier>()});
        ThemeNotifier *theme = Providers::get<ThemeNotifier>();
        ThemeApplier::attach(theme);
        return theme;
    }
};

// Everything that shows the look follows the theme state: the application palette, the style
// sheet, widgets made before the switch, and the theme that self-painting widgets read.
void expectLook(const Look &look, const QLabel &label, QPushButton &button, const std::string &where)
{
    SCOPED_TRACE(where);
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(palette.color(QPalette::Window).rgba(), look.surface);
    EXPECT_EQ(palette.color(QPalette::Highlight).rgba(), look.primary);
    EXPECT_EQ(palette.color(QPalette::WindowText).rgba(), look.text);
    const QRgb raised = look.raisedButton.value_or(look.primary);
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("QPushButton[role=\"primary\"] { background-color: %1;")
                                                .arg(QtTheme::css(argb(raised)))));
    EXPECT_EQ(label.palette().color(QPalette::WindowText).rgba(), look.text);
    const QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(4, image.height() / 2).rgba(), raised);
    EXPECT_EQ(ThemeApplier::current().colorScheme.primary().rgba(), look.primary);
    EXPECT_EQ(ThemeApplier::colors().surface().rgba(), look.surface);
    // The registry hands out the same theme to the pages that ask it.
    EXPECT_EQ(ModuleManager::getColors().primary().rgba(), look.primary);
    EXPECT_EQ(ModuleManager::getCustomColors().has_value(), true);
}

TEST_F(ThemeApplierTest, DarkModeAndEveryTemplateSwitchAtRunTime)
{
    ThemeNotifier *theme = startTheme();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Üye"), &window);
    auto *button = new QPushButton(QStringLiteral("Kaydet"), &window);
    button->setProperty("role", QStringLiteral("primary"));
    layout->addWidget(label);
    layout->addWidget(button);
    window.resize(240, 120);
    window.show();

    // The first start shows the standard template in light mode.
    expectLook(kLooks[1].light, *label, *button, "start");
    QString previousSheet = qApp->styleSheet();
    for (const TemplateLooks &looks : kLooks) {
        theme->applyTemplate(QString::fromLatin1(looks.name));
        const bool dark = theme->isDarkMode();
        expectLook(dark ? looks.dark : looks.light, *label, *button, std::string(looks.name) + (dark ? " dark" : " light"));
        EXPECT_NE(qApp->styleSheet(), previousSheet);
        previousSheet = qApp->styleSheet();

        theme->toggleTheme();
        expectLook(dark ? looks.light : looks.dark, *label, *button,
                   std::string(looks.name) + (dark ? " light" : " dark") + " after toggling");
        EXPECT_NE(qApp->styleSheet(), previousSheet);
        previousSheet = qApp->styleSheet();
    }
}

TEST_F(ThemeApplierTest, AttachingTwiceKeepsOneApplier)
{
    ThemeNotifier *theme = startTheme();
    ThemeApplier *first = ThemeApplier::attach(theme);
    EXPECT_EQ(ThemeApplier::attach(theme), first);
    EXPECT_EQ(theme->findChildren<ThemeApplier *>().size(), 1);
    EXPECT_EQ(ThemeApplier::attach(nullptr), nullptr);
}

TEST_F(ThemeApplierTest, BothModesAreBuiltOnEveryChange)
{
    ThemeNotifier *theme = startTheme();
    ThemeApplier *applier = ThemeApplier::attach(theme);
    theme->applyTemplate(QStringLiteral("green"));
    EXPECT_EQ(applier->lightTheme().colorScheme.surface().rgba(), 0xFFF0FDF4u);
    EXPECT_EQ(applier->darkTheme().colorScheme.surface().rgba(), 0xFF0D1F14u);
    EXPECT_EQ(ThemeApplier::customColors().pageBackground.rgba(), 0xFFF0FDF4u);
}

TEST_F(ThemeApplierTest, StyleSheetCarriesTheTextThemeAndTheRoles)
{
    startTheme();
    const QString sheet = qApp->styleSheet();
    // Standard builder: title large 22 at weight 500, in on-primary-container.
    EXPECT_TRUE(sheet.contains(QStringLiteral("QLabel[textStyle=\"titleLarge\"] { font-size: 22px; font-weight: 500; color: #2c2c2c; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QPushButton[role=\"confirm\"] { background-color: #256bff;")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QFrame[role=\"card\"] { background-color: #ffffff; border: none; border-radius: 12px;")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QWidget[role=\"page\"] { background-color: #f6f9fd; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QWidget[role=\"appBar\"] { background-color: #edf1f8; color: #ffffff; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QProgressBar::chunk { background-color: #e85223;")));
}

TEST_F(ThemeApplierTest, StartedPanelShowsTheStoredLook)
{
    QSettings().setValue(QStringLiteral("activeTemplateName"), QStringLiteral("green"));
    QSettings().setValue(QStringLiteral("isDarkMode"), true);
    runTask(appMain({}));

    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), 0xFF0D1F14u);
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("background-color: #16a34a;")));
    EXPECT_EQ(QApplication::font().pixelSize(), 14);
    if (QFile::exists(QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"))) {
        EXPECT_EQ(QApplication::font().families().value(0), QStringLiteral("Open Sans"));
    }
}
}
