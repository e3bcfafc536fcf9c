#include "core/controls/s_layout.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QEvent>
#include <QStyle>

Qt::Alignment toDirectionalAlignment(Qt::Alignment alignment)
{
    return alignment & ~Qt::Alignment(Qt::AlignAbsolute);
}

QMargins SInsets::visual(Qt::LayoutDirection direction) const
{
    return direction == Qt::RightToLeft ? QMargins(end, top, start, bottom) : QMargins(start, top, end, bottom);
}

SSingleChildLayout::SSingleChildLayout(QWidget *parent, SInsets insets, Qt::Alignment childAlignment)
    : QLayout(parent)
    , m_insets(insets)
    , m_childAlignment(toDirectionalAlignment(childAlignment))
{
    setContentsMargins(0, 0, 0, 0);
}

SSingleChildLayout::~SSingleChildLayout()
{
    delete m_item;
}

void SSingleChildLayout::addItem(QLayoutItem *item)
{
    delete m_item;
    m_item = item;
}

QLayoutItem *SSingleChildLayout::itemAt(int index) const
{
    return index == 0 ? m_item : nullptr;
}

QLayoutItem *SSingleChildLayout::takeAt(int index)
{
    if (index != 0)
        return nullptr;
    QLayoutItem *item = m_item;
    m_item = nullptr;
    return item;
}

int SSingleChildLayout::count() const
{
    return m_item ? 1 : 0;
}

QSize SSingleChildLayout::sizeHint() const
{
    const QSize extra(m_insets.start + m_insets.end, m_insets.top + m_insets.bottom);
    return (m_item ? m_item->sizeHint() : QSize(0, 0)) + extra;
}

QSize SSingleChildLayout::minimumSize() const
{
    const QSize extra(m_insets.start + m_insets.end, m_insets.top + m_insets.bottom);
    return (m_item ? m_item->minimumSize() : QSize(0, 0)) + extra;
}

Qt::Orientations SSingleChildLayout::expandingDirections() const
{
    if (m_childAlignment)
        return Qt::Horizontal | Qt::Vertical;
    return m_item ? m_item->expandingDirections() : Qt::Orientations();
}

void SSingleChildLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (!m_item)
        return;
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    const QRect inner = rect.marginsRemoved(m_insets.visual(direction));
    if (!m_childAlignment) {
        m_item->setGeometry(inner);
        return;
    }
    const QSize size = m_item->sizeHint().boundedTo(inner.size()).expandedTo(QSize(0, 0));
    m_item->setGeometry(QStyle::alignedRect(direction, m_childAlignment, size, inner));
}

namespace {

// The children in order from the start, the free space after them.
void addFromStart(QBoxLayout *layout, const QList<QWidget *> &children, Qt::Alignment alignment)
{
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *child : children)
        layout->addWidget(child, 0, alignment);
    layout->addStretch(1);
}

} // namespace

SRow::SRow(const QList<QWidget *> &children, QWidget *parent)
    : QWidget(parent)
{
    addFromStart(new QHBoxLayout(this), children, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

SColumn::SColumn(const QList<QWidget *> &children, QWidget *parent)
    : QWidget(parent)
{
    addFromStart(new QVBoxLayout(this), children, Qt::AlignLeading);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

SAlign::SAlign(Qt::Alignment alignment, QWidget *child, const QString &key, QWidget *parent)
    : QWidget(parent)
{
    if (!key.isEmpty())
        setObjectName(key);
    auto *layout = new SSingleChildLayout(this, {}, alignment ? alignment : Qt::AlignCenter);
    layout->addWidget(child);
}

SPadding::SPadding(const QMargins &insets, QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new SSingleChildLayout(
        this, SInsets::fromLeftTopRightBottom(insets.left(), insets.top(), insets.right(), insets.bottom()));
    layout->addWidget(child);
}

SPositioned::SPositioned(QWidget *child, SPositionedOptions options, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_options(options)
{
    auto *layout = new SSingleChildLayout(this);
    layout->addWidget(child);
    follow();
}

QRect SPositioned::placement(const SPositionedOptions &options, const QSize &stack, const QSize &childHint,
                             Qt::LayoutDirection direction)
{
    // Along each axis: both distances stretch the child between them; one pins that edge; none
    // leaves the stack's default, the start and top edges.
    const auto axis = [](std::optional<int> near, std::optional<int> far, int total, int hint) {
        if (near && far)
            return std::pair{*near, qMax(0, total - *near - *far)};
        if (far)
            return std::pair{total - *far - hint, hint};
        return std::pair{near.value_or(0), hint};
    };
    const auto [start, width] = axis(options.left, options.right, stack.width(), childHint.width());
    const auto [y, height] = axis(options.top, options.bottom, stack.height(), childHint.height());
    const int x = direction == Qt::RightToLeft ? stack.width() - start - width : start;
    return QRect(x, y, width, height);
}

bool SPositioned::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        follow();
    else if (event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

bool SPositioned::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stack
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange
            || event->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, event);
}

void SPositioned::follow()
{
    if (m_stack)
        m_stack->removeEventFilter(this);
    m_stack = parentWidget();
    if (m_stack)
        m_stack->installEventFilter(this);
    place();
}

void SPositioned::place()
{
    if (!m_stack)
        return;
    setGeometry(placement(m_options, m_stack->size(), sizeHint(), m_stack->layoutDirection()));
}

QVBoxLayout *bareColumn(QWidget *owner)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QHBoxLayout *bareRow(QWidget *owner)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

void showAddedChild(QWidget *child)
{
    if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
        child->show();
}

QWidget *filledArea(const QColor &color, QWidget *child)
{
    auto *area = new QWidget;
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, color);
    area->setPalette(palette);
    if (child)
        bareColumn(area)->addWidget(child);
    return area;
}

void setSeeThrough(QAbstractScrollArea *area)
{
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
}

void setSeeThroughWidget(QScrollArea *area, QWidget *content)
{
    setSeeThrough(area);
    area->setWidget(content);
    content->setAutoFillBackground(false);
}
