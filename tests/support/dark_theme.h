#pragma once

#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"

// Dark mode for the life of the object.
struct DarkTheme
{
    DarkTheme()
    {
        if (!theme.isDarkMode())
            theme.toggleTheme();
        ThemeApplier::attach(&theme);
    }
    ~DarkTheme()
    {
        if (theme.isDarkMode())
            theme.toggleTheme();
    }
    ThemeNotifier theme;
};
