#include "template/red_template.h"

#include "core/theme/module_template_manager.h"
#include "template/classic_palette.h"

namespace {
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFFDC2626,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF7F1D1D,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFF991B1B,
    .onError = 0xFFFFFFFF,
    .surface = 0xFFFFF5F5,
    .onSurface = 0xFF1A1A1A,
    .primaryContainer = 0xFFFFFFFF,
    .onPrimaryContainer = 0xFF1A1A1A,
    .secondaryContainer = 0xFFFEE2E2,
    .onSecondaryContainer = 0xFF1A1A1A,
    .onSurfaceVariant = 0xFF9CA3AF,
    .outline = 0xFFFECACA,
    .shadow = 0x42000000,
    .scrim = 0xFFDC2626,
    .inverseSurface = 0xFF7F1D1D,
    .onInverseSurface = 0xFFFFFFFF,
    .inversePrimary = 0xFFF87171,
};

constexpr ColorSchemeRoles kDarkScheme{
    .primary = 0xFFDC2626,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF991B1B,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFEF4444,
    .onError = 0xFFFFFFFF,
    .surface = 0xFF1F0A0A,
    .onSurface = 0xFFFEE2E2,
    .primaryContainer = 0xFF450A0A,
    .onPrimaryContainer = 0xFFFCA5A5,
    .secondaryContainer = 0xFF7F1D1D,
    .onSecondaryContainer = 0xFFFEE2E2,
    .onSurfaceVariant = 0xFF9CA3AF,
    .outline = 0xFF991B1B,
    .shadow = 0xFF000000,
    .scrim = 0xFFDC2626,
    .inverseSurface = 0xFFFFF5F5,
    .onInverseSurface = 0xFF7F1D1D,
    .inversePrimary = 0xFFF87171,
};

constexpr ClassicPaletteColors kLightPalette{
    .pageBackground = 0xFFFFF5F5,
    .cardBackground = 0xFFFEE2E2,
    .leftNavBackground = 0xFFFFFFFF,
    .navButtonBackground = 0xFFFFFFFF,
    .navButtonActiveBackground = 0xFFFEE2E2,
    .navButtonText = 0xFF1A1A1A,
    .navButtonActiveText = 0xFFDC2626,
    .navButtonIcon = 0xDD000000,
    .navButtonActiveIcon = 0xFFDC2626,
    .tableRowBackground = 0xFFFFF5F5,
    .tableRowAltBackground = 0xFFFEE2E2,
    .tableRowHighlightBackground = 0xFFFECACA,
    .tableBorder = 0xFFFCA5A5,
};

constexpr ClassicPaletteColors kDarkPalette{
    .pageBackground = 0xFF1F0A0A,
    .cardBackground = 0xFF1F0A0A,
    .leftNavBackground = 0xFF450A0A,
    .navButtonBackground = 0xFF450A0A,
    .navButtonActiveBackground = 0xFF7F1D1D,
    .navButtonText = 0xFFFFFFFF,
    .navButtonActiveText = 0xFFFCA5A5,
    .navButtonIcon = 0xB3FFFFFF,
    .navButtonActiveIcon = 0xFFF87171,
    .tableRowBackground = 0xFF1F0A0A,
    .tableRowAltBackground = 0xFF450A0A,
    .tableRowHighlightBackground = 0xFF7F1D1D,
    .tableBorder = 0xFF991B1B,
};
}

QString RedTemplate::templateName() const
{
    return QStringLiteral("red");
}

void RedTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::blueGrey,
                                          classicPalette(kLightPalette), classicPalette(kDarkPalette));
}
