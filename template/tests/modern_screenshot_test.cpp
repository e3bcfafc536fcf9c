#include "core/controller/account_service.h"
#include "core/controls/accordion_menu.h"
#include "core/controls/modul_sahnesi.h"
#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_page_nav_button.h"
#include "core/init_app.h"
#include "core/view/core_page.h"
#include "template/modern_govde.h"
#include "template/modern_menu.h"
#include "template/modern_profil.h"
#include "template/modern_tum_islemler.h"
#include "tests/support/applied_theme.h"
#include "tests/support/screenshots.h"
#include "tests/support/sign_in.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QWidget *navItem(QWidget *child)
{
    return new CorePageNavItem(QStringLiteral("x"), {}, child);
}

QWidget *moduleMenu()
{
    auto tap = [](bool, const QString &) {};
    auto group = [](const QString &title, QList<AccordionMenuItem> items, AccordionMenuOptions options = {}) {
        return navItem(new AccordionMenu(title, Icons::list, Icons::list, items, options));
    };
    const AccordionMenuItem one{QStringLiteral("Aktif üyeler"), Icons::ios_arrow_right, [](QWidget *) {}, {}};
    const AccordionMenuItem two{QStringLiteral("Doğum günleri"), Icons::event, [](QWidget *) {}, {}};
    ModulMenuBilgisi info;
    info.baslik = QStringLiteral("Üyeler");
    info.altBaslik = QStringLiteral("Kayıt, liste ve gruplar");
    info.ikon = Icons::people;
    info.sahne = new ModulSahnesi(ModulSahneTuru::musteri);
    info.ogeler = {navItem(new SPageNavButtonSecondary(QStringLiteral("Yeni üye"), Icons::add, tap)),
                   navItem(new SPageNavButton(QStringLiteral("Üye listesi"), Icons::list, tap, {}, true)),
                   navItem(new SPageNavButton(QStringLiteral("Gruplar"), Icons::ios_arrow_right, tap)),
                   group(QStringLiteral("Raporlar listesi"), {one, two}),
                   group(QStringLiteral("Gruplar"), {one}),
                   group(QStringLiteral("Yapay Zeka"), {one}),
                   group(QStringLiteral("Listeler"), {one, two}, {.alwaysOpen = true})};
    return modernModulMenusu(nullptr, info);
}

QWidget *dashboard()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    GovdeListesi bars;
    bars.tur = GovdeListeTuru::cubuk;
    bars.satirlar = {{QStringLiteral("Fitness"), {}, QStringLiteral("%72"), 0.72, {}, GovdeSatirDurumu::normal, false, {}},
                     {QStringLiteral("Pilates"), {}, QStringLiteral("%45"), 0.45, {}, GovdeSatirDurumu::vurgu, false, {}},
                     {QStringLiteral("Yüzme"), {}, QStringLiteral("%12"), 0.12, {}, GovdeSatirDurumu::uyari, false, {}}};
    GovdeListesi people;
    people.tur = GovdeListeTuru::kisi;
    people.satirlar = {{QStringLiteral("Elif Demir"), QStringLiteral("Merkez"), QStringLiteral("1.250 ₺"), 0, {},
                        GovdeSatirDurumu::iyi, false, {}},
                       {QStringLiteral("Can Öztürk"), QStringLiteral("Kadıköy"), QStringLiteral("-300 ₺"), 0, {},
                        GovdeSatirDurumu::uyari, false, {}}};
    people.limit = 2;
    people.toplam = 9;
    people.fazlaMetni = [](int n) { return QStringLiteral("+%1 kişi daha").arg(n); };
    GovdeListesi mini;
    mini.tur = GovdeListeTuru::mini;
    mini.satirlar = {{QStringLiteral("Bugün"), {}, QStringLiteral("42"), 0, {}, GovdeSatirDurumu::normal, false, {}},
                     {QStringLiteral("Geçen hafta"), {}, QStringLiteral("310"), 0, {}, GovdeSatirDurumu::vurgu, false, {}},
                     {QStringLiteral("Turnikeler çalışıyor"), {}, QString(), 0, {}, GovdeSatirDurumu::iyi, true, {}},
                     {QStringLiteral("Borçlu"), {}, QStringLiteral("7"), 0, {}, GovdeSatirDurumu::uyari, false, {}}};
    BaslikliKartBilgisi card;
    card.baslik = QStringLiteral("Sınıf doluluğu");
    card.govde = modernGovdeListesi(nullptr, bars);
    card.yukseklik = 110;
    card.haplar = {{QStringLiteral("Bu ay"), QColor::fromRgba(0xFFEC6519)}};
    card.onTumu = [] {};
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    OzetKartiBilgisi big{QStringLiteral("Aylık ciro"), QStringLiteral("184.250"), QStringLiteral("₺"), Icons::payments,
                         Qt::red, OzetKartiTuru::vurgulu, QStringLiteral("geçen aya göre %12"), [] {}, false, false, {}};
    OzetKartiBilgisi warn{QStringLiteral("Geciken taksit"), QStringLiteral("12"), {}, Icons::warning, Qt::red,
                          OzetKartiTuru::uyari, QStringLiteral("3 üye"), {}, false, false, {}};
    rowLayout->addWidget(modernOzetKarti(nullptr, big));
    rowLayout->addWidget(modernOzetKarti(nullptr, warn));
    layout->addWidget(row);
    layout->addWidget(modernBaslikliKart(nullptr, card));
    BaslikliKartBilgisi listCard;
    listCard.baslik = QStringLiteral("En çok borçlular");
    listCard.govde = modernGovdeListesi(nullptr, people);
    listCard.yukseklik = 80;
    listCard.liste = true;
    layout->addWidget(modernBaslikliKart(nullptr, listCard));
    layout->addWidget(modernGovdeListesi(nullptr, mini));
    BaslikliKartBilgisi empty;
    empty.baslik = QStringLiteral("Boş kart");
    empty.bos = true;
    empty.yukseklik = 80;
    layout->addWidget(modernBaslikliKart(nullptr, empty));
    return column;
}

QWidget *profileBody()
{
    ProfilGovdeBilgisi body;
    body.uyari = QStringLiteral("Kapıda kimlik sorulsun");
    body.bakiye = -1250.5;
    body.cuzdan = 300;
    body.taksit = 1200;
    body.paraBirimi = QStringLiteral("₺");
    body.profilDuzenle = new SButton(SButtonParams{.label = QStringLiteral("Profili düzenle"), .iconData = Icons::edit, .onTab = [] {}});
    body.dugmeler = {new SButton(SButtonParams{.label = QStringLiteral("Paket sat"), .iconData = Icons::store, .onTab = [] {}}),
                     new SButton(SButtonParams{.label = QStringLiteral("Tahsilat"), .iconData = Icons::payments,
                                               .onTab = [] {}, .bgColor = QColor::fromRgba(0xFF1D9E75)}),
                     new SButton(SButtonParams{.label = QStringLiteral("Not ekle"), .onTab = [] {}})};
    body.yapayZekaOgeleri = {{QStringLiteral("Ayrılma riski"), Icons::auto_awesome, {}}};
    body.sonZiyaret = QStringLiteral("dün 18:40");
    body.gun30 = QStringLiteral("12 gün");
    body.dakika30 = QStringLiteral("840 dk");
    body.tesiste = false;
    body.tesisGirisCikis = [] {};
    body.telefon = QStringLiteral("0555 000 11 22");
    body.whatsApp = [] {};
    body.kisiler = {{QStringLiteral("kisi"), QStringLiteral("Temsilci"), QStringLiteral("Mehmet Kaya"), {}}};
    body.sonGorusmeTarihi = QStringLiteral("12-03-2025 14:05");
    body.sonGorusmeKullanicisi = QStringLiteral("desk");
    body.sonGorusme = QStringLiteral("Pilates paketini düşünüyor.");
    body.bolumler = {new SContentPrimaryContainer(new QLabel(QStringLiteral("Bir modülün bölümü")))};
    body.leadler = {{QStringLiteral("Pilates paketi"), QStringLiteral("proposal"), QStringLiteral("Teklif"),
                     QStringLiteral("desk · Instagram · 01.03.2025"), {}},
                    {QStringLiteral("Kafe"), QStringLiteral("won"), QStringLiteral("Kazanıldı"), {}, {}}};
    body.vipSeviye = 3;
    body.vipMetni = QStringLiteral("Altın üye · Bitiş tarihi 31.12.2025");
    body.bilgiler = {{QStringLiteral("kayit"), QStringLiteral("Kayıt tarihi"), QStringLiteral("01-01-2024"), {}},
                     {QStringLiteral("kayit"), QStringLiteral("Dosya no"), QStringLiteral("1001"), {}},
                     {QStringLiteral("kisisel"), QStringLiteral("Doğum tarihi"), QStringLiteral("12-05-1994"), {}},
                     {QStringLiteral("iletisim"), QStringLiteral("E-posta"), QStringLiteral("elif@ornek.com"), {}},
                     {QStringLiteral("diger"), QStringLiteral("Açıklama"), QStringLiteral("Sabah grubunda"), {}}};
    body.nesneKimligi = QStringLiteral("uye_1");
    return modernProfilGovdesi(nullptr, body);
}

QWidget *operations()
{
    QList<QWidget *> tiles;
    for (const char *title : {"Paket Satışı", "Tahsilat", "Yeni Üye", "Dolap Ata", "Ders Programı", "Raporlar"})
        tiles << modernTumIslemKarosu({QString::fromUtf8(title).toLower(), QString::fromUtf8(title), Icons::store,
                                       QString::fromUtf8(title).startsWith('T'), [] {}, [] {}});
    return modernTumIslemGrubu(nullptr, {QStringLiteral("Satış"), Icons::store, std::nullopt, tiles});
}

class ModernPictureTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        resetApplication();
        signInStaff(QJsonObject{{"isAdmin", true}});
    }
    void TearDown() override { resetApplication(); }
};

TEST_P(ModernPictureTest, MenusDashboardsProfileBodyAndTiles)
{
    const bool dark = GetParam();
    AppliedTheme theme(QStringLiteral("modern"), dark);
    QWidget page;
    page.setProperty("role", QStringLiteral("page"));
    page.setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(&page);
    auto *menu = moduleMenu();
    menu->setFixedWidth(320);
    row->addWidget(menu, 0, Qt::AlignTop);
    row->addWidget(dashboard(), 1, Qt::AlignTop);
    auto *right = new QWidget;
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->addWidget(operations());
    QWidget *body = profileBody();
    body->setMinimumHeight(900);
    rightColumn->addWidget(body, 1);
    row->addWidget(right, 2);
    page.resize(1700, 1150);
    page.show();
    QApplication::processEvents();
    QTest::qWait(50);
    EXPECT_TRUE(saveScreenshot(&page, dark ? QStringLiteral("modern-drawings-dark") : QStringLiteral("modern-drawings-light")));
}

INSTANTIATE_TEST_SUITE_P(Modes, ModernPictureTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Dark" : "Light"; });

} // namespace
