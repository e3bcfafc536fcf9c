#include "core/theme/color_scheme.h"

#include "core/theme/color_math.h"

namespace {
// Where an unset role takes its colour from; count marks a base role, which falls back to the
// baseline colours below.
constexpr ColorRole kFallback[] = {
    /* primary */ ColorRole::count,
    /* onPrimary */ ColorRole::count,
    /* primaryContainer */ ColorRole::primary,
    /* onPrimaryContainer */ ColorRole::onPrimary,
    /* secondary */ ColorRole::count,
    /* onSecondary */ ColorRole::count,
    /* secondaryContainer */ ColorRole::secondary,
    /* onSecondaryContainer */ ColorRole::onSecondary,
    /* tertiary */ ColorRole::secondary,
    /* onTertiary */ ColorRole::onSecondary,
    /* tertiaryContainer */ ColorRole::tertiary,
    /* onTertiaryContainer */ ColorRole::onTertiary,
    /* error */ ColorRole::count,
    /* onError */ ColorRole::count,
    /* errorContainer */ ColorRole::error,
    /* onErrorContainer */ ColorRole::onError,
    /* background */ ColorRole::surface,
    /* onBackground */ ColorRole::onSurface,
    /* surface */ ColorRole::count,
    /* onSurface */ ColorRole::count,
    /* surfaceVariant */ ColorRole::surface,
    /* onSurfaceVariant */ ColorRole::onSurface,
    /* outline */ ColorRole::onBackground,
    /* outlineVariant */ ColorRole::onBackground,
    /* shadow */ ColorRole::count,
    /* scrim */ ColorRole::count,
    /* inverseSurface */ ColorRole::onSurface,
    /* onInverseSurface */ ColorRole::surface,
    /* inversePrimary */ ColorRole::onPrimary,
    /* surfaceTint */ ColorRole::primary,
};
static_assert(std::size(kFallback) == static_cast<std::size_t>(ColorRole::count));

QRgb baseline(ColorRole role, Brightness brightness)
{
    const bool dark = brightness == Brightness::dark;
    switch (role) {
    case ColorRole::primary: return dark ? 0xFFBB86FC : 0xFF6200EE;
    case ColorRole::onPrimary: return dark ? 0xFF000000 : 0xFFFFFFFF;
    case ColorRole::secondary: return 0xFF03DAC6;
    case ColorRole::onSecondary: return 0xFF000000;
    case ColorRole::error: return dark ? 0xFFCF6679 : 0xFFB00020;
    case ColorRole::onError: return dark ? 0xFF000000 : 0xFFFFFFFF;
    case ColorRole::surface: return dark ? 0xFF121212 : 0xFFFFFFFF;
    case ColorRole::onSurface: return dark ? 0xFFFFFFFF : 0xFF000000;
    default: return 0xFF000000;  // shadow and scrim
    }
}
}

ColorScheme ColorScheme::fromRoles(Brightness brightness, const ColorSchemeRoles &r)
{
    ColorScheme s(brightness);
    const std::pair<ColorRole, QRgb> values[] = {
        {ColorRole::primary, r.primary},
        {ColorRole::onPrimary, r.onPrimary},
        {ColorRole::secondary, r.secondary},
        {ColorRole::onSecondary, r.onSecondary},
        {ColorRole::error, r.error},
        {ColorRole::onError, r.onError},
        {ColorRole::surface, r.surface},
        {ColorRole::onSurface, r.onSurface},
        {ColorRole::primaryContainer, r.primaryContainer},
        {ColorRole::onPrimaryContainer, r.onPrimaryContainer},
        {ColorRole::secondaryContainer, r.secondaryContainer},
        {ColorRole::onSecondaryContainer, r.onSecondaryContainer},
        {ColorRole::onSurfaceVariant, r.onSurfaceVariant},
        {ColorRole::outline, r.outline},
        {ColorRole::shadow, r.shadow},
        {ColorRole::scrim, r.scrim},
        {ColorRole::inverseSurface, r.inverseSurface},
        {ColorRole::onInverseSurface, r.onInverseSurface},
        {ColorRole::inversePrimary, r.inversePrimary},
    };
    for (const auto &[role, value] : values)
        s.set(role, argb(value));
    return s;
}

QColor ColorScheme::color(ColorRole role) const
{
    // Fallback chains are at most three steps long and never loop.
    while (!m_roles[index(role)]) {
        const ColorRole next = kFallback[index(role)];
        if (next == ColorRole::count)
            return argb(baseline(role, m_brightness));
        role = next;
    }
    return *m_roles[index(role)];
}
