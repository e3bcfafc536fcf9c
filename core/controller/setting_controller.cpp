#include "core/controller/setting_controller.h"

#include "core/module/run_configuration.h"

#include <QSettings>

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
const QStringList SettingController::olcumKalemleri = {
    QStringLiteral("boy"),         QStringLiteral("kilo"),         QStringLiteral("solKol"),
    QStringLiteral("sagKol"),      QStringLiteral("gogus"),        QStringLiteral("gogus_alt"),
    QStringLiteral("bel"),         QStringLiteral("karin"),        QStringLiteral("kalca"),
    QStringLiteral("basen"),       QStringLiteral("solUstBacak"),  QStringLiteral("sagUstBacak"),
    QStringLiteral("sagBaldir"),   QStringLiteral("solBaldir"),    QStringLiteral("bmi"),
    QStringLiteral("omuz"),        QStringLiteral("yagOran"),      QStringLiteral("suOran"),
    QStringLiteral("kasOran"),     QStringLiteral("metebolizmaYasi"), QStringLiteral("icOrganYagi"),
    QStringLiteral("kemikKutlesi"), QStringLiteral("fizikselAktivite"),
};
const QStringList SettingController::profilButonlari = {
    QStringLiteral("pack"),       QStringLiteral("hesaphareket"), QStringLiteral("rfid"),
    QStringLiteral("qr"),         QStringLiteral("sifre"),        QStringLiteral("antreman"),
    QStringLiteral("diet"),       QStringLiteral("vucut"),        QStringLiteral("gunluk"),
    QStringLiteral("misafir"),    QStringLiteral("randevu"),      QStringLiteral("rapor"),
    QStringLiteral("dosya"),      QStringLiteral("sms"),          QStringLiteral("bildirim"),
    QStringLiteral("siniflar"),   QStringLiteral("service"),      QStringLiteral("serviceLog"),
    QStringLiteral("yetki"),      QStringLiteral("mobilcuzdan"),  QStringLiteral("edit"),
    QStringLiteral("kazanclar"),  QStringLiteral("randevular"),   QStringLiteral("sozlesme"),
    QStringLiteral("star"),       QStringLiteral("gorusme"),      QStringLiteral("rutin"),
    QStringLiteral("engel"),      QStringLiteral("id"),
};

QString SettingController::deviceId() { return g_deviceId; }
void SettingController::setDeviceId(const QString &id) { g_deviceId = id; }

QCoro::Task<> SettingController::initFirstRun()
{
    QSettings settings;
    // The saved-login keys are only trusted when a login was saved for automatic restore.
    if (settings.value(QStringLiteral("norplaze_auto_login"), false).toBool()) {
        savedAppId = settings.value(QStringLiteral("norplaze_l_a_id")).toString();
        savedServerUrl = settings.value(QStringLiteral("norplaze_l_a_url")).toString();
        savedRecordPath = settings.value(QStringLiteral("norplaze_l_a_path")).toString();
        savedClubName = settings.value(QStringLiteral("norplaze_l_salon_adi")).toString();
    }
    co_await initParse();
    co_await initSettings();
}

QCoro::Task<> SettingController::initParse()
{
    // No record-client library is used here; its address is kept for what reads it.
    recordClientUrl = savedServerUrl + QLatin1Char('/') + savedRecordPath;
    co_return;
}

QCoro::Task<> SettingController::initSettings()
{
    // Without a saved login the run configuration names the media server, so pictures load
    // from the configured back end rather than from a bare path.
    mediaServerUrl = savedServerUrl.isEmpty() ? RunConfiguration::current().mediaServerUrl
                                              : savedServerUrl + QStringLiteral("/storage");
    co_return;
}

QString SettingController::getLanguageFlag(const QString &code)
{
    static const QHash<QString, QString> flags = {
        {QStringLiteral("tr"), QStringLiteral("\U0001F1F9\U0001F1F7")},
        {QStringLiteral("en"), QStringLiteral("\U0001F1EC\U0001F1E7")},
        {QStringLiteral("ru"), QStringLiteral("\U0001F1F7\U0001F1FA")},
        {QStringLiteral("az"), QStringLiteral("\U0001F1E6\U0001F1FF")},
        {QStringLiteral("ar"), QStringLiteral("\U0001F1F8\U0001F1E6")},
        {QStringLiteral("fa"), QStringLiteral("\U0001F1EE\U0001F1F7")},
    };
    return flags.value(code.toLower(), QStringLiteral("\U0001F3F3\uFE0F"));
}

QList<QLocale> SettingController::getSupportedLocales()
{
    QList<QLocale> locales;
    for (const QString &code : langList)
        locales.append(QLocale(code.toLower()));
    return locales;
}
