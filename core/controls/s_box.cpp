#include "core/controls/s_box.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

QPainterPath roundedPath(const QRectF &box, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

} // namespace

void paintBoxDecoration(QPainter &painter, const QRectF &box, const BoxDecoration &decoration)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = decoration.borderRadius.value_or(0);
    painter.setPen(Qt::NoPen);
    for (const BoxShadow &shadow : decoration.shadows) {
        const QRectF base = box.translated(shadow.offset).adjusted(-shadow.spreadRadius, -shadow.spreadRadius,
                                                                   shadow.spreadRadius, shadow.spreadRadius);
        // A blur is approximated by stacked translucent rings that fade out over the blur radius.
        const int steps = qMax(1, int(shadow.blurRadius / 2));
        for (int i = 0; i < steps; ++i) {
            const double grow = shadow.blurRadius / 2.0 * (1.0 - double(i) / steps);
            QColor layer = shadow.color;
            layer.setAlphaF(shadow.color.alphaF() / steps);
            painter.setBrush(layer);
            painter.drawPath(roundedPath(base.adjusted(-grow, -grow, grow, grow), radius + grow));
        }
    }
    const QPainterPath path = roundedPath(box, radius);
    if (decoration.color)
        painter.fillPath(path, *decoration.color);
    if (decoration.gradient && !decoration.gradient->colors.isEmpty()) {
        const LinearGradient &g = *decoration.gradient;
        const QPointF c = box.center();
        const QPointF half(box.width() / 2, box.height() / 2);
        QLinearGradient fill(c + QPointF(g.begin.x() * half.x(), g.begin.y() * half.y()),
                             c + QPointF(g.end.x() * half.x(), g.end.y() * half.y()));
        const qsizetype n = g.colors.size();
        for (qsizetype i = 0; i < n; ++i)
            fill.setColorAt(n == 1 ? 0.0 : double(i) / double(n - 1), g.colors[i]);
        painter.fillPath(path, fill);
    }
    if (decoration.borderColor && decoration.borderWidth > 0) {
        const double inset = decoration.borderWidth / 2;
        painter.setPen(QPen(*decoration.borderColor, decoration.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(roundedPath(box.adjusted(inset, inset, -inset, -inset), qMax(0.0, radius - inset)));
    }
    painter.restore();
}

BoxShadow elevationShadow(double elevation, const QColor &color)
{
    return BoxShadow{color, QPointF(0, elevation / 2), elevation, 0};
}

QMargins visualMargins(const QMargins &startEnd, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return startEnd;
    return {startEnd.right(), startEnd.top(), startEnd.left(), startEnd.bottom()};
}

SBox::SBox(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    m_column->setSpacing(0);
}

void SBox::setSpacing(const QMargins &margin, const QMargins &padding)
{
    m_margin = margin;
    m_padding = padding;
    applyMargins();
}

void SBox::setBoxSize(std::optional<int> width, std::optional<int> height)
{
    if (width)
        setFixedWidth(*width);
    if (height)
        setFixedHeight(*height);
}

void SBox::applyMargins()
{
    // QLayout margins are visual (left/right); ours are start/end.
    m_column->setContentsMargins(visualMargins(m_margin + m_padding, layoutDirection()));
    update();
}

QRect SBox::boxRect() const
{
    return rect().marginsRemoved(visualMargins(m_margin, layoutDirection()));
}

void SBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        applyMargins();
    else if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void SBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBoxDecoration(painter, QRectF(boxRect()), decoration());
}

SDecoratedBox::SDecoratedBox(QWidget *child, std::function<BoxDecoration()> decoration, const QMargins &padding,
                             const QMargins &margin, QWidget *parent)
    : SBox(parent)
    , m_decoration(std::move(decoration))
{
    setSpacing(margin, padding);
    if (child)
        column()->addWidget(child);
}

BoxDecoration SDecoratedBox::decoration() const
{
    return m_decoration ? m_decoration() : BoxDecoration{};
}
