#include "tests/support/test_ws_server.h"

#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>

TestWsServer::TestWsServer()
    : m_server(new QWebSocketServer(QStringLiteral("test"), QWebSocketServer::NonSecureMode, this))
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *socket = m_server->nextPendingConnection()) {
            const int index = int(m_connections.size());
            socket->setParent(this);
            const QUrl asked = socket->requestUrl();
            QString path = asked.path(QUrl::FullyEncoded);
            if (asked.hasQuery())
                path += QLatin1Char('?') + asked.query(QUrl::FullyEncoded);
            m_connections.append({socket, path, {}});
            connect(socket, &QWebSocket::textMessageReceived, this, [this, index](const QString &message) {
                m_connections[index].messages.append(message);
                emit messageReceived(index, message);
            });
            connect(socket, &QWebSocket::disconnected, this, [this, index] {
                QWebSocket *s = m_connections[index].socket;
                if (!s)
                    return;
                m_connections[index].socket = nullptr;
                s->deleteLater();
                emit disconnected(index);
            });
            emit connected(index);
        }
    });
}

TestWsServer::~TestWsServer()
{
    m_server->close();
}

quint16 TestWsServer::port() const
{
    return m_server->serverPort();
}

QString TestWsServer::url(const QString &path) const
{
    return QStringLiteral("ws://127.0.0.1:%1").arg(port()) + path;
}

int TestWsServer::connectedCount() const
{
    int count = 0;
    for (const Connection &c : m_connections)
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            ++count;
    return count;
}

QString TestWsServer::requestPath(int connection) const
{
    return connection >= 0 && connection < m_connections.size() ? m_connections[connection].path : QString();
}

QStringList TestWsServer::received(int connection) const
{
    return connection >= 0 && connection < m_connections.size() ? m_connections[connection].messages : QStringList();
}

QStringList TestWsServer::allReceived() const
{
    QStringList all;
    for (const Connection &c : m_connections)
        all += c.messages;
    return all;
}

void TestWsServer::sendText(const QString &message, std::optional<int> connection)
{
    for (int i = 0; i < m_connections.size(); ++i) {
        if (connection && *connection != i)
            continue;
        if (QWebSocket *s = m_connections[i].socket)
            s->sendTextMessage(message);
    }
}

void TestWsServer::close(std::optional<int> connection)
{
    for (int i = 0; i < m_connections.size(); ++i) {
        if (connection && *connection != i)
            continue;
        if (QWebSocket *s = m_connections[i].socket)
            s->close();
    }
}
