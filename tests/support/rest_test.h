#pragma once

#include "core/api/api_failover_manager.h"
#include "core/api/rest_result.h"
#include "core/api/internet_checker.h"
#include "core/controller/account_service.h"
#include "core/module/run_configuration.h"
#include "tests/support/log_capture.h"
#include "tests/support/sign_in.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"

#include <QAbstractSocket>
#include <QCoroTask>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// Both REST bases point at the server, so fail-over cannot lead a call elsewhere.
inline void useServer(const TestHttpServer &server)
{
    RunConfiguration::current().apiBaseUrl = server.baseUrl() + QStringLiteral("/api");
    RunConfiguration::current().secondaryApiBaseUrl = server.baseUrl() + QStringLiteral("/api");
}

// Every REST test starts on the primary with an empty internet-check cache, a monitor that
// cannot tell the interface state (so the probes decide) and no probe targets.
class RestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetFailover();
        InternetChecker::instance().setInterfaceMonitor([] { return NetworkInterfaceState::unknown; });
    }
    void TearDown() override { resetFailover(); }

    static void resetFailover()
    {
        ApiFailoverManager::instance().resetForTests();
        InternetChecker::instance().resetForTests();
    }

    static void signIn(const QString &token, const QString &accountNo) { signInStaff(QJsonObject(), accountNo, token); }
};

// A manual clock for the fail-over manager and the internet check.
struct ManualClock
{
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point() + std::chrono::hours(1);

    void advance(std::chrono::milliseconds d) { now += d; }
    std::function<std::chrono::steady_clock::time_point()> fn()
    {
        return [this] { return now; };
    }
};

// A loopback TCP listener that counts the connections it accepts: the internet probes' target.
class ProbeListener
{
public:
    ProbeListener()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                ++m_accepted;
                s->deleteLater();
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    int accepted() const { return m_accepted; }
    ProbeTarget target(const QString &label = QStringLiteral("Local")) const
    {
        return {QStringLiteral("127.0.0.1"), port(), label};
    }

private:
    QTcpServer m_server;
    int m_accepted = 0;
};

// A loopback port where connection attempts hang: the listener's accept queue is full and it
// accepts nothing, so the kernel drops further handshakes.
class HangingListener
{
public:
    HangingListener()
    {
        m_server.setListenBacklogSize(0);
        m_server.listen(QHostAddress::LocalHost, 0);
        m_server.pauseAccepting();
        // Fill the accept queue until a handshake no longer completes.
        for (int i = 0; i < 8; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, port());
            const bool connected = socket->waitForConnected(150);
            m_fillers.push_back(std::move(socket));
            if (!connected)
                break;
        }
    }
    quint16 port() const { return m_server.serverPort(); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/api").arg(port()); }

private:
    QTcpServer m_server;
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
};

// A loopback peer that accepts connections and never reads from them, so a large request body
// cannot go out: the send clock runs out.
class NonReadingSink
{
public:
    NonReadingSink()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                s->setReadBufferSize(1);
                s->setParent(&m_server);
            }
        });
    }
    bool isListening() const { return m_server.isListening(); }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path); }

private:
    QTcpServer m_server;
};

// Names a parameterised test after its case's `name`.
struct CaseName
{
    template<typename Info>
    std::string operator()(const Info &info) const
    {
        return info.param.name;
    }
};


// A service class on the loopback server, with a staff user of account "1234" signed in.
template<typename Api>
class SignedInServiceTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        useServer(server);
        signIn("tok", "1234");
    }
    TestHttpServer server;
    Api api;
};

// One row of a table of service calls: the call, and the request that must arrive.
struct ServiceCallCase
{
    const char *what;
    std::function<QCoro::Task<RestResult>()> call;
    QByteArray method;
    QString rawPath;
    QJsonValue body;  // undefined: no body expected
};
