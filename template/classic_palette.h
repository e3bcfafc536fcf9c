#pragma once

#include "core/custom_colors.h"

#include <QRgb>

// The colour-set entries a colour template other than modern and standart gives in one mode.
struct ClassicPaletteColors
{
    QRgb pageBackground;
    QRgb cardBackground;
    QRgb leftNavBackground;
    QRgb navButtonBackground;
    QRgb navButtonActiveBackground;
    QRgb navButtonText;
    QRgb navButtonActiveText;
    QRgb navButtonIcon;
    QRgb navButtonActiveIcon;
    QRgb tableRowBackground;
    QRgb tableRowAltBackground;
    QRgb tableRowHighlightBackground;
    QRgb tableBorder;
};

// The palette of such a template: the given entries, the plain layout without framing or the
// coloured logo, shadows on; every other entry absent.
TemplatePalette classicPalette(const ClassicPaletteColors &colors);
