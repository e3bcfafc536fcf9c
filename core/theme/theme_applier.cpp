#include "core/theme/theme_applier.h"

#include "core/notifier/theme_notifier.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_data_helper.h"
#include "core/theme/theme_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {
std::optional<ThemeData> g_current;
const ThemeApplier *g_currentOwner = nullptr;
}

ThemeApplier *ThemeApplier::attach(ThemeNotifier *theme)
{
    if (!theme)
        return nullptr;
    if (auto *existing = theme->findChild<ThemeApplier *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    // Fusion draws every part from the palette, so the colours are the theme's on every desktop.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ThemeFonts::load();
    auto *applier = new ThemeApplier(theme);
    applier->apply();
    return applier;
}

ThemeApplier::ThemeApplier(ThemeNotifier *theme)
    : QObject(theme)
    , m_theme(theme)
{
    connect(theme, &ThemeNotifier::changed, this, &ThemeApplier::apply);
}

ThemeApplier::~ThemeApplier()
{
    if (g_currentOwner == this) {
        g_current.reset();
        g_currentOwner = nullptr;
    }
}

void ThemeApplier::apply()
{
    if (!m_theme)
        return;
    m_light = ThemeDataHelper::lightTheme();
    m_dark = ThemeDataHelper::darkTheme();
    const ThemeData &theme = m_theme->isDarkMode() ? m_dark : m_light;
    g_current = theme;
    g_currentOwner = this;

    QApplication::setPalette(QtTheme::palette(theme));
    QApplication::setFont(QtTheme::font(theme));
    const QString sheet = QtTheme::styleSheet(theme);
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
}

ThemeData ThemeApplier::current()
{
    return g_current ? *g_current : ThemeDataHelper::lightTheme();
}
