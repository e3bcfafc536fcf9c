#pragma once

#include "core/api/internet_checker.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QVariantAnimation;
class QVBoxLayout;

enum class TestState { idle, running, success, failed };

struct InternetTestResult
{
    TestState state = TestState::idle;
    std::optional<InternetStatus> status;
    std::optional<QString> error;
};

struct ServerTestResult
{
    QString label;
    QString healthUrl;
    TestState state = TestState::idle;
    std::optional<int> httpStatus;
    std::optional<int> responseTimeMs;
    std::optional<QString> error;
};

// Checks, once each time it is opened, whether this computer reaches the internet and how the
// two API hosts answer their health address, so staff can tell a local network problem from a
// server problem.
class SystemTestPage : public QWidget
{
    Q_OBJECT
public:
    explicit SystemTestPage(QWidget *parent = nullptr);
    ~SystemTestPage() override;

    enum class LatencyBand { good, fair, poor };
    static LatencyBand latencyBand(int ms);
    // The number with " ms", and "⚡" when fast or "🐢" when slow.
    static QString latencyLabel(int ms);
    // The API base without a final "/api", then "/health".
    static QString healthUrl(QString apiBase);

    // The time-out of one health request; tests shorten it.
    static inline int healthTimeoutMs = 10'000;

    const InternetTestResult &internetResult() const { return m_internet; }
    const QList<ServerTestResult> &serverResults() const { return m_servers; }
    bool isRunning() const { return m_running; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void resetResults();
    void redraw();
    QWidget *internetCard();
    QWidget *serverCard(const ServerTestResult &server);
    QWidget *warningBox();

    static QCoro::Task<> runAll(QPointer<SystemTestPage> self);
    static QCoro::Task<> testInternet(QPointer<SystemTestPage> self);
    static QCoro::Task<> testSingleServer(QPointer<SystemTestPage> self, int index);

    InternetTestResult m_internet;
    QList<ServerTestResult> m_servers;
    bool m_running = false;
    bool m_started = false;
    QVariantAnimation *m_pulse = nullptr;
    QVBoxLayout *m_column = nullptr;
};
