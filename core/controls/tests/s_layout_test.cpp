#include "core/controls/html_widget.h"
#include "core/controls/s_input_decoration.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/module/module_manager.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_parts.h"
#include "core/view/sistem_duyuru_page.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

QWidget *fixedBox(int w, int h)
{
    auto *box = new QWidget;
    box->setFixedSize(w, h);
    return box;
}

// Shows the widget at the given size in the given direction and lays it out.
void showAt(QWidget *widget, QSize size, Qt::LayoutDirection direction)
{
    widget->setLayoutDirection(direction);
    widget->resize(size);
    widget->show();
    QCoreApplication::sendPostedEvents();
    widget->layout()->activate();
}

TEST(SLayoutTest, AbsoluteSidesBecomeDirectional)
{
    const struct
    {
        Qt::Alignment in, out;
    } cases[] = {
        {Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute, Qt::AlignLeft | Qt::AlignVCenter},
        {Qt::AlignRight | Qt::AlignBottom | Qt::AlignAbsolute, Qt::AlignRight | Qt::AlignBottom},
        {Qt::AlignHCenter | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignTop},
        {Qt::AlignLeading | Qt::AlignTop, Qt::AlignLeading | Qt::AlignTop},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toDirectionalAlignment(c.in), c.out);
}

TEST(SLayoutTest, PaddingLeftBecomesStartInset)
{
    const struct
    {
        Qt::LayoutDirection direction;
        QRect child;
    } cases[] = {{Qt::LeftToRight, QRect(10, 0, 90, 50)}, {Qt::RightToLeft, QRect(0, 0, 90, 50)}};
    for (const auto &c : cases) {
        auto *child = new QWidget;
        SPadding padding(QMargins(10, 0, 0, 0), child);
        showAt(&padding, QSize(100, 50), c.direction);
        EXPECT_EQ(child->geometry(), c.child) << c.direction;
    }
    auto *child = new QWidget;
    SPadding none(QMargins(), child);
    showAt(&none, QSize(100, 50), Qt::RightToLeft);
    EXPECT_EQ(child->geometry(), QRect(0, 0, 100, 50));
}

TEST(SLayoutTest, AlignPlacesChildAtDirectionalAlignment)
{
    const struct
    {
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
        QPoint topLeft;
    } cases[] = {
        {Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute, Qt::LeftToRight, {0, 40}},
        {Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute, Qt::RightToLeft, {180, 40}},
        {Qt::AlignRight | Qt::AlignTop | Qt::AlignAbsolute, Qt::RightToLeft, {0, 0}},
        {Qt::AlignTop | Qt::AlignHCenter, Qt::LeftToRight, {90, 0}},
        {Qt::AlignTop | Qt::AlignHCenter, Qt::RightToLeft, {90, 0}},
        {Qt::AlignBottom | Qt::AlignLeading, Qt::RightToLeft, {180, 80}},
    };
    for (const auto &c : cases) {
        QWidget *child = fixedBox(20, 20);
        SAlign align(c.alignment, child, QStringLiteral("k"));
        showAt(&align, QSize(200, 100), c.direction);
        EXPECT_EQ(child->pos(), c.topLeft) << int(c.alignment) << " " << c.direction;
        EXPECT_EQ(align.objectName(), QStringLiteral("k"));
    }
}

TEST(SLayoutTest, PositionedMeasuresLeftFromStartEdge)
{
    const QSize stack(300, 200);
    const QSize hint(40, 30);
    const struct
    {
        SPositionedOptions options;
        Qt::LayoutDirection direction;
        QRect placed;
    } cases[] = {
        {{.left = 10}, Qt::LeftToRight, QRect(10, 0, 40, 30)},
        {{.left = 10}, Qt::RightToLeft, QRect(250, 0, 40, 30)},
        {{.right = 5, .bottom = 7}, Qt::LeftToRight, QRect(255, 163, 40, 30)},
        {{.right = 5, .bottom = 7}, Qt::RightToLeft, QRect(5, 163, 40, 30)},
        {{.left = 10, .right = 20, .top = 1, .bottom = 2}, Qt::RightToLeft, QRect(20, 1, 270, 197)},
        {{}, Qt::LeftToRight, QRect(0, 0, 40, 30)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SPositioned::placement(c.options, stack, hint, c.direction), c.placed);

    QWidget stackWidget;
    stackWidget.setLayoutDirection(Qt::RightToLeft);
    stackWidget.resize(stack);
    auto *positioned = new SPositioned(fixedBox(40, 30), {.left = 10}, &stackWidget);
    stackWidget.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(positioned->geometry(), QRect(250, 0, 40, 30));
}

TEST(SLayoutTest, RowAndColumnStartAtTheStartEdge)
{
    QWidget *a = fixedBox(30, 10);
    QWidget *b = fixedBox(20, 30);
    SRow row({a, b});
    showAt(&row, QSize(200, 40), Qt::RightToLeft);
    EXPECT_EQ(a->geometry().right(), 199);
    EXPECT_LT(b->geometry().right(), a->geometry().left());
    EXPECT_EQ(a->geometry().center().y(), b->geometry().center().y());

    QWidget *c = fixedBox(30, 10);
    SColumn column({c});
    showAt(&column, QSize(200, 100), Qt::RightToLeft);
    EXPECT_EQ(c->geometry(), QRect(170, 0, 30, 10));
}

TEST(SLayoutTest, InputDecorationDefaultsAndConfinesTheChild)
{
    QWidget *child = fixedBox(500, 300);
    SInputDecoration decoration(QStringLiteral("Sayfada"), child);
    EXPECT_EQ(decoration.sizeHint(), QSize(120, 50));
    EXPECT_EQ(decoration.boxRect(), QRect(0, 5, 120, 40));
    EXPECT_EQ(decoration.frame()->geometry(), QRect(0, 5, 120, 40));
    EXPECT_EQ(child->parentWidget(), decoration.frame());
    EXPECT_EQ(child->pos(), QPoint(0, 0));

    SInputDecoration sized(QStringLiteral("x"), nullptr, 30, 200);
    EXPECT_EQ(sized.sizeHint(), QSize(200, 40));

    // The caption sits 7 from the end edge, 1 below the top of the box.
    decoration.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(decoration.captionRect().right() + 1, 120 - 7);
    EXPECT_EQ(decoration.captionRect().top(), 6);
    decoration.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(decoration.captionRect().left(), 7);
}

TEST(SLayoutTest, RequiredLabelMarkOnlyWhenRequired)
{
    auto *plainLabel = new QLabel(QStringLiteral("Ad"));
    SRequiredLabel plain(plainLabel, false);
    plain.show();
    EXPECT_EQ(plain.mark(), nullptr);
    EXPECT_EQ(plain.sizeHint(), plainLabel->sizeHint());

    auto *label = new QLabel(QStringLiteral("Ad"));
    SRequiredLabel required(label);
    required.show();
    ASSERT_NE(required.mark(), nullptr);
    EXPECT_GT(required.sizeHint().width(), label->sizeHint().width());
}

TEST(SLayoutTest, DividerTakesTheCustomDividerColourElseTheThemeDefault)
{
    const auto custom = ModuleManager::getCustomColors();
    const QColor expected = custom ? custom->pageBackground : ThemeApplier::current().divider.color;
    EXPECT_EQ(SDivider::lineColor(), expected);
    EXPECT_TRUE(SDivider::lineColor().isValid());
}

TEST(SLayoutTest, TextIsSelectableAndAlignedByDirection)
{
    SText text(QStringLiteral("Merhaba"), std::nullopt, Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_TRUE(text.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_EQ(text.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    text.setSelection(0, 3);
    EXPECT_EQ(text.selectedText(), QStringLiteral("Mer"));
}

// The scroll areas whose owner paints the background behind them.
struct SeeThroughCase
{
    const char *name;
    std::function<QWidget *()> make;
};

void PrintTo(const SeeThroughCase &c, std::ostream *out)
{
    *out << c.name;
}

class SeeThroughTest : public ::testing::TestWithParam<SeeThroughCase>
{
};

TEST_P(SeeThroughTest, WhatIsPaintedBehindTheScrollAreaShowsThrough)
{
    QWidget owner;
    owner.setAutoFillBackground(true);
    QPalette palette = owner.palette();
    palette.setColor(QPalette::Window, QColor(200, 30, 30));
    owner.setPalette(palette);
    owner.resize(200, 200);
    QWidget *area = GetParam().make();
    area->setParent(&owner);
    area->setGeometry(0, 0, 200, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const QImage picture = owner.grab().toImage();
    EXPECT_EQ(picture.pixelColor(190, 190), QColor(200, 30, 30));
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SeeThroughTest,
    ::testing::Values(SeeThroughCase{"ScrollArea",
                                     [] {
                                         auto *area = new QScrollArea;
                                         area->setFrameShape(QFrame::NoFrame);
                                         area->setWidgetResizable(true);
                                         setSeeThroughWidget(area, new QLabel(QStringLiteral("İçerik")));
                                         return static_cast<QWidget *>(area);
                                     }},
                      SeeThroughCase{"DialogScrollArea",
                                     [] {
                                         return static_cast<QWidget *>(
                                             new DialogScrollArea(new QLabel(QStringLiteral("Gövde"))));
                                     }},
                      SeeThroughCase{"AnnouncementHtml",
                                     [] { return static_cast<QWidget *>(new SafeHtmlView(QStringLiteral("<p>Duyuru</p>"), 1)); }},
                      SeeThroughCase{"HtmlWidget",
                                     [] { return static_cast<QWidget *>(new HtmlWidget(QStringLiteral("<p>Sözleşme</p>"))); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
