#include "core/controls/modul_sahnesi.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The pen of one painting: three paints (and the sports school's net) and the drawing steps
// every pictogram is made of. Made afresh for every painting.
class Kalem
{
public:
    explicit Kalem(QPainter &p)
        : m_p(p)
        , m_line(QColor::fromRgba(0x52FFFFFF), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
        , m_accent(QColor::fromRgba(0xE6EC6519), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
        , m_fill(QColor::fromRgba(0xD9EC6519))
    {
        m_p.setRenderHint(QPainter::Antialiasing);
    }

    void cizgi(double x1, double y1, double x2, double y2) { stroke(m_line, line(x1, y1, x2, y2)); }
    void vurgu(double x1, double y1, double x2, double y2) { stroke(m_accent, line(x1, y1, x2, y2)); }
    void kutu(double x, double y, double w, double h, double r)
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
        stroke(m_line, path);
    }
    void dolu(double x, double y, double w, double h, double r)
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
        fill(path);
    }
    void halka(double x, double y, double r)
    {
        QPainterPath path;
        path.addEllipse(QPointF(x, y), r, r);
        stroke(m_line, path);
    }
    void nokta(double x, double y, double r)
    {
        QPainterPath path;
        path.addEllipse(QPointF(x, y), r, r);
        fill(path);
    }
    void yildiz(double x, double y, double r)
    {
        const QPointF c(x, y);
        QPainterPath path(QPointF(x, y - r));
        path.quadTo(c, QPointF(x + r, y));
        path.quadTo(c, QPointF(x, y + r));
        path.quadTo(c, QPointF(x - r, y));
        path.quadTo(c, QPointF(x, y - r));
        path.closeSubpath();
        fill(path);
    }
    void disli(int n, double x, double y, double r)
    {
        halka(x, y, r);
        for (int i = 0; i < n; ++i) {
            // Angle 0 points right; angles grow clockwise on screen.
            const double a = i * 2 * M_PI / n;
            cizgi(x + std::cos(a) * r, y + std::sin(a) * r, x + std::cos(a) * (r + 4), y + std::sin(a) * (r + 4));
        }
    }
    // A broken line through the points; closed when asked.
    QPainterPath yol(std::initializer_list<QPointF> points, bool closed = false)
    {
        QPainterPath path;
        bool first = true;
        for (const QPointF &pt : points) {
            if (first)
                path.moveTo(pt);
            else
                path.lineTo(pt);
            first = false;
        }
        if (closed)
            path.closeSubpath();
        return path;
    }
    // A curve from a through b to c (the quadratic that passes b half-way).
    QPainterPath yay(QPointF a, QPointF b, QPointF c)
    {
        QPainterPath path(a);
        path.quadTo(2 * b - (a + c) / 2, c);
        return path;
    }
    void ciz(const QPainterPath &path) { stroke(m_line, path); }
    void vurguCiz(const QPainterPath &path) { stroke(m_accent, path); }
    void doldur(const QPainterPath &path) { fill(path); }
    void ag(double x1, double y1, double x2, double y2)
    {
        stroke(QPen(QColor::fromRgba(0x24FFFFFF), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), line(x1, y1, x2, y2));
    }

private:
    static QPainterPath line(double x1, double y1, double x2, double y2)
    {
        QPainterPath path(QPointF(x1, y1));
        path.lineTo(x2, y2);
        return path;
    }
    void stroke(const QPen &pen, const QPainterPath &path)
    {
        m_p.setPen(pen);
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPath(path);
    }
    void fill(const QPainterPath &path)
    {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(m_fill);
        m_p.drawPath(path);
    }

    QPainter &m_p;
    QPen m_line;
    QPen m_accent;
    QBrush m_fill;
};

void dalga(Kalem &k, double y, bool accent)
{
    QPainterPath path(QPointF(6, y));
    for (double v = 6; v < 116; v += 12) {
        path.quadTo(QPointF(v + 3, y - 4), QPointF(v + 6, y));
        path.quadTo(QPointF(v + 9, y + 4), QPointF(v + 12, y));
    }
    if (accent)
        k.vurguCiz(path);
    else
        k.ciz(path);
}

void ciz(Kalem &k, ModulSahneTuru kind)
{
    using P = QPointF;
    switch (kind) {
    case ModulSahneTuru::abonelik:
        k.kutu(28, 42, 54, 30, 4);
        k.dolu(34, 50, 10, 8, 1.5);
        k.cizgi(50, 53, 74, 53);
        k.cizgi(34, 64, 66, 64);
        k.kutu(90, 44, 22, 28, 2);
        k.cizgi(90, 51, 112, 51);
        k.cizgi(96, 40, 96, 47);
        k.cizgi(106, 40, 106, 47);
        break;
    case ModulSahneTuru::antreman: {
        k.cizgi(24, 62, 74, 62);
        k.kutu(26, 52, 6, 20, 1.5);
        k.kutu(34, 55, 5, 14, 1.5);
        k.kutu(59, 55, 5, 14, 1.5);
        k.kutu(66, 52, 6, 20, 1.5);
        k.halka(98, 62, 10);
        QPainterPath handle(P(92, 54));
        handle.cubicTo(P(89, 42), P(107, 42), P(104, 54));
        k.ciz(handle);
        k.nokta(98, 63, 2.5);
        break;
    }
    case ModulSahneTuru::crm:
        k.kutu(18, 28, 44, 22, 9);
        k.ciz(k.yol({P(28, 50), P(26, 57), P(36, 50)}));
        k.kutu(44, 44, 40, 20, 9);
        for (double x : {56.0, 64.0, 72.0})
            k.nokta(x, 54, 1.8);
        k.ciz(k.yol({P(92, 38), P(116, 38), P(108, 54), P(108, 70), P(100, 70), P(100, 54)}, true));
        break;
    case ModulSahneTuru::diyetisyen: {
        k.halka(58, 56, 15);
        k.halka(58, 56, 9);
        k.cizgi(34, 44, 34, 71);
        k.cizgi(31, 38, 31, 47);
        k.cizgi(37, 38, 37, 47);
        k.cizgi(31, 47, 37, 47);
        k.cizgi(82, 52, 82, 71);
        k.kutu(80, 38, 5, 15, 2.5);
        k.halka(104, 62, 9);
        k.cizgi(104, 53, 106, 47);
        QPainterPath leaf(P(106, 49));
        leaf.quadTo(P(112, 44), P(114, 48));
        leaf.quadTo(P(110, 51), P(106, 49));
        leaf.closeSubpath();
        k.doldur(leaf);
        break;
    }
    case ModulSahneTuru::dolap:
        for (double x : {24.0, 42.0, 60.0}) {
            k.kutu(x, 30, 16, 20, 2);
            k.halka(x + 12, 40, 1.3);
        }
        k.kutu(24, 52, 16, 20, 2);
        k.kutu(60, 52, 16, 20, 2);
        k.halka(36, 62, 1.3);
        k.halka(72, 62, 1.3);
        k.ciz(k.yol({P(42, 52), P(52, 48), P(52, 76), P(42, 72)}, true));
        k.dolu(62, 32, 4, 4, 1);
        k.kutu(86, 46, 22, 15, 2.5);
        k.cizgi(90, 54, 98, 54);
        k.vurguCiz(k.yay(P(102, 38), P(106, 42), P(102, 46)));
        k.vurguCiz(k.yay(P(106, 34), P(113, 42), P(106, 50)));
        break;
    case ModulSahneTuru::sistem:
        k.disli(8, 48, 52, 13);
        k.nokta(48, 52, 4);
        k.disli(6, 80, 62, 8);
        k.halka(80, 62, 2.5);
        break;
    case ModulSahneTuru::evrak:
        k.kutu(32, 34, 28, 22, 1.5);
        k.cizgi(37, 41, 54, 41);
        k.ciz(k.yol({P(24, 44), P(38, 44), P(42, 48), P(72, 48), P(72, 71), P(24, 71)}, true));
        k.halka(98, 56, 12);
        k.cizgi(98, 56, 98, 48);
        k.vurgu(98, 56, 104, 59);
        break;
    case ModulSahneTuru::fitness: {
        QPainterPath cup(P(40, 36));
        cup.quadTo(P(40, 55), P(52, 55));
        cup.quadTo(P(64, 55), P(64, 36));
        cup.closeSubpath();
        k.ciz(cup);
        QPainterPath handles(P(40, 40));
        handles.quadTo(P(32, 40), P(36, 48));
        handles.moveTo(64, 40);
        handles.quadTo(P(72, 40), P(68, 48));
        k.ciz(handles);
        k.cizgi(52, 55, 52, 64);
        k.kutu(44, 64, 16, 7, 1.5);
        k.yildiz(52, 44, 4);
        k.halka(96, 59, 12);
        k.kutu(94, 42, 4, 5, 1);
        k.cizgi(96, 59, 101, 52);
        break;
    }
    case ModulSahneTuru::gecis:
        k.kutu(36, 38, 12, 34, 2);
        k.cizgi(48, 48, 76, 44);
        k.cizgi(48, 52, 74, 60);
        k.halka(48, 50, 3);
        k.vurgu(84, 60, 110, 60);
        k.vurgu(103, 54, 110, 60);
        k.vurgu(103, 66, 110, 60);
        break;
    case ModulSahneTuru::zeka: {
        const P n[] = {P(32, 52), P(54, 38), P(58, 64), P(82, 48), P(98, 66)};
        for (const P &node : n)
            k.halka(node.x(), node.y(), 3.2);
        const int edges[][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}, {2, 4}};
        for (const auto &e : edges)
            k.cizgi(n[e[0]].x(), n[e[0]].y(), n[e[1]].x(), n[e[1]].y());
        k.yildiz(100, 34, 6);
        break;
    }
    case ModulSahneTuru::kayipEsya:
        k.kutu(24, 48, 46, 24, 2);
        k.cizgi(24, 55, 70, 55);
        k.cizgi(24, 48, 18, 42);
        k.cizgi(70, 48, 76, 42);
        k.halka(94, 50, 11);
        k.cizgi(102, 58, 112, 69);
        k.nokta(90, 46, 2.2);
        break;
    case ModulSahneTuru::market:
        k.ciz(k.yol({P(22, 42), P(28, 42), P(35, 62), P(64, 62), P(69, 48), P(31, 48)}));
        k.halka(40, 68, 3);
        k.halka(60, 68, 3);
        k.cizgi(84, 38, 84, 72);
        k.cizgi(114, 38, 114, 72);
        k.cizgi(84, 50, 114, 50);
        k.cizgi(84, 61, 114, 61);
        k.kutu(88, 42, 7, 8, 1);
        k.kutu(90, 53, 8, 8, 1);
        k.kutu(102, 54, 7, 7, 1);
        k.dolu(99, 44, 6, 6, 1);
        break;
    case ModulSahneTuru::mobil:
        k.kutu(44, 30, 28, 42, 5);
        k.cizgi(54, 34, 62, 34);
        k.kutu(48, 40, 20, 8, 2);
        k.cizgi(48, 54, 66, 54);
        k.cizgi(48, 60, 62, 60);
        k.nokta(72, 31, 4);
        k.cizgi(82, 44, 92, 40);
        k.cizgi(82, 52, 94, 52);
        k.cizgi(82, 60, 92, 64);
        break;
    case ModulSahneTuru::muhasebe:
        k.ciz(k.yol({P(26, 34), P(62, 34), P(62, 68), P(56, 72), P(50, 68), P(44, 72), P(38, 68), P(32, 72), P(26, 68)},
                    true));
        k.cizgi(31, 42, 56, 42);
        k.cizgi(31, 50, 52, 50);
        k.cizgi(31, 58, 56, 58);
        k.kutu(76, 40, 28, 32, 3);
        k.kutu(80, 44, 20, 8, 1.5);
        k.vurgu(84, 48, 96, 48);
        for (double y : {58.0, 65.0}) {
            for (double x : {83.0, 90.0, 97.0})
                k.halka(x, y, 1.6);
        }
        break;
    case ModulSahneTuru::musteri: {
        k.halka(46, 44, 7);
        QPainterPath shoulders(P(32, 71));
        shoulders.cubicTo(P(32, 55), P(60, 55), P(60, 71));
        k.ciz(shoulders);
        k.halka(78, 49, 5.5);
        QPainterPath second(P(67, 71));
        second.cubicTo(P(67, 59), P(89, 59), P(89, 71));
        k.ciz(second);
        k.nokta(86, 42, 2.6);
        break;
    }
    case ModulSahneTuru::otomat:
        k.kutu(38, 28, 44, 44, 3);
        k.kutu(42, 32, 26, 30, 1.5);
        k.cizgi(42, 42, 68, 42);
        k.cizgi(42, 52, 68, 52);
        k.dolu(46, 35, 6, 6, 1);
        k.kutu(56, 45, 6, 6, 1);
        for (double y : {36.0, 42.0, 48.0})
            k.halka(75, y, 1.6);
        k.cizgi(73, 55, 77, 55);
        k.kutu(44, 64, 22, 4, 1);
        break;
    case ModulSahneTuru::padel:
        k.kutu(36, 30, 28, 30, 13);
        for (double y : {38.0, 45.0, 52.0}) {
            for (double x : {44.0, 50.0, 56.0})
                k.halka(x, y, 1.2);
        }
        k.kutu(47, 60, 6, 11, 2);
        k.nokta(88, 62, 6);
        k.cizgi(72, 58, 78, 58);
        k.cizgi(70, 64, 78, 64);
        break;
    case ModulSahneTuru::personel:
        k.kutu(26, 42, 40, 29, 3);
        k.kutu(30, 48, 12, 14, 1.5);
        k.cizgi(46, 51, 60, 51);
        k.cizgi(46, 58, 58, 58);
        k.ciz(k.yol({P(40, 42), P(46, 32), P(52, 42)}));
        k.halka(94, 58, 12);
        k.cizgi(94, 58, 94, 50);
        k.vurgu(94, 58, 100, 61);
        break;
    case ModulSahneTuru::plaka:
        k.ciz(k.yol({P(28, 56), P(38, 42), P(82, 42), P(92, 56)}));
        k.cizgi(44, 45, 76, 45);
        k.kutu(22, 56, 76, 12, 3);
        k.halka(31, 62, 2.5);
        k.halka(89, 62, 2.5);
        k.dolu(49, 58.5, 22, 7, 1);
        k.kutu(28, 68, 9, 4, 1);
        k.kutu(83, 68, 9, 4, 1);
        break;
    case ModulSahneTuru::raVavazez:
        k.kutu(28, 36, 32, 36, 3);
        k.kutu(37, 32, 14, 7, 2);
        for (double y : {47.0, 56.0, 65.0})
            k.cizgi(42, y, 54, y);
        for (double y : {47.0, 56.0})
            k.vurguCiz(k.yol({P(32, y), P(35, y + 3), P(39, y - 3)}));
        k.halka(92, 63, 8);
        k.kutu(96, 53, 16, 7, 2);
        k.cizgi(88, 56, 80, 40);
        break;
    case ModulSahneTuru::sanalPos:
        k.kutu(34, 32, 30, 40, 4);
        k.kutu(38, 36, 22, 10, 1.5);
        for (double y : {53.0, 59.0, 65.0}) {
            for (double x : {41.0, 49.0, 57.0})
                k.halka(x, y, 1.5);
        }
        k.kutu(76, 46, 34, 22, 3);
        k.cizgi(76, 53, 110, 53);
        k.dolu(80, 58, 8, 6, 1);
        break;
    case ModulSahneTuru::sms:
        k.kutu(22, 32, 54, 30, 10);
        k.ciz(k.yol({P(32, 62), P(30, 70), P(42, 62)}));
        k.cizgi(31, 42, 66, 42);
        k.cizgi(31, 50, 58, 50);
        k.vurguCiz(k.yol({P(84, 58), P(114, 44), P(100, 70), P(97, 59)}, true));
        k.vurgu(97, 59, 114, 44);
        break;
    case ModulSahneTuru::sozlesme: {
        k.ciz(k.yol({P(28, 30), P(60, 30), P(68, 38), P(68, 72), P(28, 72)}, true));
        k.ciz(k.yol({P(60, 30), P(60, 38), P(68, 38)}));
        k.cizgi(33, 42, 56, 42);
        k.cizgi(33, 49, 62, 49);
        QPainterPath signature(P(34, 63));
        signature.cubicTo(P(38, 55), P(42, 68), P(46, 60));
        signature.cubicTo(P(49, 55), P(52, 66), P(60, 60));
        k.vurguCiz(signature);
        k.ciz(k.yol({P(84, 70), P(80, 66), P(104, 40), P(108, 44)}, true));
        k.cizgi(80, 66, 78, 72);
        break;
    }
    case ModulSahneTuru::sporOkulu:
        k.ciz(k.yol({P(24, 72), P(24, 40), P(76, 40), P(76, 72)}));
        for (double x = 32; x <= 72; x += 8)
            k.ag(x, 40, x, 72);
        for (double y : {48.0, 56.0, 64.0})
            k.ag(24, y, 76, y);
        k.nokta(96, 64, 7.5);
        break;
    case ModulSahneTuru::stok:
        k.kutu(30, 52, 26, 20, 1.5);
        k.kutu(58, 52, 26, 20, 1.5);
        k.kutu(44, 32, 26, 20, 1.5);
        k.cizgi(43, 52, 43, 58);
        k.cizgi(71, 52, 71, 58);
        k.cizgi(57, 32, 57, 38);
        k.dolu(60, 42, 7, 5, 1);
        break;
    case ModulSahneTuru::tesis:
        for (double x : {40.0, 60.0}) {
            QPainterPath rail(P(x, 64));
            rail.lineTo(x, 40);
            rail.quadTo(P(x, 32), P(x + 8, 32));
            rail.quadTo(P(x + 16, 32), P(x + 16, 38));
            k.ciz(rail);
        }
        k.cizgi(40, 46, 60, 46);
        k.cizgi(40, 54, 60, 54);
        dalga(k, 66, true);
        dalga(k, 72, false);
        break;
    }
}

} // namespace

void SahnePainter::paint(QPainter &painter, const QSizeF &) const
{
    Kalem kalem(painter);
    ciz(kalem, m_kind);
}

ModulSahnesi::ModulSahnesi(ModulSahneTuru kind, QWidget *parent)
    : QWidget(parent)
    , m_painter(kind)
{
    setObjectName(QStringLiteral("modulSahnesi"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedWidth(kWidth);
    record();
}

void ModulSahnesi::setKind(ModulSahneTuru kind)
{
    const SahnePainter next(kind);
    if (!next.shouldRepaint(m_painter))
        return;
    m_painter = next;
    record();
    update();
}

void ModulSahnesi::setScale(double scale)
{
    m_scale = scale;
    update();
}

void ModulSahnesi::record()
{
    m_picture = QPicture();
    QPainter painter(&m_picture);
    m_painter.paint(painter, QSizeF(kWidth, 80));
    painter.end();
    ++m_recordings;
}

void ModulSahnesi::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaled about the box's top-right corner.
    painter.translate(width(), 0);
    painter.scale(m_scale, m_scale);
    painter.translate(-width(), 0);
    painter.drawPicture(0, 0, m_picture);
}
