#include "core/theme/text_theme.h"

#include "core/theme/color_scheme.h"

#include <cmath>

namespace {
struct StyleRow
{
    const char *name;
    TextStyle TextTheme::*member;
    double size;
    double letterSpacing;  // NaN: not set
    int weight[3];         // standard, blue-grey, modern builder
};

const double kUnset = std::nan("");

const StyleRow kStyles[] = {
    {"displayLarge", &TextTheme::displayLarge, 57, -0.25, {400, 400, 400}},
    {"displayMedium", &TextTheme::displayMedium, 45, kUnset, {400, 400, 400}},
    {"displaySmall", &TextTheme::displaySmall, 36, kUnset, {400, 400, 400}},
    {"headlineLarge", &TextTheme::headlineLarge, 32, kUnset, {400, 400, 400}},
    {"headlineMedium", &TextTheme::headlineMedium, 28, kUnset, {400, 400, 400}},
    {"headlineSmall", &TextTheme::headlineSmall, 24, kUnset, {400, 400, 400}},
    {"titleLarge", &TextTheme::titleLarge, 22, kUnset, {500, 400, 600}},
    {"titleMedium", &TextTheme::titleMedium, 16, 0.15, {500, 500, 600}},
    {"titleSmall", &TextTheme::titleSmall, 14, 0.1, {500, 500, 600}},
    {"bodyLarge", &TextTheme::bodyLarge, 16, 0.5, {400, 400, 400}},
    {"bodyMedium", &TextTheme::bodyMedium, 14, 0.25, {400, 400, 400}},
    {"bodySmall", &TextTheme::bodySmall, 12, 0.4, {400, 400, 400}},
    {"labelLarge", &TextTheme::labelLarge, 14, 0.1, {500, 500, 600}},
    {"labelMedium", &TextTheme::labelMedium, 12, 0.5, {500, 500, 500}},
    {"labelSmall", &TextTheme::labelSmall, 11, 0.5, {500, 500, 500}},
};
}

TextStyle TextStyle::mergedWith(const TextStyle &other) const
{
    TextStyle out = *this;
    out.size = other.size;
    out.weight = other.weight;
    if (other.letterSpacing)
        out.letterSpacing = other.letterSpacing;
    if (other.height)
        out.height = other.height;
    if (other.color.isValid())
        out.color = other.color;
    return out;
}

TextTheme TextTheme::build(TextThemeBuilder builder, const ColorScheme &scheme)
{
    TextTheme theme;
    const QColor color = scheme.onPrimaryContainer();
    for (const StyleRow &row : kStyles) {
        TextStyle &style = theme.*row.member;
        style.size = row.size;
        style.weight = row.weight[static_cast<int>(builder)];
        if (!std::isnan(row.letterSpacing))
            style.letterSpacing = row.letterSpacing;
        style.color = color;
    }
    return theme;
}

QList<std::pair<QString, TextStyle>> TextTheme::named() const
{
    QList<std::pair<QString, TextStyle>> out;
    for (const StyleRow &row : kStyles)
        out.append({QString::fromLatin1(row.name), this->*row.member});
    return out;
}
