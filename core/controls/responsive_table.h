#pragma once

#include "core/controls/report_cell.h"
#include "core/model/table_size.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>
#include <optional>

class QTableView;
class QVBoxLayout;
class TableHoverNotifier;
class ResponsiveTableView;

// The optional parts of a responsive table.
struct ResponsiveTableOptions
{
    // A key per row (given the row's index) so that the controls of a row's widget cells stay
    // with the row when rows move; without it a new row list makes the controls anew.
    std::function<QString(int index)> rowKey;
    // When it gives a cell for a row, that cell is the whole row (group rows): no stripe, no
    // hover highlight, no row key.
    std::function<std::optional<ReportCell>(int index)> fullRowBuilder;
    // A footer under the rows, outside the scrolling part.
    QWidget *extraBottomWidget = nullptr;
    // On: the rows scroll inside the table. Off: the table is as tall as all its rows and its
    // owner scrolls it.
    bool useScrool = false;
    // On: every row is 50 high whatever the number of rows.
    bool staticRowHeight = false;
    // On: the header stands above the scrolling rows; off: it is the first row of the list.
    bool stickyHeader = false;
};

// The rows of a responsive table as Qt's model: cells are asked of the owner's cell builder
// only for the rows being drawn, so the table holds no copy of the rows. Without a sticky
// header the first model row is the header.
class ResponsiveTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using CellBuilder = std::function<ReportCell(int index, int column)>;
    using FullRowBuilder = std::function<std::optional<ReportCell>(int index)>;

    explicit ResponsiveTableModel(QObject *parent = nullptr);

    void reset(int itemCount, int columnCount, bool headerRow, CellBuilder cells, FullRowBuilder fullRows);
    void setColumnCount(int columnCount);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Display role: the cell's text (its fields joined for a fields cell); ReportCellRole: the
    // cell itself.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static constexpr int ReportCellRole = Qt::UserRole + 1;

    int itemCount() const { return m_itemCount; }
    bool hasHeaderRow() const { return m_headerRow; }
    bool isHeaderRow(int row) const { return m_headerRow && row == 0; }
    // The owner's row index of a model row (-1 for the header row).
    int itemIndex(int row) const { return row - (m_headerRow ? 1 : 0); }
    int modelRow(int itemIndex) const { return itemIndex + (m_headerRow ? 1 : 0); }
    ReportCell cell(int row, int column) const;
    // The whole-row cell of a full row (group rows), nothing for an ordinary row.
    std::optional<ReportCell> fullRow(int row) const;
    bool isFullRow(int row) const;
    // The model rows that are full rows, in order (asked of the owner once per row list).
    const QList<int> &fullRows() const { return m_fullRowList; }

private:
    int m_itemCount = 0;
    int m_columnCount = 0;
    bool m_headerRow = false;
    CellBuilder m_cells;
    FullRowBuilder m_fullRows;
    QList<int> m_fullRowList;
};

// Paints the cells of a responsive table from their descriptors, in the theme in force: row
// stripes, the hovered row, the table lines, and the cell kinds other than widgets (whose
// controls the table places over the cell).
class ResponsiveTableDelegate : public QStyledItemDelegate
{
public:
    struct Look
    {
        QColor row;
        QColor alternateRow;
        QColor hoveredRow;
        QColor line;
        QColor text;
    };

    explicit ResponsiveTableDelegate(QObject *parent = nullptr);

    void setLook(const Look &look) { m_look = look; }
    void setHoveredRow(std::optional<int> row) { m_hoveredRow = row; }
    void setFullBorder(bool full) { m_fullBorder = full; }
    // Called when a picture the cells wait for has arrived.
    void setRepaint(std::function<void()> repaint) { m_repaint = std::move(repaint); }
    // The natural height of a widget cell, when the table knows it.
    void setWidgetHeight(std::function<int(const QModelIndex &)> height) { m_widgetHeight = std::move(height); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The content of one cell (no background, no lines) into the rectangle; an avatar shows
    // `picture` when given, else the initials.
    static void paintCell(QPainter *painter, const QRect &rect, const ReportCell &cell, const QFont &font,
                          const QColor &textColor, Qt::LayoutDirection direction, const QImage *picture = nullptr);
    static int cellHeight(const ReportCell &cell, const QFont &font);
    // The width of a number cell's text with tabular figures: every digit as wide as the font's
    // widest digit, so that the amounts of a column line up.
    static qreal tabularWidth(const QString &text, const QFont &font);

private:
    // An avatar's picture when it has arrived; asks for it the first time.
    const QImage *picture(const QString &avatarUrl) const;

    Look m_look;
    std::function<void()> m_repaint;
    // Pictures by address, already cut to the avatar's size; a null image could not be loaded.
    mutable QHash<QString, QImage> m_pictures;
    mutable QSet<QString> m_loading;
    std::optional<int> m_hoveredRow;
    bool m_fullBorder = false;
    std::function<int(const QModelIndex &)> m_widgetHeight;
};

// The table of report pages and list screens: a header row and one row per item, column
// widths from a list of sizes for wide windows and another for narrow ones (below 992, where
// the table always scrolls sideways), striped rows, the hovered row highlighted, and widget
// cells that exist only while their row is in view.
class ResponsiveTable : public QWidget
{
    Q_OBJECT
public:
    using CellBuilder = ResponsiveTableModel::CellBuilder;

    // Header cells become children of the table. The size lists hold, once the table has laid
    // itself out, the flexible default (see columnSizes()).
    ResponsiveTable(QList<TableSize> columnSizes, QList<QWidget *> headerCells, int rowCount,
                    QList<TableSize> mobileColumnSizes, CellBuilder cellBuilder, ResponsiveTableOptions options = {},
                    QWidget *parent = nullptr);
    ~ResponsiveTable() override;

    // New rows from the owner (its data changed); widget cells of rows whose key is still in
    // view are kept when a row key is set.
    void setRows(int rowCount, CellBuilder cellBuilder,
                 ResponsiveTableModel::FullRowBuilder fullRowBuilder = {});
    void setHeaderCells(QList<QWidget *> headerCells);
    void setColumnSizes(QList<TableSize> columnSizes, QList<TableSize> mobileColumnSizes);

    // The size lists in use, with the flexible default 100 written into flexible entries.
    const QList<TableSize> &columnSizes() const { return m_columnSizes; }
    const QList<TableSize> &mobileColumnSizes() const { return m_mobileColumnSizes; }

    // How the columns share a width. Narrow windows and too little room give fixed mode (the
    // table scrolls sideways, `trailing` pixels of slack after the last column); otherwise the
    // flexible columns share the room left by the fixed ones, none below its minimum.
    struct ColumnLayout
    {
        bool fixedMode = true;
        QList<int> widths;
        int trailing = 0;
    };
    static ColumnLayout layoutColumns(QList<TableSize> sizes, bool narrow, int offered);

    // The row height when rows are fixed (more than 100 rows, or staticRowHeight).
    static constexpr int kFixedRowHeight = 50;
    static constexpr int kStickyHeaderHeight = 40;

    bool isNarrow() const { return m_narrow; }
    bool isFixedMode() const { return m_layout.fixedMode; }
    bool hasFixedRowHeight() const;
    QTableView *view() const;
    ResponsiveTableModel *model() const { return m_model; }
    TableHoverNotifier *hoverNotifier() const { return m_hover; }
    const QList<QPointer<QWidget>> &headerCells() const { return m_headerCells; }
    // The live control of a widget cell (column -1: a full row), or null when not in view.
    QWidget *cellWidget(int index, int column) const;
    int liveCellWidgetCount() const { return static_cast<int>(m_live.size()); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class ResponsiveTableView;

    void relayout();
    void applyRowHeights();
    void applySpans();
    void syncCellWidgets();
    void scheduleSync();
    void watchAncestors();
    void placeHeaderCells();
    void updateOwnHeight();
    QString rowKeyOf(int row) const;
    int widgetHeight(const QModelIndex &index) const;

    QList<TableSize> m_columnSizes;
    QList<TableSize> m_mobileColumnSizes;
    QList<QPointer<QWidget>> m_headerCells;
    ResponsiveTableOptions m_options;
    ResponsiveTableModel *m_model = nullptr;
    ResponsiveTableDelegate *m_delegate = nullptr;
    ResponsiveTableView *m_view = nullptr;
    TableHoverNotifier *m_hover = nullptr;
    QVBoxLayout *m_layoutBox = nullptr;
    QHash<QString, QPointer<QWidget>> m_live;
    ColumnLayout m_layout;
    bool m_narrow = false;
    bool m_syncPending = false;
    QList<QPointer<QObject>> m_watched;
};
