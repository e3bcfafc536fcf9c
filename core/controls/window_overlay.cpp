#include "core/controls/window_overlay.h"

#include "core/controls/search_input_delegate.h"
#include "core/theme/theme_applier.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

WindowOverlay::WindowOverlay(QWidget *anchor, int gap, int maxHeight)
    : QFrame(anchor ? anchor->window() : nullptr)
    , m_anchor(anchor)
    , m_gap(gap)
    , m_maxHeight(maxHeight)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setContentsMargins(kShadow, kShadow, kShadow, kShadow);
    hide();
    if (anchor)
        connect(anchor, &QObject::destroyed, this, &WindowOverlay::close);
}

WindowOverlay::~WindowOverlay()
{
    qApp->removeEventFilter(this);
}

void WindowOverlay::open(int contentHeight)
{
    if (!m_anchor || !parentWidget())
        return;
    m_contentHeight = contentHeight;
    m_open = true;
    watchAnchorChain();
    qApp->installEventFilter(this);
    place();
    show();
    raise();
}

void WindowOverlay::setContentHeight(int contentHeight)
{
    m_contentHeight = contentHeight;
    if (m_open)
        place();
}

void WindowOverlay::close()
{
    if (!m_open)
        return;
    m_open = false;
    qApp->removeEventFilter(this);
    hide();
    emit closed();
    deleteLater();
}

// Scroll areas around the anchor close the panel when they scroll; the anchor and its
// ancestors move or resize the panel with them.
void WindowOverlay::watchAnchorChain()
{
    for (QWidget *w = m_anchor; w && w != parentWidget(); w = w->parentWidget()) {
        w->installEventFilter(this);
        m_watched.append(w);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                connect(bar, &QScrollBar::valueChanged, this, &WindowOverlay::close);
        }
    }
    if (parentWidget())
        parentWidget()->installEventFilter(this);
}

void WindowOverlay::place()
{
    QWidget *window = parentWidget();
    if (!m_anchor || !window)
        return;
    const QPoint topLeft = m_anchor->mapTo(window, QPoint(0, 0));
    const int height = std::min(m_contentHeight, m_maxHeight) + 2 * kShadow;
    const int below = window->height() - (topLeft.y() + m_anchor->height() + m_gap);
    const int above = topLeft.y() - m_gap;
    m_above = height > below && above > below;
    const int shown = m_above ? std::min(height, above) : std::min(height, std::max(below, 0));
    const QRect field(topLeft, m_anchor->size());
    // The content (inside the shadow's room) goes where the search list rule puts it.
    const QRect content = m_above ? QRect(field.left(), field.top() - m_gap - (shown - 2 * kShadow), field.width(),
                                          shown - 2 * kShadow)
                                  : SearchInputDelegate::childRect(field, shown - 2 * kShadow, m_gap);
    setGeometry(content.marginsAdded(QMargins(kShadow, kShadow, kShadow, kShadow)));
}

bool WindowOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_open)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (qobject_cast<QWidget *>(watched)) {
            const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            const bool inside = rect().contains(mapFromGlobal(global));
            const bool onAnchor = m_anchor && m_anchor->rect().contains(m_anchor->mapFromGlobal(global));
            if (!inside && !onAnchor)
                close();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_watched.contains(watched) || watched == parentWidget())
            place();
        break;
    case QEvent::Hide:
        if (watched == m_anchor.data())
            close();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void WindowOverlay::paintEvent(QPaintEvent *)
{
    const ColorScheme colors = ThemeApplier::colors();
    QColor background = colors.primaryContainer();
    if (!background.isValid())
        background = colors.primary();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF content = QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow);
    for (int i = kShadow; i > 0; --i) {
        QColor shade(0, 0, 0, 14);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawRoundedRect(content.adjusted(-i, -i + 1, i, i + 1), 6 + i, 6 + i);
    }
    painter.setBrush(background);
    painter.drawRoundedRect(content, 6, 6);
}
