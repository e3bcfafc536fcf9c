#include "core/api/api_failover_manager.h"

#include "core/api/internet_checker.h"

#include <QtDebug>

namespace {
void log(const QString &line)
{
    qInfo().noquote() << QStringLiteral("[ApiFailover] ") + line;
}

void warn(const QString &line)
{
    qWarning().noquote() << QStringLiteral("[ApiFailover] ") + line;
}
}

ApiFailoverManager::ApiFailoverManager()
{
    resetForTests();
}

ApiFailoverManager &ApiFailoverManager::instance()
{
    static ApiFailoverManager manager;
    return manager;
}

void ApiFailoverManager::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); });
}

void ApiFailoverManager::resetForTests()
{
    setClock({});
    m_isSlaveActive = false;
    m_consecutiveFailures = 0;
    m_recoveryCandidates = 0;
    m_slaveActivatedAt.reset();
}

QCoro::Task<FailoverDecision> ApiFailoverManager::reportFailure(bool isConnectionFailure)
{
    if (!isConnectionFailure) {
        m_consecutiveFailures = 0;
        co_return FailoverDecision::noAction;
    }

    // The manager lives for the whole run, so touching it after the wait is safe.
    const InternetStatus status = co_await InternetChecker::instance().check();
    if (status != InternetStatus::connected) {
        warn(QStringLiteral("📵 İnternet yok (%1) — failover yapılmıyor.").arg(InternetChecker::statusName(status)));
        m_consecutiveFailures = 0;
        co_return FailoverDecision::userNoInternet;
    }

    if (m_isSlaveActive) {
        warn(QStringLiteral("⚠️  Slave'de de bağlantı hatası — her iki hat sorunlu olabilir."));
        co_return FailoverDecision::noAction;
    }

    ++m_consecutiveFailures;
    warn(QStringLiteral("🔴 Bağlantı hatası #%1 / %2 (internet var)").arg(m_consecutiveFailures).arg(kSwitchThreshold));
    if (m_consecutiveFailures >= kSwitchThreshold) {
        activateSlave();
        co_return FailoverDecision::switchedToSlave;
    }
    co_return FailoverDecision::noAction;
}

void ApiFailoverManager::reportSuccess()
{
    if (!m_isSlaveActive) {
        m_consecutiveFailures = 0;
        return;
    }
    // Only successes on the secondary after the waiting time count towards the return.
    if (!m_slaveActivatedAt || m_clock() - *m_slaveActivatedAt < kRecoveryDelay)
        return;
    ++m_recoveryCandidates;
    log(QStringLiteral("✅ Recovery adayı: #%1 / %2").arg(m_recoveryCandidates).arg(kRecoverySuccesses));
    if (m_recoveryCandidates >= kRecoverySuccesses)
        deactivateSlave();
}

void ApiFailoverManager::activateSlave()
{
    m_isSlaveActive = true;
    m_slaveActivatedAt = m_clock();
    m_consecutiveFailures = 0;
    m_recoveryCandidates = 0;
    warn(QStringLiteral("🔀 PRIMARY → SLAVE geçişi. Recovery %1 sonra denenecek.")
             .arg(formatDuration(std::chrono::duration_cast<std::chrono::microseconds>(kRecoveryDelay))));
}

void ApiFailoverManager::deactivateSlave()
{
    m_isSlaveActive = false;
    m_consecutiveFailures = 0;
    m_recoveryCandidates = 0;
    m_slaveActivatedAt.reset();
    log(QStringLiteral("✅ SLAVE → PRIMARY geçişi. Primary sağlıklı."));
}

QString ApiFailoverManager::formatDuration(std::chrono::microseconds duration)
{
    const bool negative = duration.count() < 0;
    qint64 us = negative ? -duration.count() : duration.count();
    const qint64 hours = us / 3'600'000'000LL;
    us %= 3'600'000'000LL;
    const qint64 minutes = us / 60'000'000LL;
    us %= 60'000'000LL;
    const qint64 seconds = us / 1'000'000LL;
    us %= 1'000'000LL;
    return QStringLiteral("%1%2:%3:%4.%5")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(us, 6, 10, QLatin1Char('0'));
}
