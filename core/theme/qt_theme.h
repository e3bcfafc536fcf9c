#pragma once

#include "core/theme/theme_data.h"

#include <QFont>
#include <QPalette>
#include <QString>

// Turns theme data into what Qt's widgets draw with: the application palette, the application
// font and one application style sheet. Widgets take a look from the style sheet through the
// dynamic properties "role" and "textStyle", set before they are first shown:
//   QPushButton role "primary" (raised button), "text" (text button), "outlined" (outlined
//   button, when the theme has its style), "confirm" (the fixed confirmation colour); QToolButton role "icon"; QFrame role "card" and "divider"; any widget
//   role "page" (full page), "appBar"; QLabel role "dialogTitle", "dialogContent", "onPrimary"
//   (text on a primary bar), "onSecondary" (text on a secondary bar), "onAppBar" (text on the
//   home page's app bar, whose colours a template may set); QLabel textStyle
//   "displayLarge" … "labelSmall" (the text theme's styles).
class QtTheme
{
public:
    static QPalette palette(const ThemeData &theme);
    static QFont font(const ThemeData &theme);
    static QString styleSheet(const ThemeData &theme);
    // The rules of the component styles only a template sets (none without them).
    static QString templateStyles(const ThemeData &theme);
    // A colour as the style sheet writes it: "#rrggbb" when opaque, else "rgba(r, g, b, a)".
    static QString css(const QColor &color);

    // The roles of text standing on the scheme's primary and secondary colours.
    static inline const QString kOnPrimary = QStringLiteral("onPrimary");
    static inline const QString kOnSecondary = QStringLiteral("onSecondary");
    static inline const QString kOnAppBar = QStringLiteral("onAppBar");
    // Gives the label the role (set it before the label is shown).
    static void setTextRole(class QWidget *label, const QString &role);
};
