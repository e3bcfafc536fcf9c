#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The theme state: dark mode and the active template, both kept in the preferences. Made when
// the application frame is first built; it restores the stored choice at once. Every change
// notifies, and the theme applier then restyles the application.
class ThemeNotifier : public QObject
{
    Q_OBJECT
public:
    explicit ThemeNotifier(QObject *parent = nullptr);

    // Flips dark mode and stores it under "isDarkMode".
    void toggleTheme();
    // Applies the template through the registry and stores the name under "activeTemplateName".
    // Callers pass registered names; an unknown one keeps the active template but is stored.
    void applyTemplate(const QString &name);

    bool isDarkMode() const { return m_isDark; }
    QString activeTemplateName() const;
    QStringList availableThemes() const;

signals:
    void changed();

private:
    void load();

    bool m_isDark = false;
};
