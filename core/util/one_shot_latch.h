#pragma once

#include <QObject>

// Opens once: the first of several events (an answer, a timer, a dialog closing or going away)
// opens it, and a coroutine awaits `opened` unless it is already open. Owned by the awaiting
// coroutine, so callbacks tied to it stop when the coroutine is gone.
class OneShotLatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isOpen() const { return m_open; }
    void open()
    {
        if (m_open)
            return;
        m_open = true;
        emit opened();
    }

signals:
    void opened();

private:
    bool m_open = false;
};
