#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// The observable map of current member names by member id; each change publishes a new map.
class GuncelAdlar : public QObject
{
    Q_OBJECT
public:
    QHash<QString, QString> value() const { return m_value; }
    void setValue(QHash<QString, QString> value);
signals:
    void changed();

private:
    QHash<QString, QString> m_value;
};

// The navigation state of a member's profile. Its process-wide part is the map of current display
// names: every open page titled with a member follows a rename at once.
class ProfileNavNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    static GuncelAdlar &guncelAdlar();
};
