#pragma once

#include "core/theme/theme_data.h"

// Builds the light and the dark theme data from the values the active template wrote. Every
// call builds anew, so a theme build after a template change shows the new values.
class ThemeDataHelper
{
public:
    static ThemeData lightTheme();
    static ThemeData darkTheme();

    // The theme data of one mode from its scheme, text theme and colour set, before the active
    // template's component styles.
    static ThemeData build(const ColorScheme &scheme, const TextTheme &textTheme, const CustomColors &colors);
};
