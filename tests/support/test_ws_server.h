#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QWebSocket;
class QWebSocketServer;

// A loopback websocket server for tests: listens on 127.0.0.1 on a port the system picks,
// records every text message per connection and lets a test answer, push and close.
// Connections are numbered from 0 in the order they were accepted; closed ones keep their
// number and their recorded messages.
class TestWsServer : public QObject
{
    Q_OBJECT
public:
    TestWsServer();
    ~TestWsServer() override;

    quint16 port() const;
    QString url(const QString &path = QString()) const;  // "ws://127.0.0.1:<port>" + path

    // Connections accepted so far (open or closed) and those open now.
    int connectionCount() const { return int(m_connections.size()); }
    int connectedCount() const;

    // The path (with query) a connection asked for, e.g. "/ws-client-server".
    QString requestPath(int connection) const;
    QStringList received(int connection) const;
    QStringList allReceived() const;  // every connection's messages, connection by connection

    // Sends a text message to one connection, or to every open one when none is given.
    void sendText(const QString &message, std::optional<int> connection = std::nullopt);
    // Closes one connection, or every open one when none is given.
    void close(std::optional<int> connection = std::nullopt);

signals:
    void connected(int connection);
    void messageReceived(int connection, const QString &message);
    void disconnected(int connection);

private:
    struct Connection
    {
        QWebSocket *socket = nullptr;  // null once closed
        QString path;
        QStringList messages;
    };
    QWebSocketServer *m_server = nullptr;
    QList<Connection> m_connections;
};
