#include "core/theme/module_template_manager.h"

void ModuleTemplateManager::setTemplateData(const ColorSchemeRoles &light, const ColorSchemeRoles &dark,
                                            TextThemeBuilder builder, const TemplatePalette &lightEntries,
                                            const TemplatePalette &darkEntries)
{
    lightColorScheme = ColorScheme::fromRoles(Brightness::light, light);
    darkColorScheme = ColorScheme::fromRoles(Brightness::dark, dark);
    lightTextTheme = TextTheme::build(builder, *lightColorScheme);
    darkTextTheme = TextTheme::build(builder, *darkColorScheme);
    lightPalette = lightEntries;
    darkPalette = darkEntries;
}

void ModuleTemplateManager::reset()
{
    lightColorScheme.reset();
    darkColorScheme.reset();
    lightTextTheme.reset();
    darkTextTheme.reset();
    lightPalette = TemplatePalette();
    darkPalette = TemplatePalette();
}
