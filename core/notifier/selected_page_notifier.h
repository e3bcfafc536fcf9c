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

    // Shows the page with the key. Choosing the page already shown raises the counter, so the
    // home page builds it afresh; listeners are told every time.
    void selectPage(const QString &key);

    // Back to the home page on an account change; the counter stays and listeners are not told.
    void clear();

signals:
    void changed();

private:
    QString m_page = QStringLiteral("anasayfa");
    int m_reselectCount = 0;
};
