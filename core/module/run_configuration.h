#pragma once

#include <QList>
#include <QString>

// One target of the internet check: a TCP connection that tells the machine reaches the world.
struct ProbeTarget
{
    QString host;
    quint16 port = 0;
    QString label;
};

// The run configuration of the panel: set once at start-up, before any REST call, and read by
// the REST client, the fail-over, the internet check and the session calls. Every outside
// address is a deployment setting read from the configuration file; nothing is built in.
struct RunConfiguration
{
    QString apiBaseUrl;           // primary REST base, ending in "/api"
    QString secondaryApiBaseUrl;  // fail-over REST base; equals the primary when fail-over is off
    QString aiBaseUrl;            // AI service base, ending in "/api"
    bool failoverEnabled = true;
    QString productName = QStringLiteral("Sorvanta");
    QString panelId = QStringLiteral("sorvantazenit");
    double appVersion = 107.6;
    QString accountListKey = QStringLiteral("sorvanta_zenit_accountList");
    bool pushDisabled = true;
    QList<ProbeTarget> probeTargets;
    QString keychainService = QStringLiteral("Sorvanta");
    // On: the start page hands updates to the platform's update framework; off: it shows the
    // built-in self-updater. The process entry turns it on for the panel.
    bool frameworkUpdater = false;
    // The operator's navigation banner service; empty: no banner is shown or fetched.
    QString bannerServiceUrl;
    // The product's social-media pages, linked from the left navigation.
    QString instagramUrl;
    QString facebookUrl;
    // WhatsApp's click-to-chat address; a number's chat is this address, "/" and the digits.
    QString whatsAppChatUrl;
    // The media server: stored pictures and files are fetched below it (ends in "/storage").
    QString mediaServerUrl;
    // The host names the code reader sends the back end's locker and vending pages as their
    // "targetServer".
    QString lockerServerHost;
    QString vendingServerHost;
    // The password the back end gives staff users until they change it; the forced password
    // change sends it as the old one, so it must match the back end's default.
    QString defaultStaffPassword = QStringLiteral("1234");

    // The configuration in force for this process.
    static RunConfiguration &current();

    // Reads the deployment settings: the file named by SORVANTA_CONFIG, else "sorvanta.conf"
    // beside the program, else in the user's configuration folder. Missing values keep the
    // local stand-in back end's loopback addresses, so an unconfigured panel never leaves
    // this machine.
    static RunConfiguration fromDeploymentSettings();
    static RunConfiguration fromSettingsFile(const QString &path);
    static QString deploymentSettingsPath();
};
