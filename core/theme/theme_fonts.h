#pragma once

#include <QString>
#include <QStringList>

// The fonts the panel draws with, loaded from the files of the installed font packages so that
// the look does not depend on what else the system has.
class ThemeFonts
{
public:
    // Loads the font files once; a missing or unreadable file is skipped quietly, and text then
    // falls back to the system's fonts.
    static void load();
    // The family a theme font name stands for ("OpenSans" is the family "Open Sans"); the name
    // itself when its files were not loaded.
    static QString family(const QString &themeFamily);
    // The families for a theme's font and its fallbacks, in order.
    static QStringList families(const QString &themeFamily, const QStringList &fallback);
};
