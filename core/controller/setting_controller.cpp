#include "core/controller/setting_controller.h"

// Placeholder bodies for the start-up steps; the settings service replaces them.

namespace {
QString g_deviceId;
}

QString SettingController::savedAppId;
QString SettingController::savedServerUrl;
QString SettingController::savedRecordPath;
QString SettingController::savedClubName;
QString SettingController::recordClientUrl;
QString SettingController::mediaServerUrl = QStringLiteral("/storage");
QStringList SettingController::langList = {QStringLiteral("tr"), QStringLiteral("az"), QStringLiteral("en"),
                                           QStringLiteral("ru"), QStringLiteral("ar")};
const QStringList SettingController::olcumKalemleri = {};
const QStringList SettingController::profilButonlari = {};

QString SettingController::deviceId() { return g_deviceId; }
void SettingController::setDeviceId(const QString &id) { g_deviceId = id; }

QCoro::Task<> SettingController::initFirstRun() { co_return; }
QCoro::Task<> SettingController::initParse() { co_return; }
QCoro::Task<> SettingController::initSettings() { co_return; }
QString SettingController::getLanguageFlag(const QString &) { return {}; }
QList<QLocale> SettingController::getSupportedLocales() { return {}; }
