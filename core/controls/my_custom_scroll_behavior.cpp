#include "core/controls/my_custom_scroll_behavior.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QTextEdit>

namespace {
QPointer<MyCustomScrollBehavior> g_behavior;
constexpr const char *kTaken = "dragScrollTaken";
}

void MyCustomScrollBehavior::install()
{
    if (g_behavior || !qApp)
        return;
    g_behavior = new MyCustomScrollBehavior(qApp);
    qApp->installEventFilter(g_behavior);
}

bool MyCustomScrollBehavior::isInstalled()
{
    return !g_behavior.isNull();
}

bool MyCustomScrollBehavior::dragScrolls(const QAbstractScrollArea *area)
{
    if (!area || qobject_cast<const QHeaderView *>(area) || qobject_cast<const QTextEdit *>(area)
        || qobject_cast<const QPlainTextEdit *>(area))
        return false;
    for (const QWidget *w = area; w; w = w->parentWidget()) {
        if (w->property(kNoDragScroll).toBool())
            return false;
    }
    return true;
}

void MyCustomScrollBehavior::take(QAbstractScrollArea *area)
{
    if (area->property(kTaken).toBool())
        return;
    area->setProperty(kTaken, true);
    if (!dragScrolls(area))
        return;
    // One gesture per scroller: a second grab would replace the first. Touch reaches it as the
    // mouse events Qt makes of unhandled touches, a trackpad's click-drag as mouse events.
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    area->viewport()->installEventFilter(g_behavior);
}

bool MyCustomScrollBehavior::eventFilter(QObject *watched, QEvent *event)
{
    // The scroller asks the viewport first; a drag that starts on a control with its own dragging
    // is refused here, before the scroll area would accept it.
    if (event->type() == QEvent::ScrollPrepare && watched->isWidgetType()) {
        auto *viewport = static_cast<QWidget *>(watched);
        const QPointF at = static_cast<QScrollPrepareEvent *>(event)->startPos();
        for (QWidget *w = viewport->childAt(at.toPoint()); w && w != viewport; w = w->parentWidget()) {
            if (w->property(kNoDragScroll).toBool()) {
                event->ignore();
                return true;
            }
        }
    }
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(watched))
            take(area);
    }
    return QObject::eventFilter(watched, event);
}
