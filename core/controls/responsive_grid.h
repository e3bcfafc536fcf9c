#pragma once

#include <QLayout>
#include <QList>
#include <optional>

// How many of the 12 columns a cell takes in each width class of the window. An absent class
// takes the value of the next smaller class that has one; xs defaults to 12.
struct GridSpans
{
    std::optional<int> xs;
    std::optional<int> sm;
    std::optional<int> md;
    std::optional<int> lg;
    std::optional<int> xl;

    // The span for the width class ("xs" ... "xl").
    int spanFor(const QString &widthClass) const;
};

// A 12-column responsive row: cells are laid left to right (right to left in RTL), wrapping to
// a new line when the next cell does not fit in what is left of the 12 columns. The width
// class comes from the window's width; each column is a twelfth of the layout's own width.
// Cells align to the top of their line, which is as high as its highest cell.
class ResponsiveGridLayout : public QLayout
{
    Q_OBJECT
public:
    explicit ResponsiveGridLayout(QWidget *parent = nullptr);
    ~ResponsiveGridLayout() override;

    void addWidget(QWidget *widget, const GridSpans &spans);
    void addItem(QLayoutItem *item) override;  // spans of 12
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

    // The span cell `index` takes now.
    int spanAt(int index) const;
    // The width class the layout uses now.
    QString widthClass() const;

private:
    struct Cell
    {
        QLayoutItem *item;
        GridSpans spans;
    };
    int doLayout(const QRect &rect, bool apply) const;
    QList<Cell> m_cells;
};
