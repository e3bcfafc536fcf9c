#include "core/module/run_configuration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char *const kLocalApi = "http://127.0.0.1:8780/api";
const char *const kLocalAi = "http://127.0.0.1:8780/ai/api";
const char *const kLocalMedia = "http://127.0.0.1:8780/storage";
const char *const kLocalInstagram = "http://127.0.0.1:8780/sosyal/instagram";
const char *const kLocalFacebook = "http://127.0.0.1:8780/sosyal/facebook";
const char *const kLocalWhatsApp = "http://127.0.0.1:8780/whatsapp";
const char *const kLocalHost = "127.0.0.1";

// Every outside address starts on the local stand-in back end.
void setLoopbackAddresses(RunConfiguration &c)
{
    c.apiBaseUrl = QString::fromLatin1(kLocalApi);
    c.secondaryApiBaseUrl = c.apiBaseUrl;
    c.aiBaseUrl = QString::fromLatin1(kLocalAi);
    c.mediaServerUrl = QString::fromLatin1(kLocalMedia);
    c.instagramUrl = QString::fromLatin1(kLocalInstagram);
    c.facebookUrl = QString::fromLatin1(kLocalFacebook);
    c.whatsAppChatUrl = QString::fromLatin1(kLocalWhatsApp);
    c.lockerServerHost = QString::fromLatin1(kLocalHost);
    c.vendingServerHost = QString::fromLatin1(kLocalHost);
}
}

RunConfiguration &RunConfiguration::current()
{
    static RunConfiguration config = [] {
        RunConfiguration c;
        setLoopbackAddresses(c);
        return c;
    }();
    return config;
}

QString RunConfiguration::deploymentSettingsPath()
{
    const QString fromEnv = qEnvironmentVariable("SORVANTA_CONFIG");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString name = QStringLiteral("sorvanta.conf");
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        if (QFileInfo::exists(beside))
            return beside;
    }
    const QString inConfig = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(name);
    return QFileInfo::exists(inConfig) ? inConfig : QString();
}

RunConfiguration RunConfiguration::fromDeploymentSettings()
{
    return fromSettingsFile(deploymentSettingsPath());
}

RunConfiguration RunConfiguration::fromSettingsFile(const QString &path)
{
    RunConfiguration c;
    setLoopbackAddresses(c);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return c;

    QSettings s(path, QSettings::IniFormat);
    c.apiBaseUrl = s.value(QStringLiteral("api/primary"), c.apiBaseUrl).toString();
    c.secondaryApiBaseUrl = s.value(QStringLiteral("api/secondary"), c.apiBaseUrl).toString();
    c.aiBaseUrl = s.value(QStringLiteral("api/ai"), c.aiBaseUrl).toString();
    c.mediaServerUrl = s.value(QStringLiteral("media/url"), c.mediaServerUrl).toString();
    c.keychainService = s.value(QStringLiteral("keychain/service"), c.keychainService).toString();
    c.instagramUrl = s.value(QStringLiteral("social/instagram"), c.instagramUrl).toString();
    c.facebookUrl = s.value(QStringLiteral("social/facebook"), c.facebookUrl).toString();
    c.whatsAppChatUrl = s.value(QStringLiteral("social/whatsapp"), c.whatsAppChatUrl).toString();
    c.bannerServiceUrl = s.value(QStringLiteral("banner/url"), c.bannerServiceUrl).toString();
    c.lockerServerHost = s.value(QStringLiteral("qr/lockerHost"), c.lockerServerHost).toString();
    c.vendingServerHost = s.value(QStringLiteral("qr/vendingHost"), c.vendingServerHost).toString();
    c.defaultStaffPassword = s.value(QStringLiteral("account/defaultStaffPassword"), c.defaultStaffPassword).toString();

    const int n = s.beginReadArray(QStringLiteral("probes"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        ProbeTarget t{s.value(QStringLiteral("host")).toString(),
                      static_cast<quint16>(s.value(QStringLiteral("port")).toUInt()),
                      s.value(QStringLiteral("label")).toString()};
        if (!t.host.isEmpty() && t.port != 0)
            c.probeTargets.append(t);
    }
    s.endArray();
    return c;
}
