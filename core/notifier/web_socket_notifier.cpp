#include "core/notifier/web_socket_notifier.h"

#include "core/api/provider_controller.h"
#include "core/controller/account_service.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInformation>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QtDebug>
#include <algorithm>
#include <exception>

namespace {

using std::chrono::milliseconds;

// A closed channel gets this long for the closing handshake before it is dropped.
constexpr int kCloseGraceMs = 5'000;

class QtTimer final : public WebSocketScheduler::Timer
{
public:
    QtTimer(milliseconds interval, bool repeating, std::function<void()> onTimeout)
        : m_timer(new QTimer)
    {
        m_timer->setSingleShot(!repeating);
        m_timer->setInterval(interval);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(onTimeout));
        m_timer->start();
    }
    // Deferred: the timer may be cancelled from inside its own timeout.
    ~QtTimer() override
    {
        m_timer->stop();
        m_timer->deleteLater();
    }

private:
    QTimer *m_timer;
};

// A JSON text whose keys keep the given order (QJsonObject would sort them).
QString orderedJsonObject(const QList<std::pair<QString, QString>> &fields)
{
    const auto quoted = [](const QString &text) {
        const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(array.mid(1, array.size() - 2));
    };
    QStringList parts;
    for (const auto &[key, value] : fields)
        parts << quoted(key) + QLatin1Char(':') + quoted(value);
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The platform's network kinds: "none" while unreachable, else the transport in use.
QStringList platformNetworkKinds(const QNetworkInformation &info)
{
    if (info.reachability() == QNetworkInformation::Reachability::Disconnected)
        return {QStringLiteral("none")};
    switch (info.transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
        return {QStringLiteral("ethernet")};
    case QNetworkInformation::TransportMedium::WiFi:
        return {QStringLiteral("wifi")};
    case QNetworkInformation::TransportMedium::Cellular:
        return {QStringLiteral("mobile")};
    case QNetworkInformation::TransportMedium::Bluetooth:
        return {QStringLiteral("bluetooth")};
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    return {QStringLiteral("other")};
}

// Closes a channel that is no longer ours; its late events no longer reach the holder.
void closeChannel(QWebSocket *socket, const QObject *owner)
{
    if (!socket)
        return;
    QObject::disconnect(socket, nullptr, owner, nullptr);
    if (socket->state() != QAbstractSocket::ConnectedState) {
        // Nothing to say goodbye on: a handshake still running or a link already gone.
        socket->abort();
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->close();
    QTimer::singleShot(kCloseGraceMs, socket, &QObject::deleteLater);
}

} // namespace

// ---- WebSocketScheduler -----------------------------------------------------------------------------

std::chrono::steady_clock::time_point WebSocketScheduler::now() const
{
    return std::chrono::steady_clock::now();
}

std::unique_ptr<WebSocketScheduler::Timer> WebSocketScheduler::start(milliseconds interval, bool repeating,
                                                                     std::function<void()> onTimeout)
{
    return std::make_unique<QtTimer>(interval, repeating, std::move(onTimeout));
}

int WebSocketScheduler::jitterMs()
{
    return int(QRandomGenerator::global()->bounded(1000));
}

// ---- WebSocketNotifier ------------------------------------------------------------------------------

WebSocketNotifier::WebSocketNotifier(QObject *parent)
    : WebSocketNotifier(std::make_unique<WebSocketScheduler>(), true, parent)
{
}

WebSocketNotifier::WebSocketNotifier(std::unique_ptr<WebSocketScheduler> scheduler, bool watchPlatform,
                                     QObject *parent)
    : QObject(parent)
    , m_scheduler(std::move(scheduler))
{
    if (!watchPlatform)
        return;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_platformConnections << QObject::connect(app, &QGuiApplication::applicationStateChanged, this,
                                                  &WebSocketNotifier::didChangeAppLifecycleState);
    watchConnectivity();
}

WebSocketNotifier::~WebSocketNotifier()
{
    for (const QMetaObject::Connection &c : std::as_const(m_platformConnections))
        QObject::disconnect(c);
    // Nobody may hear from a holder that is going away.
    blockSignals(true);
    m_wanted = false;
    disconnectExec();
}

void WebSocketNotifier::watchConnectivity()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) {
        qWarning().noquote() << QStringLiteral("[WebSocket] Ağ durumu dinlenemedi: ")
                                    + QStringLiteral("no connectivity backend");
        return;
    }
    const QNetworkInformation *info = QNetworkInformation::instance();
    m_networkKinds = platformNetworkKinds(*info);
    const auto report = [this, info] { onConnectivityChanged(platformNetworkKinds(*info)); };
    m_platformConnections << QObject::connect(info, &QNetworkInformation::reachabilityChanged, this, report);
    m_platformConnections << QObject::connect(info, &QNetworkInformation::transportMediumChanged, this, report);
}

void WebSocketNotifier::onConnectivityChanged(const QStringList &kinds)
{
    if (m_networkKinds == kinds)
        return;
    m_networkKinds = kinds;
    const bool someNetwork =
        std::any_of(kinds.begin(), kinds.end(), [](const QString &kind) { return kind != QLatin1String("none"); });
    if (someNetwork)
        _hemenKontrolEt(true);
}

void WebSocketNotifier::didChangeAppLifecycleState(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        _hemenKontrolEt(false);
}

void WebSocketNotifier::setConnected(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    emit changed();
}

QString WebSocketNotifier::modeName(ConnectionMode mode)
{
    return mode == ConnectionMode::primary ? QStringLiteral("primary") : QStringLiteral("offline");
}

// ---- opening and closing ----------------------------------------------------------------------------

void WebSocketNotifier::connect()
{
    if (m_open)
        return;
    m_reconnectTimer.reset();
    const QString url = ProviderController().getWsServerUrl();
    qInfo().noquote() << QStringLiteral("[WebSocket] URL: ") + url;
    m_clientId.reset();
    setConnected(false);
    m_wanted = true;

    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket = socket;
    m_open = true;
    // The back end learns who we are only once the socket is open; earlier writes would be lost.
    QObject::connect(socket, &QWebSocket::connected, this, [this, socket] {
        if (socket != m_socket)
            return;
        send(orderedJsonObject({{QStringLiteral("op"), QStringLiteral("connect")},
                                {QStringLiteral("ws-tenant-id"), AccountService::currentTenant().value_or(QString())},
                                {QStringLiteral("ws-aut-token"), AccountService::sessionToken()}}));
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                     [this, socket](const QString &text) { onMessage(socket, text); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket](QAbstractSocket::SocketError) {
        if (socket != m_socket)
            return;
        qWarning().noquote() << QStringLiteral("[WebSocket] Hata: ") + socket->errorString();
        _baglantiKoptu(socket);
    });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket != m_socket)
            return;
        qInfo().noquote() << QStringLiteral("[WebSocket] Bağlantı kapandı");
        _baglantiKoptu(socket);
    });
    socket->open(QUrl(url));
}

void WebSocketNotifier::reConnect()
{
    disconnectExec();
    m_attempts = 0;
    m_serverRefused = false;
    connect();
}

void WebSocketNotifier::disconnect()
{
    disconnectExec();
    _setConnectionMode(ConnectionMode::offline);
}

void WebSocketNotifier::disconnectExec()
{
    _stopPing();
    m_reconnectTimer.reset();
    m_wanted = false;
    forgetChannel();
}

// Drops the current channel (closing it) and its answers; the caller decides what follows.
void WebSocketNotifier::forgetChannel()
{
    QWebSocket *socket = m_socket;
    m_socket = nullptr;
    m_open = false;
    m_clientId.reset();
    setConnected(false);
    closeChannel(socket, this);
}

void WebSocketNotifier::_baglantiKoptu(QWebSocket *socket)
{
    if (!socket || socket != m_socket)
        return;
    _stopPing();
    forgetChannel();
    _setConnectionMode(ConnectionMode::offline);
    _handleReconnect();
}

void WebSocketNotifier::_handleReconnect()
{
    if (!m_wanted)
        return;
    m_reconnectTimer.reset();
    const int n = ++m_attempts;
    const milliseconds base = m_serverRefused
                                  ? kRefusedDelay
                                  : std::clamp(milliseconds(1000 << std::clamp(n - 1, 0, 4)), milliseconds(1000), kMaxDelay);
    const milliseconds delay = base + milliseconds(std::clamp(m_scheduler->jitterMs(), 0, 999));
    qInfo().noquote() << QStringLiteral("[WebSocket] Reconnect #%1 (%2ms sonra)").arg(n).arg(delay.count());
    m_reconnectTimer = m_scheduler->start(delay, false, [this] {
        m_reconnectTimer.reset();
        if (!m_open && m_wanted)
            connect();
    });
}

void WebSocketNotifier::_hemenKontrolEt(bool force)
{
    if (!m_wanted || m_serverRefused)
        return;
    if (m_open) {
        if (!force && m_lastPing && m_scheduler->now() - *m_lastPing <= kRecentPing)
            return;
        _pingGonder();
        return;
    }
    qInfo().noquote() << QStringLiteral("[WebSocket] Beklemeden yeniden bağlanılıyor");
    m_reconnectTimer.reset();
    m_attempts = 0;
    connect();
}

void WebSocketNotifier::_setConnectionMode(ConnectionMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    qInfo().noquote() << QStringLiteral("[WebSocket] Mod değişti: ") + modeName(mode);
    emit changed();
}

// ---- keep-alive -------------------------------------------------------------------------------------

void WebSocketNotifier::_startPing()
{
    _stopPing();
    m_pingTimer = m_scheduler->start(kPingInterval, true, [this] { _pingGonder(); });
}

void WebSocketNotifier::_stopPing()
{
    m_pingTimer.reset();
    m_pongTimer.reset();
}

void WebSocketNotifier::_pingGonder()
{
    if (!m_open || !m_socket || !m_clientId)
        return;
    m_lastPing = m_scheduler->now();
    send(orderedJsonObject({{QStringLiteral("op"), QStringLiteral("ping")}}));
    m_pongTimer.reset();
    const QPointer<QWebSocket> pinged = m_socket;
    m_pongTimer = m_scheduler->start(kPongTimeout, false, [this, pinged] {
        qWarning().noquote() << QStringLiteral("[WebSocket] ⚠️ Pong timeout! Bağlantı ölü.");
        _baglantiKoptu(pinged);
    });
}

void WebSocketNotifier::send(const QString &message)
{
    if (!m_open || !m_socket)
        return;
    m_socket->sendTextMessage(message);
}

// ---- messages ---------------------------------------------------------------------------------------

void WebSocketNotifier::onMessage(QWebSocket *socket, const QString &text)
{
    if (socket != m_socket)
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) {
        qWarning().noquote() << QStringLiteral("[WebSocket] Çözülemeyen mesaj (%1 karakter)").arg(text.size());
        return;
    }
    const QJsonObject message = doc.object();
    const QString op = message.value(QStringLiteral("op")).toString();
    // Only the operation: values may carry personal data.
    qInfo().noquote() << QStringLiteral("[WebSocket] op: ") + op;

    if (op == QLatin1String("connected")) {
        const QJsonValue id = message.value(QStringLiteral("clientId"));
        m_clientId = id.isString() ? std::optional<QString>(id.toString()) : std::nullopt;
        m_attempts = 0;
        m_serverRefused = false;
        setConnected(true);
        _setConnectionMode(ConnectionMode::primary);
        _startPing();
    } else if (op == QLatin1String("pong")) {
        m_pongTimer.reset();
        m_connected = true;
        emit changed();
    } else if (op == QLatin1String("ping")) {
        m_connected = true;
        send(orderedJsonObject({{QStringLiteral("op"), QStringLiteral("pong")}}));
        emit changed();
    } else if (op == QLatin1String("error")) {
        m_serverRefused = true;
    } else if (op == QLatin1String("incoming")) {
        _broadMessage(message.value(QStringLiteral("data")));
    }
}

void WebSocketNotifier::_broadMessage(const QJsonValue &data)
{
    if (!data.isObject())
        return;
    const QJsonObject object = data.toObject();
    const QJsonValue module = object.value(QStringLiteral("module"));
    if (!module.isUndefined() && !module.isString())
        return;
    const QString channel = module.toString();
    QJsonValue value = object.value(QStringLiteral("value"));
    if (value.isUndefined() || value.isNull())
        value = QJsonObject();

    const auto count = [this](const QString &name) {
        const ChannelTable *t = table(name);
        return t ? qsizetype(t->subscribers.size()) : 0;
    };
    qInfo().noquote() << QStringLiteral("_broadMessage: %1 (%2 + %3 all)").arg(channel).arg(count(channel)).arg(count(QStringLiteral("all")));
    try {
        deliver(channel, value);
        deliver(QStringLiteral("all"), value);
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("[WebSocket] Abone hatası (%1): %2").arg(channel, QString::fromLocal8Bit(e.what()));
        return;
    } catch (...) {
        qWarning().noquote() << QStringLiteral("[WebSocket] Abone hatası (%1)").arg(channel);
        return;
    }
    emit changed();
}

void WebSocketNotifier::deliver(const QString &channel, const QJsonValue &value)
{
    const ChannelTable *t = table(channel);
    if (!t)
        return;
    // A copy: a callback may close its page and unsubscribe while we walk the table.
    const std::vector<Subscriber> subscribers = t->subscribers;
    for (const Subscriber &s : subscribers)
        if (s.callback)
            s.callback(value);
}

// ---- subscriptions ----------------------------------------------------------------------------------

WebSocketNotifier::ChannelTable *WebSocketNotifier::table(const QString &channel)
{
    const auto it = std::find_if(m_channels.begin(), m_channels.end(),
                                 [&](const ChannelTable &t) { return t.name == channel; });
    return it == m_channels.end() ? nullptr : &*it;
}

const WebSocketNotifier::ChannelTable *WebSocketNotifier::table(const QString &channel) const
{
    return const_cast<WebSocketNotifier *>(this)->table(channel);
}

void WebSocketNotifier::subscribe(const QString &channel, Callback callback)
{
    std::vector<Subscriber> only{{QStringLiteral("default"), std::move(callback)}};
    if (ChannelTable *t = table(channel))
        t->subscribers = std::move(only);
    else
        m_channels.push_back({channel, std::move(only)});
}

void WebSocketNotifier::subscribeWithId(const QString &id, const QString &channel, Callback callback)
{
    ChannelTable *t = table(channel);
    if (!t) {
        m_channels.push_back({channel, {}});
        t = &m_channels.back();
    }
    const auto it = std::find_if(t->subscribers.begin(), t->subscribers.end(),
                                 [&](const Subscriber &s) { return s.id == id; });
    if (it != t->subscribers.end())
        it->callback = std::move(callback);
    else
        t->subscribers.push_back({id, std::move(callback)});
}

void WebSocketNotifier::unsubscribe(const QString &channel)
{
    m_channels.erase(std::remove_if(m_channels.begin(), m_channels.end(),
                                    [&](const ChannelTable &t) { return t.name == channel; }),
                     m_channels.end());
}

void WebSocketNotifier::unsubscribeWithId(const QString &id)
{
    for (ChannelTable &t : m_channels) {
        const auto it = std::find_if(t.subscribers.begin(), t.subscribers.end(),
                                     [&](const Subscriber &s) { return s.id == id; });
        if (it != t.subscribers.end()) {
            t.subscribers.erase(it);
            return;
        }
    }
}

bool WebSocketNotifier::issetListener() const
{
    const ChannelTable *t = table(QStringLiteral("chatbox"));
    return t && !t->subscribers.empty();
}
