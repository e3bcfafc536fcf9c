#include "core/custom_colors.h"
#include "core/init_app.h"
#include "core/module/theme_manager.h"
#include "core/theme/color_math.h"
#include "core/theme/module_template_manager.h"
#include "core/theme/theme_data_helper.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

namespace {
constexpr ColorSchemeRoles kLight{0xFF3C50D9, 0xFFFFFFFF, 0xFFE85223, 0xFFFFFFFF, 0xFFD32F2F, 0xFFFFFFFF, 0xFFF5F3F7,
                                  0xFF2C2C2C, 0xFFFFFFFF, 0xFF2C2C2C, 0xFFFFFFFF, 0xFF2C2C2C, 0xFF7E7E7E, 0xFFE0E0E0,
                                  0x1F000000, 0xFF5E35B1, 0xFF37474F, 0xFFFFFFFF, 0xFFB39DDB};
constexpr ColorSchemeRoles kDark{0xFF25328A, 0xFFD0D0D1, 0xFF80351E, 0xFFD2D1D3, 0xFFEF5350, 0xFFFFFFFF, 0xFF1A1A1A,
                                 0xFFE8E8E8, 0xFF2C2C2C, 0xFFD0D0D1, 0xFF3E2723, 0xFFFFE0B2, 0xFFB0B0B0, 0xFF616161,
                                 0xFF000000, 0xFF7E57C2, 0xFFE8E8E8, 0xFF1A1A1A, 0xFF9575CD};

// A template with fixed colour data that lays one component style of its own over the theme.
class RoundCardTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("round"); }
    void setTemplate() override
    {
        ModuleTemplateManager::setTemplateData(kLight, kDark, TextThemeBuilder::standard,
                                               {.leftNavImage = QStringLiteral("assets/jpg/x.jpg")},
                                               {.pageBackground = argb(0xFF000001), .leftNavImage = QStringLiteral("d.jpg")});
    }
    ThemeData bilesenStili(const ThemeData &theme) const override
    {
        ThemeData styled = theme;
        styled.card.radius = 16;
        return styled;
    }
};

class ThemeDataTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
};

TEST_F(ThemeDataTest, EmptyPalettesGiveTheDefaultsAndNoOptionalEntries)
{
    const CustomColors light = CustomColors::light();
    EXPECT_EQ(light.pageBackground.rgba(), 0xFFF5F3F7u);
    EXPECT_EQ(light.navButtonBackground.rgba(), 0x00000000u);
    EXPECT_EQ(light.leftNavBackground.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(light.navButtonActiveBackground.rgba(), 0xFF5E35B1u);
    EXPECT_EQ(light.tableBorder.rgba(), 0xFFE0E0E0u);
    EXPECT_FALSE(light.appBarBackground.has_value());
    EXPECT_FALSE(light.leftNavImage.has_value());
    EXPECT_FALSE(light.appBarForeground.has_value());
    EXPECT_FALSE(light.framedLayout.has_value());
    EXPECT_FALSE(light.showShadows.has_value());
    EXPECT_FALSE(light.pageNavActiveIconBackground.has_value());

    const CustomColors dark = CustomColors::dark();
    EXPECT_EQ(dark.leftNavBackground.rgba(), 0xFF121212u);
    EXPECT_EQ(dark.pageBackground.rgba(), 0xFF1A1A1Au);
    EXPECT_EQ(dark.navButtonIcon.rgba(), 0xFFB39DDBu);
    EXPECT_EQ(dark.tableRowHighlightBackground.rgba(), 0xFF3E2723u);
}

TEST_F(ThemeDataTest, PaletteEntriesReplaceDefaultsAndTheDarkSetHasNoImage)
{
    RoundCardTemplate().setTemplate();
    EXPECT_EQ(CustomColors::light().leftNavImage, QStringLiteral("assets/jpg/x.jpg"));
    EXPECT_EQ(CustomColors::light().pageBackground.rgba(), 0xFFF5F3F7u);
    EXPECT_EQ(CustomColors::dark().pageBackground.rgba(), 0xFF000001u);
    EXPECT_FALSE(CustomColors::dark().leftNavImage.has_value());
}

TEST_F(ThemeDataTest, ChangingOneEntryOfACopyLeavesTheOthers)
{
    RoundCardTemplate().setTemplate();
    const CustomColors original = CustomColors::light();
    CustomColors copy = original;
    copy.appBarForeground = argb(0xFF123456);
    EXPECT_NE(copy, original);
    copy.appBarForeground = original.appBarForeground;
    EXPECT_EQ(copy, original);
}

TEST_F(ThemeDataTest, LightAndDarkThemesFollowTheirSchemes)
{
    RoundCardTemplate().setTemplate();
    const ThemeData light = ThemeDataHelper::lightTheme();
    const ThemeData dark = ThemeDataHelper::darkTheme();

    EXPECT_FALSE(light.isDark());
    EXPECT_TRUE(dark.isDark());
    EXPECT_TRUE(light.useMaterial3);
    EXPECT_EQ(light.fontFamily, QStringLiteral("OpenSans"));
    EXPECT_EQ(light.fontFamilyFallback, QStringList{QStringLiteral("Roboto")});

    // Checkbox: light fills with primary, dark with secondary.
    EXPECT_EQ(light.checkbox.fillSelected.rgba(), 0xFF3C50D9u);
    EXPECT_EQ(light.checkbox.checkColor.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(light.checkbox.overlayColor.rgba(), 0x0D3C50D9u);  // primary at 0.05
    EXPECT_EQ(dark.checkbox.fillSelected.rgba(), 0xFF80351Eu);
    EXPECT_EQ(dark.checkbox.checkColor.rgba(), 0xFFD2D1D3u);
    EXPECT_EQ(dark.checkbox.overlayColor.rgba(), 0x1F80351Eu);  // secondary at 0.12
    EXPECT_EQ(light.checkbox.fillUnselected.rgba(), 0xFFE0E0E0u);

    // Progress: secondary on a primary track in light, primary-container in dark.
    EXPECT_EQ(light.progressIndicator.color.rgba(), 0xFFE85223u);
    EXPECT_EQ(light.progressIndicator.linearTrackColor.rgba(), 0xFF3C50D9u);
    EXPECT_EQ(dark.progressIndicator.circularTrackColor.rgba(), 0xFF2C2C2Cu);

    EXPECT_EQ(light.appBar.foreground.rgba(), 0xFFFFFFFFu);
    EXPECT_FALSE(light.appBar.background.has_value());
    EXPECT_EQ(light.iconButton.iconColor.rgba(), 0xFF3C50D9u);
    EXPECT_EQ(light.divider.color.rgba(), 0xFFE0E0E0u);
    EXPECT_EQ(light.raisedButton.background.rgba(), 0xFF3C50D9u);
    EXPECT_EQ(light.raisedButton.disabledBackground.rgba(), 0x1F2C2C2Cu);  // on-surface at 0.12
    EXPECT_EQ(dark.raisedButton.foreground.rgba(), 0xFFD0D0D1u);
    EXPECT_EQ(dark.dialog.background.rgba(), 0xFF1A1A1Au);
    EXPECT_EQ(dark.dialog.title.color.rgba(), 0xFFE8E8E8u);
    EXPECT_EQ(dark.dialog.title.size, 20);
    EXPECT_EQ(dark.dialog.title.weight, 600);
    EXPECT_EQ(dark.card.color.rgba(), 0xFF2C2C2Cu);
    EXPECT_EQ(light.card.margin, QMarginsF(16, 8, 16, 8));

    // The text button's label: the large label merged with the text theme's.
    EXPECT_EQ(light.textButton.label.size, 14);
    EXPECT_EQ(light.textButton.label.weight, 500);
    EXPECT_EQ(light.textButton.label.letterSpacing, 0.1);
    EXPECT_EQ(light.textButton.label.height, 1.43);
    EXPECT_EQ(light.textButton.foreground.rgba(), 0xFF2C2C2Cu);
    EXPECT_EQ(light.textButton.overlayColor.rgba(), 0x142C2C2Cu);  // on-primary-container at 0.08
    EXPECT_EQ(dark.customColors, CustomColors::dark());
}

TEST_F(ThemeDataTest, DividerTakesOnBackgroundThenOnSurfaceWithoutOutline)
{
    ColorScheme scheme(Brightness::light);
    scheme.set(ColorRole::onSurface, argb(0xFF101010));
    const ThemeData t = ThemeDataHelper::build(scheme, TextTheme::build(TextThemeBuilder::standard, scheme),
                                               CustomColors::light());
    EXPECT_EQ(t.divider.color.rgba(), 0xFF101010u);
    EXPECT_EQ(t.checkbox.fillUnselected.rgba(), 0xFF101010u);
    // Primary-container falls back to primary for the card.
    scheme.set(ColorRole::primary, argb(0xFF00FF00));
    EXPECT_EQ(ThemeDataHelper::build(scheme, TextTheme(), CustomColors::light()).card.color.rgba(), 0xFF00FF00u);
}

TEST_F(ThemeDataTest, ActiveTemplatesComponentStylesReplaceTheBuiltOnes)
{
    runTask(ThemeManager::instance().registerTemplates({std::make_shared<RoundCardTemplate>()}));
    EXPECT_EQ(ThemeDataHelper::lightTheme().card.radius, 16);
    EXPECT_EQ(ThemeDataHelper::darkTheme().card.radius, 16);
    ThemeManager::instance().reset();
    RoundCardTemplate().setTemplate();
    EXPECT_EQ(ThemeDataHelper::lightTheme().card.radius, 12);
}

TEST_F(ThemeDataTest, BeforeAnyTemplateTheBaselineSchemeStandsIn)
{
    const ThemeData light = ThemeDataHelper::lightTheme();
    EXPECT_EQ(light.colorScheme.surface().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(ThemeDataHelper::darkTheme().colorScheme.surface().rgba(), 0xFF121212u);
    EXPECT_EQ(light.customColors.pageBackground.rgba(), 0xFFF5F3F7u);
}
}
