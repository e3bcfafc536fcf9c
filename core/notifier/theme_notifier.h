#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The theme state: dark mode and the active template, both kept in the preferences. Made when
// the application frame is first built; it restores the stored choice at once.
class ThemeNotifier : public QObject
{
    Q_OBJECT
public:
    explicit ThemeNotifier(QObject *parent = nullptr);

    bool isDarkMode() const { return m_isDark; }
    QString activeTemplateName() const;
    QStringList availableThemes() const;

signals:
    void changed();

private:
    void load();

    bool m_isDark = false;
};
