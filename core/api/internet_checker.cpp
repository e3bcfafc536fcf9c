#include "core/api/internet_checker.h"

#include "core/module/run_configuration.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QTcpSocket>
#include <QCoroSignal>
#include <QtDebug>
#include <vector>

InternetChecker::InternetChecker()
{
    resetForTests();
}

InternetChecker &InternetChecker::instance()
{
    static InternetChecker checker;
    return checker;
}

void InternetChecker::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); });
}

void InternetChecker::setInterfaceMonitor(InterfaceMonitor monitor)
{
    m_monitor = monitor ? std::move(monitor) : InterfaceMonitor(&InternetChecker::platformInterfaceState);
}

void InternetChecker::resetForTests()
{
    setClock({});
    setInterfaceMonitor({});
    m_lastStatus.reset();
    m_lastCheckAt.reset();
}

QString InternetChecker::statusName(InternetStatus status)
{
    switch (status) {
    case InternetStatus::connected: return QStringLiteral("connected");
    case InternetStatus::noInternet: return QStringLiteral("noInternet");
    case InternetStatus::noNetworkInterface: return QStringLiteral("noNetworkInterface");
    }
    return {};
}

QCoro::Task<InternetStatus> InternetChecker::check(bool forceRefresh)
{
    if (!forceRefresh && m_lastStatus && m_lastCheckAt && m_clock() - *m_lastCheckAt < kCacheLifetime)
        co_return *m_lastStatus;

    // The checker lives for the whole run, so touching it after the wait is safe.
    const InternetStatus status = co_await checkPlatform();
    m_lastStatus = status;
    m_lastCheckAt = m_clock();
    qInfo().noquote() << QStringLiteral("[InternetChecker] Durum: InternetStatus.%1 (native)").arg(statusName(status));
    co_return status;
}

QCoro::Task<InternetStatus> InternetChecker::checkPlatform()
{
    if (m_monitor() == NetworkInterfaceState::absent)
        co_return InternetStatus::noNetworkInterface;

    // Start every probe before waiting for any, so a slow one does not delay the others.
    const QList<ProbeTarget> targets = RunConfiguration::current().probeTargets;
    std::vector<QCoro::Task<bool>> probes;
    probes.reserve(targets.size());
    for (const ProbeTarget &t : targets)
        probes.push_back(tcpProbe(t.host, t.port, t.label));

    bool reached = false;
    for (auto &probe : probes)
        reached = (co_await probe) || reached;
    co_return reached ? InternetStatus::connected : InternetStatus::noInternet;
}

QCoro::Task<bool> InternetChecker::tcpProbe(QString host, quint16 port, QString label, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);

    // Wait for the socket to settle (connected, or back to unconnected after an error) or the clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool opened = false;
    for (;;) {
        const auto state = socket.state();
        if (state == QAbstractSocket::ConnectedState) {
            opened = true;
            break;
        }
        if (state == QAbstractSocket::UnconnectedState)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        const auto changed = co_await qCoro(&socket, &QAbstractSocket::stateChanged, left);
        if (!changed)
            break;
    }
    socket.abort();

    if (opened)
        qInfo().noquote() << QStringLiteral("[InternetChecker] ✅ ") + label;
    else
        qInfo().noquote() << QStringLiteral("[InternetChecker] ❌ ") + label;
    co_return opened;
}

NetworkInterfaceState InternetChecker::platformInterfaceState()
{
    static bool loadTried = false;
    if (!loadTried && QCoreApplication::instance()) {
        loadTried = true;
        QNetworkInformation::loadDefaultBackend();
    }
    const QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        return NetworkInterfaceState::unknown;

    if (info->reachability() == QNetworkInformation::Reachability::Disconnected)
        return NetworkInterfaceState::absent;
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
    case QNetworkInformation::TransportMedium::WiFi:
    case QNetworkInformation::TransportMedium::Cellular:
        return NetworkInterfaceState::present;
    case QNetworkInformation::TransportMedium::Bluetooth:
        return NetworkInterfaceState::absent;
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    return NetworkInterfaceState::unknown;
}
