#include "core/controls/code_block.h"
#include "core/controls/context_menu.h"
#include "core/controls/html_widget.h"
#include "core/controls/message_dialog.h"
#include "core/controls/press_ripple.h"
#include "core/controls/qr_image.h"
#include "core/controls/s_banner.h"
#include "core/controls/s_button.h"
#include "core/controls/s_expandable_text.h"
#include "core/controls/s_auto_size_text.h"
#include "core/lang/lang.h"
#include "core/platform/qr_decoder.h"
#include "core/template.h"
#include "core/theme/icons.h"
#include "core/theme/theme_fonts.h"
#include "core/view/tum_islemler/core_tum_islem_item.h"
#include "tests/support/caught_addresses.h"
#include "tests/support/test_app.h"
#include "tests/support/widget_input.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Reads the QR code in a picture the way a camera frame is read.
QString decode(const QImage &picture)
{
    const QStringList texts = QrDecoder::decode(picture);
    return texts.isEmpty() ? QString() : texts.first();
}

TEST(QrImage, AGrabbedCodeReadsBackToTheSameTextAndTheSameTextDrawsTheSameCode)
{
    const QString payload = QStringLiteral("MARKET-QR-1001-48213-Çağrı");
    QrImage qr(payload);
    qr.resize(QrImage::kSize, QrImage::kSize);
    EXPECT_EQ(decode(qr.grab().toImage()), payload);
    EXPECT_EQ(QrImage::modules(payload), QrImage::modules(payload));
    EXPECT_NE(QrImage::modules(payload), QrImage::modules(QStringLiteral("başka")));
}

TEST(QrImage, AnEmptyTextDrawsNoCode)
{
    EXPECT_TRUE(QrImage::modules({}).isNull());
    QrImage qr({});
    qr.resize(120, 120);
    QImage picture(qr.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    qr.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(picture.pixelColor(60, 60).alpha(), 0);
    EXPECT_TRUE(decode(qr.grab().toImage()).isEmpty());
}

TEST(CodeBlock, EvenEmptyItIsSixtyHighAndCopiesItsText)
{
    QWidget window;
    window.resize(400, 300);
    auto *empty = new CodeBlock({}, &window);
    auto *code = new CodeBlock(QStringLiteral("{\"op\":\"connect\"}"), &window);
    auto *column = new QVBoxLayout(&window);
    column->addWidget(empty);
    column->addWidget(code);
    column->addStretch();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GE(empty->height() - 16, CodeBlock::kMinHeight);
    EXPECT_TRUE(code->text()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

    QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
    QTest::mouseClick(code->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("{\"op\":\"connect\"}"));
    QTest::mouseClick(empty->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    // The copy is confirmed at the foot of the window.
    const QList<SToast *> toasts = ToastHost::of(&window)->toasts();
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(toasts.last()->text(), Lang::txt(QStringLiteral("kod_kopyalandi")));
}

TEST(SExpandableText, CutsToTwoLinesAndShowsTheWholeTextInADialog)
{
    QWidget window;
    window.resize(700, 500);
    const QString longText = QStringLiteral("Üye paketini dondurmak istedi; iki haftalık yurt dışı seyahati nedeniyle "
                                            "dondurma pazartesi başlıyor ve kalan hakları korunuyor.");
    auto *cut = new SExpandableText(longText, TextStyle{.size = 13}, &window);
    auto *shortOne = new SExpandableText(QStringLiteral("Kısa not"), std::nullopt, &window);
    cut->setGeometry(10, 10, 160, 60);
    shortOne->setGeometry(10, 100, 160, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList lines = cut->shownLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
    EXPECT_EQ(shortOne->shownLines(), QStringList{QStringLiteral("Kısa not")});

    QTest::mouseClick(shortOne, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() != nullptr; }));
    EXPECT_EQ(shownInDialog<QLabel>(QStringLiteral("expandableTextWhole"))->text(), QStringLiteral("Kısa not"));
    QTest::keyClick(openDialogOverlay(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));

    QTest::mouseClick(cut, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() != nullptr; }));
    EXPECT_EQ(shownInDialog<QLabel>(QStringLiteral("expandableTextWhole"))->text(), longText);
    rejectOpenDialogs();
}

TEST(SBanner, WithoutSubtitleTheTitleStandsAloneAndTheLookFollowsTheMode)
{
    SBanner alone(QStringLiteral("İptal edildi"), std::nullopt, Icons::close, Qt::red);
    EXPECT_NE(alone.findChild<SAutoSizeText *>(QStringLiteral("bannerTitle")), nullptr);
    EXPECT_EQ(alone.findChild<SAutoSizeText *>(QStringLiteral("bannerSubtitle")), nullptr);
    SBanner both(QStringLiteral("İptal edildi"), QStringLiteral("Üyenin isteğiyle"), Icons::close, Qt::red);
    EXPECT_EQ(both.findChild<SAutoSizeText *>(QStringLiteral("bannerSubtitle"))->text(), QStringLiteral("Üyenin isteğiyle"));

    const SBanner::Look light = SBanner::lookFor(QColor(Qt::red), false);
    EXPECT_EQ(light.from.alphaF(), 1.0);
    EXPECT_NEAR(light.to.alphaF(), 0.8, 0.01);
    EXPECT_TRUE(light.shadow);
    const SBanner::Look dark = SBanner::lookFor(QColor(Qt::red), true);
    EXPECT_NEAR(dark.from.alphaF(), 0.9, 0.01);
    EXPECT_NEAR(dark.to.alphaF(), 0.7, 0.01);
    EXPECT_FALSE(dark.shadow);
}

TEST(HtmlWidget, LoadsNothingAndOpensOnlyWebLinks)
{
    CaughtAddresses caught;
    HtmlWidget html(QStringLiteral("<p>Sözleşme <b>metni</b></p><img src=\"file:///etc/hostname\">"
                                   "<img src=\"http://127.0.0.1:9/resim.png\">"));
    EXPECT_TRUE(html.toPlainText().startsWith(QStringLiteral("Sözleşme metni")));
    EXPECT_FALSE(html.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hostname"))).isValid());
    EXPECT_FALSE(html.document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hostname"))).isValid());
    for (const char *link : {"https://example.com/kurallar", "http://example.com", "javascript:alert(1)",
                             "file:///etc/passwd", "mailto:a@b.c"})
        emit html.anchorClicked(QUrl(QString::fromLatin1(link)));
    ASSERT_EQ(caught.urls.size(), 2);
    EXPECT_EQ(caught.urls[0].toString(), QStringLiteral("https://example.com/kurallar"));
    EXPECT_EQ(caught.urls[1].toString(), QStringLiteral("http://example.com"));
    // As tall as its text at its width.
    EXPECT_GT(html.heightForWidth(120), html.heightForWidth(600));
}

TEST(IconTable, EveryEntryIsAGlyphOfTheIconFontAndIdentityIsTheEntry)
{
    const QFontMetrics metrics(SIconGlyph::glyphFont(24));
    for (const Icon icon : Icon::all()) {
        ASSERT_FALSE(icon.isNull());
        EXPECT_TRUE(metrics.inFont(icon.glyph().at(0))) << icon.name().toStdString();
        EXPECT_EQ(Icon::named(icon.name()), icon);
    }
    EXPECT_EQ(Icon(Icons::add), Icon(Icons::add));
    EXPECT_FALSE(Icon(Icons::add) == Icon(Icons::remove));
    EXPECT_TRUE(Icon::named(QStringLiteral("no_such_icon")).isNull());
    EXPECT_EQ(Icon().name(), QString());
}

// Paints a rounded box with its ripple and answers the picture.
class RippleBox : public QWidget
{
public:
    RippleBox()
        : ripple(new PressRipple(this))
    {
        resize(100, 100);
    }
    PressRipple *ripple;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        ripple->paint(painter, 30, QColor(0, 0, 0, 200));
    }
};

TEST(PressRipple, GrowsFromThePressInsideTheShapeAndFades)
{
    RippleBox box;
    box.ripple->start(QPointF(50, 50));
    EXPECT_TRUE(box.ripple->isActive());
    box.ripple->setProgress(0.3);
    QImage half = box.grab().toImage();
    EXPECT_LT(half.pixelColor(50, 50).lightness(), 200);  // the circle around the press
    EXPECT_EQ(half.pixelColor(95, 50).lightness(), 255);  // not yet at the edge
    box.ripple->setProgress(0.6);
    QImage full = box.grab().toImage();
    EXPECT_LT(full.pixelColor(95, 50).lightness(), 200);
    EXPECT_EQ(full.pixelColor(1, 1).lightness(), 255);  // the rounded corner clips it
    box.ripple->setProgress(1);
    EXPECT_FALSE(box.ripple->isActive());
    EXPECT_EQ(box.grab().toImage().pixelColor(50, 50).lightness(), 255);
}

// The controls that react to a press, each given as a shown widget and the point to press.
struct PressCase
{
    const char *name;
    std::function<QWidget *()> make;
};

void PrintTo(const PressCase &c, std::ostream *out)
{
    *out << c.name;
}

class PressFeedbackTest : public ::testing::TestWithParam<PressCase>
{
};

TEST_P(PressFeedbackTest, APressGrowsTheRippleOverTheControl)
{
    std::unique_ptr<QWidget> control(GetParam().make());
    control->resize(qMax(control->width(), 160), qMax(control->height(), 50));
    control->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
    QWidget *target = control->findChild<SButtonFrame *>() ? control->findChild<SButtonFrame *>() : control.get();
    const QPoint centre = target->rect().center();
    // The press lands on what lies under the pointer and travels up to the control that takes it.
    QWidget *under = target->childAt(centre);
    QWidget *pressed = under ? under : target;
    const QPoint at = pressed->mapFrom(target, centre);
    // A point of the surface between the centre and the start edge, clear of any caption.
    const QPoint probe(target->width() / 4, centre.y());
    const QImage before = target->grab().toImage();
    QTest::mousePress(pressed, Qt::LeftButton, {}, at);
    auto *ripple = control->findChild<PressRipple *>();
    ASSERT_NE(ripple, nullptr);
    EXPECT_TRUE(ripple->isActive());
    ripple->setProgress(0.4);
    const QImage during = target->grab().toImage();
    EXPECT_NE(during.pixelColor(probe), before.pixelColor(probe));
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, at);
    ripple->setProgress(1);
    EXPECT_EQ(target->grab().toImage().pixelColor(probe), before.pixelColor(probe));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PressFeedbackTest,
    ::testing::Values(
        PressCase{"Button",
                  [] { return new SButton(SButton::Params{.label = QStringLiteral("Kaydet"), .onTab = [] {}}); }},
        PressCase{"Tappable",
                  [] {
                      auto *tappable = new STappable;
                      tappable->setOnTap([] {});
                      return tappable;
                  }},
        PressCase{"ClickWrapper", [] { return new ContextMenu(new QLabel(QStringLiteral("Kart")), {}); }},
        PressCase{"ExpandableText", [] { return new SExpandableText(QStringLiteral("Not")); }},
        PressCase{"AllOperationsTile",
                  [] {
                      return new CoreTumIslemItem(
                          nullptr, AppModuleTumIslemButonModel{QStringLiteral("uye"), QStringLiteral("Üyeler"), false,
                                                               Icons::people, [](QWidget *) { return new QWidget; }, {}},
                          0);
                  }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
