#include "template/classic_palette.h"

#include "core/theme/color_math.h"

TemplatePalette classicPalette(const ClassicPaletteColors &c)
{
    return TemplatePalette{
        .pageBackground = argb(c.pageBackground),
        .cardBackground = argb(c.cardBackground),
        .leftNavBackground = argb(c.leftNavBackground),
        .navButtonBackground = argb(c.navButtonBackground),
        .navButtonActiveBackground = argb(c.navButtonActiveBackground),
        .navButtonText = argb(c.navButtonText),
        .navButtonActiveText = argb(c.navButtonActiveText),
        .navButtonIcon = argb(c.navButtonIcon),
        .navButtonActiveIcon = argb(c.navButtonActiveIcon),
        .tableRowBackground = argb(c.tableRowBackground),
        .tableRowAltBackground = argb(c.tableRowAltBackground),
        .tableRowHighlightBackground = argb(c.tableRowHighlightBackground),
        .tableBorder = argb(c.tableBorder),
        .framedLayout = false,
        .coloredLogo = false,
        .showShadows = true,
    };
}
