#include "core/theme/qt_theme.h"

#include "core/client_template.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_fonts.h"

#include <QStyle>
#include <QWidget>
#include <cmath>

namespace {
QString px(double value)
{
    return QString::number(static_cast<int>(std::lround(value))) + QStringLiteral("px");
}

// A corner radius; fully rounded ends become half the height of a standard button.
QString radius(double value)
{
    return px(value >= kStadium ? 18 : value);
}

QString textRule(const QString &selector, const TextStyle &style)
{
    return QStringLiteral("%1 { font-size: %2; font-weight: %3; color: %4; }\n")
        .arg(selector, px(style.size), QString::number(style.weight), QtTheme::css(style.color));
}

// Hover and press show the foreground laid over the background, as state layers do.
QString buttonStates(const QString &selector, const QColor &background, const QColor &foreground)
{
    return QStringLiteral("%1:hover { background-color: %2; }\n%1:pressed { background-color: %3; }\n")
        .arg(selector, QtTheme::css(layOver(withOpacity(foreground, 0.08), background)),
             QtTheme::css(layOver(withOpacity(foreground, 0.12), background)));
}
}

QString QtTheme::templateStyles(const ThemeData &t)
{
    QString out;
    if (t.outlinedButton) {
        const OutlinedButtonStyle &o = *t.outlinedButton;
        out += QStringLiteral("QPushButton[role=\"outlined\"] { background-color: transparent; color: %1; "
                              "border: %2 solid %3; border-radius: %4; padding: 8px 20px; font-size: %5; "
                              "font-weight: %6; }\n")
                   .arg(css(o.foreground), px(o.borderWidth), css(o.borderColor), radius(o.radius), px(o.label.size),
                        QString::number(o.label.weight));
    }
    if (t.popupMenu) {
        const PopupMenuStyle &m = *t.popupMenu;
        out += QStringLiteral("QMenu { background-color: %1; border: 1px solid %2; border-radius: %3; }\n")
                   .arg(css(m.color), css(m.borderColor), px(m.radius));
    }
    if (t.tabBar) {
        const TabBarStyle &b = *t.tabBar;
        out += QStringLiteral("QTabBar::tab { color: %1; font-size: %2; font-weight: %3; background: transparent; "
                              "border: none; border-bottom: 1px solid %4; padding: 8px %5; }\n"
                              "QTabBar::tab:selected { color: %6; font-weight: %7; border-bottom: %8 solid %9; }\n")
                   .arg(css(b.unselectedLabel.color), px(b.unselectedLabel.size),
                        QString::number(b.unselectedLabel.weight), css(b.dividerColor), px(b.indicatorInset),
                        css(b.selectedLabel.color), QString::number(b.selectedLabel.weight), px(b.indicatorWeight),
                        css(b.indicatorColor));
    }
    if (t.textSelection) {
        out += QStringLiteral("QLineEdit, QTextEdit, QPlainTextEdit { selection-background-color: %1; }\n")
                   .arg(css(t.textSelection->selection));
    }
    if (t.datePicker) {
        const DatePickerStyle &d = *t.datePicker;
        out += QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background-color: %1; }\n"
                              "QCalendarWidget QToolButton { color: %2; }\n"
                              "QCalendarWidget QAbstractItemView { selection-background-color: %3; "
                              "selection-color: %4; }\n")
                   .arg(css(d.headerBackground), css(d.headerForeground), css(d.selectedDayBackground),
                        css(d.selectedDayForeground));
    }
    return out;
}

QString QtTheme::css(const QColor &color)
{
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

void QtTheme::setTextRole(QWidget *label, const QString &role)
{
    label->setProperty("role", role);
    // A label already polished takes the new rule at once.
    label->style()->unpolish(label);
    label->style()->polish(label);
}

QPalette QtTheme::palette(const ThemeData &t)
{
    const ColorScheme &s = t.colorScheme;
    const QColor text = t.textTheme.bodyMedium.color;
    QPalette p;
    p.setColor(QPalette::Window, s.background());
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, s.primaryContainer());
    p.setColor(QPalette::AlternateBase, t.customColors.tableRowAltBackground);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, s.onSurfaceVariant());
    p.setColor(QPalette::Button, s.primaryContainer());
    p.setColor(QPalette::ButtonText, s.onPrimaryContainer());
    p.setColor(QPalette::BrightText, s.error());
    p.setColor(QPalette::Highlight, s.primary());
    p.setColor(QPalette::HighlightedText, s.onPrimary());
    p.setColor(QPalette::Link, s.primary());
    p.setColor(QPalette::LinkVisited, s.secondary());
    p.setColor(QPalette::ToolTipBase, s.inverseSurface());
    p.setColor(QPalette::ToolTipText, s.onInverseSurface());
    p.setColor(QPalette::Light, s.primaryContainer());
    p.setColor(QPalette::Midlight, s.surface());
    p.setColor(QPalette::Mid, s.outline());
    p.setColor(QPalette::Dark, s.outline());
    p.setColor(QPalette::Shadow, s.shadow());
    const QColor disabledText = withOpacity(s.onSurface(), 0.38);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Button, withOpacity(s.onSurface(), 0.12));
    return p;
}

QFont QtTheme::font(const ThemeData &t)
{
    const TextStyle &body = t.textTheme.bodyMedium;
    QFont font;
    font.setFamilies(ThemeFonts::families(t.fontFamily, t.fontFamilyFallback));
    font.setPixelSize(static_cast<int>(std::lround(body.size)));
    font.setWeight(static_cast<QFont::Weight>(body.weight));
    if (body.letterSpacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *body.letterSpacing);
    return font;
}

QString QtTheme::styleSheet(const ThemeData &t)
{
    const ColorScheme &s = t.colorScheme;
    const CustomColors &c = t.customColors;
    QString out;
    out += QStringLiteral("QDialog { background-color: %1; }\n").arg(css(t.dialog.background));
    out += textRule(QStringLiteral("QLabel[role=\"dialogTitle\"]"), t.dialog.title);
    out += textRule(QStringLiteral("QLabel[role=\"dialogContent\"]"), t.dialog.content);
    // Text standing on a coloured bar: the bar paints its own background.
    out += QStringLiteral("QLabel[role=\"%1\"] { color: %2; }\n").arg(kOnPrimary, css(s.onPrimary()));
    out += QStringLiteral("QLabel[role=\"%1\"] { color: %2; }\n").arg(kOnSecondary, css(s.onSecondary()));
    out += QStringLiteral("QLabel[role=\"%1\"] { color: %2; }\n")
               .arg(kOnAppBar, css(c.appBarForeground.value_or(s.onPrimary())));
    out += QStringLiteral("QWidget[role=\"page\"] { background-color: %1; }\n").arg(css(c.pageBackground));
    out += QStringLiteral("QWidget[role=\"appBar\"] { background-color: %1; color: %2; }\n")
               .arg(css(t.appBar.background.value_or(s.surface())), css(t.appBar.foreground));

    const QString cardBorder = t.card.borderColor ? QStringLiteral("%1 solid %2").arg(px(qMax(1.0, t.card.borderWidth)),
                                                                                       css(*t.card.borderColor))
                                                  : QStringLiteral("none");
    out += QStringLiteral("QFrame[role=\"card\"] { background-color: %1; border: %7; border-radius: %2; "
                          "margin: %3 %4 %5 %6; }\n")
               .arg(css(t.card.color), px(t.card.radius), px(t.card.margin.top()), px(t.card.margin.right()),
                    px(t.card.margin.bottom()), px(t.card.margin.left()), cardBorder);
    // The line sits in the middle of its space.
    const double dividerGap = (t.divider.space - t.divider.thickness) / 2;
    out += QStringLiteral("QFrame[role=\"divider\"] { background-color: %1; border: none; min-height: %2; "
                          "max-height: %2; margin: %3 0px %4 0px; }\n")
               .arg(css(t.divider.color), px(t.divider.thickness), px(std::floor(dividerGap)), px(std::ceil(dividerGap)));

    const RaisedButtonStyle &raised = t.raisedButton;
    const TextStyle raisedLabel = raised.label.value_or(t.textButton.label);
    const QString primary = QStringLiteral("QPushButton[role=\"primary\"]");
    out += QStringLiteral("%1 { background-color: %2; color: %3; border: none; border-radius: %4; padding: 8px 20px; "
                          "font-size: %5; font-weight: %6; }\n")
               .arg(primary, css(raised.background), css(raised.foreground), radius(raised.radius),
                    px(raisedLabel.size), QString::number(raisedLabel.weight));
    if (raised.overlayColor) {
        const QString layered = css(layOver(*raised.overlayColor, raised.background));
        out += QStringLiteral("%1:hover { background-color: %2; }\n%1:pressed { background-color: %2; }\n")
                   .arg(primary, layered);
    } else {
        out += buttonStates(primary, raised.background, raised.foreground);
    }
    out += QStringLiteral("%1:disabled { background-color: %2; color: %3; }\n")
               .arg(primary, css(raised.disabledBackground), css(raised.disabledForeground));

    const TextButtonStyle &textButton = t.textButton;
    const QString text = QStringLiteral("QPushButton[role=\"text\"]");
    out += QStringLiteral("%1 { background-color: transparent; color: %2; border: none; border-radius: %3; "
                          "padding: 8px 12px; font-size: %4; font-weight: %5; }\n")
               .arg(text, css(textButton.foreground), radius(textButton.radius), px(textButton.label.size),
                    QString::number(textButton.label.weight));
    out += QStringLiteral("%1:hover { background-color: %2; }\n%1:disabled { color: %3; }\n")
               .arg(text, css(textButton.overlayColor), css(raised.disabledForeground));

    const QString confirm = QStringLiteral("QPushButton[role=\"confirm\"]");
    const QColor confirmColor = ClientTemplate::colorPrimary();
    const QColor white(Qt::white);
    out += QStringLiteral("%1 { background-color: %2; color: %3; border: none; border-radius: %4; padding: 8px 20px; "
                          "font-size: %5; font-weight: %6; }\n")
               .arg(confirm, css(confirmColor), css(white), px(raised.radius), px(textButton.label.size),
                    QString::number(textButton.label.weight));
    out += buttonStates(confirm, confirmColor, white);

    const QString icon = QStringLiteral("QToolButton[role=\"icon\"]");
    out += QStringLiteral("%1 { color: %2; background-color: transparent; border: none; border-radius: 20px; "
                          "padding: 8px; }\n%1:hover { background-color: %3; }\n")
               .arg(icon, css(t.iconButton.iconColor), css(withOpacity(t.iconButton.iconColor, 0.08)));

    out += QStringLiteral("QProgressBar { background-color: %1; border: none; border-radius: 4px; "
                          "text-align: center; color: %2; }\nQProgressBar::chunk { background-color: %3; "
                          "border-radius: 4px; }\n")
               .arg(css(t.progressIndicator.linearTrackColor), css(s.onSecondary()), css(t.progressIndicator.color));

    if (t.tooltip) {
        out += QStringLiteral("QToolTip { background-color: %1; color: %2; border: none; border-radius: %3; "
                              "padding: 4px 8px; font-size: %4; }\n")
                   .arg(css(t.tooltip->background), css(t.tooltip->text.color), px(t.tooltip->radius),
                        px(t.tooltip->text.size));
    } else {
        out += QStringLiteral("QToolTip { background-color: %1; color: %2; border: none; padding: 4px 8px; }\n")
                   .arg(css(s.inverseSurface()), css(s.onInverseSurface()));
    }
    out += templateStyles(t);

    for (const auto &[name, style] : t.textTheme.named())
        out += textRule(QStringLiteral("QLabel[textStyle=\"%1\"]").arg(name), style);
    return out;
}
