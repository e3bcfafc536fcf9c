#include "template/modern_ortak.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_chip.h"
#include "core/controls/s_avatar.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_applier.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <cmath>

namespace Modern {

QColor kart()
{
    return layOver(withOpacity(QColor(Qt::black), 0.42), turuncu);
}

QColor kartSilik()
{
    return mixColors(turuncu, QColor(Qt::white), 0.55);
}

QColor krem()
{
    return mixColors(turuncu, QColor(Qt::white), 0.92);
}

QColor turuncuYazi(bool dark)
{
    return dark ? mixColors(turuncu, QColor(Qt::white), 0.15) : mixColors(turuncu, QColor(Qt::black), 0.22);
}

QColor kutuRengi(const ColorScheme &scheme)
{
    return scheme.isSet(ColorRole::primaryContainer) ? scheme.primaryContainer() : scheme.primary();
}

ColorScheme sema()
{
    return ThemeApplier::colors();
}

Renk::Renk(const ColorScheme &scheme)
    : s(scheme)
    , dark(scheme.isDark())
{
    const QColor on = s.onSurface();
    silik = withOpacity(on, 0.5);
    karoIkon = withOpacity(on, 0.62);
    karoZemin = withOpacity(on, dark ? 0.08 : 0.05);
    kenar = withOpacity(on, dark ? 0.18 : 0.12);
    kutu = kutuRengi(s);
    turuncuZemin = withOpacity(turuncu, dark ? 0.22 : 0.12);
    turuncuYazi = Modern::turuncuYazi(dark);
    krem = Modern::krem();
    kart = Modern::kart();
}

G::G(const ColorScheme &scheme)
    : s(scheme)
    , dark(scheme.isDark())
{
    const QColor on = s.onSurface();
    silik = withOpacity(on, 0.55);
    cokSilik = withOpacity(on, 0.4);
    cizgi = withOpacity(on, dark ? 0.12 : 0.08);
    gri = withOpacity(on, dark ? 0.07 : 0.045);
    kenar = withOpacity(on, dark ? 0.18 : 0.12);
    kutu = kutuRengi(s);
    kart = Modern::kart();
    kartSilik = Modern::kartSilik();
    turuncuYazi = Modern::turuncuYazi(dark);
    turuncuZemin = withOpacity(turuncu, dark ? 0.22 : 0.12);
    morIkon = dark ? mixColors(mor, QColor(Qt::white), 0.55) : mor;
    morZemin = dark ? mixColors(mor, QColor(Qt::white), 0.12) : QColor::fromRgba(0xFFEEEAF4);
    uyariZemin = dark ? withOpacity(QColor::fromRgba(0xFFA32D2D), 0.28) : QColor::fromRgba(0xFFFCEBEB);
    iyiZemin = dark ? withOpacity(QColor::fromRgba(0xFF3B6D11), 0.3) : QColor::fromRgba(0xFFEAF3DE);
}

bool okMu(Icon icon)
{
    static const QList<Icon> arrows = {Icons::ios_arrow_right, Icons::ios_arrow_right_circle,
                                       Icons::ios_arrow_down_to_line, Icons::ios_arrow_down,
                                       Icons::arrow_forward, Icons::arrow_forward_ios,
                                       Icons::arrow_right_alt};
    return icon.isNull() || arrows.contains(icon);
}

bool chevronMu(Icon icon, Qt::LayoutDirection direction)
{
    static const QList<Icon> chevrons = {Icons::arrow_forward_ios, Icons::chevron_right, Icons::ios_chevron_right,
                                         Icons::ios_forward};
    static const QList<Icon> mirrored = {Icons::arrow_back_ios, Icons::chevron_left};
    if (icon.isNull())
        return false;
    return chevrons.contains(icon) || (direction == Qt::RightToLeft && mirrored.contains(icon));
}

bool yapayZekaMi(const QString &title)
{
    return title == Lang::txt(QStringLiteral("yapay_zeka"));
}

QString baslikMetni(const QString &title)
{
    if (title.contains(QLatin1Char('_')) && !title.contains(QLatin1Char(' ')))
        return Lang::txt(title);
    return title;
}

QString basHarf(const QString &name)
{
    return SAvatar::initials(name, QString());
}

QFont yaziTipi(double size, int weight, std::optional<double> letterSpacing)
{
    QFont f = QApplication::font();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96;
    // Fractional pixel sizes go through points.
    f.setPointSizeF(size * 72.0 / dpi);
    f.setWeight(QFont::Weight(qBound(1, weight, 1000)));
    if (letterSpacing)
        f.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    return f;
}

QWidget *yazi(const QString &text, double size, int weight, const QColor &color, int lines, Qt::Alignment align,
              std::optional<double> letterSpacing)
{
    QWidget *w = nullptr;
    if (lines == 1) {
        auto *label = new SElidedLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(align | Qt::AlignVCenter);
        w = label;
    } else if (lines > 1) {
        auto *clamped = new ClampedText(text, lines);
        clamped->setAlignment(align);
        w = clamped;
    } else {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(align);
        w = label;
    }
    w->setFont(yaziTipi(size, weight, letterSpacing));
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, color);
    w->setPalette(palette);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

QWidget *ikon(Icon icon, const QColor &color, int size)
{
    auto *glyph = new SIconGlyph(icon, color, size);
    glyph->setFixedSize(size, size);
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    return glyph;
}

QWidget *bosluk(int width, int height)
{
    auto *gap = new QWidget;
    gap->setFixedSize(width, height);
    gap->setAttribute(Qt::WA_TransparentForMouseEvents);
    return gap;
}

BoxDecoration dekor(const QColor &zemin, double kose, std::optional<QColor> kenar, double kalinlik)
{
    BoxDecoration d;
    d.color = zemin;
    d.borderRadius = kose;
    if (kenar) {
        d.borderColor = kenar;
        d.borderWidth = kalinlik;
    }
    return d;
}

QWidget *yanYana(const QList<QWidget *> &parts, const QList<int> &gaps, int stretchIndex)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0 && gaps.value(i - 1) > 0)
            layout->addSpacing(gaps.value(i - 1));
        layout->addWidget(parts.at(i), i == stretchIndex ? 1 : 0, Qt::AlignVCenter);
    }
    return row;
}

// ---- Yuzey ----

Yuzey::Yuzey(QWidget *icerik, std::function<BoxDecoration()> gorunum, const QMargins &padding, TemplateAction onTap,
             std::optional<QColor> uzerinde, QWidget *parent)
    : STappable(parent)
    , m_gorunum(std::move(gorunum))
    , m_uzerinde(uzerinde)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding);
    layout->setSpacing(0);
    if (icerik)
        layout->addWidget(icerik);
    if (onTap) {
        setOnTap(std::move(onTap));
        setCursor(Qt::PointingHandCursor);
    }
}

double Yuzey::pressShapeRadius() const
{
    return m_gorunum().borderRadius.value_or(0);
}

void Yuzey::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const BoxDecoration d = m_gorunum();
    paintBoxDecoration(painter, QRectF(rect()), d);
    if (m_uzerinde && isHovered() && isTappable()) {
        const double r = d.borderRadius.value_or(0);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), r, r);
        painter.fillPath(path, *m_uzerinde);
    }
}

// ---- Izgara ----

Izgara::Izgara(QWidget *parent, Sutunlar sutunlar, SutunGenisligi genislik, int yatay, int dikey,
               std::optional<int> yukseklik)
    : QLayout(parent)
    , m_sutunlar(std::move(sutunlar))
    , m_genislik(std::move(genislik))
    , m_yatay(yatay)
    , m_dikey(dikey)
    , m_yukseklik(yukseklik)
{
    setContentsMargins(0, 0, 0, 0);
}

Izgara::~Izgara()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void Izgara::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *Izgara::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *Izgara::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize Izgara::sizeHint() const
{
    return {200, heightForWidth(200)};
}

QSize Izgara::minimumSize() const
{
    return {0, 0};
}

int Izgara::heightForWidth(int width) const
{
    return yerlestir(QRect(0, 0, width, 0), false);
}

void Izgara::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    yerlestir(rect, true);
}

int Izgara::yerlestir(const QRect &rect, bool apply) const
{
    const int width = rect.width();
    const int n = qMax(1, m_sutunlar(width));
    const double cell = qMax(0.0, m_genislik(width, n));
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int y = 0;
    int column = 0;
    int lineHeight = 0;
    QList<QLayoutItem *> visible;
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            visible.append(item);
    }
    for (QLayoutItem *item : std::as_const(visible)) {
        if (column == n) {
            y += lineHeight + m_dikey;
            column = 0;
            lineHeight = 0;
        }
        const int w = int(std::floor(cell));
        int h = m_yukseklik ? *m_yukseklik
                            : (item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height());
        h = qMax(h, item->minimumSize().height());
        if (apply) {
            const double x = column * (cell + m_yatay);
            const int left = rtl ? int(std::round(rect.right() + 1 - x - cell)) : int(std::round(rect.x() + x));
            item->setGeometry(QRect(left, rect.y() + y, w, h));
        }
        lineHeight = qMax(lineHeight, h);
        ++column;
    }
    return visible.isEmpty() ? 0 : y + lineHeight;
}

// ---- Painters ----

Halkalar::Halkalar(QList<double> yaricaplar, const QColor &renk, QWidget *parent)
    : QWidget(parent)
    , m_yaricaplar(std::move(yaricaplar))
    , m_renk(renk)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Halkalar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_renk, 1));
    p.setBrush(Qt::NoBrush);
    const QPointF c = QRectF(rect()).center();
    for (double r : std::as_const(m_yaricaplar))
        p.drawEllipse(c, r, r);
}

Noktalar::Noktalar(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(130, 70);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QList<std::pair<QPointF, double>> Noktalar::noktalar(double w, double h)
{
    QList<std::pair<QPointF, double>> dots;
    for (double y = 8; y < h; y += 13) {
        for (double x = w - 8; x > 0; x -= 13) {
            const double c = qBound(0.0, 1 - ((w - x) / w + y / h) / 1.4, 1.0);
            if (c <= 0.05)
                continue;
            dots.append({QPointF(x, y), 0.28 * c * c});
        }
    }
    return dots;
}

void Noktalar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const auto &[centre, opacity] : noktalar(width(), height())) {
        p.setBrush(withOpacity(QColor(Qt::white), opacity));
        p.drawEllipse(centre, 1.3, 1.3);
    }
}

NoktaDokusu::NoktaDokusu(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NoktaDokusu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double w = qMax(1, width());
    for (double x = 5; x < width(); x += 10) {
        const double opacity = 0.2 * (x / w) * (x / w);
        if (opacity < 0.01)
            continue;
        p.setBrush(withOpacity(QColor(Qt::white), opacity));
        for (double y = 5; y < height(); y += 10)
            p.drawEllipse(QPointF(x, y), 1, 1);
    }
}

// ---- Pop-up menu ----

std::pair<int, int> menuGenisligi(int anchorWidth)
{
    return {anchorWidth, qMax(320, anchorWidth)};
}

namespace {
QIcon noktaIkonu(const QColor &color)
{
    // A dot of 6 with 5 of margin on each side.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(5, 5, 6, 6));
    return QIcon(pixmap);
}
}

QWidget *acilirMenu(QWidget *anchor, const QList<MenuOgesi> &ogeler)
{
    auto *menu = new QMenu(anchor);
    menu->setObjectName(QStringLiteral("modernMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto [least, most] = menuGenisligi(anchor->width());
    menu->setMinimumWidth(least);
    menu->setMaximumWidth(most);
    menu->setStyleSheet(QStringLiteral("QMenu::item { padding: 11px 16px 11px 8px; font-size: 14px; }"));
    for (const MenuOgesi &oge : ogeler) {
        QIcon icon = oge.nokta ? noktaIkonu(oge.isaretRengi)
                               : (oge.ikon.isNull() ? QIcon()
                                                    : QIcon(SIconGlyph::pixmap(oge.ikon, oge.isaretRengi, 16,
                                                                               anchor->devicePixelRatioF())));
        QAction *action = menu->addAction(icon, oge.baslik);
        const TemplateAction onTap = oge.onTap;
        // The entry's action runs once the menu is gone.
        QObject::connect(action, &QAction::triggered, qApp, [onTap] {
            if (onTap)
                QTimer::singleShot(0, qApp, onTap);
        });
    }
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height() + 4)));
    return menu;
}

} // namespace Modern
