#pragma once

#include <QColor>
#include <QWidget>

// The few pictograms the shared controls need, painted as shapes so they look the same on
// every machine whatever fonts it has.
enum class Glyph { warning, info, error, image, photo, question };

void paintGlyph(QPainter &painter, const QRectF &box, Glyph glyph, const QColor &color);
// A three-quarter ring turned by `angle` degrees: the loading indicator of the picture controls.
void paintSpinner(QPainter &painter, const QPointF &centre, double radius, const QColor &color, double stroke, int angle);
// The colour at the given opacity (0..1).
QColor withAlpha(QColor color, double alpha);

class SGlyph : public QWidget
{
    Q_OBJECT
public:
    SGlyph(Glyph glyph, const QColor &color, int size, QWidget *parent = nullptr);
    void set(Glyph glyph, const QColor &color);
    Glyph glyph() const { return m_glyph; }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
    QColor m_color;
};
