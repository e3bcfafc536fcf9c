#include "core/controls/s_color_picker.h"
#include "core/lang/lang.h"
#include "tests/support/test_app.h"
#include "tests/support/widget_input.h"

#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct HexCase
{
    const char *text;
    std::optional<QRgb> argb;
};

void PrintTo(const HexCase &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

class ParseHexTest : public ::testing::TestWithParam<HexCase>
{
};

TEST_P(ParseHexTest, ReadsTheColourText)
{
    const std::optional<QColor> color = SColorPicker::parseHex(QString::fromLatin1(GetParam().text));
    ASSERT_EQ(color.has_value(), GetParam().argb.has_value());
    if (color)
        EXPECT_EQ(color->rgba(), *GetParam().argb);
}

INSTANTIATE_TEST_SUITE_P(
    Picker, ParseHexTest,
    ::testing::Values(HexCase{"#1E88E5", 0xFF1E88E5}, HexCase{"1e88e5", 0xFF1E88E5}, HexCase{"##1e88e5", 0xFF1E88E5},
                      HexCase{"#801E88E5", 0x801E88E5}, HexCase{"fff", 0x00000FFF}, HexCase{"#zzzzzz", std::nullopt},
                      HexCase{"", std::nullopt}));

TEST(SColorPicker, WritesSixLowerCaseDigitsAndPicksTheContrast)
{
    EXPECT_EQ(SColorPicker::parseHex(std::nullopt), std::nullopt);
    EXPECT_EQ(SColorPicker::toHex(Qt::white), QStringLiteral("#ffffff"));
    EXPECT_EQ(SColorPicker::toHex(QColor::fromRgba(0x801E88E5)), QStringLiteral("#1e88e5"));
    EXPECT_EQ(SColorPicker::contrastColor(Qt::white), QColor(0, 0, 0, 222));
    EXPECT_EQ(SColorPicker::contrastColor(QColor(0x1e, 0x88, 0xe5)), QColor(Qt::white));
}

TEST(SColorPicker, EmptyValueShowsTheNoColourText)
{
    SColorPicker field(QStringLiteral("Mesaj rengi"), QString(), {}, {});
    EXPECT_EQ(field.shownColor(), std::nullopt);
    EXPECT_EQ(field.shownText(), Lang::txt(QStringLiteral("renk_secilmedi")));
    SColorPicker set(QStringLiteral("Mesaj rengi"), QStringLiteral("#1e88e5"), {}, {});
    EXPECT_EQ(set.shownText(), QStringLiteral("Mesaj rengi"));
    EXPECT_EQ(set.height(), SColorPicker::kHeight);
}

TEST(SColorPickerDialog, WhiteAndBlackModesSaveTheirColourAndDisableTheSliders)
{
    SColorPickerDialog dialog(QStringLiteral("Renk"), QColor(Qt::white));
    EXPECT_EQ(dialog.mode(), SColorPickerDialog::Mode::white);
    EXPECT_FALSE(dialog.saturationSlider()->isEnabled());
    EXPECT_FALSE(dialog.brightnessSlider()->isEnabled());
    EXPECT_TRUE(dialog.preview()->styleSheet().contains(QStringLiteral("1px solid")));
    QStringList saved;
    QObject::connect(&dialog, &SColorPickerDialog::saved, [&](const QString &t) { saved << t; });
    static_cast<QPushButton *>(dialog.saveButton())->click();
    dialog.tapBlack();
    EXPECT_FALSE(dialog.preview()->styleSheet().contains(QStringLiteral("1px solid")));
    static_cast<QPushButton *>(dialog.saveButton())->click();
    EXPECT_EQ(saved, (QStringList{"#ffffff", "#000000"}));

    // A tap on the chosen chip returns to hue mode with the state's hue, saturation, brightness.
    dialog.tapBlack();
    EXPECT_EQ(dialog.mode(), SColorPickerDialog::Mode::hue);
    EXPECT_DOUBLE_EQ(dialog.hue(), 200);
    EXPECT_DOUBLE_EQ(dialog.saturation(), 0.7);
    EXPECT_DOUBLE_EQ(dialog.brightness(), 0.8);
    EXPECT_TRUE(dialog.saturationSlider()->isEnabled());
}

TEST(SColorPickerDialog, AHalfTransparentColourSavesAsTheOpaqueColourOfTheSameHsv)
{
    SColorPickerDialog dialog(QStringLiteral("Renk"), QColor::fromRgba(0x801E88E5));
    EXPECT_EQ(dialog.mode(), SColorPickerDialog::Mode::hue);
    QStringList saved;
    QObject::connect(&dialog, &SColorPickerDialog::saved, [&](const QString &t) { saved << t; });
    static_cast<QPushButton *>(dialog.saveButton())->click();
    EXPECT_EQ(saved, QStringList{QStringLiteral("#1e88e5")});
}

TEST(SColorPickerDialog, SwatchesMarkOnlyTheHueWithinEightDegrees)
{
    SColorPickerDialog black(QStringLiteral("Renk"), QColor(Qt::black));
    EXPECT_TRUE(black.markedHues().isEmpty());
    black.tapSwatch(120);
    EXPECT_EQ(black.mode(), SColorPickerDialog::Mode::hue);
    EXPECT_EQ(black.markedHues(), QList<int>{120});

    SColorPickerDialog seventy(QStringLiteral("Renk"), QColor::fromHsvF(70 / 360.0, 0.5, 0.5));
    EXPECT_NEAR(seventy.hue(), 70, 0.5);
    EXPECT_TRUE(seventy.markedHues().isEmpty());

    // The sliders move saturation and brightness only in hue mode, within their ranges.
    seventy.saturationSlider()->setValue(seventy.saturationSlider()->minimum());
    EXPECT_NEAR(seventy.saturation(), 0.05, 1e-9);
    seventy.tapWhite();
    seventy.setBrightness(0.3);
    EXPECT_NEAR(seventy.brightness(), 0.5, 0.01);
}

TEST(SColorPicker, TheDialogReportsSavingOrClearingAndNothingWhenDismissed)
{
    QWidget window;
    window.resize(800, 700);
    QStringList changes;
    int cleared = 0;
    auto *field = new SColorPicker(QStringLiteral("Mesaj rengi"), QStringLiteral("#ffffff"),
                                   [&](const QString &t) { changes << t; }, [&] { ++cleared; }, &window);
    field->setGeometry(10, 10, 240, SColorPicker::kHeight);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() != nullptr; }));
    auto *content = shownInDialog<SColorPickerDialog>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->mode(), SColorPickerDialog::Mode::white);
    QTest::keyClick(openDialogOverlay(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(cleared, 0);

    field->openDialog();
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() != nullptr; }));
    shownInDialog<SColorPickerDialog>()->tapSwatch(0);
    QTest::mouseClick(shownInDialog<QPushButton>(QStringLiteral("colorSave")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes.first().startsWith('#'));
    EXPECT_EQ(changes.first().size(), 7);

    field->openDialog();
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() != nullptr; }));
    QTest::mouseClick(shownInDialog<QPushButton>(QStringLiteral("colorClear")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(changes.size(), 1);
}

} // namespace
