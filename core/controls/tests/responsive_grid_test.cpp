#include "core/controls/responsive_grid.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
GridSpans spans(std::optional<int> xs, std::optional<int> sm, std::optional<int> md, std::optional<int> lg,
                std::optional<int> xl)
{
    GridSpans s;
    s.xs = xs;
    s.sm = sm;
    s.md = md;
    s.lg = lg;
    s.xl = xl;
    return s;
}

QWidget *fixedHeight(int height)
{
    auto *w = new QWidget;
    w->setFixedHeight(height);
    return w;
}

// A window of the given width whose grid row is `rowWidth` wide.
struct GridWindow
{
    GridWindow(int windowWidth, int rowWidth)
    {
        window.resize(windowWidth, 600);
        row = new QWidget(&window);
        row->setGeometry(0, 0, rowWidth, 600);
        grid = new ResponsiveGridLayout(row);
    }
    void show()
    {
        window.show();
        QCoreApplication::processEvents();
        grid->setGeometry(QRect(0, 0, row->width(), 600));
    }
    QWidget window;
    QWidget *row = nullptr;
    ResponsiveGridLayout *grid = nullptr;
};
} // namespace

TEST(GridSpansTest, AnAbsentClassTakesTheNextSmallerOne)
{
    struct Case
    {
        GridSpans spans;
        const char *widthClass;
        int expected;
    };
    const QList<Case> cases = {
        {spans({}, {}, {}, {}, {}), "xl", 12},
        {spans({}, 4, {}, 3, {}), "xs", 12},
        {spans({}, 4, {}, 3, {}), "md", 4},
        {spans({}, 4, {}, 3, {}), "xl", 3},
        {spans(6, {}, {}, {}, 2), "lg", 6},
        {spans({}, {}, {}, {}, 20), "xl", 12},  // clamped to the row
        {spans({}, 4, {}, {}, {}), "unknown", 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.widthClass);
        EXPECT_EQ(c.spans.spanFor(QString::fromLatin1(c.widthClass)), c.expected);
    }
}

TEST(ResponsiveGridTest, CellsTakeTheirColumnsAndWrapWhenTheLineIsFull)
{
    GridWindow shown(1250, 1200);  // xl window, row 100 px a column
    QWidget *a = fixedHeight(40);
    QWidget *b = fixedHeight(70);
    QWidget *c = fixedHeight(30);
    shown.grid->addWidget(a, spans({}, {}, {}, {}, 3));
    shown.grid->addWidget(b, spans({}, {}, {}, {}, 9));
    shown.grid->addWidget(c, spans({}, {}, {}, {}, 6));
    shown.show();

    EXPECT_EQ(shown.grid->widthClass(), QStringLiteral("xl"));
    EXPECT_EQ(a->geometry(), QRect(0, 0, 300, 40));
    EXPECT_EQ(b->geometry(), QRect(300, 0, 900, 70));
    // The second line starts below the highest cell of the first.
    EXPECT_EQ(c->geometry(), QRect(0, 70, 600, 30));
    EXPECT_EQ(shown.grid->heightForWidth(1200), 100);
}

TEST(ResponsiveGridTest, WidthClassComesFromTheWindowAndRightToLeftMirrors)
{
    GridWindow shown(800, 1200);  // sm window, the row itself wider
    shown.row->setLayoutDirection(Qt::RightToLeft);
    QWidget *menu = fixedHeight(20);
    QWidget *body = fixedHeight(20);
    shown.grid->addWidget(menu, spans({}, 4, {}, 2, {}));
    shown.grid->addWidget(body, spans({}, 8, {}, 10, {}));
    shown.show();

    EXPECT_EQ(shown.grid->spanAt(0), 4);
    EXPECT_EQ(menu->geometry(), QRect(800, 0, 400, 20));
    EXPECT_EQ(body->geometry(), QRect(0, 0, 800, 20));
}

TEST(ResponsiveGridTest, HiddenAndZeroSpanCellsTakeNoRoom)
{
    GridWindow shown(1250, 1200);
    QWidget *hidden = fixedHeight(50);
    QWidget *gone = new QLabel(QStringLiteral("only on small windows"));
    QWidget *rest = fixedHeight(20);
    shown.grid->addWidget(hidden, spans({}, {}, {}, {}, 6));
    shown.grid->addWidget(gone, spans({}, {}, {}, {}, 0));
    shown.grid->addWidget(rest, spans({}, {}, {}, {}, 12));
    hidden->hide();
    shown.show();

    EXPECT_EQ(rest->geometry(), QRect(0, 0, 1200, 20));
    EXPECT_TRUE(gone->geometry().isEmpty());
    EXPECT_EQ(shown.grid->heightForWidth(1200), 20);
}
