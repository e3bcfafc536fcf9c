#include "template/blue_grey_template.h"

#include "core/theme/module_template_manager.h"
#include "template/classic_palette.h"

namespace {
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFF2563EB,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF6B7280,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFDC2626,
    .onError = 0xFFFFFFFF,
    .surface = 0xFFF9FAFB,
    .onSurface = 0xFF1A1A1A,
    .primaryContainer = 0xFFFFFFFF,
    .onPrimaryContainer = 0xFF1A1A1A,
    .secondaryContainer = 0xFFE5E7EB,
    .onSecondaryContainer = 0xFF1A1A1A,
    .onSurfaceVariant = 0xFF9CA3AF,
    .outline = 0xFFD1D5DB,
    .shadow = 0x42000000,
    .scrim = 0xFF2563EB,
    .inverseSurface = 0xFF1F2937,
    .onInverseSurface = 0xFFFFFFFF,
    .inversePrimary = 0xFF3B82F6,
};

constexpr ColorSchemeRoles kDarkScheme{
    .primary = 0xFF2563EB,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF64748B,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFEF4444,
    .onError = 0xFFFFFFFF,
    .surface = 0xFF1E1E2F,
    .onSurface = 0xFFD1D5DB,
    .primaryContainer = 0xFF111827,
    .onPrimaryContainer = 0xFF93C5FD,
    .secondaryContainer = 0xFF374151,
    .onSecondaryContainer = 0xFFE0E7FF,
    .onSurfaceVariant = 0xFF9CA3AF,
    .outline = 0xFF6B7280,
    .shadow = 0xFF000000,
    .scrim = 0xFF2563EB,
    .inverseSurface = 0xFFF3F4F6,
    .onInverseSurface = 0xFF1F2937,
    .inversePrimary = 0xFF60A5FA,
};

constexpr ClassicPaletteColors kLightPalette{
    .pageBackground = 0xFFF7F7F7,
    .cardBackground = 0xFFF5F5F5,
    .leftNavBackground = 0xFFFFFFFF,
    .navButtonBackground = 0xFFFFFFFF,
    .navButtonActiveBackground = 0xFFF7F7F7,
    .navButtonText = 0xFF000000,
    .navButtonActiveText = 0xFF000000,
    .navButtonIcon = 0xFF000000,
    .navButtonActiveIcon = 0xFF2563EB,
    .tableRowBackground = 0xFFF7F7F7,
    .tableRowAltBackground = 0xFFEAEAEA,
    .tableRowHighlightBackground = 0xFFFDF8F4,
    .tableBorder = 0xFFD3D3D3,
};

constexpr ClassicPaletteColors kDarkPalette{
    .pageBackground = 0xFF121212,
    .cardBackground = 0xFF121212,
    .leftNavBackground = 0xFF000000,
    .navButtonBackground = 0xFF000000,
    .navButtonActiveBackground = 0xFFFFFFFF,
    .navButtonText = 0xFFFFFFFF,
    .navButtonActiveText = 0xFF000000,
    .navButtonIcon = 0xFFFFFFFF,
    .navButtonActiveIcon = 0xFF2563EB,
    .tableRowBackground = 0xFF1C1C1C,
    .tableRowAltBackground = 0xFF151515,
    .tableRowHighlightBackground = 0xFFEC6519,
    .tableBorder = 0xFF232323,
};
}

QString BlueGreyTemplate::templateName() const
{
    return QStringLiteral("blueGrey");
}

void BlueGreyTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::blueGrey,
                                          classicPalette(kLightPalette), classicPalette(kDarkPalette));
}
