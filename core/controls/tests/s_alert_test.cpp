#include "core/controls/s_alert.h"

#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"

#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace {

struct PaletteCase
{
    AlertType type;
    QRgb text;
    QRgb background;
    QRgb border;
    Glyph icon;
};

class AlertPaletteTest : public ::testing::TestWithParam<PaletteCase>
{
};

TEST_P(AlertPaletteTest, LightColoursAndIconByKind)
{
    const PaletteCase c = GetParam();
    const AlertPalette p = SAlert::palette(c.type, false);
    EXPECT_EQ(p.text.rgba(), c.text);
    EXPECT_EQ(p.background.rgba(), c.background);
    EXPECT_EQ(p.border.rgba(), c.border);
    EXPECT_EQ(p.icon, c.icon);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AlertPaletteTest,
    ::testing::Values(PaletteCase{AlertType::warning, 0xFF664D03, 0xFFFFF3CD, 0xFFFFECB5, Glyph::warning},
                      PaletteCase{AlertType::info, 0xFF055160, 0xFFCFF4FC, 0xFFB6EFFB, Glyph::info},
                      PaletteCase{AlertType::danger, 0xFF842029, 0xFFF8D7DA, 0xFFF5C2C7, Glyph::error},
                      PaletteCase{AlertType::error, 0xFF842029, 0xFFF8D7DA, 0xFFF5C2C7, Glyph::error},
                      // success is drawn exactly like warning
                      PaletteCase{AlertType::success, 0xFF664D03, 0xFFFFF3CD, 0xFFFFECB5, Glyph::warning}));

TEST(SAlertTest, KindIndexesFollowTheDeclaredOrder)
{
    EXPECT_EQ(int(AlertType::warning), 0);
    EXPECT_EQ(int(AlertType::info), 1);
    EXPECT_EQ(int(AlertType::danger), 2);
    EXPECT_EQ(int(AlertType::error), 3);
    EXPECT_EQ(int(AlertType::success), 4);
}

TEST(SAlertTest, DarkThemeUsesTextColourAtTwentyAndFortyPercent)
{
    const AlertPalette p = SAlert::palette(AlertType::info, true);
    EXPECT_EQ(p.text.rgb(), 0xFF055160u);
    EXPECT_EQ(p.background.rgb(), 0xFF055160u);
    EXPECT_NEAR(p.background.alphaF(), 0.2, 0.01);
    EXPECT_EQ(p.border.rgb(), 0xFF055160u);
    EXPECT_NEAR(p.border.alphaF(), 0.4, 0.01);
}

QImage render(QWidget &w)
{
    w.resize(300, w.heightForWidth(300) > 0 ? w.heightForWidth(300) : 80);
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

TEST(SAlertTest, SuccessPaintsTheSameAsWarningAndDangerTheSameAsError)
{
    SAlert warning("Dikkat", AlertType::warning);
    SAlert success("Dikkat", AlertType::success);
    SAlert danger("Dikkat", AlertType::danger);
    SAlert error("Dikkat", AlertType::error);
    SAlert info("Dikkat", AlertType::info);
    EXPECT_EQ(render(warning), render(success));
    EXPECT_EQ(render(danger), render(error));
    EXPECT_NE(render(warning), render(info));
    // The fill is the kind's background, inside the border.
    EXPECT_EQ(render(warning).pixel(20, 6), 0xFFFFF3CDu);
    // The icon takes the kind's text colour.
    EXPECT_EQ(info.icon()->color(), QColor("#055160"));
    EXPECT_EQ(info.icon()->glyph(), Glyph::info);
}

TEST(SAlertTest, DarkThemePaintsTranslucentFill)
{
    ThemeNotifier theme;
    if (!theme.isDarkMode())
        theme.toggleTheme();
    ThemeApplier::attach(&theme);
    ASSERT_TRUE(ThemeApplier::colors().isDark());
    SAlert info("x", AlertType::info);
    info.resize(300, 80);
    QImage image(info.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Without the window background, so the fill is seen over white.
    info.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // #055160 at 20 % over white
    const QColor px = image.pixelColor(20, 6);
    EXPECT_NEAR(px.red(), 0.2 * 0x05 + 0.8 * 255, 2);
    EXPECT_NEAR(px.green(), 0.2 * 0x51 + 0.8 * 255, 2);
    EXPECT_NEAR(px.blue(), 0.2 * 0x60 + 0.8 * 255, 2);
    theme.toggleTheme();
}

TEST(SAlertTest, BoldIsHeavyLinksAreBlueUnderlinedAndInert)
{
    SAlert alert("Bir <b>kalın</b> ve <a href=\"https://example.invalid\">bağlantı</a>", AlertType::info);
    QLabel *label = alert.textLabel();
    EXPECT_FALSE(label->openExternalLinks());
    EXPECT_EQ(label->textInteractionFlags(), Qt::NoTextInteraction);
    QTextDocument doc;
    doc.setHtml(label->text());
    bool sawBold = false, sawLink = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.text() == QStringLiteral("kalın")) {
                sawBold = true;
                EXPECT_EQ(f.charFormat().fontWeight(), 700);
            }
            if (f.text() == QStringLiteral("bağlantı")) {
                sawLink = true;
                EXPECT_EQ(f.charFormat().foreground().color(), QColor("#1565C0"));
                EXPECT_TRUE(f.charFormat().fontUnderline());
            }
            if (f.text().startsWith(QStringLiteral("Bir"))) {
                EXPECT_EQ(f.charFormat().foreground().color(), QColor("#055160"));
                EXPECT_EQ(f.charFormat().fontWeight(), 500);
            }
        }
    }
    EXPECT_TRUE(sawBold);
    EXPECT_TRUE(sawLink);
}

} // namespace
