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
    std::optional<QColor> refreshBackground;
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
    // The box's outline: unselected colour and width (none: the platform's), selected width.
    std::optional<QColor> borderColor;
    double borderWidth = 2;
    double selectedBorderWidth = 2;
    bool operator==(const CheckboxStyle &) const = default;
};

// A radius of kStadium draws fully rounded ends.
inline constexpr double kStadium = 999;

struct TextButtonStyle
{
    TextStyle label;
    QStringList fontFamilyFallback;
    QColor foreground;
    QColor overlayColor;
    double radius = 8;
    bool operator==(const TextButtonStyle &) const = default;
};

// Raised and filled buttons share it.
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
    std::optional<QColor> overlayColor;   // laid over in every state; none: the foreground's layers
    std::optional<TextStyle> label;       // none: the text button's label
    bool operator==(const RaisedButtonStyle &) const = default;
};

struct OutlinedButtonStyle
{
    QColor foreground;
    QColor borderColor;
    double borderWidth = 1;
    double radius = kStadium;
    TextStyle label;
    bool operator==(const OutlinedButtonStyle &) const = default;
};

struct FloatingActionButtonStyle
{
    QColor foreground;
    QColor background;
    double elevation = 6;
    double radius = kStadium;
    bool operator==(const FloatingActionButtonStyle &) const = default;
};

struct SwitchStyle
{
    QColor thumbSelected;
    QColor trackSelected;
    QColor trackOutlineSelected;
    bool operator==(const SwitchStyle &) const = default;
};

struct RadioStyle
{
    QColor fillSelected;
    QColor fillUnselected;
    bool operator==(const RadioStyle &) const = default;
};

struct ChipStyle
{
    QColor background;
    QColor selectedBackground;
    QColor checkmark;
    QColor borderColor;
    double borderWidth = 0.8;
    double radius = kStadium;
    TextStyle label;
    TextStyle secondaryLabel;
    bool operator==(const ChipStyle &) const = default;
};

struct TabBarStyle
{
    QColor indicatorColor;
    double indicatorWeight = 3;
    double indicatorRadius = 3;
    double indicatorInset = 14;  // left and right
    QColor dividerColor;
    TextStyle selectedLabel;
    TextStyle unselectedLabel;
    bool operator==(const TabBarStyle &) const = default;
};

struct BottomSheetStyle
{
    QColor background;
    QColor modalBackground;
    QColor surfaceTint = Qt::transparent;
    double topRadius = 24;  // the bottom corners are square
    bool operator==(const BottomSheetStyle &) const = default;
};

struct PopupMenuStyle
{
    QColor color;
    QColor surfaceTint = Qt::transparent;
    double radius = 14;
    QColor borderColor;
    double borderWidth = 0.6;
    bool operator==(const PopupMenuStyle &) const = default;
};

struct SnackBarStyle
{
    QColor background;
    QColor actionText;
    TextStyle content;
    double radius = 14;
    bool floating = true;
    bool operator==(const SnackBarStyle &) const = default;
};

struct TooltipStyle
{
    QColor background;
    double radius = 8;
    TextStyle text;
    bool operator==(const TooltipStyle &) const = default;
};

struct TextSelectionStyle
{
    QColor cursor;
    QColor selection;
    QColor handle;
    bool operator==(const TextSelectionStyle &) const = default;
};

struct DatePickerStyle
{
    QColor background;
    QColor surfaceTint = Qt::transparent;
    double radius = 18;
    QColor headerBackground;
    QColor headerForeground;
    QColor selectedDayForeground;
    QColor selectedDayBackground;
    QColor todayForeground;          // when not selected
    QColor todayBorder;
    bool operator==(const DatePickerStyle &) const = default;
};

struct TimePickerStyle
{
    QColor background;
    QColor dialHand;
    QColor hourMinuteSelectedBackground;
    QColor hourMinuteBackground;
    QColor hourMinuteSelectedText;
    QColor hourMinuteText;
    double radius = 18;
    bool operator==(const TimePickerStyle &) const = default;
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
    std::optional<QColor> borderColor;
    double borderWidth = 0;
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
    // Styles only a template lays over the theme; none leaves the component to its own look.
    std::optional<OutlinedButtonStyle> outlinedButton;
    std::optional<FloatingActionButtonStyle> floatingActionButton;
    std::optional<SwitchStyle> switchStyle;
    std::optional<RadioStyle> radio;
    std::optional<ChipStyle> chip;
    std::optional<TabBarStyle> tabBar;
    std::optional<BottomSheetStyle> bottomSheet;
    std::optional<PopupMenuStyle> popupMenu;
    std::optional<SnackBarStyle> snackBar;
    std::optional<TooltipStyle> tooltip;
    std::optional<TextSelectionStyle> textSelection;
    std::optional<DatePickerStyle> datePicker;
    std::optional<TimePickerStyle> timePicker;
    CustomColors customColors;

    bool isDark() const { return colorScheme.isDark(); }
    bool operator==(const ThemeData &) const = default;
};
