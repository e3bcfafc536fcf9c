#include "template/modern_menu.h"

#include "core/controls/accordion_menu.h"
#include "core/controls/modul_sahnesi.h"
#include "core/controls/profile_avatar_widget.h"
#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_box.h"
#include "core/controls/s_image.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/controls/sutun_akis_duzeni.h"
#include "core/lang/lang.h"
#include "core/theme/color_math.h"
#include "core/view/core_page.h"
#include "template/modern_ortak.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QPointer>
#include <QResizeEvent>

using namespace Modern;

namespace {

// A widget rebuilt when its width crosses into another class.
class GenisligeGore : public QWidget
{
public:
    GenisligeGore(std::function<int(int width)> sinif, std::function<QWidget *(int width)> kur, int ilkGenislik)
        : m_sinif(std::move(sinif))
        , m_kur(std::move(kur))
    {
        bareColumn(this);
        build(ilkGenislik);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_sinif(width()) != m_current)
            build(width());
    }

private:
    void build(int width)
    {
        m_current = m_sinif(width);
        if (m_content) {
            m_content->hide();
            m_content->deleteLater();
        }
        m_content = m_kur(width);
        layout()->addWidget(m_content);
        showAddedChild(m_content);
    }

    std::function<int(int)> m_sinif;
    std::function<QWidget *(int)> m_kur;
    int m_current = -1;
    QPointer<QWidget> m_content;
};

// The user's initials on ink purple with the live connection's dot on its lower right.
class KullaniciAvatari : public QWidget
{
public:
    KullaniciAvatari(const SolMenuBasligi &kayit)
        : m_initials(basHarf(kayit.displayName))
        , m_isConnected(kayit.isConnected)
    {
        setObjectName(QStringLiteral("modernKullaniciAvatari"));
        // The dot reaches 1 past the avatar's right and bottom edges.
        setFixedSize(35, 35);
        if (kayit.webSocket) {
            // Only the dot follows the live connection.
            connect(kayit.webSocket, SIGNAL(changed()), this, SLOT(update()));
        }
    }

    bool connected() const { return m_isConnected && m_isConnected(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(0, 0, 34, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(mor);
        p.drawEllipse(circle);
        p.setPen(Qt::white);
        p.setFont(yaziTipi(12.5, 600));
        p.drawText(circle, Qt::AlignCenter, m_initials);
        const Renk r(sema());
        const QRectF dot(35 - 9, 35 - 9, 9, 9);
        p.setPen(QPen(r.kutu, 1.5));
        p.setBrush(connected() ? yesil : r.s.error());
        p.drawEllipse(dot.adjusted(0.75, 0.75, -0.75, -0.75));
    }

private:
    QString m_initials;
    std::function<bool()> m_isConnected;
};

QWidget *kremDugme(const NavSatiri &satir)
{
    QWidget *content = satir.icerik;
    if (!content) {
        const Icon icon = okMu(satir.ikon) ? Icon(Icons::add_circle) : satir.ikon;
        content = yanYana({ikon(icon, turuncu, 18), yazi(satir.baslik, 14, 600, withOpacity(QColor(Qt::white), 0.95), 2)},
                          {8}, 1);
    }
    auto *button = new Yuzey(content, [] {
        return dekor(withOpacity(QColor(Qt::white), 0.1), 12, withOpacity(QColor(Qt::white), 0.16), 1);
    }, QMargins(12, 11, 12, 11), satir.onTap, withOpacity(QColor(Qt::white), 0.06));
    button->setObjectName(QStringLiteral("modernKremDugme"));
    return button;
}

} // namespace

namespace Modern {

BaslikAlani::BaslikAlani(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("modernBaslikAlani"));
}

bool BaslikAlani::icinde(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (dynamic_cast<const BaslikAlani *>(w))
            return true;
    }
    return false;
}

int basliktakiEylemler(const QList<QWidget *> &ogeler)
{
    int count = 0;
    for (QWidget *oge : ogeler) {
        auto *item = qobject_cast<CorePageNavItem *>(oge);
        if (!item || !qobject_cast<SPageNavButtonSecondary *>(item->child()))
            break;
        ++count;
    }
    return count;
}

bool eslenebilir(const QWidget *oge)
{
    auto *item = qobject_cast<const CorePageNavItem *>(oge);
    if (!item)
        return false;
    auto *menu = qobject_cast<const AccordionMenu *>(item->child());
    if (!menu)
        return false;
    const AccordionMenuOptions &options = menu->options();
    const bool katlanabilir = !options.alwaysOpen.value_or(false);
    return katlanabilir && !options.initiallyOpen.value_or(false) && !yapayZekaMi(menu->title());
}

QList<QList<int>> diz(const QList<bool> &eslenebilirler)
{
    QList<QList<int>> lines;
    QList<int> run;
    auto flush = [&] {
        for (qsizetype i = 0; i < run.size(); i += 2)
            lines.append(i + 1 < run.size() ? QList<int>{run.at(i), run.at(i + 1)} : QList<int>{run.at(i)});
        run.clear();
    };
    for (int i = 0; i < eslenebilirler.size(); ++i) {
        if (eslenebilirler.at(i)) {
            run.append(i);
            continue;
        }
        flush();
        lines.append(QList<int>{i});
    }
    flush();
    return lines;
}

bool solMenuAltiSikisik(bool compact, int width)
{
    return compact || width < 160;
}

bool sahneGosterilir(bool sahneVar, int width)
{
    return sahneVar && width >= 260;
}

} // namespace Modern

// ---- Left menu ----

QWidget *modernSolMenuBasligi(QWidget *, const SolMenuBasligi &kayit)
{
    auto *band = new Yuzey(nullptr, [] { return dekor(mor, 0); });
    band->setObjectName(QStringLiteral("modernSolMenuBasligi"));
    band->setFixedHeight(55);
    auto *layout = static_cast<QVBoxLayout *>(band->layout());
    const bool compact = kayit.compact;
    layout->setContentsMargins(compact ? 6 : 16, 0, compact ? 6 : 16, 0);
    auto *logo = new SAssetImage(compact ? kayit.compactLogo : kayit.logo, std::nullopt, compact ? 30 : 32);
    logo->setObjectName(QStringLiteral("modernLogo"));
    layout->addWidget(logo, 0, compact ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    return band;
}

QWidget *modernSolMenuAlti(QWidget *, const SolMenuBasligi &kayit, const TemplateAction &hesapDegistir)
{
    const SolMenuBasligi record = kayit;
    const TemplateAction onSwitch = hesapDegistir;
    auto build = [record, onSwitch](int width) -> QWidget * {
        const bool sikisik = solMenuAltiSikisik(record.compact, width);
        const Renk r(sema());
        const QColor on = r.s.onSurface();
        auto *block = new QWidget;
        block->setObjectName(sikisik ? QStringLiteral("modernSolMenuAltiSikisik") : QStringLiteral("modernSolMenuAlti"));
        auto *column = bareColumn(block);

        QWidget *cardContent = nullptr;
        auto *avatar = new KullaniciAvatari(record);
        if (sikisik) {
            cardContent = new SAlign(Qt::AlignCenter, avatar);
        } else {
            auto *texts = new QWidget;
            auto *textColumn = bareColumn(texts);
            textColumn->addWidget(yazi(record.displayName, 13.5, 600, on));
            textColumn->addWidget(yazi(record.accountName, 11.5, 400, withOpacity(on, 0.6)));
            cardContent = yanYana({avatar, texts}, {10}, 1);
        }
        const QColor cardColor = sikisik ? QColor(Qt::transparent) : withOpacity(on, r.dark ? 0.06 : 0.04);
        const int inner = sikisik ? 4 : 8;
        auto *card = new Yuzey(cardContent, [cardColor] { return dekor(cardColor, 12); },
                               QMargins(inner, inner, inner, inner), record.openAccountPage);
        card->setObjectName(QStringLiteral("modernKullaniciKarti"));
        // A collapsed menu narrower than the avatar and its insets gives the insets up first.
        const int inset = sikisik ? qBound(0, (width - 34 - 2 * inner) / 2, 8) : 8;
        column->addWidget(new SPadding(QMargins(inset, 0, inset, 0), card));
        column->addSpacing(6);
        auto *hairline = new Yuzey(nullptr, [kenar = r.kenar] { return dekor(kenar, 0); });
        hairline->setFixedHeight(1);
        column->addWidget(new SPadding(QMargins(12, 0, 12, 0), hairline));
        column->addSpacing(4);

        QList<QWidget *> parts{ikon(Icons::swap_horiz, withOpacity(on, 0.6), 18)};
        if (!sikisik)
            parts << yazi(Lang::txt(QStringLiteral("hesap_degistir")), 13.5, 500, withOpacity(on, 0.6));
        QWidget *switchRow = yanYana(parts, {10}, sikisik ? -1 : 1);
        if (sikisik)
            static_cast<QBoxLayout *>(switchRow->layout())->setAlignment(Qt::AlignCenter);
        auto *switcher = new Yuzey(switchRow, [] { return dekor(Qt::transparent, 10); },
                                   QMargins(sikisik ? 0 : 10, 9, sikisik ? 0 : 10, 9), onSwitch,
                                   withOpacity(on, 0.04));
        switcher->setObjectName(QStringLiteral("modernHesapDegistir"));
        column->addWidget(new SPadding(QMargins(8, 0, 8, 0), switcher));
        return block;
    };
    // Built again when it turns compact or back, and when a compact block's insets change.
    auto *block = new GenisligeGore(
        [record](int width) { return solMenuAltiSikisik(record.compact, width) ? 1 + qBound(0, (width - 42) / 2, 8) : 0; },
        build, record.compact ? 72 : 240);
    block->setObjectName(QStringLiteral("modernSolMenuAltiKutu"));
    return block;
}

// ---- Navigation groups and rows ----

namespace {

Icon grupIkonu(const NavGrubu &grup)
{
    if (yapayZekaMi(grup.baslik))
        return Icons::auto_awesome;
    if (grup.baslik == Lang::txt(QStringLiteral("ayarlar")))
        return Icons::settings;
    if (grup.baslik == Lang::txt(QStringLiteral("pro_raporlar")) || grup.baslik == Lang::txt(QStringLiteral("raporlar")))
        return Icons::bar_chart;
    return okMu(grup.ikon) ? Icon(Icons::grid_view) : grup.ikon;
}

QWidget *katliGrup(const NavGrubu &grup)
{
    const Renk r(sema());
    const bool ai = yapayZekaMi(grup.baslik);
    const QString title = baslikMetni(grup.baslik);
    const bool blank = title.trimmed().contains(QLatin1Char(' '));
    const QColor titleColor = ai ? withOpacity(QColor(Qt::white), 0.95) : r.s.onSurface();
    const double titleSize = ai ? 13 : 12.5;
    QWidget *titleView = nullptr;
    if (blank) {
        titleView = yazi(title, titleSize, 600, titleColor, ai ? 2 : 4);
    } else {
        // One word stays on one line and shrinks to fit.
        auto *fitted = new SAutoSizeText(title, 1, 6, titleSize, 0.5);
        fitted->setSizesInPixels(true);
        QFont f = yaziTipi(titleSize, 600);
        fitted->setFont(f);
        fitted->setTextColor(titleColor);
        fitted->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        fitted->setAttribute(Qt::WA_TransparentForMouseEvents);
        titleView = fitted;
    }
    titleView->setObjectName(QStringLiteral("modernGrupBasligi"));
    QList<QWidget *> parts{ikon(grupIkonu(grup), ai ? turuncu : r.karoIkon, 16), titleView};
    if (ai)
        parts << ikon(Icons::keyboard_arrow_down, withOpacity(QColor(Qt::white), 0.6), 14);
    QWidget *row = yanYana(parts, {8, 8}, 1);
    const QColor zemin = ai ? mor : r.kutu;
    const std::optional<QColor> kenar = ai ? std::nullopt : std::optional<QColor>(r.kenar);
    auto *tile = new Yuzey(row, [zemin, kenar] { return dekor(zemin, 12, kenar, 0.6); }, QMargins(10, 10, 10, 10));
    tile->setObjectName(ai ? QStringLiteral("modernYapayZekaGrubu") : QStringLiteral("modernKatliGrup"));
    if (!ai)
        tile->setMinimumHeight(52);
    QList<MenuOgesi> entries;
    const QColor mark = r.dark ? mixColors(mor, QColor(Qt::white), 0.5) : mor;
    for (const NavGrubuOgesi &oge : grup.ogeler) {
        MenuOgesi entry;
        entry.baslik = oge.baslik;
        entry.ikon = oge.ikon;
        entry.nokta = !oge.ikon.isNull() && okMu(oge.ikon);
        entry.isaretRengi = mark;
        entry.onTap = oge.onTap;
        entries << entry;
    }
    QPointer<Yuzey> anchor(tile);
    tile->setOnTap([anchor, entries] {
        if (anchor)
            acilirMenu(anchor, entries);
    });
    tile->setCursor(Qt::PointingHandCursor);
    auto *holder = new QWidget;
    auto *column = bareColumn(holder);
    column->addWidget(tile);
    column->addSpacing(8);
    return holder;
}

} // namespace

QWidget *modernNavGrubu(QWidget *, const NavGrubu &grup)
{
    // Folded, the rows are not taken: the caller keeps what it built.
    if (grup.katlanabilir && !grup.acik)
        return katliGrup(grup);
    const Renk r(sema());
    auto *flat = new QWidget;
    flat->setObjectName(QStringLiteral("modernDuzGrup"));
    auto *column = bareColumn(flat);
    if (!grup.baslik.trimmed().isEmpty()) {
        QWidget *caption = yazi(baslikMetni(grup.baslik), 11.5, 500, r.silik, 1, Qt::AlignLeading, 0.3);
        caption->setObjectName(QStringLiteral("modernGrupBasligi"));
        column->addWidget(new SPadding(QMargins(8, 2, 8, 6), caption));
    }
    for (QWidget *row : grup.satirlar) {
        column->addWidget(row);
        column->addSpacing(4);
    }
    column->addSpacing(10);
    return flat;
}

QWidget *modernNavSatiri(QWidget *context, const NavSatiri &satir)
{
    if (satir.tur == NavSatirTuru::eylem && BaslikAlani::icinde(context))
        return kremDugme(satir);
    const Renk r(sema());
    const bool highlighted = satir.tur == NavSatirTuru::aktif || satir.tur == NavSatirTuru::eylem;
    const bool active = satir.tur == NavSatirTuru::aktif;
    QWidget *content = satir.icerik;
    if (!content) {
        const QColor iconColor = highlighted ? QColor(Qt::white) : withOpacity(r.s.onSurface(), 0.62);
        QWidget *mark = nullptr;
        if (okMu(satir.ikon)) {
            const QColor dot = iconColor;
            mark = new Yuzey(nullptr, [dot] { return dekor(dot, 3); });
            mark->setFixedSize(6, 6);
        } else {
            mark = ikon(satir.ikon, iconColor, 16);
        }
        const QColor boxColor = highlighted ? turuncu : r.karoZemin;
        auto *box = new Yuzey(new SAlign(Qt::AlignCenter, mark), [boxColor] { return dekor(boxColor, 9); });
        box->setObjectName(QStringLiteral("modernSatirIkonu"));
        box->setFixedSize(30, 30);
        const int weight = highlighted || satir.kalin ? 600 : 500;
        QWidget *title = yazi(satir.baslik, 13.5, weight, active ? r.turuncuYazi : r.s.onSurface(), 2);
        title->setObjectName(QStringLiteral("modernSatirBasligi"));
        QList<QWidget *> parts{box, title};
        const Qt::LayoutDirection direction = context ? context->layoutDirection() : QGuiApplication::layoutDirection();
        if (!satir.sagIkon.isNull() && !chevronMu(satir.sagIkon, direction))
            parts << ikon(satir.sagIkon, withOpacity(r.s.onSurface(), 0.5), 18);
        content = yanYana(parts, {10, 0}, 1);
    }
    const QColor zemin = active ? layOver(r.turuncuZemin, r.kutu) : r.kutu;
    auto *surface = new Yuzey(content, [zemin] { return dekor(zemin, 10); }, QMargins(6, 5, 6, 5),
                              satir.onTap, withOpacity(r.s.onSurface(), 0.05));
    surface->setObjectName(active ? QStringLiteral("modernSatirAktif") : QStringLiteral("modernSatir"));
    return surface;
}

// ---- Full-screen page strip ----

namespace {

// The caller's strip with three decoration layers over it that take no input: the dot texture
// over its right-hand 520, a light line along its top and the accent bar.
class DisSayfaSeridi : public QWidget
{
public:
    explicit DisSayfaSeridi(QWidget *strip)
        : m_strip(strip)
    {
        setObjectName(QStringLiteral("modernDisSayfaSeridi"));
        strip->setParent(this);
        m_texture = new NoktaDokusu(this);
        m_texture->setObjectName(QStringLiteral("modernNoktaDokusu"));
        const QColor line = withOpacity(QColor(Qt::white), 0.12);
        m_line = new Yuzey(nullptr, [line] { return dekor(line, 0); }, {}, {}, std::nullopt, this);
        m_line->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_bar = new Yuzey(nullptr, [] { return dekor(turuncu, 2); }, {}, {}, std::nullopt, this);
        m_bar->setObjectName(QStringLiteral("modernVurguCubugu"));
        m_bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        setSizePolicy(strip->sizePolicy());
    }

    QSize sizeHint() const override { return m_strip ? m_strip->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return m_strip ? m_strip->minimumSizeHint() : QSize(); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_strip)
            m_strip->setGeometry(rect());
        const int textureWidth = qMin(520, width());
        m_texture->setGeometry(width() - textureWidth, 0, textureWidth, height());
        m_line->setGeometry(0, 0, width(), 1);
        // Aligned to the left edge and the vertical centre inside padding 41 left and 30 on top.
        const double top = 30 + (height() - 30 - 2.5) / 2;
        m_bar->setGeometry(QRect(41, qRound(top), 28, 3));
        m_texture->raise();
        m_line->raise();
        m_bar->raise();
    }

private:
    QPointer<QWidget> m_strip;
    QWidget *m_texture;
    QWidget *m_line;
    QWidget *m_bar;
};

} // namespace

QWidget *modernDisSayfaSeridi(QWidget *serit)
{
    if (!serit)
        return nullptr;
    return new DisSayfaSeridi(serit);
}

// ---- Menu cards ----

namespace {

// The common card: margin 10, the menu's box colour, a hairline border, corner radius 18, the
// dark header on top and the rows under it.
QWidget *kart(QWidget *baslik, QWidget *satirlar, const QString &name)
{
    const Renk r(sema());
    auto *inner = new QWidget;
    auto *column = bareColumn(inner);
    column->addWidget(baslik);
    auto *rows = new SPadding(QMargins(10, 12, 10, 2), satirlar);
    column->addWidget(rows);
    const QColor zemin = r.kutu;
    const QColor kenar = r.kenar;
    auto *card = new Yuzey(inner, [zemin, kenar] { return dekor(zemin, 18, kenar, 0.6); });
    card->setObjectName(name);
    return new SPadding(QMargins(10, 10, 10, 10), card);
}

// The dark header of the menu cards: ink purple with the card's rounded top corners, and its
// decoration clipped to that shape.
class KoyuBaslik : public QWidget
{
public:
    static constexpr double kKose = 18;

    static QPainterPath sekil(const QRectF &box)
    {
        QPainterPath path;
        // Rounded on top only: the rows follow below.
        path.addRoundedRect(box.adjusted(0, 0, 0, kKose), kKose, kKose);
        QPainterPath clip;
        clip.addRect(box);
        return path.intersected(clip);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(sekil(QRectF(rect())), mor);
    }
};

// Rings in the dark header, clipped to the header's rounded shape.
class BaslikHalkalari : public Halkalar
{
public:
    BaslikHalkalari(QList<double> radii, QWidget *header)
        : Halkalar(std::move(radii), withOpacity(QColor(Qt::white), 0.08), header)
    {
        setObjectName(QStringLiteral("modernHalkalar"));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF header(QPointF(-x(), -y()), QSizeF(parentWidget()->size()));
        p.setClipPath(KoyuBaslik::sekil(header));
        p.setPen(QPen(renk(), 1));
        const QPointF c = QRectF(rect()).center();
        for (double r : {30.0, 52.0, 74.0})
            p.drawEllipse(c, r, r);
        Q_UNUSED(event);
    }
};

QWidget *dugmeSutunu(const QList<QWidget *> &widgets)
{
    auto *column = new QWidget;
    auto *layout = bareColumn(column);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    return column;
}

// The header of the module menu: the scene or the rings behind the title row and the header
// actions; the scene shows from 260 wide, and the title then keeps 64 clear on its right.
class ModulBasligi : public KoyuBaslik
{
public:
    ModulBasligi(const ModulMenuBilgisi &bilgi, const QList<QWidget *> &eylemler)
    {
        setObjectName(QStringLiteral("modernModulBasligi"));
        setAttribute(Qt::WA_StyledBackground, false);
        m_sahne = bilgi.sahne;
        if (m_sahne) {
            m_sahne->setParent(this);
            m_sahne->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (auto *scene = qobject_cast<ModulSahnesi *>(m_sahne.data()))
                scene->setScale(0.72);
        } else {
            m_halkalar = new BaslikHalkalari({30, 52, 74}, this);
        }
        auto *content = new QWidget(this);
        m_content = content;
        auto *column = bareColumn(content);
        column->setContentsMargins(14, 16, 14, eylemler.isEmpty() ? 16 : 1);

        // The module circle: the icon, or the title's first letter upper-cased.
        QWidget *inCircle = nullptr;
        if (!bilgi.ikon.isNull()) {
            inCircle = ikon(bilgi.ikon, Qt::white, 20);
        } else {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, bilgi.baslik.trimmed());
            const qsizetype end = finder.toNextBoundary();
            const QString first = end > 0 ? bilgi.baslik.trimmed().left(end).toUpper() : QString();
            inCircle = yazi(first, 18, 600, Qt::white, 1, Qt::AlignHCenter);
        }
        auto *circle = new Yuzey(new SAlign(Qt::AlignCenter, inCircle), [] {
            BoxDecoration d;
            d.borderRadius = 22;
            d.borderColor = turuncu;
            d.borderWidth = 2;
            return d;
        });
        circle->setObjectName(QStringLiteral("modernModulDairesi"));
        circle->setFixedSize(44, 44);
        auto *texts = new QWidget;
        m_texts = texts;
        auto *textColumn = bareColumn(texts);
        QWidget *title = yazi(bilgi.baslik, 17, 600, withOpacity(QColor(Qt::white), 0.95), 2);
        title->setObjectName(QStringLiteral("modernModulBasligiMetni"));
        textColumn->addWidget(title);
        const QString sub = bilgi.altBaslik.trimmed();
        if (!sub.isEmpty()) {
            textColumn->addSpacing(3);
            textColumn->addWidget(yazi(sub, 11.5, 400, withOpacity(QColor(Qt::white), 0.6), 3));
        }
        auto *row = new QWidget;
        auto *rowLayout = bareRow(row);
        rowLayout->addWidget(circle, 0, Qt::AlignTop);
        rowLayout->addSpacing(12);
        rowLayout->addWidget(texts, 1);
        column->addWidget(row);
        if (!eylemler.isEmpty()) {
            column->addSpacing(14);
            auto *area = new BaslikAlani;
            bareColumn(area)->addWidget(dugmeSutunu(eylemler));
            column->addWidget(area);
            // Their rows draw anew now that they stand in the header.
            for (SPageNavButtonBase *button : area->findChildren<SPageNavButtonBase *>())
                button->refresh();
        }
        bareColumn(this)->addWidget(content);
        if (m_halkalar)
            m_halkalar->lower();
        if (m_sahne)
            m_sahne->lower();
    }

    bool sahneGorunur() const { return m_sahne && m_sahne->isVisible(); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const bool shown = sahneGosterilir(m_sahne != nullptr, width());
        if (m_sahne) {
            m_sahne->setVisible(shown);
            m_sahne->setGeometry(width() - ModulSahnesi::kWidth, 0, ModulSahnesi::kWidth, height());
        }
        if (m_halkalar)
            m_halkalar->setGeometry(width() + 40 - 170, -46, 170, 170);
        if (m_texts)
            m_texts->setContentsMargins(0, 0, shown ? 64 : 0, 0);
    }

private:
    QPointer<QWidget> m_sahne;
    QPointer<QWidget> m_halkalar;
    QPointer<QWidget> m_texts;
    QPointer<QWidget> m_content;
};

} // namespace

QWidget *modernModulMenusu(QWidget *, const ModulMenuBilgisi &bilgi)
{
    const int eylemSayisi = basliktakiEylemler(bilgi.ogeler);
    const QList<QWidget *> eylemler = bilgi.ogeler.mid(0, eylemSayisi);
    const QList<QWidget *> govde = bilgi.ogeler.mid(eylemSayisi);
    auto *header = new ModulBasligi(bilgi, eylemler);

    QList<bool> pairable;
    for (QWidget *item : govde)
        pairable << eslenebilir(item);
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("modernModulGovdesi"));
    auto *column = bareColumn(rows);
    for (const QList<int> &line : diz(pairable)) {
        if (line.size() == 1) {
            column->addWidget(govde.at(line.first()));
            continue;
        }
        auto *pair = new QWidget;
        pair->setObjectName(QStringLiteral("modernEslesik"));
        auto *pairRow = bareRow(pair);
        pairRow->setSpacing(8);
        pairRow->addWidget(govde.at(line.at(0)), 1, Qt::AlignTop);
        pairRow->addWidget(govde.at(line.at(1)), 1, Qt::AlignTop);
        column->addWidget(pair);
    }
    return kart(header, rows, QStringLiteral("modernModulMenusu"));
}

namespace {

QWidget *hap(QWidget *content, std::optional<QColor> zemin = std::nullopt)
{
    const QColor color = zemin.value_or(withOpacity(QColor(Qt::white), 0.1));
    auto *pill = new Yuzey(content, [color] { return dekor(color, 20); }, QMargins(9, 3, 9, 3));
    pill->setObjectName(QStringLiteral("modernHap"));
    return pill;
}

QWidget *hapYazisi(const QString &text, int weight = 400, std::optional<QColor> color = std::nullopt)
{
    return yazi(text, 11.5, weight, color.value_or(withOpacity(QColor(Qt::white), 0.9)));
}

} // namespace

QWidget *modernProfilMenusu(QWidget *, const ProfilMenuBilgisi &bilgi)
{
    class ProfilBasligi : public KoyuBaslik
    {
    public:
        ProfilBasligi()
            : m_rings(new BaslikHalkalari({30, 52, 74}, this))
        {
            setObjectName(QStringLiteral("modernProfilBasligi"));
        }

    protected:
        void resizeEvent(QResizeEvent *event) override
        {
            QWidget::resizeEvent(event);
            // 200 by 200, its top 60 above the header's, its right 60 beyond the header's.
            m_rings->setGeometry(width() + 60 - 200, -60, 200, 200);
            m_rings->lower();
        }

    private:
        QWidget *m_rings;
    };
    auto *header = new ProfilBasligi;

    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(14, 20, 14, 16);
    column->setSpacing(0);
    ProfileAvatarOptions look;
    look.size = 88;
    look.ringColor = turuncu;
    look.cameraBackground = krem();
    look.cameraIconColor = Modern::kart();
    look.initialsBackground = withOpacity(QColor(Qt::white), 0.08);
    look.initialsColor = Qt::white;
    column->addWidget(new ProfileAvatarWidget(look, header), 0, Qt::AlignHCenter);
    column->addSpacing(10);
    QWidget *name = yazi(bilgi.name, 16, 600, withOpacity(QColor(Qt::white), 0.95), 2, Qt::AlignHCenter);
    name->setObjectName(QStringLiteral("modernProfilAdi"));
    column->addWidget(name);
    if (bilgi.branchName && !bilgi.branchName->isEmpty()) {
        column->addSpacing(2);
        QWidget *branch = yazi(*bilgi.branchName, 11.5, 400, withOpacity(QColor(Qt::white), 0.62), 1, Qt::AlignHCenter);
        branch->setObjectName(QStringLiteral("modernProfilSubesi"));
        column->addWidget(branch);
    }
    if (bilgi.title && !bilgi.title->isEmpty()) {
        column->addSpacing(4);
        QWidget *title = yazi(*bilgi.title, 12, 600, QColor::fromRgba(0xFFF09595), 1, Qt::AlignHCenter);
        title->setObjectName(QStringLiteral("modernProfilUnvani"));
        column->addWidget(title);
    }

    QList<QWidget *> pills;
    if (bilgi.isSupplier) {
        QWidget *supplier = hap(hapYazisi(Lang::txt(QStringLiteral("tedarikci"))), withOpacity(yesil, 0.28));
        supplier->setObjectName(QStringLiteral("modernHapTedarikci"));
        pills << supplier;
    }
    if (bilgi.age) {
        QWidget *age = hap(hapYazisi(QString::number(*bilgi.age) + QLatin1Char(' ') + Lang::txt(QStringLiteral("yasinda"))));
        age->setObjectName(QStringLiteral("modernHapYas"));
        pills << age;
    }
    if (bilgi.isWoman) {
        const bool woman = *bilgi.isWoman;
        auto *content = new QWidget;
        auto *row = bareRow(content);
        row->addWidget(ikon(woman ? Icons::female : Icons::male,
                            QColor::fromRgba(woman ? 0xFFED93B1 : 0xFF85B7EB), 13));
        row->addSpacing(3);
        row->addWidget(hapYazisi(Lang::txt(woman ? QStringLiteral("kadin") : QStringLiteral("erkek"))));
        QWidget *gender = hap(content);
        gender->setObjectName(QStringLiteral("modernHapCinsiyet"));
        pills << gender;
    }
    if (bilgi.statusKey && !bilgi.statusKey->isEmpty()) {
        QColor zemin = withOpacity(QColor(Qt::white), 0.1);
        QColor metin = withOpacity(QColor(Qt::white), 0.75);
        if (*bilgi.statusKey == QLatin1String("aktif")) {
            zemin = withOpacity(yesil, 0.28);
            metin = QColor::fromRgba(0xFF9FE1CB);
        } else if (*bilgi.statusKey == QLatin1String("potansiyel")) {
            zemin = withOpacity(turuncu, 0.24);
            metin = QColor::fromRgba(0xFFF6BA98);
        }
        QWidget *status = hap(hapYazisi(Lang::txt(*bilgi.statusKey), 600, metin), zemin);
        status->setObjectName(QStringLiteral("modernHapDurum"));
        pills << status;
    }
    if (!pills.isEmpty()) {
        column->addSpacing(10);
        auto *flow = new QWidget;
        flow->setObjectName(QStringLiteral("modernHaplar"));
        auto *layout = new SutunAkisDuzeni(6, 6, flow);
        layout->setOrtala(true);
        for (QWidget *pill : std::as_const(pills))
            layout->addWidget(pill);
        column->addWidget(flow);
    }

    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("modernProfilSatirlari"));
    auto *rowColumn = bareColumn(rows);
    for (QWidget *button : bilgi.buttons)
        rowColumn->addWidget(button);
    return kart(header, rows, QStringLiteral("modernProfilMenusu"));
}
