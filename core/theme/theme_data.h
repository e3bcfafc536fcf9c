#pragma once

#include "core/custom_colors.h"
#include "core/theme/color_scheme.h"
#include "core/theme/text_theme.h"

#include <QColor>
#include <QMarginsF>
#include <QString>
#include <QStringList>
#include <optional>

// Component styles of the theme data. Radii, margins and elevations are logical pixels.

struct AppBarStyle
{
    std::optional<QColor> background;  // none: the platform default (the scheme's surface)
    QColor foreground;
    double elevation = 0;
    QColor shadowColor = Qt::transparent;
    bool operator==(const AppBarStyle &) const = default;
};

struct IconButtonStyle
{
    QColor iconColor;
    bool operator==(const IconButtonStyle &) const = default;
};

struct ProgressIndicatorStyle
{
    QColor color;
    QColor linearTrackColor;
    QColor circularTrackColor;
    bool operator==(const ProgressIndicatorStyle &) const = default;
};

struct DividerStyle
{
    QColor color;
    double space = 16;
    double thickness = 1;
    bool operator==(const DividerStyle &) const = default;
};

struct CheckboxStyle
{
    QColor fillSelected;
    QColor fillUnselected;
    QColor checkColor;
    QColor overlayColor;
    double radius = 4;
    bool operator==(const CheckboxStyle &) const = default;
};

struct TextButtonStyle
{
    TextStyle label;
    QStringList fontFamilyFallback;
    QColor foreground;
    QColor overlayColor;
    double radius = 8;
    bool operator==(const TextButtonStyle &) const = default;
};

struct RaisedButtonStyle
{
    QColor background;
    QColor disabledBackground;
    QColor foreground;
    QColor disabledForeground;
    double elevation = 2;
    double hoveredElevation = 4;
    double pressedElevation = 8;
    double radius = 12;
    bool operator==(const RaisedButtonStyle &) const = default;
};

struct DialogStyle
{
    QColor background;
    double elevation = 8;
    QColor surfaceTint = Qt::transparent;
    double radius = 16;
    TextStyle title;
    TextStyle content;
    bool operator==(const DialogStyle &) const = default;
};

struct CardStyle
{
    QColor color;
    QColor surfaceTint = Qt::transparent;
    double elevation = 0;
    QMarginsF margin{16, 8, 16, 8};  // left, top, right, bottom
    double radius = 12;
    bool operator==(const CardStyle &) const = default;
};

// The theme of one mode: colour scheme, text theme, component styles and the colour set.
struct ThemeData
{
    bool useMaterial3 = true;
    QString fontFamily = QStringLiteral("OpenSans");
    QStringList fontFamilyFallback{QStringLiteral("Roboto")};
    ColorScheme colorScheme;
    TextTheme textTheme;
    AppBarStyle appBar;
    IconButtonStyle iconButton;
    ProgressIndicatorStyle progressIndicator;
    DividerStyle divider;
    CheckboxStyle checkbox;
    TextButtonStyle textButton;
    RaisedButtonStyle raisedButton;
    DialogStyle dialog;
    CardStyle card;
    CustomColors customColors;

    bool isDark() const { return colorScheme.isDark(); }
    bool operator==(const ThemeData &) const = default;
};
