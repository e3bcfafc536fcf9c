#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// The main menu's state: the selected entry and the badges shown on entries.
class MenuNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Written directly by the left navigation, without notifying.
    QString selectedMenu = QStringLiteral("anasayfa");
    QHash<QString, QString> badges;

    // Back to the start state on an account change; listeners are not told.
    void clear();

signals:
    void changed();
};
