#pragma once

#include <QObject>
#include <QString>

// The page the manager home shows, with a counter that forces a fresh page when the same
// entry is chosen again.
class SelectedPageNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QString page() const { return m_page; }
    int reselectCount() const { return m_reselectCount; }

    // Back to the home page on an account change; the counter stays and listeners are not told.
    void clear();

signals:
    void changed();

private:
    QString m_page = QStringLiteral("anasayfa");
    int m_reselectCount = 0;
};
