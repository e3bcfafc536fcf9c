#pragma once

#include "core/theme/theme_data.h"

#include <QObject>
#include <QPointer>

class ThemeNotifier;

// Restyles the running application whenever the theme state changes: builds the light and the
// dark theme data from the active template's values and sets the application palette, font and
// style sheet of the current mode. Dark mode and templates switch without a restart; widgets
// that paint themselves read the theme in force through current() in their paint code (the
// palette change repaints them).
class ThemeApplier : public QObject
{
    Q_OBJECT
public:
    // Attaches the applier to the theme state (once; it lives as long as the theme state) and
    // applies the current theme at once. Null theme state: nothing happens.
    static ThemeApplier *attach(ThemeNotifier *theme);
    ~ThemeApplier() override;

    // Builds both themes anew and applies the one of the current mode.
    void apply();

    const ThemeData &lightTheme() const { return m_light; }
    const ThemeData &darkTheme() const { return m_dark; }

    // The theme in force: the one last applied, or a freshly built light theme while no applier
    // is attached.
    static ThemeData current();
    static ColorScheme colors() { return current().colorScheme; }
    static TextTheme textTheme() { return current().textTheme; }
    static CustomColors customColors() { return current().customColors; }

private:
    explicit ThemeApplier(ThemeNotifier *theme);

    QPointer<ThemeNotifier> m_theme;
    ThemeData m_light;
    ThemeData m_dark;
};
