#include "core/notifier/web_socket_notifier.h"

void WebSocketNotifier::setConnected(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    emit changed();
}
