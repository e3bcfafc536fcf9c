#pragma once

#include <QObject>

// The live channel's state: connected after a successful connect, not connected as soon as the
// connection drops. Every change is announced.
class WebSocketNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isConnected() const { return m_connected; }
    // Records the channel's state; setting the current value announces nothing.
    void setConnected(bool connected);

signals:
    void changed();

private:
    bool m_connected = false;
};
