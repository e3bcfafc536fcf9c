#pragma once

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QWebSocket;

// Whether the back end has accepted the live channel.
enum class ConnectionMode { offline, primary };

// The time and randomness the live channel depends on. The default runs on QTimer, the steady
// clock and the system's random source; tests replace it to pin the keep-alive and reconnection
// schedule without waiting.
class WebSocketScheduler
{
public:
    // A running timer; destroying it cancels the timer.
    class Timer
    {
    public:
        virtual ~Timer() = default;
    };

    virtual ~WebSocketScheduler() = default;
    virtual std::chrono::steady_clock::time_point now() const;
    // Calls onTimeout after interval, again every interval when repeating, until the returned
    // timer is destroyed. The callback may destroy its own timer.
    virtual std::unique_ptr<Timer> start(std::chrono::milliseconds interval, bool repeating,
                                         std::function<void()> onTimeout);
    // A whole number of milliseconds from 0 to 999, drawn evenly.
    virtual int jitterMs();
};

// The panel's one websocket to the back end, on which live events arrive (passes at the gate,
// chat, notifications, lockers, orders, tasks, support). Pages subscribe to a channel (the module
// name the back end puts into each message) and get the message's value. The holder identifies
// the panel with the tenant and session token, keeps the link alive with pings, notices a dead
// link by a missing pong, reconnects with growing delays and checks at once when the network
// returns or the application comes to the front. Listeners hear `changed()` on every mode change,
// every ping or pong of the back end, every delivered message and every change of `isConnected()`.
class WebSocketNotifier : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QJsonValue &value)>;

    static constexpr std::chrono::milliseconds kPingInterval{25'000};
    static constexpr std::chrono::milliseconds kPongTimeout{5'000};
    static constexpr std::chrono::milliseconds kRefusedDelay{60'000};
    static constexpr std::chrono::milliseconds kMaxDelay{10'000};
    // A resumed application does not ping again when the last ping is this recent.
    static constexpr std::chrono::milliseconds kRecentPing{10'000};

    // Watches the platform's connectivity and the application's state.
    explicit WebSocketNotifier(QObject *parent = nullptr);
    // With the given time source; without platform watching the connectivity and application
    // state reach the holder only through onConnectivityChanged and didChangeAppLifecycleState.
    WebSocketNotifier(std::unique_ptr<WebSocketScheduler> scheduler, bool watchPlatform, QObject *parent = nullptr);
    // Stops watching, no longer wants the channel and closes it.
    ~WebSocketNotifier() override;

    // Opens the channel to the back end unless one is open.
    void connect();
    // Closes whatever is open and connects again with a fresh reconnection count.
    void reConnect();
    // Closes everything and sets the mode offline.
    void disconnect();
    // Closes everything, leaving the mode as it is.
    void disconnectExec();

    // Replaces every subscriber of the channel by this one callback (under "default").
    void subscribe(const QString &channel, Callback callback);
    // Adds the callback to the channel under the identifier, replacing the identifier's earlier one.
    void subscribeWithId(const QString &id, const QString &channel, Callback callback);
    // Removes the channel's whole table.
    void unsubscribe(const QString &channel);
    // Removes the identifier from the oldest channel table that holds it (only from that one).
    void unsubscribeWithId(const QString &id);
    // Whether the chat box channel has a subscriber.
    bool issetListener() const;

    // The application came to the front: check the channel at once (not forced).
    void didChangeAppLifecycleState(Qt::ApplicationState state);
    // The platform's list of network kinds ("none", "wifi", "ethernet", ...) changed.
    void onConnectivityChanged(const QStringList &kinds);

    ConnectionMode connectionMode() const { return m_mode; }
    std::optional<QString> clientId() const { return m_clientId; }
    // True once the back end has answered on the current channel; false as soon as it is lost.
    bool isConnected() const { return m_connected; }
    // Records the connected flag; setting the current value announces nothing.
    void setConnected(bool connected);

    static QString modeName(ConnectionMode mode);

signals:
    void changed();

private:
    struct Subscriber
    {
        QString id;
        Callback callback;
    };
    struct ChannelTable
    {
        QString name;
        std::vector<Subscriber> subscribers;  // in the order they subscribed
    };

    void onMessage(QWebSocket *socket, const QString &text);
    void _broadMessage(const QJsonValue &data);
    void deliver(const QString &channel, const QJsonValue &value);
    void send(const QString &message);
    void _startPing();
    void _stopPing();
    void _pingGonder();
    void _baglantiKoptu(QWebSocket *socket);
    void _handleReconnect();
    void _hemenKontrolEt(bool force);
    void _setConnectionMode(ConnectionMode mode);
    void forgetChannel();
    void watchConnectivity();
    ChannelTable *table(const QString &channel);
    const ChannelTable *table(const QString &channel) const;

    std::unique_ptr<WebSocketScheduler> m_scheduler;
    QPointer<QWebSocket> m_socket;
    bool m_open = false;
    bool m_connected = false;
    bool m_wanted = false;
    int m_attempts = 0;
    bool m_serverRefused = false;
    std::optional<QString> m_clientId;
    ConnectionMode m_mode = ConnectionMode::offline;
    std::vector<ChannelTable> m_channels;  // in the order they were created
    std::unique_ptr<WebSocketScheduler::Timer> m_pingTimer;
    std::unique_ptr<WebSocketScheduler::Timer> m_pongTimer;
    std::unique_ptr<WebSocketScheduler::Timer> m_reconnectTimer;
    std::optional<std::chrono::steady_clock::time_point> m_lastPing;
    std::optional<QStringList> m_networkKinds;
    QList<QMetaObject::Connection> m_platformConnections;
};
