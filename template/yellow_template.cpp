#include "template/yellow_template.h"

#include "core/theme/module_template_manager.h"
#include "template/classic_palette.h"

namespace {
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFFD97706,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF92400E,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFDC2626,
    .onError = 0xFFFFFFFF,
    .surface = 0xFFFFFBEB,
    .onSurface = 0xFF1A1A1A,
    .primaryContainer = 0xFFFFFFFF,
    .onPrimaryContainer = 0xFF1A1A1A,
    .secondaryContainer = 0xFFFEF3C7,
    .onSecondaryContainer = 0xFF1A1A1A,
    .onSurfaceVariant = 0xFF9CA3AF,
    .outline = 0xFFFDE68A,
    .shadow = 0x42000000,
    .scrim = 0xFFD97706,
    .inverseSurface = 0xFF78350F,
    .onInverseSurface = 0xFFFFFFFF,
    .inversePrimary = 0xFFFCD34D,
};

constexpr ColorSchemeRoles kDarkScheme{
    .primary = 0xFFD97706,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF92400E,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFEF4444,
    .onError = 0xFFFFFFFF,
    .surface = 0xFF1C1100,
    .onSurface = 0xFFFEF3C7,
    .primaryContainer = 0xFF451A03,
    .onPrimaryContainer = 0xFFFCD34D,
    .secondaryContainer = 0xFF78350F,
    .onSecondaryContainer = 0xFFFEF3C7,
    .onSurfaceVariant = 0xFF9CA3AF,
    .outline = 0xFF92400E,
    .shadow = 0xFF000000,
    .scrim = 0xFFD97706,
    .inverseSurface = 0xFFFFFBEB,
    .onInverseSurface = 0xFF78350F,
    .inversePrimary = 0xFFFCD34D,
};

constexpr ClassicPaletteColors kLightPalette{
    .pageBackground = 0xFFFFFBEB,
    .cardBackground = 0xFFFEF3C7,
    .leftNavBackground = 0xFFFFFFFF,
    .navButtonBackground = 0xFFFFFFFF,
    .navButtonActiveBackground = 0xFFFEF3C7,
    .navButtonText = 0xFF1A1A1A,
    .navButtonActiveText = 0xFFD97706,
    .navButtonIcon = 0xDD000000,
    .navButtonActiveIcon = 0xFFD97706,
    .tableRowBackground = 0xFFFFFBEB,
    .tableRowAltBackground = 0xFFFEF3C7,
    .tableRowHighlightBackground = 0xFFFDE68A,
    .tableBorder = 0xFFFCD34D,
};

constexpr ClassicPaletteColors kDarkPalette{
    .pageBackground = 0xFF1C1100,
    .cardBackground = 0xFF1C1100,
    .leftNavBackground = 0xFF451A03,
    .navButtonBackground = 0xFF451A03,
    .navButtonActiveBackground = 0xFF78350F,
    .navButtonText = 0xFFFFFFFF,
    .navButtonActiveText = 0xFFFCD34D,
    .navButtonIcon = 0xB3FFFFFF,
    .navButtonActiveIcon = 0xFFFCD34D,
    .tableRowBackground = 0xFF1C1100,
    .tableRowAltBackground = 0xFF451A03,
    .tableRowHighlightBackground = 0xFF78350F,
    .tableBorder = 0xFF92400E,
};
}

QString YellowTemplate::templateName() const
{
    return QStringLiteral("yellow");
}

void YellowTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::blueGrey,
                                          classicPalette(kLightPalette), classicPalette(kDarkPalette));
}
