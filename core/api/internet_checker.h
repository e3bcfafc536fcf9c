#pragma once

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

enum class InternetStatus { connected, noInternet, noNetworkInterface };

// What the platform's connectivity monitor says about the machine's network interfaces.
enum class NetworkInterfaceState {
    present,  // mobile data, Wi-Fi or Ethernet is up
    absent,   // no network, or only kinds that do not count (VPN, Bluetooth)
    unknown,  // no monitor backend, or it cannot tell: the probes decide
};

// Tells whether this computer reaches the internet at all, so that a local outage never moves the
// panel to the secondary API host. One instance for the whole run.
class InternetChecker
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using InterfaceMonitor = std::function<NetworkInterfaceState()>;

    static constexpr std::chrono::seconds kCacheLifetime{10};
    static constexpr int kProbeTimeoutMs = 4'000;

    static InternetChecker &instance();

    // The cached status while it is younger than 10 s, else a new probe.
    QCoro::Task<InternetStatus> check(bool forceRefresh = false);
    // The probe itself: the interface state, then the configured TCP targets in parallel.
    QCoro::Task<InternetStatus> checkPlatform();
    // One TCP connection attempt; closed at once when it opens.
    static QCoro::Task<bool> tcpProbe(QString host, quint16 port, QString label, int timeoutMs = kProbeTimeoutMs);

    std::optional<InternetStatus> lastStatus() const { return m_lastStatus; }

    // The enumeration's value name ("connected", "noInternet", "noNetworkInterface").
    static QString statusName(InternetStatus status);

    // Seams for tests: a settable clock and interface monitor, and a return to the start state.
    void setClock(Clock clock);
    void setInterfaceMonitor(InterfaceMonitor monitor);
    void resetForTests();

    // The platform monitor (QNetworkInformation); unknown when no backend loads.
    static NetworkInterfaceState platformInterfaceState();

private:
    InternetChecker();

    Clock m_clock;
    InterfaceMonitor m_monitor;
    std::optional<InternetStatus> m_lastStatus;
    std::optional<std::chrono::steady_clock::time_point> m_lastCheckAt;
};
