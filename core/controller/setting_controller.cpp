#include "core/controller/setting_controller.h"

namespace {
QString g_deviceId;
}

QString SettingController::mediaServerUrl = QStringLiteral("/storage");
QStringList SettingController::langList = {QStringLiteral("tr"), QStringLiteral("az"), QStringLiteral("en"),
                                           QStringLiteral("ru"), QStringLiteral("ar")};

QString SettingController::deviceId() { return g_deviceId; }
void SettingController::setDeviceId(const QString &id) { g_deviceId = id; }
