#include "core/custom_colors.h"

#include "core/theme/color_math.h"
#include "core/theme/module_template_manager.h"

namespace {
// Entries 1 to 14 of the colour set when the palette gives none.
struct Defaults
{
    QRgb pageBackground, cardBackground, leftNavBackground, navButtonBackground, navButtonActiveBackground,
        navButtonText, navButtonActiveText, navButtonIcon, navButtonActiveIcon, tableRowBackground,
        tableRowAltBackground, tableRowHighlightBackground, tableBorder;
};

constexpr Defaults kLight{0xFFF5F3F7, 0xFFFFFFFF, 0xFFFFFFFF, 0x00000000, 0xFF5E35B1, 0xFF4B4E50, 0xFFFFFFFF,
                          0xFF4B4E50, 0xFFFF7043, 0xFFFFFFFF, 0xFFFAFAFA, 0xFFFFF3E0, 0xFFE0E0E0};
constexpr Defaults kDark{0xFF1A1A1A, 0xFF2C2C2C, 0xFF121212, 0xFF2C2C2C, 0xFF7E57C2, 0xFFE8E8E8, 0xFFFFFFFF,
                         0xFFB39DDB, 0xFFFF8A65, 0xFF2C2C2C, 0xFF242424, 0xFF3E2723, 0xFF424242};

QColor orDefault(const std::optional<QColor> &value, QRgb fallback)
{
    return value ? *value : argb(fallback);
}
}

CustomColors CustomColors::fromPalette(const TemplatePalette &p, bool lightDefaults)
{
    const Defaults &d = lightDefaults ? kLight : kDark;
    CustomColors c;
    c.pageBackground = orDefault(p.pageBackground, d.pageBackground);
    c.cardBackground = orDefault(p.cardBackground, d.cardBackground);
    c.appBarBackground = p.appBarBackground;
    c.leftNavBackground = orDefault(p.leftNavBackground, d.leftNavBackground);
    c.navButtonBackground = orDefault(p.navButtonBackground, d.navButtonBackground);
    c.navButtonActiveBackground = orDefault(p.navButtonActiveBackground, d.navButtonActiveBackground);
    c.navButtonText = orDefault(p.navButtonText, d.navButtonText);
    c.navButtonActiveText = orDefault(p.navButtonActiveText, d.navButtonActiveText);
    c.navButtonIcon = orDefault(p.navButtonIcon, d.navButtonIcon);
    c.navButtonActiveIcon = orDefault(p.navButtonActiveIcon, d.navButtonActiveIcon);
    c.tableRowBackground = orDefault(p.tableRowBackground, d.tableRowBackground);
    c.tableRowAltBackground = orDefault(p.tableRowAltBackground, d.tableRowAltBackground);
    c.tableRowHighlightBackground = orDefault(p.tableRowHighlightBackground, d.tableRowHighlightBackground);
    c.tableBorder = orDefault(p.tableBorder, d.tableBorder);
    c.leftNavImage = p.leftNavImage;
    c.appBarForeground = p.appBarForeground;
    c.pageNavBackground = p.pageNavBackground;
    c.pageNavText = p.pageNavText;
    c.pageNavIcon = p.pageNavIcon;
    c.pageNavIconBackground = p.pageNavIconBackground;
    c.pageNavSecondaryIconBackground = p.pageNavSecondaryIconBackground;
    c.pageNavSecondaryBackground = p.pageNavSecondaryBackground;
    c.pageNavSecondaryText = p.pageNavSecondaryText;
    c.pageNavSecondaryIcon = p.pageNavSecondaryIcon;
    c.pageHeaderBackground = p.pageHeaderBackground;
    c.framedLayout = p.framedLayout;
    c.coloredLogo = p.coloredLogo;
    c.profileBackground = p.profileBackground;
    c.showShadows = p.showShadows;
    c.pageNavActiveBackground = p.pageNavActiveBackground;
    c.pageNavActiveText = p.pageNavActiveText;
    c.pageNavActiveIcon = p.pageNavActiveIcon;
    c.pageNavActiveIconBackground = p.pageNavActiveIconBackground;
    return c;
}

CustomColors CustomColors::light()
{
    return fromPalette(ModuleTemplateManager::lightPalette, true);
}

CustomColors CustomColors::dark()
{
    CustomColors c = fromPalette(ModuleTemplateManager::darkPalette, false);
    c.leftNavImage.reset();  // the dark sidebar shows no image
    return c;
}
