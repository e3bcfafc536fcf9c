#include "core/controls/s_glyph.h"

#include <QPainter>
#include <QPainterPath>

void paintGlyph(QPainter &painter, const QRectF &box, Glyph glyph, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = qMin(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const double stroke = qMax(1.5, s / 12);
    QPen pen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    auto mark = [&](bool dotBelow, const QRectF &area) {
        // An exclamation mark (dot below) or an "i" (dot above) in the middle of the area.
        const double x = area.center().x();
        const double top = area.top() + area.height() * 0.28;
        const double bottom = area.top() + area.height() * 0.62;
        const double dot = dotBelow ? area.top() + area.height() * 0.76 : area.top() + area.height() * 0.26;
        painter.setPen(pen);
        if (dotBelow)
            painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        else
            painter.drawLine(QPointF(x, area.top() + area.height() * 0.42), QPointF(x, area.top() + area.height() * 0.74));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(x, dot), stroke * 0.7, stroke * 0.7);
    };
    switch (glyph) {
    case Glyph::warning: {
        QPainterPath triangle;
        triangle.moveTo(r.center().x(), r.top() + s * 0.08);
        triangle.lineTo(r.right() - s * 0.04, r.bottom() - s * 0.1);
        triangle.lineTo(r.left() + s * 0.04, r.bottom() - s * 0.1);
        triangle.closeSubpath();
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(triangle);
        mark(true, r.adjusted(0, s * 0.12, 0, 0));
        break;
    }
    case Glyph::info:
    case Glyph::error:
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(r.adjusted(stroke, stroke, -stroke, -stroke));
        mark(glyph == Glyph::error, r);
        break;
    case Glyph::image:
    case Glyph::photo: {
        const QRectF frame = r.adjusted(s * 0.1, s * 0.18, -s * 0.1, -s * 0.18);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, s * 0.06, s * 0.06);
        QPainterPath hills;
        hills.moveTo(frame.left() + stroke, frame.bottom() - stroke);
        hills.lineTo(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.5);
        hills.lineTo(frame.left() + frame.width() * 0.6, frame.top() + frame.height() * 0.7);
        hills.lineTo(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.55);
        hills.lineTo(frame.right() - stroke, frame.bottom() - stroke);
        painter.drawPath(hills);
        if (glyph == Glyph::photo) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(QPointF(frame.left() + frame.width() * 0.72, frame.top() + frame.height() * 0.28),
                                s * 0.07, s * 0.07);
        }
        break;
    }
    case Glyph::question: {
        QFont font = painter.font();
        font.setPixelSize(qMax(8, int(s * 0.8)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    painter.restore();
}

SGlyph::SGlyph(Glyph glyph, const QColor &color, int size, QWidget *parent)
    : QWidget(parent)
    , m_glyph(glyph)
    , m_color(color)
{
    setFixedSize(size, size);
}

void SGlyph::set(Glyph glyph, const QColor &color)
{
    m_glyph = glyph;
    m_color = color;
    update();
}

void SGlyph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGlyph(painter, QRectF(rect()), m_glyph, m_color);
}

void paintSpinner(QPainter &painter, const QPointF &centre, double radius, const QColor &color, double stroke, int angle)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -angle * 16, 270 * 16);
    painter.restore();
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}
