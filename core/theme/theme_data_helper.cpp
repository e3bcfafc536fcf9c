#include "core/theme/theme_data_helper.h"

#include "core/module/theme_manager.h"
#include "core/theme/color_math.h"
#include "core/theme/module_template_manager.h"

namespace {
// The Material 3 large label that the text button's label starts from.
const TextStyle kEnglishLikeLabelLarge{.size = 14, .weight = 500, .letterSpacing = 0.1, .height = 1.43};

ThemeData styled(ThemeData theme)
{
    // The active template may lay its own component styles over the built theme.
    if (const auto active = ThemeManager::instance().activeTemplate())
        return active->bilesenStili(theme);
    return theme;
}

ThemeData buildMode(Brightness brightness, const std::optional<ColorScheme> &scheme,
                    const std::optional<TextTheme> &textTheme, const CustomColors &colors)
{
    // Before the first template is applied the platform's baseline scheme stands in.
    const ColorScheme s = scheme ? *scheme : ColorScheme(brightness);
    const TextTheme t = textTheme ? *textTheme : TextTheme::build(TextThemeBuilder::standard, s);
    return styled(ThemeDataHelper::build(s, t, colors));
}
}

ThemeData ThemeDataHelper::lightTheme()
{
    return buildMode(Brightness::light, ModuleTemplateManager::lightColorScheme, ModuleTemplateManager::lightTextTheme,
                     CustomColors::light());
}

ThemeData ThemeDataHelper::darkTheme()
{
    return buildMode(Brightness::dark, ModuleTemplateManager::darkColorScheme, ModuleTemplateManager::darkTextTheme,
                     CustomColors::dark());
}

ThemeData ThemeDataHelper::build(const ColorScheme &s, const TextTheme &textTheme, const CustomColors &colors)
{
    const bool dark = s.isDark();
    ThemeData t;
    t.colorScheme = s;
    t.textTheme = textTheme;
    t.customColors = colors;

    t.appBar.background = colors.appBarBackground;
    t.appBar.foreground = s.onPrimary();
    t.iconButton.iconColor = s.primary();

    t.progressIndicator.color = s.secondary();
    t.progressIndicator.linearTrackColor = dark ? s.primaryContainer() : s.primary();
    t.progressIndicator.circularTrackColor = t.progressIndicator.linearTrackColor;

    t.divider.color = s.outline();

    t.checkbox.fillSelected = dark ? s.secondary() : s.primary();
    t.checkbox.fillUnselected = s.outline();
    t.checkbox.checkColor = dark ? s.onSecondary() : s.onPrimary();
    t.checkbox.overlayColor = dark ? withOpacity(s.secondary(), 0.12) : withOpacity(s.primary(), 0.05);

    t.textButton.label = kEnglishLikeLabelLarge.mergedWith(textTheme.labelLarge);
    t.textButton.fontFamilyFallback = {QStringLiteral("Roboto")};
    t.textButton.foreground = s.onPrimaryContainer();
    t.textButton.overlayColor = withOpacity(s.onPrimaryContainer(), 0.08);

    t.raisedButton.background = s.primary();
    t.raisedButton.disabledBackground = withOpacity(s.onSurface(), 0.12);
    t.raisedButton.foreground = s.onPrimary();
    t.raisedButton.disabledForeground = withOpacity(s.onSurface(), 0.38);

    t.dialog.background = s.surface();
    t.dialog.title = TextStyle{.size = 20, .weight = 600, .color = s.onSurface()};
    t.dialog.content = TextStyle{.size = 16, .weight = 400, .color = s.onSurface()};

    t.card.color = s.primaryContainer();
    return t;
}
