#include "template/modern_profil.h"

#include "core/controller/account_service.h"
#include "core/controls/s_box.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/template.h"
#include "core/theme/color_math.h"
#include "template/modern_ortak.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <cmath>

using namespace Modern;

namespace Modern {

GovdeAlani::GovdeAlani(QWidget *section, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("modernGovdeAlani"));
    bareColumn(this)->addWidget(section);
}

bool GovdeAlani::icinde(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (dynamic_cast<const GovdeAlani *>(w))
            return true;
    }
    return false;
}

KaroAlani::KaroAlani(QWidget *control, bool vurgulu, QWidget *parent)
    : QWidget(parent)
    , m_vurgulu(vurgulu)
{
    setObjectName(vurgulu ? QStringLiteral("modernKaroAlaniVurgulu") : QStringLiteral("modernKaroAlani"));
    bareColumn(this)->addWidget(control);
}

const KaroAlani *KaroAlani::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *cell = dynamic_cast<const KaroAlani *>(w))
            return cell;
    }
    return nullptr;
}

GovdeGenisligi govdeGenisligi(int width, int veriGrubu)
{
    const bool genis = width >= 760;
    const int hizli = width >= 900 ? 4 : (width >= 560 ? 3 : 2);
    return {genis, hizli, genis ? qBound(1, veriGrubu, 3) : 1};
}

int izgaraHucresi(int width, int columns, int spacing)
{
    return int(std::floor((width - 50 - (columns - 1) * spacing) / double(qMax(1, columns))));
}

BakiyeDurumu bakiyeDurumu(double bakiye, const QString &paraBirimi)
{
    const double cents = std::round(bakiye * 100);
    const QString m = (Template::toMoney(std::abs(bakiye)) + QLatin1Char(' ') + paraBirimi).trimmed();
    if (cents < 0)
        return {QStringLiteral("-") + m, QStringLiteral("profil_borclu")};
    return {m, cents == 0 ? QStringLiteral("profil_borcu_yok") : QStringLiteral("profil_alacakli")};
}

QList<ParaKarti> paraKartlari()
{
    const QString finans = QStringLiteral("finans");
    const bool ozet = !AccountService::yetkiHatasi(finans, QStringLiteral("profilFinansOzet"));
    const bool rapor = ozet || !AccountService::yetkiHatasi(finans, QStringLiteral("st_profile_report_page"));
    const bool cuzdan = ozet || !AccountService::yetkiHatasi(finans, QStringLiteral("st_cuzdan_page"));
    QList<ParaKarti> cards;
    if (rapor)
        cards << ParaKarti{QStringLiteral("bakiye"), 14};
    if (cuzdan)
        cards << ParaKarti{QStringLiteral("cuzdan"), 10};
    if (rapor)
        cards << ParaKarti{QStringLiteral("taksit"), 10};
    return cards;
}

int leadAsamasi(const QString &durum)
{
    if (durum == QLatin1String("won"))
        return 5;
    if (durum == QLatin1String("lost"))
        return 0;
    static const QStringList stages = {"new", "contacted", "qualified", "proposal", "negotiation"};
    const qsizetype at = stages.indexOf(durum);
    return at < 0 ? 0 : int(at) + 1;
}

} // namespace Modern

namespace {

const QColor kAmber = QColor::fromRgba(0xFFEF9F27);
const QColor kYildiz = QColor::fromRgba(0xFFBA7517);



// A box of the body: padding 14, the card colour, a hairline border, radius 18.
QWidget *kutu(QWidget *content, const QString &name)
{
    const Renk r(sema());
    auto *box = new SDecoratedBox(content, [zemin = r.kutu, kenar = r.kenar] { return dekor(zemin, 18, kenar); },
                                  QMargins(14, 14, 14, 14));
    box->setObjectName(name);
    return box;
}

QWidget *baslik(const QString &text)
{
    auto *holder = new QWidget;
    auto *column = bareColumn(holder);
    column->addWidget(yazi(text, 14, 600, sema().onSurface()));
    column->addSpacing(10);
    return holder;
}

QWidget *serit(const QString &title, QWidget *leading, const QColor &border, const QString &text,
               const QColor &textColor, const QColor &background, QWidget *trailing, const QString &name)
{
    auto *row = new QWidget;
    auto *layout = bareRow(row);
    layout->addWidget(leading, 0, Qt::AlignVCenter);
    layout->addSpacing(10);
    layout->addWidget(yazi(title, 13, 600, textColor), 0, Qt::AlignVCenter);
    if (!text.isEmpty()) {
        layout->addSpacing(8);
        layout->addWidget(yazi(text, 13, 400, withOpacity(textColor, 0.8), 2), 1, Qt::AlignVCenter);
    } else {
        layout->addStretch(1);
    }
    if (trailing)
        layout->addWidget(trailing, 0, Qt::AlignVCenter);
    auto *strip = new SDecoratedBox(row, [background, border] { return dekor(background, 14, border); },
                                    QMargins(14, 10, 14, 10));
    strip->setObjectName(name);
    return strip;
}

QWidget *yildizlar(int level)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("modernVipYildizlari"));
    auto *layout = bareRow(row);
    for (int i = 0; i < 5; ++i) {
        QWidget *star = ikon(i < level ? Icons::star : Icons::star_border, kYildiz, 17);
        star->setObjectName(i < level ? QStringLiteral("yildizDolu") : QStringLiteral("yildizBos"));
        layout->addWidget(star);
    }
    return row;
}

// The balance card: deep orange, the profile rings behind its upper right corner.
class BakiyeKarti : public QWidget
{
public:
    BakiyeKarti(const ProfilGovdeBilgisi &bilgi)
    {
        setObjectName(QStringLiteral("modernBakiyeKarti"));
        m_rings = new Halkalar({26, 46, 66}, QColor::fromRgba(0xFFA74712), this);
        m_rings->setObjectName(QStringLiteral("modernProfilHalkalari"));
        const BakiyeDurumu durum = bakiyeDurumu(bilgi.bakiye, bilgi.paraBirimi.trimmed());
        auto *column = bareColumn(this);
        column->setContentsMargins(16, 16, 16, 16);
        column->addWidget(yazi(Lang::txt(QStringLiteral("bakiye")), 11.5, 400, kartSilik(), 1, Qt::AlignLeading, 1));
        column->addSpacing(4);
        QWidget *amount = yazi(durum.tutar, 24, 600, krem());
        amount->setObjectName(QStringLiteral("modernBakiyeTutari"));
        column->addWidget(amount);
        column->addSpacing(2);
        QWidget *state = yazi(Lang::txt(durum.durum), 12.5, 400, withOpacity(krem(), 0.8));
        state->setObjectName(QStringLiteral("modernBakiyeDurumu"));
        state->setProperty("key", durum.durum);
        column->addWidget(state);
        column->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 18, 18);
        p.fillPath(path, Modern::kart());
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // 150 by 150; its top 50 above and its right 40 beyond the content area's top-right.
        const QRect content = rect().adjusted(16, 16, -16, -16);
        m_rings->setGeometry(content.right() + 1 + 40 - 150, content.top() - 50, 150, 150);
        m_rings->lower();
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 18, 18);
        m_rings->setMask(QRegion(path.translated(-m_rings->pos()).toFillPolygon().toPolygon()));
    }

private:
    QWidget *m_rings;
};

QWidget *kucukOzet(Icon icon, double value, const QString &paraBirimi, const QString &labelKey, const QString &name)
{
    const Renk r(sema());
    auto *circle = new SDecoratedBox(new SAlign(Qt::AlignCenter, ikon(icon, withOpacity(r.s.onSurface(), 0.62), 18)),
                                     [z = r.karoZemin] { return dekor(z, 19); });
    circle->setFixedSize(38, 38);
    auto *texts = new QWidget;
    auto *column = bareColumn(texts);
    const QString amount = (Template::toMoney(std::abs(value)) + QLatin1Char(' ') + paraBirimi).trimmed();
    QWidget *amountView = yazi(amount, 16, 600, r.s.onSurface());
    amountView->setObjectName(QStringLiteral("modernKucukOzetTutari"));
    column->addWidget(amountView);
    column->addWidget(yazi(Lang::txt(labelKey), 12, 400, withOpacity(r.s.onSurface(), 0.55)));
    QWidget *row = yanYana({circle, texts}, {12}, 1);
    return kutu(new SAlign(Qt::AlignLeft | Qt::AlignVCenter, row), name);
}

QWidget *leadKutusu(const QList<ProfilLeadBilgisi> &leadler)
{
    const Renk r(sema());
    auto *content = new QWidget;
    auto *column = bareColumn(content);
    column->addWidget(baslik(Lang::txt(QStringLiteral("leadler"))));
    for (qsizetype i = 0; i < leadler.size(); ++i) {
        const ProfilLeadBilgisi &lead = leadler.at(i);
        if (i > 0) {
            auto *line = new SDecoratedBox(nullptr, [c = withOpacity(r.s.onSurface(), r.dark ? 0.18 : 0.12)] {
                return dekor(c, 0);
            });
            line->setFixedHeight(1);
            column->addWidget(line);
        }
        const QColor status = lead.durum == QLatin1String("won")    ? yesil
                            : lead.durum == QLatin1String("lost") ? r.s.error()
                                                                  : turuncu;
        auto *texts = new QWidget;
        auto *textColumn = bareColumn(texts);
        textColumn->addWidget(yazi(lead.kategori, 13, 600, r.s.onSurface()));
        if (!lead.ayrinti.isEmpty())
            textColumn->addWidget(yazi(lead.ayrinti, 11.5, 400, withOpacity(r.s.onSurface(), 0.55)));
        auto *stages = new QWidget;
        stages->setObjectName(QStringLiteral("modernLeadAsamasi"));
        auto *stageRow = bareRow(stages);
        const int filled = leadAsamasi(lead.durum);
        for (int s = 0; s < 5; ++s) {
            stageRow->addSpacing(3);
            const QColor c = s < filled ? status : withOpacity(r.s.onSurface(), 0.1);
            auto *segment = new SDecoratedBox(nullptr, [c] { return dekor(c, 3); });
            segment->setObjectName(s < filled ? QStringLiteral("asamaDolu") : QStringLiteral("asamaBos"));
            segment->setFixedSize(16, 5);
            stageRow->addWidget(segment);
        }
        const bool final = lead.durum == QLatin1String("won") || lead.durum == QLatin1String("lost");
        const QColor pillText = final ? status : (r.dark ? turuncu : turuncuYazi(false));
        const QColor pillBg = withOpacity(status, r.dark ? 0.24 : 0.12);
        auto *pill = new SDecoratedBox(yazi(lead.durumMetni, 11.5, 600, pillText), [pillBg] { return dekor(pillBg, 10); },
                                       QMargins(9, 3, 9, 3));
        pill->setObjectName(QStringLiteral("modernLeadHapi"));
        QWidget *row = yanYana({texts, stages, pill}, {0, 10}, 0);
        auto *area = new Yuzey(row, [] { return dekor(Qt::transparent, 10); }, QMargins(2, 10, 2, 10), lead.onTap);
        area->setObjectName(QStringLiteral("modernLead"));
        column->addWidget(area);
    }
    return kutu(content, QStringLiteral("modernLeadKutusu"));
}

QWidget *yapayZekaKarosu(const QList<NavGrubuOgesi> &ogeler)
{
    QWidget *row = yanYana({ikon(Icons::auto_awesome, turuncu, 16),
                            yazi(Lang::txt(QStringLiteral("yapay_zeka")), 13, 600, withOpacity(QColor(Qt::white), 0.95)),
                            ikon(Icons::keyboard_arrow_down, withOpacity(QColor(Qt::white), 0.6), 14)},
                           {10, 0}, 1);
    auto *tile = new Yuzey(row, [] { return dekor(mor, 12); }, QMargins(10, 8, 10, 8));
    tile->setObjectName(QStringLiteral("modernYapayZekaKarosu"));
    tile->setMinimumHeight(48);
    QList<MenuOgesi> entries;
    for (const NavGrubuOgesi &oge : ogeler)
        entries << MenuOgesi{oge.baslik, oge.ikon, false, turuncu, oge.onTap};
    QPointer<Yuzey> anchor(tile);
    tile->setOnTap([anchor, entries] {
        if (anchor)
            acilirMenu(anchor, entries);
    });
    tile->setCursor(Qt::PointingHandCursor);
    return tile;
}

QString ziyaretOzeti(const ProfilGovdeBilgisi &bilgi)
{
    QStringList parts;
    if (bilgi.sonZiyaret && !bilgi.sonZiyaret->isEmpty())
        parts << Lang::txt(QStringLiteral("son_ziyaret")) + QStringLiteral(": ") + *bilgi.sonZiyaret;
    QStringList month;
    if (bilgi.gun30)
        month << *bilgi.gun30;
    if (bilgi.dakika30)
        month << *bilgi.dakika30;
    if (!month.isEmpty())
        parts << Lang::txt(QStringLiteral("son_30_gunde")) + QStringLiteral(": ") + month.join(QStringLiteral(" · "));
    return parts.join(QStringLiteral("  ·  "));
}

QWidget *ziyaretKarti(const ProfilGovdeBilgisi &bilgi)
{
    const QString summary = ziyaretOzeti(bilgi);
    if (!bilgi.tesiste && summary.isEmpty() && !bilgi.ziyaretGrafigi)
        return nullptr;
    const Renk r(sema());
    QColor state = turuncu;
    Icon icon = Icons::timer;
    QString titleKey = QStringLiteral("son_ziyaret");
    if (bilgi.tesiste) {
        state = *bilgi.tesiste ? yesil : r.s.error();
        icon = *bilgi.tesiste ? Icons::login : Icons::logout;
        titleKey = *bilgi.tesiste ? QStringLiteral("tesiste") : QStringLiteral("tesiste_degil");
    }
    auto *circle = new SDecoratedBox(new SAlign(Qt::AlignCenter, ikon(icon, state, 20)),
                                     [c = withOpacity(state, r.dark ? 0.24 : 0.12)] { return dekor(c, 22); });
    circle->setFixedSize(44, 44);
    auto *texts = new QWidget;
    auto *column = bareColumn(texts);
    QWidget *title = yazi(Lang::txt(titleKey), 14, 600, r.s.onSurface());
    title->setObjectName(QStringLiteral("modernZiyaretBasligi"));
    column->addWidget(title);
    if (!summary.isEmpty()) {
        column->addSpacing(2);
        QWidget *text = yazi(summary, 12, 400, withOpacity(r.s.onSurface(), 0.55), 0);
        text->setObjectName(QStringLiteral("modernZiyaretOzeti"));
        column->addWidget(text);
    }
    QList<QWidget *> parts{circle, texts};
    if (bilgi.tesisGirisCikis) {
        const QString key = bilgi.tesiste.value_or(false) ? QStringLiteral("tesis_cikis_yap") : QStringLiteral("tesis_giris_yap");
        auto *button = new Yuzey(yazi(Lang::txt(key), 12.5, 600, r.s.onSurface()), [c = withOpacity(r.s.onSurface(), 0.25)] {
            return dekor(Qt::transparent, 12, c, 1);
        }, QMargins(14, 10, 14, 10), bilgi.tesisGirisCikis);
        button->setObjectName(QStringLiteral("modernTesisDugmesi"));
        parts << button;
    }
    auto *content = new QWidget;
    auto *contentColumn = bareColumn(content);
    contentColumn->addWidget(yanYana(parts, {12, 8}, 1));
    if (bilgi.ziyaretGrafigi) {
        contentColumn->addSpacing(10);
        contentColumn->addWidget(bilgi.ziyaretGrafigi);
    }
    return kutu(content, QStringLiteral("modernZiyaretKarti"));
}

QWidget *iletisimKutusu(const ProfilGovdeBilgisi &bilgi)
{
    const Renk r(sema());
    auto *content = new QWidget;
    auto *column = bareColumn(content);
    column->setAlignment(Qt::AlignTop);
    if (bilgi.telefon) {
        auto *number = new Yuzey(yazi(*bilgi.telefon, 14, 600, r.s.onSurface()), [] { return dekor(Qt::transparent, 4); },
                                 {}, bilgi.telefonDokun);
        number->setObjectName(QStringLiteral("modernTelefon"));
        QList<QWidget *> parts{ikon(Icons::phone, r.karoIkon, 17), number};
        if (bilgi.whatsApp) {
            auto *pill = new Yuzey(yazi(QStringLiteral("WhatsApp"), 11.5, 600, QColor::fromRgba(0xFF0F6E56)),
                                   [] { return dekor(withOpacity(yesil, 0.14), 10); }, QMargins(9, 3, 9, 3), bilgi.whatsApp);
            pill->setObjectName(QStringLiteral("modernWhatsApp"));
            parts << pill;
        }
        column->addWidget(yanYana(parts, {10, 0}, 1));
    }
    if (bilgi.dogrulamaRozetleri) {
        column->addSpacing(8);
        column->addWidget(bilgi.dogrulamaRozetleri);
    }
    for (const ProfilBilgiAlani &kisi : bilgi.kisiler) {
        column->addSpacing(8);
        QWidget *label = yazi(kisi.etiket, 12, 400, withOpacity(r.s.onSurface(), 0.55));
        label->setFixedWidth(110);
        auto *value = new Yuzey(yazi(kisi.deger, 13, 500, r.s.onSurface()), [] { return dekor(Qt::transparent, 4); }, {},
                                kisi.onTap);
        value->setObjectName(QStringLiteral("modernKisi"));
        column->addWidget(yanYana({label, value}, {0}, 1));
    }
    return kutu(content, QStringLiteral("modernIletisimKutusu"));
}

} // namespace

// ---- The body ----

namespace {

// The scrolling body: its parts follow the width (money row, visit and contact, the grids).
class ProfilGovdesi : public QScrollArea
{
public:
    explicit ProfilGovdesi(const ProfilGovdeBilgisi &bilgi)
    {
        setObjectName(QStringLiteral("modernProfilGovdesi"));
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("modernProfilGovdesiIcerik"));
        auto *column = bareColumn(content);
        column->setContentsMargins(10, 10, 10, 10);
        column->setAlignment(Qt::AlignTop);
        const Renk r(sema());
        auto add = [column](QWidget *section, bool gap = true) {
            column->addWidget(section);
            if (gap)
                column->addSpacing(12);
        };

        // Warning and blacklist.
        const QColor error = r.s.error();
        if (bilgi.uyari)
            add(serit(Lang::txt(QStringLiteral("uyari")), ikon(Icons::warning_amber, error, 18), withOpacity(error, 0.4),
                      *bilgi.uyari, r.s.onSurface(), withOpacity(error, r.dark ? 0.2 : 0.08), nullptr,
                      QStringLiteral("modernUyariSeridi")));
        if (bilgi.karaListeNedenleri.isEmpty() && !bilgi.vipSeviye && !bilgi.rozetler.isEmpty()) {
            auto *badges = new QWidget;
            badges->setObjectName(QStringLiteral("modernRozetler"));
            auto *badgeColumn = bareColumn(badges);
            for (QWidget *badge : bilgi.rozetler)
                badgeColumn->addWidget(badge);
            add(badges);
        }
        for (const QString &reason : bilgi.karaListeNedenleri)
            add(serit(Lang::txt(QStringLiteral("kara_liste")), ikon(Icons::warning, error, 18), withOpacity(error, 0.4),
                      reason, r.s.onSurface(), withOpacity(error, r.dark ? 0.2 : 0.08), nullptr,
                      QStringLiteral("modernKaraListeSeridi")));

        // Money.
        const QList<ParaKarti> cards = paraKartlari();
        if (!cards.isEmpty()) {
            auto *money = new QWidget;
            money->setObjectName(QStringLiteral("modernParaSatiri"));
            m_money = new QBoxLayout(QBoxLayout::TopToBottom, money);
            m_money->setContentsMargins(0, 0, 0, 0);
            m_money->setSpacing(10);
            for (const ParaKarti &card : cards) {
                QWidget *view = nullptr;
                if (card.tur == QLatin1String("bakiye"))
                    view = new BakiyeKarti(bilgi);
                else if (card.tur == QLatin1String("cuzdan"))
                    view = kucukOzet(Icons::credit_card, bilgi.cuzdan, bilgi.paraBirimi.trimmed(),
                                     QStringLiteral("sanal_cuzdan"), QStringLiteral("modernCuzdanKarti"));
                else
                    view = kucukOzet(Icons::calendar_today, bilgi.taksit, bilgi.paraBirimi.trimmed(),
                                     QStringLiteral("taksit"), QStringLiteral("modernTaksitKarti"));
                m_money->addWidget(view);
                m_weights << card.agirlik;
            }
            add(money);
        }

        // VIP.
        if (bilgi.vipSeviye)
            add(serit(QStringLiteral("VIP"), yildizlar(*bilgi.vipSeviye), withOpacity(kAmber, 0.5),
                      bilgi.vipMetni.value_or(QString()), r.s.onSurface(), withOpacity(kAmber, r.dark ? 0.2 : 0.12),
                      bilgi.vipDugmeleri, QStringLiteral("modernVipSeridi")));

        // Leads.
        if (!bilgi.leadler.isEmpty()) {
            add(leadKutusu(bilgi.leadler));
        } else if (bilgi.leadSutunu) {
            add(bilgi.leadSutunu);
        }

        // Quick operations.
        QList<QWidget *> tiles;
        if (bilgi.profilDuzenle)
            tiles << new KaroAlani(bilgi.profilDuzenle, true);
        for (QWidget *control : bilgi.dugmeler)
            tiles << new KaroAlani(control, false);
        if (!bilgi.yapayZekaOgeleri.isEmpty())
            tiles << yapayZekaKarosu(bilgi.yapayZekaOgeleri);
        if (!tiles.isEmpty()) {
            auto *inner = new QWidget;
            auto *innerColumn = bareColumn(inner);
            innerColumn->addWidget(baslik(Lang::txt(QStringLiteral("profil_hizli_islemler"))));
            auto *grid = new QWidget;
            grid->setObjectName(QStringLiteral("modernHizliIslemler"));
            QPointer<ProfilGovdesi> self(this);
            auto *layout = new Izgara(
                grid, [self](int) { return self ? govdeGenisligi(self->m_width, 0).hizliSutun : 2; },
                [self](int, int n) { return double(izgaraHucresi(self ? self->m_width : 0, n, 8)); }, 8, 8);
            for (QWidget *tile : std::as_const(tiles))
                layout->addWidget(tile);
            innerColumn->addWidget(grid);
            add(kutu(inner, QStringLiteral("modernHizliIslemKutusu")));
        }

        // Visit and contact.
        auto *pair = new QWidget;
        pair->setObjectName(QStringLiteral("modernZiyaretIletisim"));
        m_pair = new QBoxLayout(QBoxLayout::TopToBottom, pair);
        m_pair->setContentsMargins(0, 0, 0, 0);
        m_visit = ziyaretKarti(bilgi);
        if (m_visit)
            m_pair->addWidget(m_visit);
        m_pair->addWidget(iletisimKutusu(bilgi));
        add(pair);

        // Last interview.
        if (bilgi.sonGorusme && !bilgi.sonGorusme->isEmpty()) {
            auto *inner = new QWidget;
            auto *innerColumn = bareColumn(inner);
            innerColumn->addWidget(baslik(Lang::txt(QStringLiteral("son_gorusme"))));
            QStringList meta;
            if (bilgi.sonGorusmeTarihi && !bilgi.sonGorusmeTarihi->isEmpty())
                meta << *bilgi.sonGorusmeTarihi;
            if (bilgi.sonGorusmeKullanicisi && !bilgi.sonGorusmeKullanicisi->isEmpty())
                meta << *bilgi.sonGorusmeKullanicisi;
            if (!meta.isEmpty()) {
                QWidget *line = yazi(meta.join(QStringLiteral(" · ")), 11.5, 400, withOpacity(r.s.onSurface(), 0.55));
                line->setObjectName(QStringLiteral("modernSonGorusmeBilgisi"));
                innerColumn->addWidget(line);
            }
            innerColumn->addSpacing(4);
            innerColumn->addWidget(yazi(*bilgi.sonGorusme, 13, 400, r.s.onSurface(), 0));
            add(kutu(inner, QStringLiteral("modernSonGorusme")));
        }

        // Module sections.
        for (QWidget *section : bilgi.bolumler)
            add(new GovdeAlani(section));

        // Data fields.
        add(veriKutusu(bilgi), false);
        setSeeThroughWidget(this, content);
    }

    int genislik() const { return m_width; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        uygula(viewport()->width());
    }

private:
    QWidget *veriKutusu(const ProfilGovdeBilgisi &bilgi)
    {
        const Renk r(sema());
        static const std::pair<const char *, const char *> groups[] = {
            {"kayit", "kayit"}, {"kisisel", "kisisel_bilgiler"}, {"iletisim", "iletisim"}, {"diger", "aciklama"}};
        QList<QWidget *> shown;
        for (const auto &[group, heading] : groups) {
            QList<ProfilBilgiAlani> fields;
            for (const ProfilBilgiAlani &field : bilgi.bilgiler) {
                if (field.grup == QLatin1String(group))
                    fields << field;
            }
            if (fields.isEmpty())
                continue;
            auto *view = new QWidget;
            view->setObjectName(QStringLiteral("modernVeriGrubu_") + QLatin1String(group));
            auto *column = bareColumn(view);
            column->addWidget(yazi(Lang::txt(QLatin1String(heading)), 11.5, 500, withOpacity(r.s.onSurface(), 0.55), 1,
                                   Qt::AlignLeading, 0.3));
            column->addSpacing(6);
            for (const ProfilBilgiAlani &field : fields) {
                column->addWidget(yazi(field.etiket, 11.5, 400, withOpacity(r.s.onSurface(), 0.55)));
                column->addWidget(new Yuzey(yazi(field.deger, 13, 500, r.s.onSurface(), 0),
                                            [] { return dekor(Qt::transparent, 4); }, {}, field.onTap));
                column->addSpacing(8);
            }
            shown << view;
        }
        m_dataGroups = int(shown.size());
        auto *content = new QWidget;
        auto *column = bareColumn(content);
        if (!shown.isEmpty()) {
            auto *grid = new QWidget;
            grid->setObjectName(QStringLiteral("modernVeriGruplari"));
            QPointer<ProfilGovdesi> self(this);
            auto *layout = new Izgara(
                grid, [self](int) { return self ? govdeGenisligi(self->m_width, self->m_dataGroups).veriSutun : 1; },
                [self](int, int n) { return double(izgaraHucresi(self ? self->m_width : 0, n, 20)); }, 20, 20);
            for (QWidget *view : std::as_const(shown))
                layout->addWidget(view);
            column->addWidget(grid);
        }
        QWidget *id = yazi(QStringLiteral("ID ") + bilgi.nesneKimligi, 11, 400, r.silik);
        id->setObjectName(QStringLiteral("modernNesneKimligi"));
        column->addWidget(id);
        return kutu(content, QStringLiteral("modernVeriKutusu"));
    }

    void uygula(int width)
    {
        m_width = width;
        const GovdeGenisligi rules = govdeGenisligi(width, m_dataGroups);
        if (m_money) {
            m_money->setDirection(rules.genis ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
            for (int i = 0; i < m_weights.size(); ++i)
                m_money->setStretch(i, rules.genis ? m_weights.at(i) : 0);
        }
        if (m_pair) {
            const bool side = rules.genis && m_visit;
            m_pair->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
            m_pair->setSpacing(side ? 10 : 12);
            for (int i = 0; i < m_pair->count(); ++i)
                m_pair->setStretch(i, side ? 1 : 0);
        }
        if (widget() && widget()->layout())
            widget()->layout()->invalidate();
        for (QLayout *layout : widget()->findChildren<QLayout *>()) {
            if (dynamic_cast<Izgara *>(layout))
                layout->invalidate();
        }
    }

    QBoxLayout *m_money = nullptr;
    QList<int> m_weights;
    QBoxLayout *m_pair = nullptr;
    QWidget *m_visit = nullptr;
    int m_width = 0;
    int m_dataGroups = 0;
};

} // namespace

QWidget *modernProfilGovdesi(QWidget *, const ProfilGovdeBilgisi &bilgi)
{
    return new ProfilGovdesi(bilgi);
}

QWidget *modernSButtonKaro(QWidget *context, const SButtonBilgisi &bilgi)
{
    const KaroAlani *cell = KaroAlani::of(context);
    if (!cell)
        return nullptr;
    const Renk r(sema());
    const bool h = cell->vurgulu();
    QColor iconBg = r.karoZemin;
    QColor iconColor = withOpacity(r.s.onSurface(), 0.62);
    if (h) {
        iconBg = withOpacity(QColor(Qt::white), 0.16);
        iconColor = Qt::white;
    } else if (bilgi.renk) {
        iconBg = withOpacity(*bilgi.renk, r.dark ? 0.28 : 0.14);
        iconColor = *bilgi.renk;
    }
    QWidget *mark = nullptr;
    if (!bilgi.ikonVerisi.isNull()) {
        mark = ikon(bilgi.ikonVerisi, iconColor, 16);
    } else if (bilgi.ikon) {
        mark = bilgi.ikon;
        mark->setFixedSize(16, 16);
        mark->show();
    } else {
        mark = new SDecoratedBox(nullptr, [iconColor] { return dekor(iconColor, 3); });
        mark->setFixedSize(6, 6);
    }
    auto *box = new SDecoratedBox(new SAlign(Qt::AlignCenter, mark), [iconBg] { return dekor(iconBg, 8); });
    box->setFixedSize(28, 28);
    QWidget *label = yazi(bilgi.baslik, 13, h ? 600 : 500, h ? QColor(Qt::white) : r.s.onSurface(), 2);
    label->setObjectName(QStringLiteral("modernKaroEtiketi"));
    QWidget *row = yanYana({box, label}, {10}, 1);
    const QColor zemin = h ? Modern::kart() : r.kutu;
    const std::optional<QColor> kenar = h ? std::nullopt : std::optional<QColor>(r.kenar);
    auto *tile = new Yuzey(row, [zemin, kenar] { return dekor(zemin, 12, kenar); }, QMargins(10, 8, 10, 8), bilgi.onTap);
    tile->setObjectName(h ? QStringLiteral("modernDugmeKarosuVurgulu") : QStringLiteral("modernDugmeKarosu"));
    tile->setMinimumHeight(48);
    return tile;
}

std::optional<QMarginsF> modernKutuDisBoslugu(QWidget *context)
{
    if (GovdeAlani::icinde(context))
        return QMarginsF(0, 0, 0, 0);
    return std::nullopt;
}
