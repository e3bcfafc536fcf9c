#include "core/controls/sutun_akis_duzeni.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

SutunAkisDuzeni::SutunAkisDuzeni(int yatay, int dikey, QWidget *parent)
    : QLayout(parent)
    , m_yatay(yatay)
    , m_dikey(dikey)
{
    setContentsMargins(0, 0, 0, 0);
}

SutunAkisDuzeni::~SutunAkisDuzeni()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void SutunAkisDuzeni::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *SutunAkisDuzeni::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int SutunAkisDuzeni::heightForWidth(int width) const
{
    return yerlestir(QRect(0, 0, width, 0), false);
}

QSize SutunAkisDuzeni::sizeHint() const
{
    // One run as wide as all its items.
    int width = 0;
    int height = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width() + (width > 0 ? m_yatay : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize SutunAkisDuzeni::minimumSize() const
{
    QSize size;
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void SutunAkisDuzeni::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    yerlestir(rect, true);
}

int SutunAkisDuzeni::yerlestir(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int width = std::max(area.width(), 1);
    struct Placed
    {
        QLayoutItem *item;
        QSize size;
        int x;
    };
    QList<QList<Placed>> runs(1);
    int x = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        QSize size = item->sizeHint();
        size.setWidth(std::min(std::max(size.width(), item->minimumSize().width()), width));
        if (x > 0 && x + size.width() > width) {
            runs.append(QList<Placed>());
            x = 0;
        }
        runs.last().append({item, size, x});
        x += size.width() + m_yatay;
    }
    int y = area.top();
    bool first = true;
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    for (const QList<Placed> &run : std::as_const(runs)) {
        if (run.isEmpty())
            continue;
        if (!first)
            y += m_dikey;
        first = false;
        int height = 0;
        for (const Placed &placed : run)
            height = std::max(height, placed.size.height());
        if (apply) {
            const int used = run.last().x + run.last().size.width();
            const int shift = m_ortala ? (area.width() - used) / 2 : 0;
            for (const Placed &placed : run) {
                const QRect box(area.left() + shift + placed.x, y + (height - placed.size.height()) / 2,
                                placed.size.width(), placed.size.height());
                placed.item->setGeometry(QStyle::visualRect(direction, area, box));
            }
        }
        y += height;
    }
    return y - area.top() + contentsMargins().top() + contentsMargins().bottom();
}

void SutunAkisDuzeni::temizle()
{
    while (QLayoutItem *item = takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    invalidate();
}
