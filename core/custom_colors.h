#pragma once

#include <QColor>
#include <QString>
#include <optional>

// What a template puts into the colour set of one mode: every entry optional. A template's
// setTemplate writes one for light and one for dark; building a colour set reads them.
struct TemplatePalette
{
    std::optional<QColor> pageBackground;
    std::optional<QColor> cardBackground;
    std::optional<QColor> appBarBackground;
    std::optional<QColor> leftNavBackground;
    std::optional<QColor> navButtonBackground;
    std::optional<QColor> navButtonActiveBackground;
    std::optional<QColor> navButtonText;
    std::optional<QColor> navButtonActiveText;
    std::optional<QColor> navButtonIcon;
    std::optional<QColor> navButtonActiveIcon;
    std::optional<QColor> tableRowBackground;
    std::optional<QColor> tableRowAltBackground;
    std::optional<QColor> tableRowHighlightBackground;
    std::optional<QColor> tableBorder;
    std::optional<QString> leftNavImage;
    std::optional<QColor> appBarForeground;
    std::optional<QColor> pageNavBackground;
    std::optional<QColor> pageNavText;
    std::optional<QColor> pageNavIcon;
    std::optional<QColor> pageNavIconBackground;
    std::optional<QColor> pageNavSecondaryIconBackground;
    std::optional<QColor> pageNavSecondaryBackground;
    std::optional<QColor> pageNavSecondaryText;
    std::optional<QColor> pageNavSecondaryIcon;
    std::optional<QColor> pageHeaderBackground;
    std::optional<bool> framedLayout;
    std::optional<bool> coloredLogo;
    std::optional<QColor> profileBackground;
    std::optional<bool> showShadows;
    std::optional<QColor> pageNavActiveBackground;
    std::optional<QColor> pageNavActiveText;
    std::optional<QColor> pageNavActiveIcon;
    std::optional<QColor> pageNavActiveIconBackground;

    bool operator==(const TemplatePalette &) const = default;
};

// The 33 colours and switches the screens draw with beside the colour scheme. Built anew for
// every theme build from the active template's palette of that mode; entries 1 to 14 always
// have a value (the palette's or the default), the others only when the palette gives one, and
// each reader has its own fallback for an absent entry. Copy and assign to derive a changed set.
struct CustomColors
{
    QColor pageBackground;
    QColor cardBackground;
    std::optional<QColor> appBarBackground;
    QColor leftNavBackground;
    QColor navButtonBackground;
    QColor navButtonActiveBackground;
    QColor navButtonText;
    QColor navButtonActiveText;
    QColor navButtonIcon;
    QColor navButtonActiveIcon;
    QColor tableRowBackground;
    QColor tableRowAltBackground;
    QColor tableRowHighlightBackground;
    QColor tableBorder;
    std::optional<QString> leftNavImage;  // never present in the dark set
    std::optional<QColor> appBarForeground;
    std::optional<QColor> pageNavBackground;
    std::optional<QColor> pageNavText;
    std::optional<QColor> pageNavIcon;
    std::optional<QColor> pageNavIconBackground;
    std::optional<QColor> pageNavSecondaryIconBackground;
    std::optional<QColor> pageNavSecondaryBackground;
    std::optional<QColor> pageNavSecondaryText;
    std::optional<QColor> pageNavSecondaryIcon;
    std::optional<QColor> pageHeaderBackground;
    std::optional<bool> framedLayout;
    std::optional<bool> coloredLogo;        // absent counts as false
    std::optional<QColor> profileBackground;
    std::optional<bool> showShadows;        // absent counts as true
    std::optional<QColor> pageNavActiveBackground;
    std::optional<QColor> pageNavActiveText;
    std::optional<QColor> pageNavActiveIcon;
    std::optional<QColor> pageNavActiveIconBackground;

    // The light and dark sets from the active template's palettes and the defaults.
    static CustomColors light();
    static CustomColors dark();

    // A set from a palette; `lightDefaults` chooses the defaults of entries 1 to 14.
    static CustomColors fromPalette(const TemplatePalette &palette, bool lightDefaults);

    bool operator==(const CustomColors &) const = default;
};
