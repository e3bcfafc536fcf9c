#pragma once

#include <QPicture>
#include <QWidget>

class QPainter;

// The scene kinds: one small line drawing per business area.
enum class ModulSahneTuru {
    abonelik, antreman, crm, diyetisyen, dolap, sistem, evrak, fitness, gecis, zeka, kayipEsya, market, mobil,
    muhasebe, musteri, otomat, padel, personel, plaka, raVavazez, sanalPos, sms, sozlesme, sporOkulu, stok, tesis,
};

// Paints the pictogram of one kind in fixed logical coordinates (x 6..126, y 27..77) from the
// top-left corner, whatever the size it is given: the parent's scaling decides the final size.
class SahnePainter
{
public:
    explicit SahnePainter(ModulSahneTuru kind)
        : m_kind(kind)
    {
    }

    ModulSahneTuru kind() const { return m_kind; }
    void paint(QPainter &painter, const QSizeF &size) const;
    // Only another kind needs painting anew.
    bool shouldRepaint(const SahnePainter &previous) const { return previous.m_kind != m_kind; }

private:
    ModulSahneTuru m_kind;
};

// The module scene a home page hands to the module menu: a box 120 wide holding the drawing of
// its kind, in translucent white strokes with orange accents. It has no state, input or text;
// the drawing is recorded once and only another kind draws anew. The module menu shows it at a
// scale about its top-right corner.
class ModulSahnesi : public QWidget
{
    Q_OBJECT
public:
    explicit ModulSahnesi(ModulSahneTuru kind, QWidget *parent = nullptr);

    static constexpr int kWidth = 120;

    ModulSahneTuru kind() const { return m_painter.kind(); }
    // Another kind: records and shows its drawing; the same kind changes nothing.
    void setKind(ModulSahneTuru kind);
    // Drawn at this scale about the box's top-right corner (1 unless set).
    void setScale(double scale);
    double scale() const { return m_scale; }
    // How many times the drawing was recorded.
    int recordings() const { return m_recordings; }

    QSize sizeHint() const override { return {kWidth, 80}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void record();

    SahnePainter m_painter;
    QPicture m_picture;
    double m_scale = 1;
    int m_recordings = 0;
};
