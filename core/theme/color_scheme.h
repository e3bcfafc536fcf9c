#pragma once

#include <QColor>
#include <QRgb>
#include <array>
#include <optional>

enum class Brightness { light, dark };

// The roles of a colour scheme. A scheme may leave any role unset; reading an unset role falls
// back to another role the way the platform's colour scheme does (see ColorScheme::color).
enum class ColorRole {
    primary, onPrimary, primaryContainer, onPrimaryContainer,
    secondary, onSecondary, secondaryContainer, onSecondaryContainer,
    tertiary, onTertiary, tertiaryContainer, onTertiaryContainer,
    error, onError, errorContainer, onErrorContainer,
    background, onBackground, surface, onSurface, surfaceVariant, onSurfaceVariant,
    outline, outlineVariant, shadow, scrim,
    inverseSurface, onInverseSurface, inversePrimary, surfaceTint,
    count
};

// The nineteen roles every template sets, as 0xAARRGGBB values.
struct ColorSchemeRoles
{
    QRgb primary;
    QRgb onPrimary;
    QRgb secondary;
    QRgb onSecondary;
    QRgb error;
    QRgb onError;
    QRgb surface;
    QRgb onSurface;
    QRgb primaryContainer;
    QRgb onPrimaryContainer;
    QRgb secondaryContainer;
    QRgb onSecondaryContainer;
    QRgb onSurfaceVariant;
    QRgb outline;
    QRgb shadow;
    QRgb scrim;
    QRgb inverseSurface;
    QRgb onInverseSurface;
    QRgb inversePrimary;
};

// A colour scheme: its brightness and the roles it sets.
class ColorScheme
{
public:
    explicit ColorScheme(Brightness brightness = Brightness::light)
        : m_brightness(brightness)
    {
    }
    static ColorScheme fromRoles(Brightness brightness, const ColorSchemeRoles &roles);

    Brightness brightness() const { return m_brightness; }
    bool isDark() const { return m_brightness == Brightness::dark; }

    void set(ColorRole role, const QColor &color) { m_roles[index(role)] = color; }
    void unset(ColorRole role) { m_roles[index(role)].reset(); }
    bool isSet(ColorRole role) const { return m_roles[index(role)].has_value(); }

    // The role's colour; an unset role takes its fallback: primary-container → primary,
    // on-primary-container → on-primary, on-surface-variant → on-surface, outline →
    // on-background → on-surface, background → surface, shadow and scrim → black, and so on.
    // The base roles fall back to the platform's baseline colours of the scheme's brightness.
    QColor color(ColorRole role) const;

    QColor primary() const { return color(ColorRole::primary); }
    QColor onPrimary() const { return color(ColorRole::onPrimary); }
    QColor primaryContainer() const { return color(ColorRole::primaryContainer); }
    QColor onPrimaryContainer() const { return color(ColorRole::onPrimaryContainer); }
    QColor secondary() const { return color(ColorRole::secondary); }
    QColor onSecondary() const { return color(ColorRole::onSecondary); }
    QColor secondaryContainer() const { return color(ColorRole::secondaryContainer); }
    QColor onSecondaryContainer() const { return color(ColorRole::onSecondaryContainer); }
    QColor tertiary() const { return color(ColorRole::tertiary); }
    QColor onTertiary() const { return color(ColorRole::onTertiary); }
    QColor error() const { return color(ColorRole::error); }
    QColor onError() const { return color(ColorRole::onError); }
    QColor background() const { return color(ColorRole::background); }
    QColor onBackground() const { return color(ColorRole::onBackground); }
    QColor surface() const { return color(ColorRole::surface); }
    QColor onSurface() const { return color(ColorRole::onSurface); }
    QColor surfaceVariant() const { return color(ColorRole::surfaceVariant); }
    QColor onSurfaceVariant() const { return color(ColorRole::onSurfaceVariant); }
    QColor outline() const { return color(ColorRole::outline); }
    QColor outlineVariant() const { return color(ColorRole::outlineVariant); }
    QColor shadow() const { return color(ColorRole::shadow); }
    QColor scrim() const { return color(ColorRole::scrim); }
    QColor inverseSurface() const { return color(ColorRole::inverseSurface); }
    QColor onInverseSurface() const { return color(ColorRole::onInverseSurface); }
    QColor inversePrimary() const { return color(ColorRole::inversePrimary); }
    QColor surfaceTint() const { return color(ColorRole::surfaceTint); }

    bool operator==(const ColorScheme &) const = default;

private:
    static constexpr std::size_t index(ColorRole role) { return static_cast<std::size_t>(role); }

    Brightness m_brightness;
    std::array<std::optional<QColor>, static_cast<std::size_t>(ColorRole::count)> m_roles;
};
