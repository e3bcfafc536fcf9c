#include "core/theme/color_math.h"
#include "core/theme/tests/case_name.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
constexpr QRgb kAccent = 0xFFEC6519;
constexpr QRgb kInk = 0xFF231740;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

struct Case
{
    const char *name;
    std::function<QColor()> compute;
    QRgb expected;
};

class ColorMathTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(ColorMathTest, GivesTheTemplatesConstants)
{
    const Case &c = GetParam();
    EXPECT_EQ(c.compute().rgba(), c.expected)
        << c.name << ": got " << QString::number(c.compute().rgba(), 16).toStdString();
}

// Several of these land exactly on a half (25 * 0.58 = 14.5, 0.1 * 255 = 25.5) and only come out
// right when halves round away from zero after exact fractional arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Constants, ColorMathTest,
    ::testing::Values(
        Case{"deep orange", [] { return ColorF::from(kBlack).withOpacity(0.42).over(ColorF::from(kAccent)).toColor(); },
             0xFF893B0F},
        Case{"deep orange in one step", [] { return layOver(withOpacity(argb(kBlack), 0.42), argb(kAccent)); },
             0xFF893B0F},
        Case{"modern dark primary", [] { return mixColors(argb(kInk), argb(kWhite), 0.3); }, 0xFF655D79},
        Case{"accent text dark", [] { return mixColors(argb(kAccent), argb(kWhite), 0.15); }, 0xFFEF7C3C},
        Case{"accent text light", [] { return mixColors(argb(kAccent), argb(kBlack), 0.22); }, 0xFFB84F14},
        Case{"text on the highlighted card", [] { return mixColors(argb(kAccent), argb(kWhite), 0.55); }, 0xFFF6BA98},
        Case{"purple icon dark", [] { return mixColors(argb(kInk), argb(kWhite), 0.55); }, 0xFF9C97A9},
        Case{"purple wash dark", [] { return mixColors(argb(kInk), argb(kWhite), 0.12); }, 0xFF3D3357},
        Case{"header gradient end", [] { return mixColors(argb(kInk), argb(kBlack), 0.45); }, 0xFF130D23},
        Case{"snack bar action", [] { return mixColors(argb(kAccent), argb(kWhite), 0.35); }, 0xFFF39B6A},
        Case{"accent wash light", [] { return withOpacity(argb(kAccent), 0.12); }, 0x1FEC6519},
        Case{"accent wash dark", [] { return withOpacity(argb(kAccent), 0.22); }, 0x38EC6519},
        Case{"warning wash dark", [] { return withOpacity(argb(0xFFA32D2D), 0.28); }, 0x47A32D2D},
        Case{"good wash dark", [] { return withOpacity(argb(0xFF3B6D11), 0.3); }, 0x4D3B6D11},
        Case{"warning border", [] { return withOpacity(argb(0xFFA32D2D), 0.35); }, 0x59A32D2D},
        Case{"checkbox overlay", [] { return withOpacity(argb(kAccent), 0.08); }, 0x14EC6519},
        Case{"chip selected", [] { return withOpacity(argb(kAccent), 0.16); }, 0x29EC6519},
        Case{"button overlay", [] { return withOpacity(argb(kWhite), 0.1); }, 0x1AFFFFFF}),
    [](const ::testing::TestParamInfo<Case> &info) { return caseName(info.param.name); });

TEST(ColorMath, LiteralsKeepTheirAlpha)
{
    EXPECT_EQ(argb(0x42000000).alpha(), 0x42);
    EXPECT_EQ(argb(0x00000000).rgba(), 0x00000000u);
}

TEST(ColorMath, OpacityReplacesAlphaAndClamps)
{
    EXPECT_EQ(withOpacity(argb(0x80112233), 1.0).rgba(), 0xFF112233u);
    EXPECT_EQ(withOpacity(argb(0xFF112233), 0.0).rgba(), 0x00112233u);
    EXPECT_EQ(withOpacity(argb(0xFF112233), 2.0).rgba(), 0xFF112233u);
}

TEST(ColorMath, MixingInterpolatesAlphaToo)
{
    EXPECT_EQ(mixColors(argb(0x00000000), argb(0xFFFFFFFF), 0.5).rgba(), 0x80808080u);  // 127.5 rounds up
    EXPECT_EQ(mixColors(argb(0xFF102030), argb(0xFF405060), 0).rgba(), 0xFF102030u);
    EXPECT_EQ(mixColors(argb(0xFF102030), argb(0xFF405060), 1).rgba(), 0xFF405060u);
}

TEST(ColorMath, CompositingOverTransparentKeepsTheTopColour)
{
    EXPECT_EQ(layOver(argb(0x80FF0000), argb(0x00000000)).rgba(), 0x80FF0000u);
    EXPECT_EQ(layOver(argb(0x00FF0000), argb(0x00000000)).rgba(), 0x00000000u);
    EXPECT_EQ(layOver(argb(0xFF123456), argb(0xFFFFFFFF)).rgba(), 0xFF123456u);
}
}
