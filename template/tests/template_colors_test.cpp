#include "core/init_app.h"
#include "core/module/theme_manager.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_data_helper.h"
#include "template/tests/all_templates.h"
#include "tests/support/test_app.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Spot checks of each template's colour data, light and dark.
struct TemplateColours
{
    const char *name;
    QRgb lightPrimary;
    QRgb lightSurface;
    QRgb lightOutline;
    QRgb lightInverseSurface;
    QRgb darkPrimary;
    QRgb darkOnSecondary;
    QRgb darkPrimaryContainer;
    QRgb darkOnPrimaryContainer;  // also the dark text colour
    QRgb lightPageBackground;
    QRgb lightTableBorder;
    QRgb darkNavButtonActiveBackground;
    QRgb darkTableRowHighlight;
    int titleLargeWeight;
};

class TemplateColoursTest : public ::testing::TestWithParam<TemplateColours>
{
protected:
    void SetUp() override
    {
        resetApplication();
        runTask(ThemeManager::instance().registerTemplates(allTemplates()));
    }
    void TearDown() override { resetApplication(); }
};

TEST_P(TemplateColoursTest, AppliedTemplateWritesItsColourData)
{
    const TemplateColours &c = GetParam();
    ThemeManager::instance().applyTemplate(QString::fromLatin1(c.name));
    ASSERT_EQ(ThemeManager::instance().activeTemplateName(), QString::fromLatin1(c.name));
    const ThemeData light = ThemeDataHelper::lightTheme();
    const ThemeData dark = ThemeDataHelper::darkTheme();

    EXPECT_EQ(light.colorScheme.primary().rgba(), c.lightPrimary);
    EXPECT_EQ(light.colorScheme.surface().rgba(), c.lightSurface);
    EXPECT_EQ(light.colorScheme.outline().rgba(), c.lightOutline);
    EXPECT_EQ(light.colorScheme.inverseSurface().rgba(), c.lightInverseSurface);
    EXPECT_EQ(light.colorScheme.onPrimary().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(dark.colorScheme.primary().rgba(), c.darkPrimary);
    EXPECT_EQ(dark.colorScheme.onSecondary().rgba(), c.darkOnSecondary);
    EXPECT_EQ(dark.colorScheme.primaryContainer().rgba(), c.darkPrimaryContainer);
    EXPECT_EQ(dark.colorScheme.shadow().rgba(), 0xFF000000u);
    EXPECT_EQ(dark.textTheme.bodyMedium.color.rgba(), c.darkOnPrimaryContainer);
    EXPECT_EQ(light.customColors.pageBackground.rgba(), c.lightPageBackground);
    EXPECT_EQ(light.customColors.tableBorder.rgba(), c.lightTableBorder);
    EXPECT_EQ(dark.customColors.navButtonActiveBackground.rgba(), c.darkNavButtonActiveBackground);
    EXPECT_EQ(dark.customColors.tableRowHighlightBackground.rgba(), c.darkTableRowHighlight);
    EXPECT_EQ(light.textTheme.titleLarge.size, 22);
    EXPECT_EQ(light.textTheme.titleLarge.weight, c.titleLargeWeight);
    EXPECT_EQ(dark.textTheme.titleLarge.weight, c.titleLargeWeight);
    EXPECT_EQ(light.colorScheme.brightness(), Brightness::light);
    EXPECT_EQ(dark.colorScheme.brightness(), Brightness::dark);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateColoursTest,
    ::testing::Values(
        TemplateColours{"modern", 0xFF231740, 0xFFF7F7F7, 0xFFE0E0E0, 0xFF303030, 0xFF655D79, 0xFFFFFFFF, 0xFF181818,
                        0xFFE0E0E0, 0xFFF7F7F7, 0xFFE0E0E0, 0xFF472919, 0xFF3A2418, 600},
        TemplateColours{"standart", 0xFF3C50D9, 0xFFF5F3F7, 0xFFE0E0E0, 0xFF37474F, 0xFF25328A, 0xFFD2D1D3, 0xFF2C2C2C,
                        0xFFD0D0D1, 0xFFF6F9FD, 0xFFE0E0E0, 0xFFCEBEFF, 0xFF3E2723, 500},
        TemplateColours{"zenit", 0xFF5E35B1, 0xFFF5F3F7, 0xFFE0E0E0, 0xFF37474F, 0xFF7E57C2, 0xFF000000, 0xFF2C2C2C,
                        0xFFE8E8E8, 0xFFF5F3F7, 0xFFE0E0E0, 0xFF7E57C2, 0xFF3E2723, 500},
        TemplateColours{"bluered", 0xFF5568E8, 0xFFEEF1F9, 0x42000000, 0xFF59577D, 0xFF50378A, 0xFF000000, 0xFF1C1B1F,
                        0xFFE5DEF9, 0xFFEEF1F9, 0x42000000, 0xFFCEBDFF, 0xFF2D2A34, 500},
        TemplateColours{"blueGrey", 0xFF2563EB, 0xFFF9FAFB, 0xFFD1D5DB, 0xFF1F2937, 0xFF2563EB, 0xFFFFFFFF, 0xFF111827,
                        0xFF93C5FD, 0xFFF7F7F7, 0xFFD3D3D3, 0xFFFFFFFF, 0xFFEC6519, 400},
        TemplateColours{"green", 0xFF16A34A, 0xFFF0FDF4, 0xFFBBF7D0, 0xFF14532D, 0xFF16A34A, 0xFFFFFFFF, 0xFF052E16,
                        0xFF86EFAC, 0xFFF0FDF4, 0xFF86EFAC, 0xFF14532D, 0xFF166534, 400},
        TemplateColours{"yellow", 0xFFD97706, 0xFFFFFBEB, 0xFFFDE68A, 0xFF78350F, 0xFFD97706, 0xFFFFFFFF, 0xFF451A03,
                        0xFFFCD34D, 0xFFFFFBEB, 0xFFFCD34D, 0xFF78350F, 0xFF78350F, 400},
        TemplateColours{"red", 0xFFDC2626, 0xFFFFF5F5, 0xFFFECACA, 0xFF7F1D1D, 0xFFDC2626, 0xFFFFFFFF, 0xFF450A0A,
                        0xFFFCA5A5, 0xFFFFF5F5, 0xFFFCA5A5, 0xFF7F1D1D, 0xFF7F1D1D, 400}),
    [](const ::testing::TestParamInfo<TemplateColours> &info) { return std::string(info.param.name); });

class TemplateDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        runTask(manager.registerTemplates(allTemplates()));
    }
    void TearDown() override { resetApplication(); }
    ThemeManager &manager = ThemeManager::instance();
};

TEST_F(TemplateDataTest, SwitchingToBlueGreyClearsWhatStandartGave)
{
    manager.applyTemplate(QStringLiteral("standart"));
    manager.applyTemplate(QStringLiteral("blueGrey"));
    const CustomColors afterSwitch = ThemeDataHelper::darkTheme().customColors;
    EXPECT_EQ(afterSwitch.framedLayout, false);
    EXPECT_FALSE(afterSwitch.profileBackground.has_value());
    EXPECT_FALSE(afterSwitch.appBarBackground.has_value());
    EXPECT_EQ(afterSwitch.showShadows, true);
    EXPECT_EQ(afterSwitch.coloredLogo, false);
    EXPECT_FALSE(ThemeDataHelper::lightTheme().customColors.leftNavImage.has_value());

    resetApplication();
    runTask(manager.registerTemplates(allTemplates()));
    manager.applyTemplate(QStringLiteral("blueGrey"));
    EXPECT_EQ(ThemeDataHelper::darkTheme().customColors, afterSwitch);
}

TEST_F(TemplateDataTest, ModernHeaderAndAppBarAreInkPurpleInBothModes)
{
    manager.applyTemplate(QStringLiteral("modern"));
    for (const ThemeData &t : {ThemeDataHelper::lightTheme(), ThemeDataHelper::darkTheme()}) {
        EXPECT_EQ(t.customColors.appBarBackground->rgba(), 0xFF231740u);
        EXPECT_EQ(t.customColors.pageHeaderBackground->rgba(), 0xFF231740u);
        EXPECT_EQ(t.appBar.background->rgba(), 0xFF231740u);
        EXPECT_EQ(t.customColors.pageNavActiveIconBackground->rgba(), 0xFFEC6519u);
        EXPECT_EQ(t.customColors.showShadows, false);
        EXPECT_EQ(t.colorScheme.secondary().rgba(), 0xFF893B0Fu);
        EXPECT_EQ(t.colorScheme.scrim().rgba(), 0xFF231740u);
    }
    EXPECT_FALSE(ThemeDataHelper::lightTheme().customColors.leftNavImage.has_value());
}

TEST_F(TemplateDataTest, ModernDerivedColoursMatchTheirArithmetic)
{
    manager.applyTemplate(QStringLiteral("modern"));
    const QColor deepOrange = layOver(withOpacity(argb(0xFF000000), 0.42), argb(0xFFEC6519));
    const QColor darkPrimary = mixColors(argb(0xFF231740), argb(0xFFFFFFFF), 0.3);
    EXPECT_EQ(ThemeDataHelper::lightTheme().colorScheme.secondary(), deepOrange);
    EXPECT_EQ(ThemeDataHelper::darkTheme().colorScheme.secondary(), deepOrange);
    EXPECT_EQ(ThemeDataHelper::darkTheme().colorScheme.primary(), darkPrimary);
}

TEST_F(TemplateDataTest, StandartLeftNavigationIsBlackWithAnImageInLightModeOnly)
{
    manager.applyTemplate(QStringLiteral("standart"));
    const CustomColors light = ThemeDataHelper::lightTheme().customColors;
    EXPECT_EQ(light.leftNavBackground.rgba(), 0xFF000000u);
    EXPECT_EQ(light.navButtonText.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(light.navButtonActiveBackground.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(light.navButtonBackground.rgba(), 0x1AFFFFFFu);
    EXPECT_EQ(light.leftNavImage, QStringLiteral("assets/jpg/norplaze-nt.jpg"));
    EXPECT_EQ(light.appBarForeground->rgba(), 0xFF000000u);
    const CustomColors dark = ThemeDataHelper::darkTheme().customColors;
    EXPECT_FALSE(dark.leftNavImage.has_value());
    EXPECT_EQ(dark.pageHeaderBackground->rgba(), 0xFF2C2A34u);
    EXPECT_EQ(dark.pageNavSecondaryIconBackground->rgba(), 0xFF25328Au);
}

TEST_F(TemplateDataTest, ZenitGivesExactlyTheDefaults)
{
    manager.applyTemplate(QStringLiteral("zenit"));
    const CustomColors light = ThemeDataHelper::lightTheme().customColors;
    const CustomColors dark = ThemeDataHelper::darkTheme().customColors;
    CustomColors lightDefaults = CustomColors::fromPalette({}, true);
    CustomColors darkDefaults = CustomColors::fromPalette({}, false);
    for (CustomColors *d : {&lightDefaults, &darkDefaults}) {
        d->framedLayout = false;
        d->coloredLogo = false;
        d->showShadows = true;
    }
    EXPECT_EQ(light, lightDefaults);
    EXPECT_EQ(dark, darkDefaults);
}

TEST_F(TemplateDataTest, GreenYellowRedNavigationIconsAreTranslucent)
{
    for (const char *name : {"green", "yellow", "red"}) {
        manager.applyTemplate(QString::fromLatin1(name));
        EXPECT_EQ(ThemeDataHelper::lightTheme().customColors.navButtonIcon.rgba(), 0xDD000000u) << name;
        EXPECT_EQ(ThemeDataHelper::darkTheme().customColors.navButtonIcon.rgba(), 0xB3FFFFFFu) << name;
    }
}

TEST_F(TemplateDataTest, ColourTemplatesAnswerNothingToTheirQuestions)
{
    QWidget context;
    QLineEdit search;
    for (const auto &t : allTemplates()) {
        // The modern template is the one that answers.
        if (t->templateName() == QLatin1String("modern"))
            continue;
        SCOPED_TRACE(t->templateName().toStdString());
        t->setTemplate();
        const ThemeData theme = ThemeDataHelper::lightTheme();
        EXPECT_EQ(t->bilesenStili(theme), theme);
        EXPECT_FALSE(t->duzMenu());
        EXPECT_FALSE(t->kartKose() || t->girisKose() || t->sButtonKose());
        EXPECT_FALSE(t->girisOdakRengi() || t->girisKenarRengi(theme.colorScheme) || t->sButtonRengi()
                     || t->sButtonAktifRengi());
        EXPECT_FALSE(t->grafikPaleti().has_value());
        EXPECT_FALSE(t->kutuDekoru(theme.colorScheme, Qt::white).has_value());
        EXPECT_FALSE(t->kutuDisBoslugu(&context).has_value());
        EXPECT_FALSE(t->disSayfaDekoru(BoxDecoration{}).has_value());
        const QList<QWidget *> drawings = {
            t->disSayfaSeridi(&context),
            t->modulMenusu(&context, {}),
            t->navGrubu(&context, {}),
            t->navSatiri(&context, {}),
            t->solMenuBasligi(&context, {}),
            t->solMenuAlti(&context, {}, {}),
            t->profilMenusu(&context, {}),
            t->profilGovdesi(&context, {}),
            t->sButtonKaro(&context, {}),
            t->govdeListesi(&context, {}),
            t->ozetKarti(&context, {}),
            t->baslikliKart(&context, {}),
            t->tumIslemGrubu(&context, {}),
            t->tumIslemKarosu({}),
            t->tumIslemArama(&context, &search, {}),
        };
        for (QWidget *w : drawings)
            EXPECT_EQ(w, nullptr);
    }
}
}
