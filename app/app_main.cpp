#include "app/app_main.h"

#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/run_configuration.h"
#include "core/musteri_ekrani/musteri_ekrani_uygulamasi.h"
#include "module/abonelik/abonelik_module.h"
#include "module/aitrainer/aitrainer_module.h"
#include "module/aidat/aidat_module.h"
#include "module/aimudur/aimudur_module.h"
#include "module/analiz/analiz_module.h"
#include "module/antreman/antreman_module.h"
#include "module/arnavigasyon/arnavigasyon_module.h"
#include "module/bayi/bayi_module.h"
#include "module/cabinet/cabinet_module.h"
#include "module/crm/crm_module.h"
#include "module/destek/destek_module.h"
#include "module/diyetisyen/diyetisyen_module.h"
#include "module/evraktakip/evraktakip_module.h"
#include "module/finans/finans_module.h"
#include "module/functionalfitness/functionalfitness_module.h"
#include "module/geciskontrol/geciskontrol_module.h"
#include "module/hizmet/hizmet_module.h"
#include "module/intelligence/intelligence_module.h"
#include "module/kafe/kafe_module.h"
#include "module/kayipesya/kayipesya_module.h"
#include "module/mail/mail_module.h"
#include "module/makine/makine_module.h"
#include "module/market/market_module.h"
#include "module/mobil/mobil_module.h"
#include "module/modeswitch/modeswitch_module.h"
#include "module/muhasebe/muhasebe_module.h"
#include "module/musteri/musteri_module.h"
#include "module/notification/notification_module.h"
#include "module/nuvramarket/nuvramarket_module.h"
#include "module/olcumcihaz/olcumcihaz_module.h"
#include "module/onlinesatis/onlinesatis_module.h"
#include "module/otomat/otomat_module.h"
#include "module/padel/padel_module.h"
#include "module/pdks/pdks_module.h"
#include "module/plaka/plaka_module.h"
#include "module/ravavazez/ravavazez_module.h"
#include "module/sanalpos/sanalpos_module.h"
#include "module/sms/sms_module.h"
#include "module/sorvanta/sorvanta_module.h"
#include "module/sorvantachat/sorvantachat_module.h"
#include "module/sozlesme/sozlesme_module.h"
#include "module/speedtest/speedtest_module.h"
#include "module/sporokulu/sporokulu_module.h"
#include "module/stock/stock_module.h"
#include "module/storage/storage_module.h"
#include "module/tesis/tesis_module.h"
#include "module/usersearch/usersearch_module.h"
#include "module/yonetimrapor/yonetimrapor_module.h"
#include "module/zvstaff/zvstaff_module.h"
#include "template/blue_grey_template.h"
#include "template/blue_red_template.h"
#include "template/green_template.h"
#include "template/modern_template.h"
#include "template/red_template.h"
#include "template/standart_template.h"
#include "template/yellow_template.h"
#include "template/zenit_template.h"

namespace {
template<typename T, typename... Args>
void registerModule(Args &&...args)
{
    ModuleManager::extraModule.push_back(std::make_unique<T>(std::forward<Args>(args)...));
}

void registerModules()
{
    registerModule<ModeSwitchModule>();
    registerModule<AnalizModule>();
    registerModule<UserSearchModule>();
    registerModule<MusteriModule>();
    registerModule<BayiModule>();
    registerModule<FinansModule>();
    registerModule<MuhasebeModule>();
    registerModule<SanalPosModule>();
    registerModule<OnlineSatisModule>();
    registerModule<KafeModule>();
    registerModule<YonetimRaporModule>();
    registerModule<MobilModule>();
    registerModule<NotificationModule>();
    registerModule<StockModule>(QStringList{QStringLiteral("market")});
    registerModule<IntelligenceModule>();
    registerModule<StorageModule>();
    registerModule<SpeedTestModule>();
    registerModule<MailModule>();
    registerModule<DestekModule>();
    registerModule<PdksModule>();
    registerModule<SozlesmeModule>();
    registerModule<SorvantaModule>();
    registerModule<AbonelikModule>();
    registerModule<HizmetModule>();
    registerModule<GecisKontrolModule>();
    registerModule<AntremanModule>();
    registerModule<DiyetisyenModule>();
    registerModule<OlcumCihazModule>();
    registerModule<RavavazezModule>();
    registerModule<MarketModule>();
    registerModule<NuvraMarketModule>();
    registerModule<CabinetModule>();
    registerModule<OtomatModule>();
    registerModule<SorvantaChatModule>();
    registerModule<CrmModule>();
    registerModule<KayipEsyaModule>();
    registerModule<MakineModule>();
    registerModule<PlakaModule>();
    registerModule<SmsModule>();
    registerModule<SporOkuluModule>();
    registerModule<AidatModule>();
    registerModule<TesisModule>();
    registerModule<AimudurModule>();
    registerModule<ArNavigasyonModule>();
    registerModule<AiTrainerModule>();
    registerModule<FunctionalFitnessModule>();
    registerModule<PadelModule>();
    registerModule<ZvStaffModule>();
    registerModule<EvrakTakipModule>();
}

void fixNavigationOrder()
{
    for (const char *key : {"teknikdestek", "yardim"})
        ModuleNavManager::sortAppBarItem(QString::fromLatin1(key));

    for (const char *key : {"abonelik_paketi", "finans", "vucut_olcumleri", "postur", "antreman_programi",
                            "beslenme_planlari", "user_qr", "rfid", "turnike_gecisleri", "functional_fitness",
                            "spor_okulu", "tesis", "user_hizmetler", "aidat"})
        ModuleNavManager::sortProfileNavItem(QString::fromLatin1(key));
    ModuleNavManager::profileToEnd << QStringLiteral("password") << QStringLiteral("yetki")
                                   << QStringLiteral("abone_sil");

    // "chat" and "sorvanta_magaza" have no declaring module in this program; the merge skips them.
    for (const char *key :
         {"musteriler", "abonelik", "finansal", "muhasebe", "gecis_kontrol", "yonetimrapor_liste", "randevu",
          "rutin_dersler", "dersler", "takvim", "studyo_yonetim", "hizmet_takvim", "otomat_market_label",
          "market_home", "otomat", "kafe", "stock", "diger_branslar_label", "functionalfitness", "padel",
          "spor_okulu", "tesis", "zenit_label", "aimudur", "crm", "pdks", "panolar", "kisisel_takvim", "chat",
          "kayip_esya", "evraktakip", "plaka", "intelligence", "diger_label", "antreman", "diyetisyen", "cabinet",
          "sozlesmeler", "sms", "mobile", "sanal_pos", "onlinesatis_ayarlar", "sistem_label", "sistem",
          "speedtest", "sorvanta_magaza"})
        ModuleNavManager::sortMainNavItem(QString::fromLatin1(key));
    ModuleNavManager::mainNavToEnd();
}

QList<std::shared_ptr<AppTemplate>> templates()
{
    return {std::make_shared<ModernTemplate>(), std::make_shared<StandartTemplate>(),
            std::make_shared<ZenitTemplate>(),  std::make_shared<BlueRedTemplate>(),
            std::make_shared<BlueGreyTemplate>(), std::make_shared<GreenTemplate>(),
            std::make_shared<YellowTemplate>(), std::make_shared<RedTemplate>()};
}

QHash<QString, int> moduleOrders()
{
    return {{QStringLiteral("musteri"), 1},     {QStringLiteral("finans"), 2},   {QStringLiteral("abonelik"), 3},
            {QStringLiteral("geciskontrol"), 4}, {QStringLiteral("market"), 5},   {QStringLiteral("antreman"), 6},
            {QStringLiteral("diyetisyen"), 7},  {QStringLiteral("crm"), 8},      {QStringLiteral("analiz"), 9},
            {QStringLiteral("cabinet"), 10},    {QStringLiteral("otomat"), 11},  {QStringLiteral("ravavazez"), 12},
            {QStringLiteral("storage"), 13},    {QStringLiteral("stock"), 14}};
}

QList<QLocale> supportedLocales()
{
    QList<QLocale> locales;
    for (const char *code : {"tr", "az", "en", "ru", "ar"})
        locales.append(QLocale(QString::fromLatin1(code)));
    return locales;
}
}

QCoro::Task<> appMain(QStringList arguments)
{
    if (MusteriEkraniUygulamasi::bununIcinMi(arguments)) {
        // A display process registers nothing and reads no preference.
        co_await MusteriEkraniUygulamasi::calistir(std::move(arguments));
        co_return;
    }

    // The start page starts the platform's update framework instead of the built-in updater.
    RunConfiguration::current().frameworkUpdater = true;

    registerModules();
    fixNavigationOrder();

    ModuleRunArguments run;
    run.templates = templates();
    run.moduleOrders = moduleOrders();
    run.initFunction = []() -> QCoro::Task<> { co_return; };
    run.supportedLocales = supportedLocales();
    co_await ModuleManager::run(std::move(run));
}
