#pragma once

#include <QObject>

class QAbstractScrollArea;

// The application's scroll behaviour: every scroll area can be dragged to scroll, by touch and
// with the mouse or trackpad, besides the wheel and its bars. Installed once on the application;
// it takes each scroll area's viewport as it is shown. Text editors (where dragging selects),
// header views (where dragging moves or sizes columns) and areas marked with kNoDragScroll keep
// their own dragging, and so does a control marked with kNoDragScroll inside a scroll area (a
// column header dragged onto the grouping strip): a drag that starts on it does not scroll.
class MyCustomScrollBehavior : public QObject
{
    Q_OBJECT
public:
    // Installs the behaviour on the running application (once).
    static void install();
    static bool isInstalled();

    // A dynamic property: true on a scroll area (or an ancestor) whose dragging belongs to its
    // content, or on a control whose own dragging a scroll area around it must leave alone.
    static constexpr const char *kNoDragScroll = "noDragScroll";

    // Whether the area's viewport scrolls by dragging under this behaviour.
    static bool dragScrolls(const QAbstractScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static void take(QAbstractScrollArea *area);
};
