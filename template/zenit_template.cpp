#include "template/zenit_template.h"

#include "core/theme/module_template_manager.h"
#include "template/classic_palette.h"

namespace {
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFF5E35B1,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFFFF7043,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFD32F2F,
    .onError = 0xFFFFFFFF,
    .surface = 0xFFF5F3F7,
    .onSurface = 0xFF2C2C2C,
    .primaryContainer = 0xFFFFFFFF,
    .onPrimaryContainer = 0xFF2C2C2C,
    .secondaryContainer = 0xFFFFFFFF,
    .onSecondaryContainer = 0xFF2C2C2C,
    .onSurfaceVariant = 0xFF7E7E7E,
    .outline = 0xFFE0E0E0,
    .shadow = 0x1F000000,
    .scrim = 0xFF5E35B1,
    .inverseSurface = 0xFF37474F,
    .onInverseSurface = 0xFFFFFFFF,
    .inversePrimary = 0xFFB39DDB,
};

constexpr ColorSchemeRoles kDarkScheme{
    .primary = 0xFF7E57C2,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFFFF8A65,
    .onSecondary = 0xFF000000,
    .error = 0xFFEF5350,
    .onError = 0xFFFFFFFF,
    .surface = 0xFF1A1A1A,
    .onSurface = 0xFFE8E8E8,
    .primaryContainer = 0xFF2C2C2C,
    .onPrimaryContainer = 0xFFE8E8E8,
    .secondaryContainer = 0xFF3E2723,
    .onSecondaryContainer = 0xFFFFE0B2,
    .onSurfaceVariant = 0xFFB0B0B0,
    .outline = 0xFF616161,
    .shadow = 0xFF000000,
    .scrim = 0xFF7E57C2,
    .inverseSurface = 0xFFE8E8E8,
    .onInverseSurface = 0xFF1A1A1A,
    .inversePrimary = 0xFF9575CD,
};

constexpr ClassicPaletteColors kLightPalette{
    .pageBackground = 0xFFF5F3F7,
    .cardBackground = 0xFFFFFFFF,
    .leftNavBackground = 0xFFFFFFFF,
    .navButtonBackground = 0x00000000,
    .navButtonActiveBackground = 0xFF5E35B1,
    .navButtonText = 0xFF4B4E50,
    .navButtonActiveText = 0xFFFFFFFF,
    .navButtonIcon = 0xFF4B4E50,
    .navButtonActiveIcon = 0xFFFF7043,
    .tableRowBackground = 0xFFFFFFFF,
    .tableRowAltBackground = 0xFFFAFAFA,
    .tableRowHighlightBackground = 0xFFFFF3E0,
    .tableBorder = 0xFFE0E0E0,
};

constexpr ClassicPaletteColors kDarkPalette{
    .pageBackground = 0xFF1A1A1A,
    .cardBackground = 0xFF2C2C2C,
    .leftNavBackground = 0xFF121212,
    .navButtonBackground = 0xFF2C2C2C,
    .navButtonActiveBackground = 0xFF7E57C2,
    .navButtonText = 0xFFE8E8E8,
    .navButtonActiveText = 0xFFFFFFFF,
    .navButtonIcon = 0xFFB39DDB,
    .navButtonActiveIcon = 0xFFFF8A65,
    .tableRowBackground = 0xFF2C2C2C,
    .tableRowAltBackground = 0xFF242424,
    .tableRowHighlightBackground = 0xFF3E2723,
    .tableBorder = 0xFF424242,
};
}

QString ZenitTemplate::templateName() const
{
    return QStringLiteral("zenit");
}

void ZenitTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::standard,
                                          classicPalette(kLightPalette), classicPalette(kDarkPalette));
}
