#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QPainter;
class QPainterPath;
class QVariantAnimation;
class QWidget;

// The press feedback of tappable controls: a circle that grows from the press point until it
// covers the control, then fades. The host starts it on a press and paints it last in its own
// paintEvent, clipped to its shape, so it never spills over rounded corners.
class PressRipple : public QObject
{
    Q_OBJECT
public:
    explicit PressRipple(QWidget *host);

    // A ripple painted over the host's children (for a wrapper whose child is opaque): a layer
    // that covers the host, lets every event through and paints the ripple inside the shape.
    static PressRipple *over(QWidget *host, QColor color, double radius = 0);

    static constexpr int kDurationMs = 450;

    // Starts a new ripple at the point, in the host's coordinates.
    void start(const QPointF &at);
    bool isActive() const;
    // 0 at the press, 1 when it has faded.
    double progress() const { return m_progress; }
    // Moves an active ripple to a point of its run (tests and paused hosts).
    void setProgress(double progress);

    // The circle's radius and opacity now, for a host of the given size.
    double radius(const QSizeF &size) const;
    double opacity() const;
    // Paints the ripple in `color` (its alpha scaled by the fading) inside `shape`.
    void paint(QPainter &painter, const QPainterPath &shape, const QColor &color) const;
    // Inside the host's rounded rectangle.
    void paint(QPainter &painter, double radius, const QColor &color) const;

private:
    QPointer<QWidget> m_host;
    QVariantAnimation *m_animation;
    QPointF m_centre;
    double m_progress = 1;
};
