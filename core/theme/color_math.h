#pragma once

#include <QColor>
#include <QRgb>

// Colours are written 0xAARRGGBB. QColor(QRgb) drops the alpha channel, so every literal goes
// through argb().
inline QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

// A colour with fractional channels 0..1. Opacity, mixing and compositing run on it and round
// to 8-bit channels only at the end, so a chain of steps gives the same value as one exact
// computation.
struct ColorF
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static ColorF from(const QColor &color);
    static ColorF from(QRgb value) { return from(argb(value)); }

    // The same colour with its alpha replaced.
    ColorF withOpacity(double opacity) const;
    // Each channel, alpha included, moved t of the way towards the target: a + (c - a) * t.
    ColorF mixedTowards(const ColorF &target, double t) const;
    // This colour laid over another one (source-over).
    ColorF over(const ColorF &below) const;

    // 8-bit channels, rounded half away from zero.
    QColor toColor() const;
    QRgb toRgba() const { return toColor().rgba(); }
};

// The relative luminance of an opaque colour, 0 (black) to 1 (white), from its linearised sRGB
// channels.
double relativeLuminance(const QColor &color);

// One-step forms of the operations above.
QColor withOpacity(const QColor &color, double opacity);
QColor mixColors(const QColor &from, const QColor &towards, double t);
QColor layOver(const QColor &top, const QColor &below);
