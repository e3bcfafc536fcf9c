#include "template/green_template.h"

#include "core/theme/module_template_manager.h"
#include "template/classic_palette.h"

namespace {
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFF16A34A,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF4B7A5E,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFDC2626,
    .onError = 0xFFFFFFFF,
    .surface = 0xFFF0FDF4,
    .onSurface = 0xFF1A1A1A,
    .primaryContainer = 0xFFFFFFFF,
    .onPrimaryContainer = 0xFF1A1A1A,
    .secondaryContainer = 0xFFDCFCE7,
    .onSecondaryContainer = 0xFF1A1A1A,
    .onSurfaceVariant = 0xFF6B7280,
    .outline = 0xFFBBF7D0,
    .shadow = 0x42000000,
    .scrim = 0xFF16A34A,
    .inverseSurface = 0xFF14532D,
    .onInverseSurface = 0xFFFFFFFF,
    .inversePrimary = 0xFF4ADE80,
};

constexpr ColorSchemeRoles kDarkScheme{
    .primary = 0xFF16A34A,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF4B7A5E,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFEF4444,
    .onError = 0xFFFFFFFF,
    .surface = 0xFF0D1F14,
    .onSurface = 0xFFD1FAE5,
    .primaryContainer = 0xFF052E16,
    .onPrimaryContainer = 0xFF86EFAC,
    .secondaryContainer = 0xFF14532D,
    .onSecondaryContainer = 0xFFDCFCE7,
    .onSurfaceVariant = 0xFF9CA3AF,
    .outline = 0xFF166534,
    .shadow = 0xFF000000,
    .scrim = 0xFF16A34A,
    .inverseSurface = 0xFFF0FDF4,
    .onInverseSurface = 0xFF14532D,
    .inversePrimary = 0xFF4ADE80,
};

constexpr ClassicPaletteColors kLightPalette{
    .pageBackground = 0xFFF0FDF4,
    .cardBackground = 0xFFDCFCE7,
    .leftNavBackground = 0xFFFFFFFF,
    .navButtonBackground = 0xFFFFFFFF,
    .navButtonActiveBackground = 0xFFDCFCE7,
    .navButtonText = 0xFF1A1A1A,
    .navButtonActiveText = 0xFF16A34A,
    .navButtonIcon = 0xDD000000,
    .navButtonActiveIcon = 0xFF16A34A,
    .tableRowBackground = 0xFFF0FDF4,
    .tableRowAltBackground = 0xFFDCFCE7,
    .tableRowHighlightBackground = 0xFFBBF7D0,
    .tableBorder = 0xFF86EFAC,
};

constexpr ClassicPaletteColors kDarkPalette{
    .pageBackground = 0xFF0D1F14,
    .cardBackground = 0xFF0D1F14,
    .leftNavBackground = 0xFF052E16,
    .navButtonBackground = 0xFF052E16,
    .navButtonActiveBackground = 0xFF14532D,
    .navButtonText = 0xFFFFFFFF,
    .navButtonActiveText = 0xFF86EFAC,
    .navButtonIcon = 0xB3FFFFFF,
    .navButtonActiveIcon = 0xFF4ADE80,
    .tableRowBackground = 0xFF0D1F14,
    .tableRowAltBackground = 0xFF14532D,
    .tableRowHighlightBackground = 0xFF166534,
    .tableBorder = 0xFF166534,
};
}

QString GreenTemplate::templateName() const
{
    return QStringLiteral("green");
}

void GreenTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::blueGrey,
                                          classicPalette(kLightPalette), classicPalette(kDarkPalette));
}
