#pragma once

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

enum class FailoverDecision { switchedToSlave, userNoInternet, noAction };

// Decides from the outcomes the REST verbs report when calls go to the secondary API base and
// when they return to the primary. One instance for the whole run; nothing is saved, so every
// start begins on the primary.
class ApiFailoverManager
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int kSwitchThreshold = 2;
    static constexpr std::chrono::seconds kRecoveryDelay{300};
    static constexpr int kRecoverySuccesses = 3;

    static ApiFailoverManager &instance();

    // A failed call; a connection failure is counted only while the internet check says connected.
    QCoro::Task<FailoverDecision> reportFailure(bool isConnectionFailure);
    // A call answered with a 2xx status.
    void reportSuccess();

    bool isSlaveActive() const { return m_isSlaveActive; }
    int consecutiveFailures() const { return m_consecutiveFailures; }
    int recoveryCandidates() const { return m_recoveryCandidates; }
    std::optional<std::chrono::steady_clock::time_point> slaveActivatedAt() const { return m_slaveActivatedAt; }

    // Seams for tests: a settable clock and a return to the start state.
    void setClock(Clock clock);
    void resetForTests();

    // A duration as hours:minutes:seconds with six decimals ("0:05:00.000000").
    static QString formatDuration(std::chrono::microseconds duration);

private:
    ApiFailoverManager();
    void activateSlave();
    void deactivateSlave();

    Clock m_clock;
    bool m_isSlaveActive = false;
    int m_consecutiveFailures = 0;
    int m_recoveryCandidates = 0;
    std::optional<std::chrono::steady_clock::time_point> m_slaveActivatedAt;
};
