#include "template/modern_govde.h"

#include "core/controls/s_box.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/theme/color_math.h"
#include "template/modern_ortak.h"

#include <QBoxLayout>
#include <QPainter>
#include <cmath>

using namespace Modern;

namespace Modern {

GosterilenSatirlar gosterilenSatirlar(const GovdeListesi &liste)
{
    const int count = int(liste.satirlar.size());
    const int shown = liste.limit && *liste.limit < count ? qMax(0, *liste.limit) : count;
    return {shown, liste.toplam.value_or(count) - shown};
}

QList<MiniSatir> miniSatirlari(const QList<GovdeSatiri> &satirlar)
{
    QList<MiniSatir> lines;
    QList<int> waiting;
    auto flush = [&] {
        for (qsizetype i = 0; i < waiting.size(); i += 2) {
            MiniSatir line;
            line.satirlar << waiting.at(i);
            if (i + 1 < waiting.size())
                line.satirlar << waiting.at(i + 1);
            lines << line;
        }
        waiting.clear();
    };
    for (int i = 0; i < satirlar.size(); ++i) {
        if (satirlar.at(i).tamGenislik) {
            flush();
            lines << MiniSatir{{i}, true};
        } else {
            waiting << i;
        }
    }
    flush();
    return lines;
}

} // namespace Modern

namespace {

QColor uyariKirmizi(bool dark)
{
    return QColor::fromRgba(dark ? 0xFFF09595 : 0xFFA32D2D);
}

QColor iyiYesil(bool dark)
{
    return QColor::fromRgba(dark ? 0xFF97C459 : 0xFF3B6D11);
}

QColor durumYazi(const G &g, GovdeSatirDurumu durum)
{
    switch (durum) {
    case GovdeSatirDurumu::vurgu:
        return g.turuncuYazi;
    case GovdeSatirDurumu::uyari:
        return uyariKirmizi(g.dark);
    case GovdeSatirDurumu::iyi:
        return iyiYesil(g.dark);
    case GovdeSatirDurumu::normal:
        break;
    }
    return g.s.onSurface();
}

QColor cubukRengi(const G &g, GovdeSatirDurumu durum)
{
    switch (durum) {
    case GovdeSatirDurumu::normal:
        return g.dark ? QColor::fromRgba(0xFF9C97A9) : mor;
    case GovdeSatirDurumu::vurgu:
        return turuncu;
    default:
        return durumYazi(g, durum);
    }
}

std::pair<QColor, QColor> miniRenkleri(const G &g, GovdeSatirDurumu durum)
{
    switch (durum) {
    case GovdeSatirDurumu::vurgu:
        return {g.turuncuZemin, g.turuncuYazi};
    case GovdeSatirDurumu::uyari:
        return {g.uyariZemin, uyariKirmizi(g.dark)};
    case GovdeSatirDurumu::iyi:
        return {g.iyiZemin, iyiYesil(g.dark)};
    case GovdeSatirDurumu::normal:
        break;
    }
    return {g.gri, g.s.onSurface()};
}


QWidget *kutuKap(QWidget *content, const QColor &color, double radius, QSize size)
{
    auto *box = new SDecoratedBox(new SAlign(Qt::AlignCenter, content), [color, radius] { return dekor(color, radius); });
    box->setFixedSize(size);
    return box;
}

// The ratio bar of a row: a track with the filled part from the start.
class OranCubugu : public QWidget
{
public:
    OranCubugu(double oran, QColor track, QColor fill)
        : m_oran(std::isnan(oran) ? 1.0 : qBound(0.0, oran, 1.0))
        , m_track(track)
        , m_fill(fill)
    {
        setObjectName(QStringLiteral("modernOranCubugu"));
        setFixedHeight(6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    double oran() const { return m_oran; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_track);
        p.drawRoundedRect(QRectF(rect()), 3, 3);
        if (m_oran <= 0)
            return;
        QRectF filled(0, 0, width() * m_oran, height());
        if (layoutDirection() == Qt::RightToLeft)
            filled.moveRight(width());
        p.setBrush(m_fill);
        p.drawRoundedRect(filled, 3, 3);
    }

private:
    double m_oran;
    QColor m_track;
    QColor m_fill;
};


QWidget *metinBlogu(const G &g, const GovdeSatiri &satir)
{
    auto *block = new QWidget;
    auto *column = bareColumn(block);
    column->addWidget(yazi(satir.baslik, 12.5, 400, g.s.onSurface()));
    if (satir.altBaslik)
        column->addWidget(yazi(*satir.altBaslik, 11, 400, withOpacity(g.s.onSurface(), 0.55)));
    return block;
}

QWidget *satirDuzeni(const G &g, GovdeListeTuru tur, const GovdeSatiri &satir)
{
    QWidget *value = yazi(satir.deger, 12.5, 600, durumYazi(g, satir.durum), 1, Qt::AlignTrailing);
    value->setObjectName(QStringLiteral("modernSatirDegeri"));
    switch (tur) {
    case GovdeListeTuru::cubuk: {
        QWidget *title = yazi(satir.baslik, 12, 400, g.silik);
        title->setFixedWidth(96);
        value->setMinimumWidth(56);
        return yanYana({title, new OranCubugu(satir.oran, g.gri, cubukRengi(g, satir.durum)), value}, {0, 10}, 1);
    }
    case GovdeListeTuru::hesap: {
        const bool uyari = satir.durum == GovdeSatirDurumu::uyari;
        const QColor bg = uyari ? g.uyariZemin : g.morZemin;
        const QColor fg = uyari ? uyariKirmizi(g.dark) : g.morIkon;
        QWidget *box = kutuKap(ikon(satir.ikon.isNull() ? Icon(Icons::attach_money) : satir.ikon, fg, 14), bg, 8,
                               QSize(26, 26));
        box->setObjectName(QStringLiteral("modernHesapIkonu"));
        return yanYana({box, metinBlogu(g, satir), value}, {10, 8}, 1);
    }
    case GovdeListeTuru::kisi: {
        QWidget *circle = kutuKap(yazi(basHarf(satir.baslik), 10.5, 600, Qt::white, 1, Qt::AlignHCenter), mor, 14,
                                  QSize(28, 28));
        circle->setObjectName(QStringLiteral("modernKisiDairesi"));
        return yanYana({circle, metinBlogu(g, satir), value}, {10, 8}, 1);
    }
    case GovdeListeTuru::mini:
        break;
    }
    return new QWidget;
}

QWidget *miniKutu(const G &g, const GovdeSatiri &satir)
{
    const auto [bg, fg] = miniRenkleri(g, satir.durum);
    auto *content = new QWidget;
    auto *column = bareColumn(content);
    if (!satir.deger.isEmpty()) {
        column->addWidget(yazi(satir.baslik, 11.5, 400,
                               satir.durum == GovdeSatirDurumu::normal ? withOpacity(g.s.onSurface(), 0.55) : fg));
        column->addSpacing(2);
        column->addWidget(yazi(satir.deger, 15, 600, fg));
    } else {
        const Icon icon = satir.durum == GovdeSatirDurumu::iyi ? Icon(Icons::check_circle) : Icon(Icons::error);
        QWidget *mark = ikon(icon, fg, 15);
        mark->setObjectName(QStringLiteral("modernMiniIkon"));
        column->addWidget(yanYana({mark, yazi(satir.baslik, 12, 400, fg, 0)}, {6}, 1));
    }
    auto *box = new SDecoratedBox(content, [bg] { return dekor(bg, 12); }, QMargins(12, 9, 12, 9));
    box->setObjectName(QStringLiteral("modernMiniKutu"));
    return box;
}

// The frame both cards share: 6 free around a rounded surface.
QWidget *kartCercevesi(QWidget *content, const G &g, std::optional<QColor> zemin = std::nullopt,
                       std::optional<QColor> kenar = std::nullopt, std::optional<QMargins> padding = std::nullopt,
                       TemplateAction onTap = {})
{
    const QColor bg = zemin.value_or(g.kutu);
    const std::optional<QColor> border = zemin ? std::nullopt : std::optional<QColor>(kenar.value_or(g.kenar));
    auto *surface = new Yuzey(content, [bg, border] { return dekor(bg, 16, border, 0.6); },
                              padding.value_or(QMargins(16, 14, 16, 14)), std::move(onTap));
    return new SPadding(QMargins(6, 6, 6, 6), surface);
}

QWidget *rakam(const QString &figure, const QString &unit, const QColor &figureColor, const QColor &unitColor,
               double size)
{
    QWidget *value = yazi(figure, size, 600, figureColor, 1, Qt::AlignLeading, -0.2);
    value->setObjectName(QStringLiteral("modernRakam"));
    if (unit.isEmpty())
        return value;
    QWidget *unitView = yazi(QStringLiteral(" ") + unit, size > 30 ? 20 : 13, 400, unitColor);
    unitView->setObjectName(QStringLiteral("modernBirim"));
    auto *row = new QWidget;
    auto *layout = bareRow(row);
    layout->addWidget(value, 0, Qt::AlignBaseline);
    layout->addWidget(unitView, 0, Qt::AlignBaseline);
    layout->addStretch(1);
    return row;
}

// Three parts spread over a fixed height: first at the top, last at the bottom.
QWidget *ucParca(QWidget *first, QWidget *middle, QWidget *last, int height)
{
    auto *area = new QWidget;
    area->setFixedHeight(height);
    auto *column = bareColumn(area);
    column->addWidget(first);
    column->addStretch(1);
    column->addWidget(middle);
    column->addStretch(1);
    column->addWidget(last);
    return area;
}

} // namespace

QWidget *modernGovdeListesi(QWidget *, const GovdeListesi &liste)
{
    const G g(sema());
    const GosterilenSatirlar counts = gosterilenSatirlar(liste);
    const QList<GovdeSatiri> shown = liste.satirlar.mid(0, counts.gosterilen);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("modernGovdeListesi"));
    auto *column = bareColumn(list);
    if (liste.tur == GovdeListeTuru::mini) {
        bool first = true;
        for (const MiniSatir &line : miniSatirlari(shown)) {
            if (!first)
                column->addSpacing(8);
            first = false;
            if (line.tamGenislik) {
                column->addWidget(miniKutu(g, shown.at(line.satirlar.first())));
                continue;
            }
            auto *pair = new QWidget;
            pair->setObjectName(QStringLiteral("modernMiniSatir"));
            auto *row = bareRow(pair);
            row->setSpacing(8);
            row->addWidget(miniKutu(g, shown.at(line.satirlar.at(0))), 1, Qt::AlignTop);
            if (line.satirlar.size() > 1) {
                row->addWidget(miniKutu(g, shown.at(line.satirlar.at(1))), 1, Qt::AlignTop);
            } else {
                auto *empty = new QWidget;
                empty->setObjectName(QStringLiteral("modernMiniBos"));
                row->addWidget(empty, 1);
            }
            column->addWidget(pair);
        }
        return list;
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const GovdeSatiri &satir = shown.at(i);
        QWidget *content = satirDuzeni(g, liste.tur, satir);
        QWidget *block = nullptr;
        if (satir.onTap)
            block = new Yuzey(content, [] { return dekor(Qt::transparent, 8); }, QMargins(0, 7, 0, 7), satir.onTap);
        else
            block = new SPadding(QMargins(0, 7, 0, 7), content);
        block->setObjectName(QStringLiteral("modernGovdeSatiri"));
        if (i > 0) {
            auto *line = new SDecoratedBox(nullptr, [c = g.cizgi] { return dekor(c, 0); });
            line->setFixedHeight(1);
            column->addWidget(line);
        }
        column->addWidget(block);
    }
    if (counts.gizli > 0 && liste.fazlaMetni) {
        column->addSpacing(6);
        QWidget *more = yazi(liste.fazlaMetni(counts.gizli), 11.5, 400, withOpacity(g.s.onSurface(), 0.55));
        more->setObjectName(QStringLiteral("modernFazlaSatiri"));
        column->addWidget(more);
    }
    return list;
}

QWidget *modernOzetKarti(QWidget *, const OzetKartiBilgisi &bilgi)
{
    const G g(sema());
    const int height = bilgi.buyuk ? 192 : 76;
    if (bilgi.kartTuru == OzetKartiTuru::vurgulu) {
        QWidget *title = yazi(bilgi.etiket, bilgi.buyuk ? 14 : 12, 400, g.kartSilik);
        QWidget *figure = rakam(bilgi.deger, bilgi.birim, Qt::white, g.kartSilik, bilgi.buyuk ? 56 : 22);
        QList<QWidget *> bottomParts{yazi(bilgi.altMetin.value_or(QString()), 11.5, 400, g.kartSilik)};
        if (bilgi.onTap) {
            QWidget *chevron = ikon(Icons::chevron_right, g.kartSilik, 13);
            chevron->setObjectName(QStringLiteral("modernOzetChevron"));
            bottomParts << chevron;
        }
        QWidget *content = ucParca(title, figure, yanYana(bottomParts, {0}, 0), height);
        auto *stack = new QWidget;
        auto *dots = new Noktalar(stack);
        dots->setObjectName(QStringLiteral("modernNoktalar"));
        auto *column = bareColumn(stack);
        column->setContentsMargins(16, 14, 16, 14);
        column->addWidget(content);
        class Pin : public QObject
        {
        public:
            Pin(QWidget *owner, QWidget *dots)
                : QObject(owner)
                , m_dots(dots)
            {
                owner->installEventFilter(this);
            }
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Resize) {
                    auto *w = static_cast<QWidget *>(watched);
                    m_dots->move(w->width() - m_dots->width(), 0);
                    m_dots->lower();
                }
                return false;
            }

        private:
            QWidget *m_dots;
        };
        new Pin(stack, dots);
        QWidget *card = kartCercevesi(stack, g, g.kart, std::nullopt, QMargins(), bilgi.onTap);
        card->setObjectName(QStringLiteral("modernOzetKartiVurgulu"));
        return card;
    }
    const bool uyari = bilgi.kartTuru == OzetKartiTuru::uyari;
    const QColor red = uyariKirmizi(g.dark);
    QWidget *title = yazi(bilgi.etiket, 12, 400, withOpacity(g.s.onSurface(), 0.55));
    QWidget *box = kutuKap(ikon(bilgi.ikon, uyari ? red : g.morIkon, 16), uyari ? g.uyariZemin : g.morZemin, 10,
                           QSize(30, 30));
    box->setObjectName(QStringLiteral("modernOzetIkonu"));
    auto *top = new QWidget;
    auto *topRow = bareRow(top);
    topRow->addWidget(new SPadding(QMargins(0, 2, 0, 0), title), 1, Qt::AlignTop);
    topRow->addWidget(box, 0, Qt::AlignTop);
    const QColor figureColor = bilgi.altMetinRengi.value_or(uyari ? red : g.s.onSurface());
    QWidget *figure = rakam(bilgi.deger, bilgi.birim, figureColor, g.cokSilik, bilgi.altMetin ? 20 : 22);
    QWidget *bottom = nullptr;
    if (bilgi.altMetin) {
        bottom = bilgi.altMetinRengi ? yazi(*bilgi.altMetin, 11, 700, *bilgi.altMetinRengi)
                                     : yazi(*bilgi.altMetin, 11, 400, withOpacity(g.s.onSurface(), 0.55));
        bottom->setObjectName(QStringLiteral("modernOzetAlt"));
    } else {
        bottom = new QWidget;
    }
    const QColor border = uyari ? withOpacity(red, 0.35) : g.kenar;
    QWidget *card = kartCercevesi(ucParca(top, figure, bottom, height), g, std::nullopt, border, std::nullopt, bilgi.onTap);
    card->setObjectName(uyari ? QStringLiteral("modernOzetKartiUyari") : QStringLiteral("modernOzetKarti"));
    return card;
}

namespace {

// The empty state's ring: 56 across, drawn 7 wide.
class BosHalka : public QWidget
{
public:
    explicit BosHalka(QColor color)
        : m_color(color)
    {
        setFixedSize(56, 56);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_color, 7));
        p.drawEllipse(QRectF(3.5, 3.5, 49, 49));
    }

private:
    QColor m_color;
};

} // namespace

QWidget *modernBaslikliKart(QWidget *, const BaslikliKartBilgisi &bilgi)
{
    const G g(sema());
    auto *content = new QWidget;
    auto *column = bareColumn(content);
    auto *titleLine = new QWidget;
    auto *titleRow = bareRow(titleLine);
    QWidget *title = yazi(bilgi.baslik, 13.5, 600, g.s.onSurface());
    title->setObjectName(QStringLiteral("modernKartBasligi"));
    titleRow->addWidget(title, 1);
    for (const BaslikHapi &hap : bilgi.haplar) {
        titleRow->addSpacing(6);
        auto *dot = new SDecoratedBox(nullptr, [c = hap.renk] { return dekor(c, 3.5); });
        dot->setFixedSize(7, 7);
        QWidget *pillContent = yanYana({dot, yazi(hap.etiket, 11.5, 400, g.s.onSurface())}, {6}, -1);
        const QColor bg = withOpacity(hap.renk, g.dark ? 0.24 : 0.11);
        auto *pill = new SDecoratedBox(pillContent, [bg] { return dekor(bg, 20); }, QMargins(10, 3, 10, 3));
        pill->setObjectName(QStringLiteral("modernBaslikHapi"));
        titleRow->addWidget(pill);
    }
    if (bilgi.onTumu) {
        titleRow->addSpacing(10);
        QWidget *link = yanYana({yazi(Lang::txt(QStringLiteral("tumunu_gor")), 12, 400, g.turuncuYazi),
                                 ikon(Icons::chevron_right, g.turuncuYazi, 12)},
                                {0}, -1);
        auto *tap = new Yuzey(link, [] { return dekor(Qt::transparent, 8); }, QMargins(4, 2, 4, 2), bilgi.onTumu);
        tap->setObjectName(QStringLiteral("modernTumunuGor"));
        titleRow->addWidget(tap);
    }
    column->addWidget(titleLine);
    column->addSpacing(10);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("modernKartGovdesi"));
    auto *bodyColumn = bareColumn(body);
    if (bilgi.bos) {
        auto *empty = new QWidget;
        auto *emptyColumn = bareColumn(empty);
        emptyColumn->setContentsMargins(12, 0, 12, 0);
        emptyColumn->setAlignment(Qt::AlignCenter);
        emptyColumn->addWidget(new BosHalka(g.cizgi), 0, Qt::AlignHCenter);
        emptyColumn->addSpacing(10);
        QWidget *text = yazi(bilgi.bosMetni.value_or(Lang::txt(QStringLiteral("veri_yok"))), 12, 400, g.silik, 0,
                             Qt::AlignHCenter);
        text->setObjectName(QStringLiteral("modernBosMetni"));
        emptyColumn->addWidget(text);
        bodyColumn->addWidget(empty);
        body->setFixedHeight(bilgi.liste ? 150 : qRound(bilgi.yukseklik));
    } else if (bilgi.liste) {
        if (bilgi.govde)
            bodyColumn->addWidget(bilgi.govde, 0, Qt::AlignTop | Qt::AlignHCenter);
        bodyColumn->addStretch(1);
        body->setMinimumHeight(qRound(bilgi.yukseklik));
    } else {
        if (bilgi.govde)
            bodyColumn->addWidget(bilgi.govde);
        body->setFixedHeight(qRound(bilgi.yukseklik));
    }
    column->addWidget(body);
    QWidget *card = kartCercevesi(content, g);
    card->setObjectName(QStringLiteral("modernBaslikliKart"));
    return card;
}
