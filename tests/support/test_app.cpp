#include "tests/support/test_app.h"

#include "core/controller/account_service.h"
#include "core/controller/language_service.h"
#include "core/controller/setting_controller.h"
#include "core/module/run_configuration.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {
std::unique_ptr<QTemporaryDir> g_root;
QString g_keychainService;
quint16 g_refusedPort = 0;

quint16 findClosedPort()
{
    // Bind a port, then release it: nothing listens there afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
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
}

bool waitUntil(const std::function<bool()> &predicate, int timeoutMs)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}
