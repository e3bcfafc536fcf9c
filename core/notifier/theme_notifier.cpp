#include "core/notifier/theme_notifier.h"

#include "core/init_app.h"
#include "core/module/theme_manager.h"

#include <QSettings>

ThemeNotifier::ThemeNotifier(QObject *parent)
    : QObject(parent)
{
    load();
}

void ThemeNotifier::load()
{
    const QSettings settings;
    m_isDark = settings.value(QStringLiteral("isDarkMode"), false).toBool();
    if (WebViewStart::current().isWebView)
        m_isDark = WebViewStart::current().dark;

    QString name = settings.value(QStringLiteral("activeTemplateName")).toString();
    if (name.isEmpty() || !availableThemes().contains(name))
        name = QStringLiteral("standart");
    // Applied without writing it back: the stored choice stays what the user chose.
    ThemeManager::instance().applyTemplate(name);
}

void ThemeNotifier::toggleTheme()
{
    m_isDark = !m_isDark;
    QSettings().setValue(QStringLiteral("isDarkMode"), m_isDark);
    emit changed();
}

void ThemeNotifier::applyTemplate(const QString &name)
{
    ThemeManager::instance().applyTemplate(name);
    QSettings().setValue(QStringLiteral("activeTemplateName"), name);
    emit changed();
}

QString ThemeNotifier::activeTemplateName() const
{
    return ThemeManager::instance().activeTemplateName().value_or(QString());
}

QStringList ThemeNotifier::availableThemes() const
{
    return ThemeManager::instance().availableThemes();
}
