#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class ColorScheme;

// One text style: size in logical pixels, weight 100..900, letter spacing and line height
// (a multiple of the size) when set, colour.
struct TextStyle
{
    double size = 14;
    int weight = 400;
    std::optional<double> letterSpacing;
    std::optional<double> height;
    QColor color;

    // This style with every value the other style sets put in its place.
    TextStyle mergedWith(const TextStyle &other) const;

    bool operator==(const TextStyle &) const = default;
};

// The three ways templates build their text themes; they share sizes and letter spacing and
// differ only in weights.
enum class TextThemeBuilder { standard, blueGrey, modern };

// The fifteen text styles of a theme.
struct TextTheme
{
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    // Every style in the scheme's on-primary-container colour (on-primary when unset).
    static TextTheme build(TextThemeBuilder builder, const ColorScheme &scheme);

    // The styles with their names ("displayLarge" … "labelSmall"), in the order above.
    QList<std::pair<QString, TextStyle>> named() const;

    bool operator==(const TextTheme &) const = default;
};
