#include "tests/support/test_app.h"

#include "core/api/api_failover_manager.h"
#include "core/api/internet_checker.h"
#include "core/controller/account_service.h"
#include "core/controller/language_service.h"
#include "core/controller/setting_controller.h"
#include "core/module/run_configuration.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {
std::unique_ptr<QTemporaryDir> g_root;
QString g_keychainService;
quint16 g_refusedPort = 0;

quint16 findClosedPort()
{
    // Bind a loopback port and keep it bound without listening, for the whole run: connections
    // to it are refused, and no later listener (of this or a parallel test program) can be
    // given the same port, as it could if the port were released.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
        qFatal("No loopback port could be reserved");
    return ntohs(addr.sin_port);
}
}

void TestApp::prepare()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sorvanta-test-XXXXXX"));
    const QString root = g_root->path();
    for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = root + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(dir);
        qputenv(var, dir.toUtf8());
    }
    qunsetenv("SORVANTA_CONFIG");
    QCoreApplication::setOrganizationName(QStringLiteral("SorvantaTest"));
    QCoreApplication::setApplicationName(QStringLiteral("sorvanta-test"));
    g_keychainService = QStringLiteral("SorvantaTest-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate());
}

QString TestApp::rootDir()
{
    return g_root ? g_root->path() : QString();
}

QString TestApp::refusedBaseUrl()
{
    if (g_refusedPort == 0)
        g_refusedPort = findClosedPort();
    return QStringLiteral("http://127.0.0.1:%1/api").arg(g_refusedPort);
}

QString TestApp::screenshotDir()
{
    QString dir = qEnvironmentVariable("SORVANTA_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        QDir build(QCoreApplication::applicationDirPath());
        while (!build.exists(QStringLiteral("CMakeCache.txt")) && build.cdUp()) {
        }
        dir = (build.exists(QStringLiteral("CMakeCache.txt")) ? build.path() : rootDir())
              + QStringLiteral("/screenshots");
    }
    return QDir().mkpath(dir) ? dir : QString();
}

void TestApp::resetState()
{
    RunConfiguration &c = RunConfiguration::current();
    c = RunConfiguration();
    c.apiBaseUrl = refusedBaseUrl();
    c.secondaryApiBaseUrl = refusedBaseUrl();
    c.aiBaseUrl = refusedBaseUrl();
    c.keychainService = g_keychainService;
    c.probeTargets = {};

    QSettings().clear();
    AccountService::setCurrentAccount(nullptr);
    AccountService::setCurrentTenant(std::nullopt);
    AccountService::setAdminValidationPassed(false);
    SettingController::setDeviceId(QStringLiteral("test-device"));
    LanguageService::setCurrentLanguage(QStringLiteral("tr"));
    // Every test starts on the primary API base with no cached internet status.
    ApiFailoverManager::instance().resetForTests();
    InternetChecker::instance().resetForTests();
}

bool waitUntil(const std::function<bool()> &predicate, int timeoutMs)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

bool waitInEventLoop(const std::function<bool()> &predicate, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!predicate()) {
        const qint64 remaining = timeoutMs - clock.elapsed();
        if (remaining <= 0)
            return false;
        // Short turns of a real loop; between them, objects deleted later from this level go,
        // as between QTest's rounds.
        QEventLoop loop;
        QTimer::singleShot(int(std::min<qint64>(remaining, 10)), &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
