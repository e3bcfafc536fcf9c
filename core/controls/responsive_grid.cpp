#include "core/controls/responsive_grid.h"

#include "core/template.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

int GridSpans::spanFor(const QString &widthClass) const
{
    static const QStringList order{QStringLiteral("xs"), QStringLiteral("sm"), QStringLiteral("md"),
                                   QStringLiteral("lg"), QStringLiteral("xl")};
    const std::optional<int> values[] = {xs, sm, md, lg, xl};
    const qsizetype at = std::max<qsizetype>(0, order.indexOf(widthClass));
    for (qsizetype i = at; i >= 0; --i) {
        if (values[i])
            return std::clamp(*values[i], 0, 12);
    }
    return 12;
}

ResponsiveGridLayout::ResponsiveGridLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

ResponsiveGridLayout::~ResponsiveGridLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void ResponsiveGridLayout::addWidget(QWidget *widget, const GridSpans &spans)
{
    addChildWidget(widget);
    m_cells.append({new QWidgetItem(widget), spans});
    invalidate();
}

void ResponsiveGridLayout::addItem(QLayoutItem *item)
{
    m_cells.append({item, GridSpans()});
}

int ResponsiveGridLayout::count() const
{
    return int(m_cells.size());
}

QLayoutItem *ResponsiveGridLayout::itemAt(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index).item : nullptr;
}

QLayoutItem *ResponsiveGridLayout::takeAt(int index)
{
    if (index < 0 || index >= m_cells.size())
        return nullptr;
    return m_cells.takeAt(index).item;
}

QString ResponsiveGridLayout::widthClass() const
{
    return Template::widthClass(Template::windowWidth(parentWidget()));
}

int ResponsiveGridLayout::spanAt(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index).spans.spanFor(widthClass()) : 0;
}

QSize ResponsiveGridLayout::sizeHint() const
{
    int width = 0;
    for (const Cell &cell : m_cells) {
        if (!cell.item->isEmpty())
            width = std::max(width, cell.item->sizeHint().width());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), heightForWidth(std::max(width, 1) + m.left() + m.right())};
}

QSize ResponsiveGridLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

int ResponsiveGridLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), false);
}

void ResponsiveGridLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int ResponsiveGridLayout::doLayout(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QString size = widthClass();
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;

    struct Placed
    {
        QLayoutItem *item;
        int x;
        int width;
    };
    int y = area.top();
    int used = 0;
    QList<Placed> line;
    auto flush = [&] {
        int height = 0;
        for (const Placed &p : line) {
            const int h = p.item->hasHeightForWidth() ? p.item->heightForWidth(p.width)
                                                      : p.item->sizeHint().height();
            height = std::max(height, h);
        }
        if (apply) {
            for (const Placed &p : line) {
                const int h = p.item->hasHeightForWidth() ? p.item->heightForWidth(p.width)
                                                          : p.item->sizeHint().height();
                const int x = rtl ? area.left() + area.width() - p.x - p.width : area.left() + p.x;
                p.item->setGeometry(QRect(x, y, p.width, std::max(h, 0)));
            }
        }
        y += height;
        line.clear();
        used = 0;
    };
    for (const Cell &cell : m_cells) {
        if (cell.item->isEmpty())
            continue;
        const int span = cell.spans.spanFor(size);
        if (span == 0) {
            // A cell without columns in this class takes no room and must not linger where an
            // earlier class placed it.
            if (apply)
                cell.item->setGeometry(QRect(area.topLeft(), QSize(0, 0)));
            continue;
        }
        if (used + span > 12)
            flush();
        const int x = area.width() * used / 12;
        const int right = area.width() * (used + span) / 12;
        line.append({cell.item, x, right - x});
        used += span;
    }
    if (!line.isEmpty())
        flush();
    return y - area.top() + contentsMargins().top() + contentsMargins().bottom();
}
