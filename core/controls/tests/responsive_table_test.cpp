#include "core/controls/responsive_table.h"
#include "core/notifier/table_hover_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "tests/support/applied_theme.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"

#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QList<QWidget *> labels(const QStringList &texts)
{
    QList<QWidget *> cells;
    for (const QString &text : texts)
        cells << new QLabel(text);
    return cells;
}

ReportCell widgetCell(const QString &text)
{
    ReportCell cell;
    cell.kind = ReportCell::Kind::widget;
    cell.widget = [text](QWidget *parent) {
        return new QPushButton(text, parent);
    };
    return cell;
}

// A shown window of the given size whose only child is the table.
struct TableWindow
{
    TableWindow(int width, int height, ResponsiveTable *table)
        : table(table)
    {
        window.resize(width, height);
        auto *box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(table);
        window.show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QWidget window;
    ResponsiveTable *table;
};

ResponsiveTable *textTable(int rows, QList<TableSize> wide, QList<TableSize> narrow, ResponsiveTableOptions options = {})
{
    const int columns = static_cast<int>(wide.size());
    QStringList headers;
    for (int c = 0; c < columns; ++c)
        headers << QStringLiteral("Sütun %1").arg(c + 1);
    return new ResponsiveTable(
        wide, labels(headers), rows, narrow,
        [](int index, int column) { return ReportCell::ofText(QStringLiteral("%1-%2").arg(index).arg(column)); },
        std::move(options));
}

int liveWidgets(const QWidget *root)
{
    return static_cast<int>(root->findChildren<QWidget *>().size());
}

} // namespace

TEST(ResponsiveTableTest, ColumnWidthsFollowTheSizesAndTheOfferedWidth)
{
    const QList<TableSize> sizes{TableSize(120), TableSize(0), TableSize(80)};
    struct Case
    {
        const char *name;
        QList<TableSize> sizes;
        bool narrow;
        int offered;
        bool fixedMode;
        QList<int> widths;
        int trailing;
    };
    const QList<Case> cases = {
        {"flexible column takes the rest", sizes, false, 400, false, {120, 200, 80}, 0},
        {"exactly the total", sizes, false, 300, false, {120, 100, 80}, 0},
        {"too little room scrolls", sizes, false, 250, true, {120, 100, 80}, 5},
        {"narrow window always fixed", sizes, true, 900, true, {120, 100, 80}, 10},
        {"given minimum is the fixed width", {TableSize(0, 60), TableSize(50)}, true, 900, true, {60, 50}, 10},
        {"rounding goes to the last flexible", {TableSize(0), TableSize(0), TableSize(0)}, false, 301, false,
         {100, 100, 101}, 0},
        {"a share under a minimum keeps the minimum", {TableSize(0, 300), TableSize(0), TableSize(100)}, false, 600,
         false, {300, 200, 100}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ResponsiveTable::ColumnLayout layout = ResponsiveTable::layoutColumns(c.sizes, c.narrow, c.offered);
        EXPECT_EQ(layout.fixedMode, c.fixedMode);
        EXPECT_EQ(layout.widths, c.widths);
        EXPECT_EQ(layout.trailing, c.trailing);
    }
}

TEST(ResponsiveTableTest, WindowWidthChoosesTheSizeList)
{
    const QList<TableSize> wide{TableSize(120), TableSize(0), TableSize(80)};
    const QList<TableSize> narrow{TableSize(150), TableSize(0), TableSize(90)};
    struct Case
    {
        int windowWidth;
        bool narrow;
        QList<int> widths;
    };
    // At 991 the table scrolls sideways on the narrow sizes even with room to spare.
    const QList<Case> cases = {{991, true, {150, 100, 90}}, {992, false, {120, 992 - 200, 80}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.windowWidth);
        TableWindow shown(c.windowWidth, 400, textTable(3, wide, narrow, {.useScrool = true}));
        ResponsiveTable *table = shown.table;
        EXPECT_EQ(table->isNarrow(), c.narrow);
        EXPECT_EQ(table->isFixedMode(), c.narrow);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(table->view()->columnWidth(i), c.widths.at(i)) << i;
        // The flexible default is written into the list in use.
        const QList<TableSize> &used = c.narrow ? table->mobileColumnSizes() : table->columnSizes();
        EXPECT_EQ(used.at(1).minSize, 100);
    }
}

TEST(ResponsiveTableTest, WidensWhenTheWindowCrossesIntoTheWideClass)
{
    TableWindow shown(800, 400, textTable(3, {TableSize(120), TableSize(0)}, {TableSize(120), TableSize(0)},
                                          {.useScrool = true}));
    EXPECT_EQ(shown.table->view()->columnWidth(1), 100);
    shown.window.resize(1000, 400);
    QApplication::processEvents();
    EXPECT_FALSE(shown.table->isNarrow());
    EXPECT_EQ(shown.table->view()->columnWidth(1), 1000 - 120);
}

TEST(ResponsiveTableTest, MoreThanAHundredRowsAreFiftyHigh)
{
    struct Case
    {
        int rows;
        bool staticRowHeight;
        bool fixed;
    };
    const QList<Case> cases = {{100, false, false}, {101, false, true}, {3, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        ResponsiveTable *table =
            textTable(c.rows, {TableSize(100), TableSize(0)}, {TableSize(100), TableSize(0)},
                      {.useScrool = true, .staticRowHeight = c.staticRowHeight, .stickyHeader = true});
        TableWindow shown(1200, 600, table);
        EXPECT_EQ(table->hasFixedRowHeight(), c.fixed);
        const int last = table->model()->rowCount() - 1;
        if (c.fixed) {
            EXPECT_EQ(table->view()->rowHeight(0), ResponsiveTable::kFixedRowHeight);
            EXPECT_EQ(table->view()->rowHeight(last), ResponsiveTable::kFixedRowHeight);
        } else {
            // A text row's natural height: one line and its padding.
            EXPECT_LT(table->view()->rowHeight(0), ResponsiveTable::kFixedRowHeight);
            EXPECT_GT(table->view()->rowHeight(0), 10);
        }
    }
}

TEST(ResponsiveTableTest, WithoutStickyHeaderTheHeaderIsTheFirstRow)
{
    ResponsiveTable *table = textTable(0, {TableSize(100), TableSize(100)}, {TableSize(100), TableSize(100)});
    TableWindow shown(1200, 400, table);
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_TRUE(table->view()->horizontalHeader()->isHidden());
    ASSERT_TRUE(table->headerCells().at(1));
    EXPECT_TRUE(table->headerCells().at(1)->isVisible());
    EXPECT_EQ(table->headerCells().at(1)->parentWidget(), table->view()->viewport());
    EXPECT_GE(table->headerCells().at(1)->x(), 100);
}

TEST(ResponsiveTableTest, StickyHeaderScrollsSidewaysWithTheRows)
{
    QList<TableSize> sizes(6, TableSize(200));
    ResponsiveTable *table = textTable(50, sizes, sizes, {.useScrool = true, .stickyHeader = true});
    TableWindow shown(700, 400, table);  // narrow: fixed columns, 1200 wide
    QHeaderView *header = table->view()->horizontalHeader();
    ASSERT_TRUE(header->isVisible());
    EXPECT_GE(header->height(), ResponsiveTable::kStickyHeaderHeight);
    QWidget *cell = table->headerCells().at(1);
    const int before = cell->x();
    QScrollBar *bar = table->view()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(150);
    QApplication::processEvents();
    EXPECT_EQ(cell->x(), before - 150);
    EXPECT_EQ(header->sectionViewportPosition(1), table->view()->columnViewportPosition(1));
    // The slack after the last column.
    EXPECT_EQ(bar->maximum(), 1200 + 10 - table->view()->viewport()->width());
    // Vertical scrolling leaves the header in place.
    const int headerY = header->mapTo(&shown.window, QPoint()).y();
    table->view()->verticalScrollBar()->setValue(200);
    QApplication::processEvents();
    EXPECT_EQ(header->mapTo(&shown.window, QPoint()).y(), headerY);

    // New header controls: the header grows to the tallest and the old controls go.
    QPointer<QWidget> old = cell;
    auto *tall = new QLabel(QStringLiteral("İki satırlık\nbaşlık"));
    tall->setMinimumHeight(64);
    table->setHeaderCells({new QLabel(QStringLiteral("A")), tall});
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(header->height(), 64);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
    EXPECT_TRUE(tall->isVisible());
}

TEST(ResponsiveTableTest, WidgetCellsExistOnlyForRowsInView)
{
    for (bool sticky : {true, false}) {
        SCOPED_TRACE(sticky);
        auto *table = new ResponsiveTable(
            {TableSize(100), TableSize(0)}, labels({"Ad", "İşlem"}), 10'000, {TableSize(100), TableSize(0)},
            [](int index, int column) {
                return column == 1 ? widgetCell(QString::number(index)) : ReportCell::ofText(QString::number(index));
            },
            {.useScrool = true, .stickyHeader = sticky});
        TableWindow shown(1200, 500, table);
        const int atTop = table->liveCellWidgetCount();
        const int childrenAtTop = liveWidgets(table);
        EXPECT_GT(atTop, 5);
        EXPECT_LE(atTop, 500 / ResponsiveTable::kFixedRowHeight + 2);
        ASSERT_TRUE(table->cellWidget(0, 1));
        EXPECT_EQ(qobject_cast<QPushButton *>(table->cellWidget(0, 1))->text(), "0");

        QScrollBar *bar = table->view()->verticalScrollBar();
        for (int value : {25'000, 250'000, bar->maximum()}) {
            bar->setValue(value);
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_LE(std::abs(table->liveCellWidgetCount() - atTop), 1) << value;
            EXPECT_LE(std::abs(liveWidgets(table) - childrenAtTop), 1) << value;
        }
        EXPECT_FALSE(table->cellWidget(0, 1));
        ASSERT_TRUE(table->cellWidget(9'999, 1));
        // The control sits over its cell.
        const QRect cellRect = table->view()->visualRect(table->model()->index(table->model()->modelRow(9'999), 1));
        EXPECT_TRUE(cellRect.contains(table->cellWidget(9'999, 1)->geometry().center()));
    }
}

TEST(ResponsiveTableTest, RowKeysKeepWidgetCellsWhenRowsMove)
{
    QStringList names{"a", "b", "c"};
    auto cells = [&names](int index, int) { return widgetCell(names.at(index)); };
    auto *table = new ResponsiveTable({TableSize(0)}, labels({"Ad"}), 3, {TableSize(0)}, cells,
                                      {.rowKey = [&names](int index) { return names.at(index); }, .useScrool = true});
    TableWindow shown(1200, 400, table);
    QPointer<QWidget> b = table->cellWidget(1, 0);
    ASSERT_TRUE(b);
    names = {"b", "c", "a"};
    table->setRows(3, cells);
    QApplication::processEvents();
    EXPECT_EQ(table->cellWidget(0, 0), b.data());
    EXPECT_EQ(table->liveCellWidgetCount(), 3);
    // A full row has no key: its control is made anew for the new rows.
    table->setRows(3, cells, [](int index) -> std::optional<ReportCell> {
        return index == 2 ? std::optional(widgetCell(QStringLiteral("grup"))) : std::nullopt;
    });
    QApplication::processEvents();
    QPointer<QWidget> group = table->cellWidget(2, -1);
    ASSERT_TRUE(group);
    table->setRows(3, cells, [](int index) -> std::optional<ReportCell> {
        return index == 2 ? std::optional(widgetCell(QStringLiteral("grup 2"))) : std::nullopt;
    });
    QApplication::processEvents();
    ASSERT_TRUE(table->cellWidget(2, -1));
    EXPECT_EQ(qobject_cast<QPushButton *>(table->cellWidget(2, -1))->text(), "grup 2");
    EXPECT_EQ(table->cellWidget(0, 0), b.data());
}

TEST(ResponsiveTableTest, FullRowsSpanTheRowWithoutStripeOrHover)
{
    auto *table = new ResponsiveTable(
        {TableSize(100), TableSize(100)}, labels({"A", "B"}), 4, {TableSize(100), TableSize(100)},
        [](int index, int column) { return ReportCell::ofText(QStringLiteral("%1/%2").arg(index).arg(column)); },
        {.fullRowBuilder = [](int index) -> std::optional<ReportCell> {
             if (index != 1)
                 return std::nullopt;
             return widgetCell(QStringLiteral("grup"));
         },
         .useScrool = true,
         .stickyHeader = true});
    TableWindow shown(1200, 400, table);
    EXPECT_EQ(table->view()->columnSpan(1, 0), 2);
    QWidget *group = table->cellWidget(1, -1);
    ASSERT_TRUE(group);
    EXPECT_EQ(qobject_cast<QPushButton *>(group)->text(), "grup");

    QWidget *viewport = table->view()->viewport();
    const QRect plain = table->view()->visualRect(table->model()->index(2, 0));
    QTest::mouseMove(viewport, plain.center());
    QApplication::processEvents();
    EXPECT_EQ(table->hoverNotifier()->hoveredIndex(), 2);
    const QRect full = table->view()->visualRect(table->model()->index(1, 0));
    QTest::mouseMove(viewport, QPoint(full.right() - 2, full.center().y()));
    QApplication::processEvents();
    EXPECT_FALSE(table->hoverNotifier()->hoveredIndex());
}

TEST(ResponsiveTableTest, PaintsEveryCellKindInTheThemeColours)
{
    QStringList problems;
    static QStringList *sink = nullptr;
    sink = &problems;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // The offscreen platform's own note on showing a window is not about the table.
        if (type != QtDebugMsg && type != QtInfoMsg && sink && !text.contains(QLatin1String("propagateSizeHints")))
            *sink << text;
    });

    const auto cellOf = [](int index, int column) {
        ReportCell cell;
        switch (column) {
        case 0:
            cell = ReportCell::ofText(QStringLiteral("Ayşe Yılmaz %1").arg(index));
            break;
        case 1:
            cell.kind = ReportCell::Kind::number;
            cell.text = QStringLiteral("1.250,%1").arg(index, 2, 10, QLatin1Char('0'));
            break;
        case 2:
            cell.kind = ReportCell::Kind::icon;
            cell.icon = Icons::check_circle;
            cell.iconColor = QColor("#2E7D32");
            break;
        case 3:
            cell.kind = ReportCell::Kind::avatar;
            cell.avatarName = QStringLiteral("Zeynep Kaya");
            cell.avatarWoman = index % 2 == 0;
            break;
        case 4:
            cell.kind = ReportCell::Kind::fields;
            cell.fields = {{QStringLiteral("Şube"), QStringLiteral("Merkez")}, {QStringLiteral("Paket"), QStringLiteral("Aylık")}};
            break;
        case 5:
            cell = widgetCell(QStringLiteral("Aç"));
            break;
        default:
            break;  // empty
        }
        return cell;
    };
    const QList<TableSize> sizes{TableSize(0), TableSize(110), TableSize(60), TableSize(70), TableSize(180),
                                 TableSize(90), TableSize(60)};
    auto *table = new ResponsiveTable(sizes, labels({"Ad", "Tutar", "Durum", "Foto", "Bilgi", "İşlem", "Boş"}), 6,
                                      sizes, cellOf, {.useScrool = true, .stickyHeader = true});
    TableWindow shown(1000, 420, table);
    const QImage image = table->grab().toImage();
    qInstallMessageHandler(previous);
    sink = nullptr;
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_TRUE(saveScreenshot(table, QStringLiteral("responsive_table_cell_kinds")));

    // Item 0 on the alternate colour, item 1 on the row colour, rows at least 50 high (avatars).
    const CustomColors colors = ThemeApplier::customColors();
    QTableView *view = table->view();
    const QPoint offset = view->viewport()->mapTo(table, QPoint());
    const auto pixelIn = [&](int row) {
        const QRect r = view->visualRect(table->model()->index(row, 6));
        return image.pixelColor(offset + QPoint(r.center().x(), r.top() + 5));
    };
    EXPECT_GE(view->rowHeight(0), 50);
    EXPECT_EQ(pixelIn(0), colors.tableRowAltBackground);
    EXPECT_EQ(pixelIn(1), colors.tableRowBackground);
    EXPECT_EQ(pixelIn(2), colors.tableRowAltBackground);
    // The hovered row.
    table->hoverNotifier()->setHoveredIndex(1);
    const QImage hovered = table->grab().toImage();
    const QRect r = view->visualRect(table->model()->index(1, 6));
    EXPECT_EQ(hovered.pixelColor(offset + QPoint(r.center().x(), r.top() + 5)), colors.tableRowHighlightBackground);
    // Something is drawn in the icon and avatar cells beyond their background.
    for (int column : {2, 3}) {
        const QRect cell = view->visualRect(table->model()->index(1, column)).translated(offset);
        bool drawn = false;
        for (int x = cell.left() + 2; x < cell.right() - 2 && !drawn; ++x)
            drawn = image.pixelColor(x, cell.center().y()) != colors.tableRowBackground;
        EXPECT_TRUE(drawn) << column;
    }
}

TEST(ResponsiveTableTest, AmountsLineUpTheirDigitsInNumberCells)
{
    const AppliedTheme theme(QStringLiteral("standart"), false);
    const QStringList amounts{"111,11", "888,88", "1.250,00", "9.999,05", "-150,25", "40,70"};
    const QList<TableSize> sizes{TableSize(0), TableSize(120)};
    auto *table = new ResponsiveTable(sizes, labels({"Açıklama", "Tutar"}), int(amounts.size()), sizes,
                                      [&](int index, int column) {
                                          if (column == 0)
                                              return ReportCell::ofText(QStringLiteral("Satış %1").arg(index + 1));
                                          ReportCell cell;
                                          cell.kind = ReportCell::Kind::number;
                                          cell.text = amounts.at(index);
                                          return cell;
                                      },
                                      {.useScrool = true, .stickyHeader = true});
    TableWindow shown(400, 330, table);
    EXPECT_TRUE(saveScreenshot(table, QStringLiteral("responsive_table_amounts")));

    // The table's own font and the panel's fonts: "1" takes as much room as "8", and no digit
    // gets less than its own advance.
    const QFont cellFont = table->view()->font();
    QList<QFont> fonts{cellFont};
    for (const QString &family : {QStringLiteral("Roboto"), QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")}) {
        QFont font(family);
        font.setPixelSize(cellFont.pixelSize() > 0 ? cellFont.pixelSize() : 14);
        fonts << font;
    }
    for (const QFont &font : fonts) {
        const qreal ones = ResponsiveTableDelegate::tabularWidth(QStringLiteral("111,11"), font);
        EXPECT_DOUBLE_EQ(ones, ResponsiveTableDelegate::tabularWidth(QStringLiteral("888,88"), font))
            << font.family().toStdString();
        for (const QString &amount : amounts)
            EXPECT_GE(ResponsiveTableDelegate::tabularWidth(amount, font) + 0.01, QFontMetricsF(font).horizontalAdvance(amount))
                << font.family().toStdString() << " " << amount.toStdString();
    }
}

TEST(ResponsiveTableTest, RightToLeftMirrorsColumnsAndHeader)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    ResponsiveTable *table =
        textTable(3, {TableSize(100), TableSize(200)}, {TableSize(100), TableSize(200)}, {.useScrool = true, .stickyHeader = true});
    TableWindow shown(1200, 400, table);
    QTableView *view = table->view();
    const int width = view->viewport()->width();
    // Column 0 at the right edge, its header cell at the start (right) of the column.
    EXPECT_EQ(view->columnViewportPosition(0) + view->columnWidth(0), width);
    EXPECT_LT(view->columnViewportPosition(1), view->columnViewportPosition(0));
    QWidget *first = table->headerCells().at(0);
    EXPECT_EQ(first->geometry().right() + 1, width - 5);
    EXPECT_TRUE(saveScreenshot(table, QStringLiteral("responsive_table_rtl")));
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::processEvents();
}

TEST(ResponsiveTableTest, WithoutOwnScrollingTheTableIsAsTallAsItsRowsAndTheOwnerScrolls)
{
    auto *footer = new QLabel(QStringLiteral("toplam"));
    auto *table = new ResponsiveTable(
        {TableSize(100), TableSize(0)}, labels({"Ad", "İşlem"}), 400, {TableSize(100), TableSize(0)},
        [](int index, int column) {
            return column == 1 ? widgetCell(QString::number(index)) : ReportCell::ofText(QString::number(index));
        },
        {.extraBottomWidget = footer, .stickyHeader = true});
    QWidget window;
    window.resize(1200, 500);
    auto *box = new QVBoxLayout(&window);
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(table);
    box->addWidget(area);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();

    QTableView *view = table->view();
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(view->height(), 400 * ResponsiveTable::kFixedRowHeight);
    EXPECT_GE(footer->y(), view->geometry().bottom());
    const int atTop = table->liveCellWidgetCount();
    EXPECT_GT(atTop, 3);
    EXPECT_LE(atTop, 500 / ResponsiveTable::kFixedRowHeight + 2);
    EXPECT_TRUE(table->cellWidget(0, 1));

    area->verticalScrollBar()->setValue(10'000);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(table->cellWidget(0, 1));
    EXPECT_TRUE(table->cellWidget(205, 1));
    EXPECT_LE(std::abs(table->liveCellWidgetCount() - atTop), 1);
}

TEST(ResponsiveTableTest, DarkModeRedrawsInTheDarkColours)
{
    // The applied theme restyles the whole application; later tests get the plain one back.
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    const QString sheet = qApp->styleSheet();
    const auto restore = qScopeGuard([&] {
        qApp->setStyleSheet(sheet);
        QApplication::setPalette(palette);
        QApplication::setFont(font);
    });
    ThemeNotifier theme;
    ThemeApplier::attach(&theme);
    ResponsiveTable *table = textTable(3, {TableSize(0)}, {TableSize(0)}, {.useScrool = true, .stickyHeader = true});
    TableWindow shown(1200, 300, table);
    QTableView *view = table->view();
    const QRect first = view->visualRect(table->model()->index(0, 0));
    const QPoint probe = view->viewport()->mapTo(table, QPoint(first.center().x(), first.top() + 3));
    const QPoint header = view->horizontalHeader()->mapTo(table, QPoint(600, 3));
    const auto pixel = [&](const QPoint &at) { return table->grab().toImage().pixelColor(at); };
    EXPECT_EQ(pixel(probe), QColor("#FAFAFA"));
    EXPECT_EQ(pixel(header), QColor("#FFFFFF"));
    if (!theme.isDarkMode())
        theme.toggleTheme();
    QApplication::processEvents();
    EXPECT_EQ(pixel(probe), QColor("#242424"));
    EXPECT_EQ(pixel(header), QColor("#2C2C2C"));
    theme.toggleTheme();
}

TEST(ResponsiveTableTest, NaturalRowsGrowToTheirWidgetCells)
{
    auto *table = new ResponsiveTable(
        {TableSize(100), TableSize(0)}, labels({"Ad", "İşlem"}), 3, {TableSize(100), TableSize(0)},
        [](int index, int column) {
            if (column == 0 || index != 1)
                return ReportCell::ofText(QString::number(index));
            ReportCell cell;
            cell.kind = ReportCell::Kind::widget;
            cell.widget = [](QWidget *parent) {
                auto *tall = new QWidget(parent);
                tall->setMinimumHeight(80);
                return tall;
            };
            return cell;
        },
        {.useScrool = true});
    TableWindow shown(1200, 400, table);
    EXPECT_TRUE(waitUntil([&] { return table->view()->rowHeight(table->model()->modelRow(1)) == 80; }, 1000));
    EXPECT_LT(table->view()->rowHeight(table->model()->modelRow(0)), 80);
}

TEST(ResponsiveTableTest, AvatarCellsShowTheirPictureOnceLoadedAndInitialsOtherwise)
{
    TestHttpServer server;
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    TestResponse png;
    QBuffer buffer(&png.body);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    png.contentType = "image/png";
    server.route("GET", "/thumb/a.png", png);
    server.route("GET", "/thumb/missing.png", TestResponse::empty(404));

    const QString shared = server.baseUrl() + "/storage/a.png";
    const QString missing = server.baseUrl() + "/storage/missing.png";
    auto *table = new ResponsiveTable(
        {TableSize(60)}, labels({"Foto"}), 4, {TableSize(60)},
        [&](int index, int) {
            ReportCell cell;
            cell.kind = ReportCell::Kind::avatar;
            cell.avatarName = QStringLiteral("Ayşe Kaya");
            cell.avatarUrl = index == 3 ? missing : shared;
            return cell;
        },
        {.useScrool = true, .stickyHeader = true});
    TableWindow shown(1200, 400, table);
    QTableView *view = table->view();
    const auto centre = [&](int row) {
        const QRect r = view->visualRect(table->model()->index(row, 0));
        return view->viewport()->mapTo(table, QPoint(r.left() + 25, r.center().y() + 10));
    };
    ASSERT_TRUE(waitUntil([&] { return table->grab().toImage().pixelColor(centre(0)) == QColor(Qt::red); }));
    const QImage image = table->grab().toImage();
    EXPECT_EQ(image.pixelColor(centre(2)), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(centre(3)), QColor(Qt::red));
    // One request per address, however many rows show it.
    int sharedRequests = 0;
    for (const auto &request : server.requests())
        sharedRequests += request.path == "/thumb/a.png" ? 1 : 0;
    EXPECT_EQ(sharedRequests, 1);
}
