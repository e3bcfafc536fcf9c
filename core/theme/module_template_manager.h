#pragma once

#include "core/custom_colors.h"
#include "core/theme/color_scheme.h"
#include "core/theme/text_theme.h"

#include <optional>

// The application-wide theme values the active template wrote: colour schemes and text themes
// of both modes (none before the first template is applied) and the palettes of both modes.
// Replaced whole by each template's setTemplate, read by every theme build.
class ModuleTemplateManager
{
public:
    static inline std::optional<ColorScheme> lightColorScheme;
    static inline std::optional<ColorScheme> darkColorScheme;
    static inline std::optional<TextTheme> lightTextTheme;
    static inline std::optional<TextTheme> darkTextTheme;
    static inline TemplatePalette lightPalette;
    static inline TemplatePalette darkPalette;

    // What every template's setTemplate does: stores both schemes, builds both text themes with
    // the template's builder, and replaces both palettes, so an entry the template does not
    // give is absent whatever template came before.
    static void setTemplateData(const ColorSchemeRoles &light, const ColorSchemeRoles &dark,
                                TextThemeBuilder builder, const TemplatePalette &lightEntries,
                                const TemplatePalette &darkEntries);

    // Forgets every value (tests).
    static void reset();
};
