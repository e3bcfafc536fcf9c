#pragma once

#include "core/theme/icons.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The records the drawing members of a template are handed. A caller builds a record anew at
// every build from its own data; the template draws from the record alone. Icons are icon
// names (empty for none); controls are widgets the caller built, which the template may take
// into its drawing (the caller deletes those left without a parent); an empty action does nothing.
using TemplateAction = std::function<void()>;

// Navigation.

// One entry of a navigation group's pop-up; also an AI entry of the member profile body.
struct NavGrubuOgesi
{
    QString baslik;
    Icon ikon;
    TemplateAction onTap;
};

// A group of the accordion menu that has at least one visible entry.
struct NavGrubu
{
    QString baslik;
    Icon ikon;
    bool katlanabilir = false;      // has a header and may be shown folded
    QList<QWidget *> satirlar;      // the group's navigation buttons, already built
    QList<NavGrubuOgesi> ogeler;    // the same entries as data, in the same order
    bool acik = false;              // declared open
};

enum class NavSatirTuru { normal, aktif, eylem };

// One page navigation row.
struct NavSatiri
{
    QString baslik;
    Icon ikon;
    Icon sagIkon;
    TemplateAction onTap;           // empty: the row does not react
    QWidget *icerik = nullptr;      // ready-made content replacing the title row
    NavSatirTuru tur = NavSatirTuru::normal;
    bool kalin = false;
};

// Left menu.

// The left sidebar's header, also read by the block under the left menu.
struct SolMenuBasligi
{
    bool compact = false;
    QString displayName;
    QString accountName;
    QString logo;
    QString compactLogo;
    QObject *webSocket = nullptr;   // the live-connection state holder; redraws the connection dot
    std::function<bool()> isConnected;
    TemplateAction openAccountPage;
};

// Module menu and profile menu.

struct ModulMenuBilgisi
{
    QString baslik;
    QString altBaslik;
    Icon ikon;
    QWidget *sahne = nullptr;       // the page's module scene, already built
    QList<QWidget *> ogeler;        // the page's navigation items in display order
};

struct ProfilMenuBilgisi
{
    QString name;
    std::optional<QString> branchName;
    std::optional<QString> title;
    std::optional<int> age;
    std::optional<bool> isWoman;    // absent for companies
    bool isSupplier = false;
    std::optional<QString> statusKey;
    QList<QWidget *> buttons;
};

// Member profile body.

// One labelled field; `grup` is "kayit", "kisisel", "iletisim", "diger", or "kisi" for people.
struct ProfilBilgiAlani
{
    QString grup;
    QString etiket;
    QString deger;
    TemplateAction onTap;
};

// One sales lead; `durum` is "new", "contacted", "qualified", "proposal", "negotiation", "won"
// or "lost".
struct ProfilLeadBilgisi
{
    QString kategori;
    QString durum;
    QString durumMetni;
    QString ayrinti;
    TemplateAction onTap;
};

struct ProfilGovdeBilgisi
{
    std::optional<QString> uyari;
    QList<QWidget *> rozetler;
    double bakiye = 0;
    double cuzdan = 0;
    double taksit = 0;
    QString paraBirimi;
    QWidget *profilDuzenle = nullptr;
    QList<QWidget *> dugmeler;
    QList<NavGrubuOgesi> yapayZekaOgeleri;
    std::optional<QString> sonZiyaret;
    std::optional<QString> gun30;
    std::optional<QString> dakika30;
    QWidget *ziyaretGrafigi = nullptr;
    std::optional<QString> telefon;
    QWidget *dogrulamaRozetleri = nullptr;
    TemplateAction whatsApp;
    TemplateAction telefonDokun;
    QList<ProfilBilgiAlani> kisiler;
    std::optional<QString> sonGorusmeTarihi;
    std::optional<QString> sonGorusme;
    std::optional<QString> sonGorusmeKullanicisi;
    QList<QWidget *> bolumler;
    QList<ProfilBilgiAlani> bilgiler;
    QString nesneKimligi;
    QWidget *leadSutunu = nullptr;
    std::optional<bool> tesiste;
    TemplateAction tesisGirisCikis;
    QList<ProfilLeadBilgisi> leadler;
    QStringList karaListeNedenleri;
    std::optional<int> vipSeviye;
    std::optional<QString> vipMetni;
    QWidget *vipDugmeleri = nullptr;
};

// Buttons.

struct SButtonBilgisi
{
    QString baslik;
    Icon ikonVerisi;                // icon glyph
    QWidget *ikon = nullptr;        // icon control
    TemplateAction onTap;
    std::optional<QColor> renk;
};

// Dashboards.

enum class GovdeListeTuru { cubuk, hesap, kisi, mini };
enum class GovdeSatirDurumu { normal, vurgu, uyari, iyi };

struct GovdeSatiri
{
    QString baslik;
    std::optional<QString> altBaslik;
    QString deger;
    double oran = 0;
    Icon ikon;
    GovdeSatirDurumu durum = GovdeSatirDurumu::normal;
    bool tamGenislik = false;
    TemplateAction onTap;
};

struct GovdeListesi
{
    GovdeListeTuru tur = GovdeListeTuru::cubuk;
    QList<GovdeSatiri> satirlar;
    std::optional<int> limit;
    std::function<QString(int hidden)> fazlaMetni;
    std::optional<int> toplam;
};

enum class OzetKartiTuru { normal, uyari, vurgulu };

// The content of a summary card: caption, figure and unit, icon and accent colour, kind, an
// optional secondary line shown in place of the caption, and a tap action.
struct OzetKartiBilgisi
{
    QString etiket;
    QString deger;
    QString birim;                  // written after the figure; empty for none
    Icon ikon;
    QColor renk;
    OzetKartiTuru kartTuru = OzetKartiTuru::normal;
    std::optional<QString> altMetin;
    TemplateAction onTap;           // empty: the card does not react
    bool buyuk = false;             // large form; only a template's own card uses it
    bool altMetinGoster = false;    // the standard card shows altMetin instead of etiket
    std::optional<QColor> altMetinRengi;
};

struct BaslikHapi
{
    QString etiket;
    QColor renk;
};

struct BaslikliKartBilgisi
{
    QString baslik;
    QWidget *govde = nullptr;
    double yukseklik = 0;
    bool bos = false;
    std::optional<QString> bosMetni;
    QList<BaslikHapi> haplar;
    TemplateAction onTumu;
    bool liste = false;
};

// All-operations page.

struct TumIslemGrupBilgisi
{
    QString baslik;
    Icon ikon;
    std::optional<QColor> renk;     // none: the scheme's secondary colour
    QList<QWidget *> karolar;
};

struct TumIslemKaroBilgisi
{
    QString kod;
    QString baslik;
    Icon ikon;
    bool favori = false;
    TemplateAction onTap;
    TemplateAction onFavori;
};
