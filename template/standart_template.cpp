#include "template/standart_template.h"

#include "core/theme/color_math.h"
#include "core/theme/module_template_manager.h"

namespace {
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFF3C50D9,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFFE85223,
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
    .primary = 0xFF25328A,
    .onPrimary = 0xFFD0D0D1,
    .secondary = 0xFF80351E,
    .onSecondary = 0xFFD2D1D3,
    .error = 0xFFEF5350,
    .onError = 0xFFFFFFFF,
    .surface = 0xFF1A1A1A,
    .onSurface = 0xFFE8E8E8,
    .primaryContainer = 0xFF2C2C2C,
    .onPrimaryContainer = 0xFFD0D0D1,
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

TemplatePalette lightPalette()
{
    return TemplatePalette{
        .pageBackground = argb(0xFFF6F9FD),
        .cardBackground = argb(0xFFFFFFFF),
        .appBarBackground = argb(0xFFEDF1F8),
        .leftNavBackground = argb(0xFF000000),
        .navButtonBackground = argb(0x1AFFFFFF),
        .navButtonActiveBackground = argb(0xFFFFFFFF),
        .navButtonText = argb(0xFFFFFFFF),
        .navButtonActiveText = argb(0xFF000000),
        .navButtonIcon = argb(0xFFFFFFFF),
        .navButtonActiveIcon = argb(0xFF000000),
        .tableRowBackground = argb(0xFFFFFFFF),
        .tableRowAltBackground = argb(0xFFF5F4F7),
        .tableRowHighlightBackground = argb(0xFFFFFFFF),
        .tableBorder = argb(0xFFE0E0E0),
        .leftNavImage = QStringLiteral("assets/jpg/norplaze-nt.jpg"),
        .appBarForeground = argb(0xFF000000),
        .pageNavBackground = argb(0xFFF6F8FC),
        .pageNavText = argb(0xFF000000),
        .pageNavIcon = argb(0xFF000000),
        .pageNavIconBackground = argb(0xFFF6F8FC),
        .pageNavSecondaryIconBackground = argb(0xFFF6F8FC),
        .pageNavSecondaryBackground = argb(0xFFF6F8FC),
        .pageNavSecondaryText = argb(0xFF000000),
        .pageNavSecondaryIcon = argb(0xFF000000),
        .pageHeaderBackground = argb(0xFF3C50D9),
        .framedLayout = true,
        .coloredLogo = true,
        .profileBackground = argb(0xFFF5F3F7),
        .showShadows = false,
        .pageNavActiveBackground = argb(0xFFF6F8FC),
        .pageNavActiveText = argb(0xFF000000),
        .pageNavActiveIcon = argb(0xFFFFFFFF),
        .pageNavActiveIconBackground = argb(0xFF3C50D9),
    };
}

TemplatePalette darkPalette()
{
    return TemplatePalette{
        .pageBackground = argb(0xFF1A1A1A),
        .cardBackground = argb(0xFF2C2C2C),
        .appBarBackground = argb(0xFF121212),
        .leftNavBackground = argb(0xFF121212),
        .navButtonBackground = argb(0xFF000000),
        .navButtonActiveBackground = argb(0xFFCEBEFF),
        .navButtonText = argb(0xFFFFFFFF),
        .navButtonActiveText = argb(0xFF000000),
        .navButtonIcon = argb(0xFFFFFFFF),
        .navButtonActiveIcon = argb(0xFF000000),
        .tableRowBackground = argb(0xFF2C2C2C),
        .tableRowAltBackground = argb(0xFF242424),
        .tableRowHighlightBackground = argb(0xFF3E2723),
        .tableBorder = argb(0xFF424242),
        .appBarForeground = argb(0xFFFFFFFF),
        .pageNavBackground = argb(0xFF19181B),
        .pageNavText = argb(0xFFFFFFFF),
        .pageNavIcon = argb(0xFFFFFFFF),
        .pageNavIconBackground = argb(0xFF19181B),
        .pageNavSecondaryIconBackground = argb(0xFF25328A),
        .pageNavSecondaryBackground = argb(0xFF19181B),
        .pageNavSecondaryText = argb(0xFFFFFFFF),
        .pageNavSecondaryIcon = argb(0xFFFFFFFF),
        .pageHeaderBackground = argb(0xFF2C2A34),
        .framedLayout = true,
        .coloredLogo = true,
        .profileBackground = argb(0xFF2C2C2C),
        .showShadows = false,
        .pageNavActiveBackground = argb(0xFF19181B),
        .pageNavActiveText = argb(0xFFFFFFFF),
        .pageNavActiveIcon = argb(0xFFFFFFFF),
        .pageNavActiveIconBackground = argb(0xFF3C50D9),
    };
}
}

QString StandartTemplate::templateName() const
{
    return QStringLiteral("standart");
}

void StandartTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::standard, lightPalette(),
                                          darkPalette());
}
