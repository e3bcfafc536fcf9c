#include "core/theme/color_math.h"
#include "core/theme/color_scheme.h"
#include "core/theme/tests/case_name.h"
#include "core/theme/text_theme.h"

#include <gtest/gtest.h>

namespace {
struct FallbackCase
{
    const char *name;
    QList<std::pair<ColorRole, QRgb>> set;
    ColorRole read;
    QRgb expected;
};

class ColorSchemeFallbackTest : public ::testing::TestWithParam<FallbackCase>
{
};

TEST_P(ColorSchemeFallbackTest, UnsetRoleTakesItsFallback)
{
    const FallbackCase &c = GetParam();
    ColorScheme scheme(Brightness::light);
    for (const auto &[role, value] : c.set)
        scheme.set(role, argb(value));
    EXPECT_EQ(scheme.color(c.read).rgba(), c.expected) << c.name;
}

using R = ColorRole;
INSTANTIATE_TEST_SUITE_P(
    Roles, ColorSchemeFallbackTest,
    ::testing::Values(
        FallbackCase{"primary container is primary", {{R::primary, 0xFF112233}}, R::primaryContainer, 0xFF112233},
        FallbackCase{"set primary container wins", {{R::primary, 0xFF112233}, {R::primaryContainer, 0xFF445566}},
                     R::primaryContainer, 0xFF445566},
        FallbackCase{"on primary container is on primary", {{R::onPrimary, 0xFFABCDEF}}, R::onPrimaryContainer,
                     0xFFABCDEF},
        FallbackCase{"on surface variant is on surface", {{R::onSurface, 0xFF101010}}, R::onSurfaceVariant, 0xFF101010},
        FallbackCase{"outline is on background first", {{R::onSurface, 0xFF101010}, {R::onBackground, 0xFF202020}},
                     R::outline, 0xFF202020},
        FallbackCase{"outline is then on surface", {{R::onSurface, 0xFF101010}}, R::outline, 0xFF101010},
        FallbackCase{"background is surface", {{R::surface, 0xFFF5F3F7}}, R::background, 0xFFF5F3F7},
        FallbackCase{"tertiary is secondary", {{R::secondary, 0xFFE85223}}, R::tertiary, 0xFFE85223},
        FallbackCase{"shadow is black", {}, R::shadow, 0xFF000000},
        FallbackCase{"scrim is black", {}, R::scrim, 0xFF000000},
        FallbackCase{"inverse primary is on primary", {{R::onPrimary, 0xFF0000FF}}, R::inversePrimary, 0xFF0000FF},
        FallbackCase{"unset base role is the light baseline", {}, R::surface, 0xFFFFFFFF}),
    [](const ::testing::TestParamInfo<FallbackCase> &info) { return caseName(info.param.name); });

TEST(ColorScheme, DarkBaselineForUnsetBaseRoles)
{
    const ColorScheme dark(Brightness::dark);
    EXPECT_TRUE(dark.isDark());
    EXPECT_EQ(dark.surface().rgba(), 0xFF121212u);
    EXPECT_EQ(dark.onSurface().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(dark.outline().rgba(), 0xFFFFFFFFu);  // on-background, then on-surface
}

TEST(ColorScheme, FromRolesSetsExactlyTheNineteenRoles)
{
    const ColorSchemeRoles roles{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006, 0xFF000007,
                                 0xFF000008, 0xFF000009, 0xFF00000A, 0xFF00000B, 0xFF00000C, 0xFF00000D, 0x4200000E,
                                 0x1F00000F, 0xFF000010, 0xFF000011, 0xFF000012, 0xFF000013};
    const ColorScheme s = ColorScheme::fromRoles(Brightness::dark, roles);
    EXPECT_EQ(s.brightness(), Brightness::dark);
    EXPECT_EQ(s.outline().rgba(), 0x4200000Eu);
    EXPECT_EQ(s.shadow().rgba(), 0x1F00000Fu);
    EXPECT_EQ(s.inversePrimary().rgba(), 0xFF000013u);
    int set = 0;
    for (int r = 0; r < static_cast<int>(ColorRole::count); ++r)
        set += s.isSet(static_cast<ColorRole>(r)) ? 1 : 0;
    EXPECT_EQ(set, 19);
    EXPECT_FALSE(s.isSet(ColorRole::tertiary));
    EXPECT_EQ(s.tertiary().rgba(), 0xFF000003u);
}

struct WeightCase
{
    TextThemeBuilder builder;
    int titleLarge;
    int titleMedium;
    int labelLarge;
    int labelSmall;
};

class TextThemeTest : public ::testing::TestWithParam<WeightCase>
{
};

TEST_P(TextThemeTest, BuildersDifferOnlyInWeights)
{
    const WeightCase &c = GetParam();
    ColorScheme scheme(Brightness::light);
    scheme.set(ColorRole::onPrimaryContainer, argb(0xFF2C2C2C));
    const TextTheme t = TextTheme::build(c.builder, scheme);
    EXPECT_EQ(t.titleLarge.size, 22);
    EXPECT_EQ(t.titleLarge.weight, c.titleLarge);
    EXPECT_EQ(t.titleMedium.weight, c.titleMedium);
    EXPECT_EQ(t.labelLarge.weight, c.labelLarge);
    EXPECT_EQ(t.labelSmall.weight, c.labelSmall);
    EXPECT_EQ(t.displayLarge.size, 57);
    EXPECT_EQ(t.displayLarge.letterSpacing, -0.25);
    EXPECT_FALSE(t.displayMedium.letterSpacing.has_value());
    EXPECT_EQ(t.bodyMedium.letterSpacing, 0.25);
    EXPECT_EQ(t.labelSmall.size, 11);
    for (const auto &[name, style] : t.named())
        EXPECT_EQ(style.color.rgba(), 0xFF2C2C2Cu) << name.toStdString();
    EXPECT_EQ(t.named().size(), 15);
}

INSTANTIATE_TEST_SUITE_P(Builders, TextThemeTest,
                         ::testing::Values(WeightCase{TextThemeBuilder::standard, 500, 500, 500, 500},
                                           WeightCase{TextThemeBuilder::blueGrey, 400, 500, 500, 500},
                                           WeightCase{TextThemeBuilder::modern, 600, 600, 600, 500}));

TEST(TextTheme, ColourIsOnPrimaryWhenOnPrimaryContainerIsUnset)
{
    ColorScheme scheme(Brightness::dark);
    scheme.set(ColorRole::onPrimary, argb(0xFFD0D0D1));
    EXPECT_EQ(TextTheme::build(TextThemeBuilder::standard, scheme).bodySmall.color.rgba(), 0xFFD0D0D1u);
}
}
