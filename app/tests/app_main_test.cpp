#include "app/app_main.h"
#include "core/controller/language_service.h"
#include "core/controller/setting_controller.h"
#include "core/init_app.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/module/theme_manager.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/view/app_start.h"
#include "core/view/custom_hesaplar_page.h"
#include "core/view/main_screen.h"
#include "core/view/manager_home_page.h"
#include "core/notifier/account_notifier.h"
#include "core/notifier/template_notifier.h"
#include "module/stock/stock_module.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QStackedWidget>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
const QStringList kModuleOrder = {
    "velmarind",    "branch",     "modeSwitch",        "analiz",     "userSearch", "musteri",      "bayi",
    "finans",       "muhasebe",   "sanalpos",          "onlinesatis", "kafe",      "yonetimrapor", "mobil",
    "notification", "stock",      "intelligence",      "storage",    "speedtest",  "mail",         "destek",
    "pdks",         "sozlesme",   "sorvanta",          "abonelik",   "hizmet",     "geciskontrol", "antreman",
    "diyetisyen",   "olcumCihaz", "ravavazez",         "market",     "nuvra-market", "cabinet",    "otomat",
    "sorvantaChat", "crm",        "kayipesya",         "makine",     "plaka",      "sms",          "sporOkulu",
    "aidat",        "tesis",      "aimudur",           "arnavigasyon", "aitrainer", "functionalfitness", "padel",
    "zvstaff",      "evraktakip"};

QStringList moduleNames()
{
    QStringList names;
    for (const auto &m : ModuleManager::extraModule)
        names << m->moduleName();
    return names;
}

class AppMainTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
};

TEST_F(AppMainTest, DisplayArgumentAnywhereStartsTheDisplayAndNothingElse)
{
    runTask(appMain({QStringLiteral("/usr/bin/sorvanta"), QStringLiteral("--verbose"),
                     QStringLiteral("--musteri-ekrani=40123:token:screen-1")}));

    EXPECT_TRUE(ModuleManager::extraModule.empty());
    EXPECT_TRUE(ModuleNavManager::navReShort.isEmpty());
    EXPECT_EQ(applicationFrame(), nullptr);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("deviceUUID")));
    EXPECT_FALSE(RunConfiguration::current().frameworkUpdater);
}

TEST_F(AppMainTest, PanelRegistersFiftyOneModulesInOrder)
{
    // An argument that only contains the display prefix further on does not count.
    runTask(appMain({QStringLiteral("/usr/bin/sorvanta"), QStringLiteral("x--musteri-ekrani=1:t")}));

    EXPECT_EQ(moduleNames(), kModuleOrder);
    EXPECT_EQ(ModuleManager::getModule<StockModule>()->usingModules(), QStringList{QStringLiteral("market")});
    EXPECT_TRUE(RunConfiguration::current().frameworkUpdater);
}

TEST_F(AppMainTest, OnlyTheIntelligenceModuleStaysOutOfThePermissionEditor)
{
    runTask(appMain({}));

    QStringList hidden;
    for (const auto &m : ModuleManager::extraModule) {
        if (m->authEditorHidden())
            hidden << m->moduleName();
    }
    EXPECT_EQ(hidden, QStringList{QStringLiteral("intelligence")});
}

TEST_F(AppMainTest, ModuleOrderNumbersComeFromTheTable)
{
    runTask(appMain({}));

    const QHash<QString, int> expected = {{"musteri", 1},  {"finans", 2},  {"abonelik", 3},   {"geciskontrol", 4},
                                          {"market", 5},   {"antreman", 6}, {"diyetisyen", 7}, {"crm", 8},
                                          {"analiz", 9},   {"cabinet", 10}, {"otomat", 11},   {"ravavazez", 12},
                                          {"storage", 13}, {"stock", 14}};
    for (const auto &m : ModuleManager::extraModule) {
        const auto it = expected.constFind(m->moduleName());
        if (it == expected.cend())
            EXPECT_FALSE(m->moduleOrder().has_value()) << m->moduleName().toStdString();
        else
            EXPECT_EQ(m->moduleOrder(), *it) << m->moduleName().toStdString();
    }
}

TEST_F(AppMainTest, OrderingListsAndLanguagesAreFixed)
{
    runTask(appMain({}));

    EXPECT_EQ(ModuleNavManager::appBarShort, (QStringList{"teknikdestek", "yardim"}));
    EXPECT_EQ(ModuleNavManager::profileShort,
              (QStringList{"abonelik_paketi", "finans", "vucut_olcumleri", "postur", "antreman_programi",
                           "beslenme_planlari", "user_qr", "rfid", "turnike_gecisleri", "functional_fitness",
                           "spor_okulu", "tesis", "user_hizmetler", "aidat"}));
    EXPECT_EQ(ModuleNavManager::profileToEnd, (QStringList{"password", "yetki", "abone_sil"}));
    EXPECT_TRUE(ModuleNavManager::profileToHide.isEmpty());
    EXPECT_TRUE(ModuleNavManager::appBarToEnd.isEmpty());
    EXPECT_TRUE(ModuleNavManager::appBarToHide.isEmpty());
    EXPECT_TRUE(ModuleNavManager::appBarItemList.isEmpty());

    QStringList mainKeys;
    for (const NavShortItem &item : std::as_const(ModuleNavManager::navReShort)) {
        mainKeys << item.key;
        EXPECT_EQ(item.toEnd, item.key == QStringLiteral("yenilikler")) << item.key.toStdString();
    }
    EXPECT_EQ(mainKeys,
              (QStringList{"musteriler", "abonelik", "finansal", "muhasebe", "gecis_kontrol", "yonetimrapor_liste",
                           "randevu", "rutin_dersler", "dersler", "takvim", "studyo_yonetim", "hizmet_takvim",
                           "otomat_market_label", "market_home", "otomat", "kafe", "stock", "diger_branslar_label",
                           "functionalfitness", "padel", "spor_okulu", "tesis", "zenit_label", "aimudur", "crm", "pdks",
                           "panolar", "kisisel_takvim", "chat", "kayip_esya", "evraktakip", "plaka", "intelligence",
                           "diger_label", "antreman", "diyetisyen", "cabinet", "sozlesmeler", "sms", "mobile",
                           "sanal_pos", "onlinesatis_ayarlar", "sistem_label", "sistem", "speedtest", "sorvanta_magaza",
                           "yenilikler"}));
    EXPECT_EQ(SettingController::langList, (QStringList{"tr", "az", "en", "ru", "ar"}));
    EXPECT_EQ(ThemeManager::instance().availableThemes(),
              (QStringList{"modern", "standart", "zenit", "bluered", "blueGrey", "green", "yellow", "red"}));
}

TEST_F(AppMainTest, FrameShowsTheStartPageOnThePageStack)
{
    runTask(appMain({}));

    QMainWindow *frame = applicationFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Sorvanta"));
    QStackedWidget *navigator = ModuleManager::navigatorKey();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(frame->centralWidget(), navigator);
    ASSERT_EQ(navigator->count(), 1);
    auto *start = qobject_cast<AppStart *>(navigator->currentWidget());
    ASSERT_NE(start, nullptr);
    // Nobody is signed in: the main screen shows the saved-accounts login page, without a call.
    ASSERT_NE(start->mainScreen(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return start->mainScreen()->state() == MainScreen::State::loggedOut; }));
    EXPECT_NE(start->findChild<CustomHesaplarPage *>(), nullptr);
    EXPECT_EQ(start->findChild<ManagerHomePage *>(), nullptr);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    // Pixel sizes do not follow the system's text scaling.
    EXPECT_GT(QApplication::font().pixelSize(), 0);
}

TEST_F(AppMainTest, StateHoldersAreDeclaredInOrderAndMadeOnFirstUse)
{
    runTask(appMain({}));

    EXPECT_EQ(Providers::declaredNames(),
              (QStringList{"AccountNotifier", "MenuNotifier", "TemplateNotifier", "ThemeNotifier", "WebSocketNotifier",
                           "SelectedPageNotifier", "BranchNotifier"}));
    // The frame made the theme state and the main screen the layout state; the others wait for
    // their first use.
    auto *start = qobject_cast<AppStart *>(ModuleManager::navigatorKey()->currentWidget());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(waitUntil([&] { return start->mainScreen()->state() == MainScreen::State::loggedOut; }));
    EXPECT_TRUE(Providers::isCreated<ThemeNotifier>());
    EXPECT_TRUE(Providers::isCreated<TemplateNotifier>());
    EXPECT_FALSE(Providers::isCreated<AccountNotifier>());
    ASSERT_NE(Providers::get<AccountNotifier>(), nullptr);
    EXPECT_TRUE(Providers::isCreated<AccountNotifier>());
    MenuNotifier *menu = Providers::get<MenuNotifier>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->selectedMenu, QStringLiteral("anasayfa"));
    EXPECT_EQ(Providers::get<MenuNotifier>(), menu);
}

TEST_F(AppMainTest, DeviceIdentifierIsMadeOnceAndKept)
{
    runTask(appMain({}));
    const QString first = QSettings().value(QStringLiteral("deviceUUID")).toString();
    EXPECT_EQ(QUuid::fromString(first).version(), QUuid::Time);
    EXPECT_EQ(SettingController::deviceId(), first);

    resetApplication();
    SettingController::setDeviceId(QString());
    runTask(appMain({}));
    EXPECT_EQ(SettingController::deviceId(), first);
    EXPECT_EQ(QSettings().value(QStringLiteral("deviceUUID")).toString(), first);
}

TEST_F(AppMainTest, CustomerModeAndRightToLeftComeFromThePreferences)
{
    QSettings().setValue(QStringLiteral("isCustomerMode"), true);
    QSettings().setValue(QStringLiteral("selected_language"), QStringLiteral("ar"));
    runTask(appMain({}));

    EXPECT_EQ(ModuleManager::isCustomerMode(), true);
    EXPECT_EQ(LanguageService::currentLanguage(), QStringLiteral("ar"));
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
}

TEST_F(AppMainTest, CustomerModeStaysUnsetWithoutThePreference)
{
    runTask(appMain({}));
    EXPECT_FALSE(ModuleManager::isCustomerMode().has_value());
}
}
