#include "template/modern_template.h"

#include "core/theme/color_math.h"
#include "core/theme/module_template_manager.h"

namespace {
// Secondary is the deep orange: black at opacity 0.42 laid over the accent orange 0xFFEC6519.
// The dark primary is the ink purple 0xFF231740 mixed 0.3 towards white.
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFF231740,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF893B0F,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFB00020,
    .onError = 0xFFFFFFFF,
    .surface = 0xFFF7F7F7,
    .onSurface = 0xFF121212,
    .primaryContainer = 0xFFFFFFFF,
    .onPrimaryContainer = 0xFF121212,
    .secondaryContainer = 0xFFF7F7F7,
    .onSecondaryContainer = 0xFF121212,
    .onSurfaceVariant = 0xFF7E7E7E,
    .outline = 0xFFE0E0E0,
    .shadow = 0x1F000000,
    .scrim = 0xFF231740,
    .inverseSurface = 0xFF303030,
    .onInverseSurface = 0xFFFFFFFF,
    .inversePrimary = 0xFFD1C4E9,
};

constexpr ColorSchemeRoles kDarkScheme{
    .primary = 0xFF655D79,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF893B0F,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFCF6679,
    .onError = 0xFF000000,
    .surface = 0xFF121212,
    .onSurface = 0xFFE0E0E0,
    .primaryContainer = 0xFF181818,
    .onPrimaryContainer = 0xFFE0E0E0,
    .secondaryContainer = 0xFF252525,
    .onSecondaryContainer = 0xFFFFFFFF,
    .onSurfaceVariant = 0xFF818181,
    .outline = 0xFF424242,
    .shadow = 0xFF000000,
    .scrim = 0xFF231740,
    .inverseSurface = 0xFFE0E0E0,
    .onInverseSurface = 0xFF303030,
    .inversePrimary = 0xFF3700B3,
};

TemplatePalette lightPalette()
{
    return TemplatePalette{
        .pageBackground = argb(0xFFF7F7F7),
        .cardBackground = argb(0xFFFFFFFF),
        .appBarBackground = argb(0xFF231740),
        .leftNavBackground = argb(0xFFFFFFFF),
        .navButtonBackground = argb(0x00000000),
        .navButtonActiveBackground = argb(0xFFFDECE3),
        .navButtonText = argb(0xFF4B4E50),
        .navButtonActiveText = argb(0xFFB84F14),
        .navButtonIcon = argb(0xFF4B4E50),
        .navButtonActiveIcon = argb(0xFFB84F14),
        .tableRowBackground = argb(0xFFFFFFFF),
        .tableRowAltBackground = argb(0xFFF7F7F7),
        .tableRowHighlightBackground = argb(0xFFFDEFE7),
        .tableBorder = argb(0xFFE0E0E0),
        .appBarForeground = argb(0xFFFFFFFF),
        .pageNavBackground = argb(0xFFFFFFFF),
        .pageNavText = argb(0xFF121212),
        .pageNavIcon = argb(0xFF121212),
        .pageNavIconBackground = argb(0xFFFFFFFF),
        .pageNavSecondaryIconBackground = argb(0xFFFFFFFF),
        .pageNavSecondaryBackground = argb(0xFFFFFFFF),
        .pageNavSecondaryText = argb(0xFF121212),
        .pageNavSecondaryIcon = argb(0xFF121212),
        .pageHeaderBackground = argb(0xFF231740),
        .framedLayout = true,
        .coloredLogo = true,
        .profileBackground = argb(0xFFF7F7F7),
        .showShadows = false,
        .pageNavActiveBackground = argb(0xFFFFFFFF),
        .pageNavActiveText = argb(0xFF121212),
        .pageNavActiveIcon = argb(0xFFFFFFFF),
        .pageNavActiveIconBackground = argb(0xFFEC6519),
    };
}

TemplatePalette darkPalette()
{
    return TemplatePalette{
        .pageBackground = argb(0xFF121212),
        .cardBackground = argb(0xFF181818),
        .appBarBackground = argb(0xFF231740),
        .leftNavBackground = argb(0xFF181818),
        .navButtonBackground = argb(0x00000000),
        .navButtonActiveBackground = argb(0xFF472919),
        .navButtonText = argb(0xFFE0E0E0),
        .navButtonActiveText = argb(0xFFEF7C3B),
        .navButtonIcon = argb(0xFFB0B0B0),
        .navButtonActiveIcon = argb(0xFFEF7C3B),
        .tableRowBackground = argb(0xFF181818),
        .tableRowAltBackground = argb(0xFF1F1F1F),
        .tableRowHighlightBackground = argb(0xFF3A2418),
        .tableBorder = argb(0xFF333333),
        .appBarForeground = argb(0xFFFFFFFF),
        .pageNavBackground = argb(0xFF181818),
        .pageNavText = argb(0xFFE0E0E0),
        .pageNavIcon = argb(0xFFE0E0E0),
        .pageNavIconBackground = argb(0xFF181818),
        .pageNavSecondaryIconBackground = argb(0xFF181818),
        .pageNavSecondaryBackground = argb(0xFF181818),
        .pageNavSecondaryText = argb(0xFFE0E0E0),
        .pageNavSecondaryIcon = argb(0xFFE0E0E0),
        .pageHeaderBackground = argb(0xFF231740),
        .framedLayout = true,
        .coloredLogo = true,
        .profileBackground = argb(0xFF181818),
        .showShadows = false,
        .pageNavActiveBackground = argb(0xFF181818),
        .pageNavActiveText = argb(0xFFE0E0E0),
        .pageNavActiveIcon = argb(0xFFFFFFFF),
        .pageNavActiveIconBackground = argb(0xFFEC6519),
    };
}
}

QString ModernTemplate::templateName() const
{
    return QStringLiteral("modern");
}

void ModernTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::modern, lightPalette(),
                                          darkPalette());
}
