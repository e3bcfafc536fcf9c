#pragma once

#include <QString>
#include <QStringList>

// Run-wide settings restored at start-up.
class SettingController
{
public:
    // The device identifier sent with every request (made once, kept under "deviceUUID").
    static QString deviceId();
    static void setDeviceId(const QString &id);

    static QString mediaServerUrl;
    static QStringList langList;
};
