#pragma once

#include <QCoroTask>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// Run-wide settings restored at start-up: the saved login, the record client, the media
// address, the language list and the device identifier.
class SettingController
{
public:
    // The device identifier sent with every request (made once, kept under "deviceUUID").
    static QString deviceId();
    static void setDeviceId(const QString &id);

    // Saved-login values (read from the preferences only when "norplaze_auto_login" is true).
    static QString savedAppId;
    static QString savedServerUrl;
    static QString savedRecordPath;
    static QString savedClubName;
    // The record client's address: the saved server address, "/" and the record path.
    static QString recordClientUrl;

    // The media server's address ("/storage" until the start-up sets it): the saved login's
    // server address and "/storage", else the run configuration's media address.
    static QString mediaServerUrl;
    static QStringList langList;
    static const QStringList olcumKalemleri;
    static const QStringList profilButonlari;

    static QCoro::Task<> initFirstRun();
    static QCoro::Task<> initParse();
    static QCoro::Task<> initSettings();
    static QString getLanguageFlag(const QString &code);
    static QList<QLocale> getSupportedLocales();
};
