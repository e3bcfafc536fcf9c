#include "template/modern_tum_islemler.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/module/theme_manager.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "template/modern_ortak.h"

#include <QEasingCurve>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>
#include <cmath>

using namespace Modern;

namespace Modern {

QColor islemRengi(const QString &kod, const ColorScheme &scheme, const std::optional<QList<QColor>> &grafikPaleti)
{
    QList<QColor> palette;
    if (grafikPaleti && grafikPaleti->size() >= 3)
        palette = {mor, grafikPaleti->at(0), grafikPaleti->at(2), QColor::fromRgba(0xFF6F6590)};
    else
        palette = {scheme.primary(), scheme.secondary(),
                   scheme.isSet(ColorRole::tertiary) ? scheme.tertiary() : scheme.secondary()};
    quint64 sum = 0;
    for (const QChar c : kod)
        sum += c.unicode();
    const QColor picked = palette.at(int(sum % quint64(palette.size())));
    if (scheme.isDark() && relativeLuminance(picked) < 0.05)
        return QColor::fromRgba(0xFF8B80C0);
    return picked;
}

KaroIzgarasi karoIzgarasi(double width)
{
    const int n = qMax(2, int(std::floor((width + 10) / 122)));
    return {n, (width - (n - 1) * 10) / n};
}

} // namespace Modern

QColor modernTumIslemRengi(QWidget *, const QString &kod)
{
    const auto tpl = ThemeManager::instance().activeTemplate();
    return islemRengi(kod, sema(), tpl ? tpl->grafikPaleti() : std::nullopt);
}

QWidget *modernTumIslemGrubu(QWidget *context, const TumIslemGrupBilgisi &bilgi)
{
    const ColorScheme s = sema();
    const bool dark = s.isDark();
    auto *inner = new QWidget;
    auto *column = bareColumn(inner);
    auto *header = new QWidget;
    auto *row = bareRow(header);
    row->addWidget(ikon(bilgi.ikon, bilgi.renk.value_or(s.secondary()), 18));
    row->addSpacing(8);
    QWidget *title = yazi(bilgi.baslik, 15, 700, s.onSurface());
    title->setObjectName(QStringLiteral("modernTumIslemGrupBasligi"));
    title->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(title);
    row->addSpacing(8);
    QString count = Lang::txt(QStringLiteral("n_islem"));
    count.replace(QStringLiteral("{n}"), QString::number(bilgi.karolar.size()));
    QWidget *countView = yazi(count, 12, 400, withOpacity(s.onSurface(), 0.5));
    countView->setObjectName(QStringLiteral("modernTumIslemSayisi"));
    row->addWidget(countView);
    row->addStretch(1);
    column->addWidget(header);
    if (!bilgi.karolar.isEmpty()) {
        column->addSpacing(12);
        auto *grid = new QWidget;
        grid->setObjectName(QStringLiteral("modernKaroIzgarasi"));
        auto *layout = new Izgara(
            grid, [](int width) { return karoIzgarasi(width).sutun; },
            [](int width, int) { return karoIzgarasi(width).genislik; }, 10, 10, 104);
        for (QWidget *tile : bilgi.karolar)
            layout->addWidget(tile);
        column->addWidget(grid);
    }
    const QColor zemin = kutuRengi(s);
    const QColor kenar = withOpacity(s.onSurface(), dark ? 0.14 : 0.08);
    auto *box = new SDecoratedBox(inner, [zemin, kenar] {
        BoxDecoration d;
        d.color = zemin;
        d.borderColor = kenar;
        d.borderWidth = 0.7;
        d.borderRadius = 18;
        return d;
    }, QMargins(14, 12, 14, 14), QMargins(4, 0, 4, 14));
    box->setObjectName(QStringLiteral("modernTumIslemGrubu"));
    Q_UNUSED(context);
    return box;
}

namespace {

// One operation tile: lifts, tints and shows a shadow while the pointer is over it.
class Karo : public QWidget
{
public:
    explicit Karo(TumIslemKaroBilgisi bilgi)
        : m_bilgi(std::move(bilgi))
    {
        setObjectName(QStringLiteral("modernTumIslemKarosu"));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        m_animation = new QVariantAnimation(this);
        m_animation->setDuration(160);
        m_animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_t = v.toDouble();
            placeContent();
            update();
        });

        const ColorScheme s = sema();
        m_renk = modernTumIslemRengi(this, m_bilgi.kod);
        m_renk2 = s.isDark() ? mixColors(m_renk, QColor(Qt::white), 0.45) : m_renk;

        m_content = new QWidget(this);
        m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *column = bareColumn(m_content);
        column->setAlignment(Qt::AlignCenter);
        m_iconBox = new QWidget;
        m_iconBox->setFixedSize(42, 42);
        m_icon = new SIconGlyph(m_bilgi.ikon, m_renk2, 20, m_iconBox);
        m_icon->setGeometry(11, 11, 20, 20);
        column->addWidget(m_iconBox, 0, Qt::AlignHCenter);
        column->addSpacing(8);
        m_titleView = yazi(m_bilgi.baslik, 12, 600, withOpacity(s.onSurface(), 0.85), 2, Qt::AlignHCenter);
        m_titleView->setObjectName(QStringLiteral("modernKaroBasligi"));
        column->addWidget(m_titleView, 1);

        const TemplateAction onFavori = m_bilgi.onFavori;
        m_star = new SIconButton(m_bilgi.favori ? Icons::star : Icons::star_border, Qt::transparent,
                                 [onFavori] {
                                     if (onFavori)
                                         onFavori();
                                 },
                                 m_bilgi.favori ? QColor::fromRgba(0xFFFFA000) : withOpacity(s.onSurface(), 0.3), true,
                                 this);
        m_star->setObjectName(QStringLiteral("modernKaroFavori"));
        m_star->setToolTip(Lang::txt(QStringLiteral("ayar_favoriler")));
        m_star->setFixedSize(27, 27);
    }

    bool hover() const { return m_hover; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::HoverEnter)
            setHover(true);
        else if (event->type() == QEvent::HoverLeave)
            setHover(false);
        return QWidget::event(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            setHover(false);
            const TemplateAction onTap = m_bilgi.onTap;
            if (onTap)
                onTap();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        placeContent();
        m_star->move(width() - 2 - m_star->width(), 2);
        m_star->raise();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ColorScheme s = sema();
        const bool dark = s.isDark();
        const QColor base = kutuRengi(s);
        const QColor hoverBg = layOver(withOpacity(m_renk, dark ? 0.12 : 0.05), base);
        const QColor bg = mixColors(base, hoverBg, m_t);
        const QColor border = mixColors(withOpacity(s.onSurface(), dark ? 0.14 : 0.08), withOpacity(m_renk2, 0.55), m_t);
        const double borderWidth = 0.7 + (1.2 - 0.7) * m_t;
        const QRectF box = QRectF(rect()).translated(0, -3 * m_t).adjusted(0, 3, 0, 0);
        BoxDecoration d;
        d.color = bg;
        d.borderColor = border;
        d.borderWidth = borderWidth;
        d.borderRadius = 16;
        if (m_t > 0)
            d.shadows << BoxShadow{withOpacity(m_renk, 0.18 * m_t), QPointF(0, 6), 16, 0};
        paintBoxDecoration(p, box, d);
        // The icon box.
        const QRect iconBox(m_iconBox->mapTo(this, QPoint(0, 0)), m_iconBox->size());
        QPainterPath path;
        path.addRoundedRect(QRectF(iconBox), 13, 13);
        const QColor iconBg = mixColors(withOpacity(m_renk, dark ? 0.26 : 0.12), m_renk, m_t);
        p.fillPath(path, iconBg);
    }

private:
    void setHover(bool hover)
    {
        if (m_hover == hover)
            return;
        m_hover = hover;
        m_animation->stop();
        m_animation->setStartValue(m_t);
        m_animation->setEndValue(hover ? 1.0 : 0.0);
        m_animation->start();
        // The icon and the title change with the icon box.
        const ColorScheme s = sema();
        delete m_icon;
        m_icon = new SIconGlyph(m_bilgi.ikon, hover ? QColor(Qt::white) : m_renk2, 20, m_iconBox);
        m_icon->setGeometry(11, 11, 20, 20);
        m_icon->show();
        QPalette palette = m_titleView->palette();
        palette.setColor(QPalette::WindowText, hover ? m_renk2 : withOpacity(s.onSurface(), 0.85));
        m_titleView->setPalette(palette);
        update();
    }
    void placeContent()
    {
        // Padding 8 left and right, 14 above and 8 below; lifted 3 while hovered.
        const int lift = qRound(3 * m_t);
        m_content->setGeometry(QRect(8, 14 + 3 - lift, width() - 16, height() - 14 - 8 - 3));
    }

    TumIslemKaroBilgisi m_bilgi;
    QColor m_renk;
    QColor m_renk2;
    QWidget *m_content;
    QWidget *m_iconBox;
    SIconGlyph *m_icon;
    QWidget *m_titleView;
    SIconButton *m_star;
    QVariantAnimation *m_animation;
    double m_t = 0;
    bool m_hover = false;
};

} // namespace

QWidget *modernTumIslemKarosu(const TumIslemKaroBilgisi &bilgi)
{
    return new Karo(bilgi);
}

QWidget *modernTumIslemArama(QWidget *, QLineEdit *alan, const std::function<void(const QString &)> &onChanged)
{
    if (!alan)
        return nullptr;
    const ColorScheme s = sema();
    alan->setPlaceholderText(Lang::txt(QStringLiteral("aramak_istediginiz_ayar_yazin")));
    alan->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 28px; "
                                       "padding: 14px 16px; } QLineEdit:focus { border: 1.4px solid %3; }")
                            .arg(QtTheme::css(kutuRengi(s)), QtTheme::css(withOpacity(s.onSurface(), 0.12)),
                                 QtTheme::css(s.secondary())));
    if (!alan->property("modernAramaIkonu").toBool()) {
        alan->addAction(QIcon(SIconGlyph::pixmap(Icons::search, s.onSurfaceVariant(), 20, alan->devicePixelRatioF())),
                        QLineEdit::LeadingPosition);
        alan->setProperty("modernAramaIkonu", true);
    }
    const std::function<void(const QString &)> changed = onChanged;
    QObject::connect(alan, &QLineEdit::textChanged, alan, [changed](const QString &text) {
        if (changed)
            changed(text);
    });
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("modernTumIslemArama"));
    auto *column = bareColumn(holder);
    column->setContentsMargins(4, 0, 4, 14);
    column->addWidget(alan);
    alan->show();
    return holder;
}
