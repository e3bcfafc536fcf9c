#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

// The main menu's state: the selected entry and the badges shown on entries.
class MenuNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Written directly by the left navigation, without notifying.
    QString selectedMenu = QStringLiteral("anasayfa");
    QHash<QString, QString> badges;

    // The badge text under the menu key; nothing when the key has none.
    std::optional<QString> getBadge(const QString &key) const;
    // Stores the badge text and tells the listeners.
    void setMenuBadge(const QString &key, const QString &text);

    // Back to the start state on an account change; listeners are not told.
    void clear();

signals:
    void changed();
};
