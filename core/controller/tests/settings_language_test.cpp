#include "core/controller/language_service.h"
#include "core/controller/setting_controller.h"
#include "core/module/run_configuration.h"
#include "tests/support/test_app.h"

#include <QGuiApplication>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingController::savedAppId.clear();
        SettingController::savedServerUrl.clear();
        SettingController::savedRecordPath.clear();
        SettingController::savedClubName.clear();
        SettingController::recordClientUrl.clear();
        SettingController::mediaServerUrl = "/storage";
        m_configured = RunConfiguration::current().mediaServerUrl;
        RunConfiguration::current().mediaServerUrl = "http://127.0.0.1:9200/storage";
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void TearDown() override
    {
        RunConfiguration::current().mediaServerUrl = m_configured;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    static void storeSavedLogin()
    {
        QSettings s;
        s.setValue("norplaze_l_a_id", "app-1");
        s.setValue("norplaze_l_a_url", "http://127.0.0.1:9000/parse");
        s.setValue("norplaze_l_a_path", "records");
        s.setValue("norplaze_l_salon_adi", "Demo Salon");
    }

    QString m_configured;
};

TEST_F(SettingsTest, SavedLoginIsIgnoredWithoutAutoLogin)
{
    storeSavedLogin();
    QSettings().setValue("norplaze_auto_login", false);
    runTask(SettingController::initFirstRun());
    EXPECT_EQ(SettingController::savedAppId, "");
    EXPECT_EQ(SettingController::savedServerUrl, "");
    EXPECT_EQ(SettingController::savedClubName, "");
    EXPECT_EQ(SettingController::recordClientUrl, "/");
    // Without a saved login the run configuration names the media server.
    EXPECT_EQ(SettingController::mediaServerUrl, "http://127.0.0.1:9200/storage");
}

TEST_F(SettingsTest, SavedLoginIsRestoredWithAutoLogin)
{
    storeSavedLogin();
    QSettings().setValue("norplaze_auto_login", true);
    runTask(SettingController::initFirstRun());
    EXPECT_EQ(SettingController::savedAppId, "app-1");
    EXPECT_EQ(SettingController::savedClubName, "Demo Salon");
    EXPECT_EQ(SettingController::recordClientUrl, "http://127.0.0.1:9000/parse/records");
    EXPECT_EQ(SettingController::mediaServerUrl, "http://127.0.0.1:9000/parse/storage");
}

TEST_F(SettingsTest, AutoLoginWithAnAddressAndNoPath)
{
    QSettings s;
    s.setValue("norplaze_auto_login", true);
    s.setValue("norplaze_l_a_url", "http://127.0.0.1:9000");
    runTask(SettingController::initFirstRun());
    EXPECT_EQ(SettingController::recordClientUrl, "http://127.0.0.1:9000/");
    EXPECT_EQ(SettingController::mediaServerUrl, "http://127.0.0.1:9000/storage");
    EXPECT_EQ(SettingController::savedRecordPath, "");
}

TEST_F(SettingsTest, LanguageFlags)
{
    const QList<QPair<QString, QString>> cases{
        {"tr", "\U0001F1F9\U0001F1F7"}, {"TR", "\U0001F1F9\U0001F1F7"}, {"en", "\U0001F1EC\U0001F1E7"},
        {"ru", "\U0001F1F7\U0001F1FA"}, {"az", "\U0001F1E6\U0001F1FF"}, {"ar", "\U0001F1F8\U0001F1E6"},
        {"fa", "\U0001F1EE\U0001F1F7"}, {"de", "\U0001F3F3\uFE0F"},     {"", "\U0001F3F3\uFE0F"},
    };
    for (const auto &[code, flag] : cases)
        EXPECT_EQ(SettingController::getLanguageFlag(code), flag) << code.toStdString();
}

TEST_F(SettingsTest, SupportedLocalesFollowTheLanguageList)
{
    QStringList codes;
    for (const QLocale &l : SettingController::getSupportedLocales())
        codes << LanguageService::languageCode(l);
    EXPECT_EQ(codes, (QStringList{"tr", "az", "en", "ru", "ar"}));
}

TEST_F(SettingsTest, ClassicModeKeyLists)
{
    EXPECT_EQ(SettingController::olcumKalemleri,
              (QStringList{"boy", "kilo", "solKol", "sagKol", "gogus", "gogus_alt", "bel", "karin", "kalca", "basen",
                           "solUstBacak", "sagUstBacak", "sagBaldir", "solBaldir", "bmi", "omuz", "yagOran", "suOran",
                           "kasOran", "metebolizmaYasi", "icOrganYagi", "kemikKutlesi", "fizikselAktivite"}));
    EXPECT_EQ(SettingController::profilButonlari,
              (QStringList{"pack", "hesaphareket", "rfid", "qr", "sifre", "antreman", "diet", "vucut", "gunluk",
                           "misafir", "randevu", "rapor", "dosya", "sms", "bildirim", "siniflar", "service",
                           "serviceLog", "yetki", "mobilcuzdan", "edit", "kazanclar", "randevular", "sozlesme",
                           "star", "gorusme", "rutin", "engel", "id"}));
    EXPECT_EQ(SettingController::olcumKalemleri.size(), 23);
    EXPECT_EQ(SettingController::profilButonlari.size(), 29);
}

// --- language ---

TEST_F(SettingsTest, SavedLanguageDefaultsToTurkish)
{
    LanguageService::setCurrentLanguage("en");
    EXPECT_EQ(runTask(LanguageService::getSavedLanguage()), "tr");
    EXPECT_EQ(LanguageService::currentLanguage(), "tr");

    LanguageService::saveLanguage("az");
    EXPECT_EQ(QSettings().value("selected_language").toString(), "az");
    LanguageService::setCurrentLanguage("tr");
    EXPECT_EQ(runTask(LanguageService::getSavedLanguage()), "az");
    EXPECT_EQ(LanguageService::currentLanguage(), "az");
}

TEST_F(SettingsTest, RightToLeftLanguages)
{
    for (const char *code : {"ar", "fa", "he", "ur", "ps", "ku", "AR", "He"})
        EXPECT_TRUE(LanguageService::isRTLLanguage(code)) << code;
    for (const char *code : {"tr", "en", "az", "ru", "iw", ""})
        EXPECT_FALSE(LanguageService::isRTLLanguage(code)) << code;
}

TEST_F(SettingsTest, ChangeLanguageSetsDirectionAndRemembersTheCode)
{
    LanguageService::changeLanguage(nullptr, QLocale("ar"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QSettings().value("selected_language").toString(), "ar");
    EXPECT_EQ(LanguageService::currentLanguage(), "ar");

    LanguageService::changeLanguage(nullptr, QLocale("en"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(LanguageService::currentLanguage(), "en");
}

TEST_F(SettingsTest, WithdrawnLanguageCodesAreReplacedFirst)
{
    EXPECT_EQ(LanguageService::canonicalLanguageCode("iw"), "he");
    EXPECT_EQ(LanguageService::canonicalLanguageCode("in"), "id");
    EXPECT_EQ(LanguageService::canonicalLanguageCode("tr"), "tr");

    LanguageService::changeLanguage(nullptr, QLocale("iw"));
    EXPECT_EQ(LanguageService::currentLanguage(), "he");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

}  // namespace
