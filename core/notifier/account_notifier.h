#pragma once

#include <QObject>

// The signed-in user's two badge counts: reminders and unread notifications.
class AccountNotifier : public QObject
{
    Q_OBJECT
public:
    explicit AccountNotifier(QObject *parent = nullptr);

    int haritlatmaSayisi() const { return m_haritlatmaSayisi; }
    int newNotify() const { return m_newNotify; }

    // Notify only when the value changes.
    void setHaritlatmaSayisi(int count);
    void setNewNotify(int count);
    // Always change the unread count by one and notify. No lower bound: callers decrease
    // only for a notification that was counted as unread.
    void incrementNotifiy();
    void decreaseNotify();

    // Both counts back to 0 without notifying (a new session is being resumed).
    void resetCountsSilently();

signals:
    void changed();

private:
    int m_haritlatmaSayisi = 0;
    int m_newNotify = 0;
};
