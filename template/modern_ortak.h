#pragma once

#include "core/controls/s_page_nav_button.h"
#include "core/module/template_hooks.h"
#include "core/theme/box_decoration.h"
#include "core/theme/color_scheme.h"
#include "core/theme/icons.h"

#include <QColor>
#include <QLayout>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

// What the modern template's drawings share: its fixed colours, the colour sets built from the
// theme in force, the rules about icons and titles, and a few building blocks (text, surfaces,
// a flowing grid, the decorative painters and the anchored pop-up menu).
namespace Modern {

inline const QColor turuncu = QColor::fromRgba(0xFFEC6519);  // accent orange
inline const QColor mor = QColor::fromRgba(0xFF231740);      // ink purple
inline const QColor yesil = QColor::fromRgba(0xFF1D9E75);    // connected, positive
// Black at 0.42 laid over the accent: the deep orange of cards and buttons.
QColor kart();
// The accent mixed 0.55 towards white: text on the deep orange card.
QColor kartSilik();
// The accent mixed 0.92 towards white.
QColor krem();
// The accent mixed 0.22 towards black (light) or 0.15 towards white (dark).
QColor turuncuYazi(bool dark);
// Primary-container, or primary when the scheme sets none.
QColor kutuRengi(const ColorScheme &scheme);

// The menu colour set (left menu, groups, rows, menu cards).
struct Renk
{
    explicit Renk(const ColorScheme &scheme);
    ColorScheme s;
    bool dark;
    QColor silik, karoIkon, karoZemin, kenar, kutu, turuncuZemin, turuncuYazi, krem, kart;
};

// The colour set of the dashboard bodies.
struct G
{
    explicit G(const ColorScheme &scheme);
    ColorScheme s;
    bool dark;
    QColor silik, cokSilik, cizgi, gri, kenar, kutu, kart, kartSilik, turuncuYazi, turuncuZemin, morIkon, morZemin,
        uyariZemin, iyiZemin;
};

// The theme in force.
ColorScheme sema();

// An icon that only stands for "no icon": absent, or one of the seven arrows modules pass.
bool okMu(Icon icon);
// One of the four chevrons a trailing icon may be; they are not drawn. Right to left, callers
// pass the mirrored glyphs (back arrow, left chevron) for the same chevrons.
bool chevronMu(Icon icon, Qt::LayoutDirection direction = Qt::LeftToRight);
// A title equal to the translation of "yapay_zeka" in the current language.
bool yapayZekaMi(const QString &title);
// A title with "_" and no blank is a translation key and shown translated; others verbatim.
QString baslikMetni(const QString &title);
// The initials of the first two words; the empty text for a blank name.
QString basHarf(const QString &name);

// A font of the design's size in logical pixels (fractions kept) and weight.
QFont yaziTipi(double size, int weight, std::optional<double> letterSpacing = std::nullopt);
// Text in a colour: one line cut with an ellipsis, up to `lines` lines with the last cut (0: as
// many as it needs).
QWidget *yazi(const QString &text, double size, int weight, const QColor &color, int lines = 1,
              Qt::Alignment align = Qt::AlignLeading, std::optional<double> letterSpacing = std::nullopt);
// A glyph of the icon font in a box of its size.
QWidget *ikon(Icon icon, const QColor &color, int size);
// A fixed gap.
QWidget *bosluk(int width, int height);
// A plain decoration: a fill, a corner radius and, when given, a border.
BoxDecoration dekor(const QColor &zemin, double kose, std::optional<QColor> kenar = std::nullopt, double kalinlik = 0.6);
// Parts side by side, vertically centred, with the gaps before the second, third... part; the
// part at stretchIndex takes the remaining width (none when -1).
QWidget *yanYana(const QList<QWidget *> &parts, const QList<int> &gaps = {}, int stretchIndex = -1);

// A surface: the decoration of `gorunum` painted behind its content, inside the padding; the
// hover colour is laid over it while the pointer is there; a tap runs the action (none: it does
// not react). Drawn anew on every paint, so it follows the theme.
class Yuzey : public STappable
{
    Q_OBJECT
public:
    Yuzey(QWidget *icerik, std::function<BoxDecoration()> gorunum, const QMargins &padding = {},
          TemplateAction onTap = {}, std::optional<QColor> uzerinde = std::nullopt, QWidget *parent = nullptr);

    BoxDecoration gorunum() const { return m_gorunum(); }

protected:
    double pressShapeRadius() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<BoxDecoration()> m_gorunum;
    std::optional<QColor> m_uzerinde;
};

// Items flowing left to right in equal columns and wrapping: the columns and their width come
// from the available width; each line is as high as its highest item (or the fixed height).
class Izgara : public QLayout
{
public:
    // Columns for a width, and the width of one column for that width and count.
    using Sutunlar = std::function<int(int width)>;
    using SutunGenisligi = std::function<double(int width, int columns)>;

    Izgara(QWidget *parent, Sutunlar sutunlar, SutunGenisligi genislik, int yatay, int dikey,
           std::optional<int> yukseklik = std::nullopt);
    ~Izgara() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_items.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    int yerlestir(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    Sutunlar m_sutunlar;
    SutunGenisligi m_genislik;
    int m_yatay;
    int m_dikey;
    std::optional<int> m_yukseklik;
};

// Three circle outlines of the given radii about the middle of the area, 1 wide.
class Halkalar : public QWidget
{
public:
    Halkalar(QList<double> yaricaplar, const QColor &renk, QWidget *parent = nullptr);
    QColor renk() const { return m_renk; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_yaricaplar;
    QColor m_renk;
};

// The dot pattern of the highlighted summary card: 130 by 70, brightest at the top-right.
class Noktalar : public QWidget
{
public:
    explicit Noktalar(QWidget *parent = nullptr);
    // The dots of a w by h area: centre and opacity.
    static QList<std::pair<QPointF, double>> noktalar(double w, double h);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The dot texture of page header strips: dots on a grid of 10 that fade in from the left.
class NoktaDokusu : public QWidget
{
public:
    explicit NoktaDokusu(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One entry of an anchored pop-up menu.
struct MenuOgesi
{
    QString baslik;
    Icon ikon;
    bool nokta = false;          // a small filled dot in place of the icon
    QColor isaretRengi;
    TemplateAction onTap;
};

// A pop-up menu under the anchor (left edges aligned, 4 below it), at least as wide as the
// anchor and at most the larger of 320 and its width, entries 40 high. A chosen entry's action
// runs once the menu has closed; dismissing runs nothing. Answers the menu (it deletes itself).
QWidget *acilirMenu(QWidget *anchor, const QList<MenuOgesi> &ogeler);
// The width a pop-up under an anchor of that width may take: least and most.
std::pair<int, int> menuGenisligi(int anchorWidth);

} // namespace Modern
