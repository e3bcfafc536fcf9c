#include "template/blue_red_template.h"

#include "core/theme/module_template_manager.h"
#include "template/classic_palette.h"

namespace {
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFF5568E8,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFFEC616E,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFA7404E,
    .onError = 0xFFFFFFFF,
    .surface = 0xFFEEF1F9,
    .onSurface = 0xFF071C33,
    .primaryContainer = 0xFFF6F8FC,
    .onPrimaryContainer = 0xFF071C33,
    .secondaryContainer = 0xFFFFFFFF,
    .onSecondaryContainer = 0xFF071C33,
    .onSurfaceVariant = 0xFF7D808D,
    .outline = 0x42000000,
    .shadow = 0x42000000,
    .scrim = 0xFF394564,
    .inverseSurface = 0xFF59577D,
    .onInverseSurface = 0xFFFFFFFF,
    .inversePrimary = 0xFF6F7FEA,
};

constexpr ColorSchemeRoles kDarkScheme{
    .primary = 0xFF50378A,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFFF0810F,
    .onSecondary = 0xFF000000,
    .error = 0xFFF0810F,
    .onError = 0xFFFFFFFF,
    .surface = 0xFF19181B,
    .onSurface = 0xFFE9E9E9,
    .primaryContainer = 0xFF1C1B1F,
    .onPrimaryContainer = 0xFFE5DEF9,
    .secondaryContainer = 0xFF2D2A34,
    .onSecondaryContainer = 0xFFE5DEF9,
    .onSurfaceVariant = 0xFFBBBECC,
    .outline = 0xFF616161,
    .shadow = 0xFF000000,
    .scrim = 0xFF50378A,
    .inverseSurface = 0xFF2D2A34,
    .onInverseSurface = 0xFFE5DEF9,
    .inversePrimary = 0xFFCEBDFF,
};

constexpr ClassicPaletteColors kLightPalette{
    .pageBackground = 0xFFEEF1F9,
    .cardBackground = 0xFFF6F8FC,
    .leftNavBackground = 0xFFF6F8FC,
    .navButtonBackground = 0xFFFFFFFF,
    .navButtonActiveBackground = 0xFFD6E2FB,
    .navButtonText = 0xFF071C33,
    .navButtonActiveText = 0xFF071C33,
    .navButtonIcon = 0xFF071C33,
    .navButtonActiveIcon = 0xFF5568E8,
    .tableRowBackground = 0xFFFFFFFF,
    .tableRowAltBackground = 0xFFF4F2FA,
    .tableRowHighlightBackground = 0xFFEEF1F9,
    .tableBorder = 0x42000000,
};

constexpr ClassicPaletteColors kDarkPalette{
    .pageBackground = 0xFF19181B,
    .cardBackground = 0xFF1C1B1F,
    .leftNavBackground = 0xFF19181B,
    .navButtonBackground = 0xFF262329,
    .navButtonActiveBackground = 0xFFCEBDFF,
    .navButtonText = 0xFFBBBBBB,
    .navButtonActiveText = 0xFFE9E9E9,
    .navButtonIcon = 0xFF3F85F2,
    .navButtonActiveIcon = 0xFFCEBDFF,
    .tableRowBackground = 0xFF252328,
    .tableRowAltBackground = 0xFF1C1B1E,
    .tableRowHighlightBackground = 0xFF2D2A34,
    .tableBorder = 0xFF424242,
};
}

QString BlueRedTemplate::templateName() const
{
    return QStringLiteral("bluered");
}

void BlueRedTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::standard,
                                          classicPalette(kLightPalette), classicPalette(kDarkPalette));
}
