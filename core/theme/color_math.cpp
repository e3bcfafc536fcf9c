#include "core/theme/color_math.h"

#include <algorithm>
#include <cmath>

namespace {
int toByte(double channel)
{
    // Fractions such as 0.15 are not exact in binary: a result that is a half in decimal may land
    // a hair below it. Snapping to a millionth first lets such halves round away from zero.
    const double scaled = std::round(channel * 255.0 * 1e6) / 1e6;
    return std::clamp(static_cast<int>(std::round(scaled)), 0, 255);
}
}

ColorF ColorF::from(const QColor &color)
{
    const QRgb v = color.rgba();
    return ColorF{qRed(v) / 255.0, qGreen(v) / 255.0, qBlue(v) / 255.0, qAlpha(v) / 255.0};
}

ColorF ColorF::withOpacity(double opacity) const
{
    ColorF out = *this;
    out.a = std::clamp(opacity, 0.0, 1.0);
    return out;
}

ColorF ColorF::mixedTowards(const ColorF &target, double t) const
{
    return ColorF{r + (target.r - r) * t, g + (target.g - g) * t, b + (target.b - b) * t, a + (target.a - a) * t};
}

ColorF ColorF::over(const ColorF &below) const
{
    const double outA = a + below.a * (1 - a);
    if (outA <= 0)
        return ColorF{0, 0, 0, 0};
    const auto channel = [&](double top, double bottom) { return (top * a + bottom * below.a * (1 - a)) / outA; };
    return ColorF{channel(r, below.r), channel(g, below.g), channel(b, below.b), outA};
}

QColor ColorF::toColor() const
{
    return QColor(toByte(r), toByte(g), toByte(b), toByte(a));
}

QColor withOpacity(const QColor &color, double opacity)
{
    return ColorF::from(color).withOpacity(opacity).toColor();
}

QColor mixColors(const QColor &from, const QColor &towards, double t)
{
    return ColorF::from(from).mixedTowards(ColorF::from(towards), t).toColor();
}

QColor layOver(const QColor &top, const QColor &below)
{
    return ColorF::from(top).over(ColorF::from(below)).toColor();
}

double relativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}
