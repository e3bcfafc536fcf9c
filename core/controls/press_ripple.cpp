#include "core/controls/press_ripple.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWidget>
#include <cmath>

namespace {
// The circle grows during the first part of the run and fades during the rest.
constexpr double kGrowShare = 0.6;

// Covers its host, above the host's other children, and paints the host's ripple.
class RippleLayer : public QWidget
{
public:
    RippleLayer(QWidget *host, QColor color, double radius)
        : QWidget(host)
        , m_color(color)
        , m_radius(radius)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        host->installEventFilter(this);
        setGeometry(host->rect());
        raise();
        // Made at a first press, after the host was shown: a new child stays hidden unless told.
        show();
    }
    void setRipple(PressRipple *ripple) { m_ripple = ripple; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget *>(watched)->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise();
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!m_ripple)
            return;
        QPainter painter(this);
        m_ripple->paint(painter, m_radius, m_color);
    }

private:
    QColor m_color;
    double m_radius;
    QPointer<PressRipple> m_ripple;
};
}

PressRipple *PressRipple::over(QWidget *host, QColor color, double radius)
{
    auto *layer = new RippleLayer(host, color, radius);
    auto *ripple = new PressRipple(layer);
    layer->setRipple(ripple);
    return ripple;
}

PressRipple::PressRipple(QWidget *host)
    : QObject(host)
    , m_host(host)
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kDurationMs);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        if (m_host)
            m_host->update();
    });
}

void PressRipple::start(const QPointF &at)
{
    m_centre = at;
    m_animation->stop();
    m_progress = 0;
    m_animation->start();
}

bool PressRipple::isActive() const
{
    return m_progress < 1;
}

void PressRipple::setProgress(double progress)
{
    m_animation->stop();
    m_progress = qBound(0.0, progress, 1.0);
    if (m_host)
        m_host->update();
}

double PressRipple::radius(const QSizeF &size) const
{
    // Far enough to reach the corner farthest from the press point.
    const double dx = std::max(m_centre.x(), size.width() - m_centre.x());
    const double dy = std::max(m_centre.y(), size.height() - m_centre.y());
    return std::hypot(dx, dy) * std::min(1.0, m_progress / kGrowShare);
}

double PressRipple::opacity() const
{
    if (m_progress <= kGrowShare)
        return 1;
    return std::max(0.0, 1 - (m_progress - kGrowShare) / (1 - kGrowShare));
}

void PressRipple::paint(QPainter &painter, const QPainterPath &shape, const QColor &color) const
{
    if (!isActive() || !m_host)
        return;
    QColor fill = color;
    fill.setAlphaF(color.alphaF() * opacity());
    const double r = radius(m_host->size());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(m_centre, r, r);
    painter.restore();
}

void PressRipple::paint(QPainter &painter, double radius, const QColor &color) const
{
    if (!m_host)
        return;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(m_host->rect()), radius, radius);
    paint(painter, shape, color);
}
