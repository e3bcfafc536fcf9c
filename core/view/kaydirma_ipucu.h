#pragma once

#include <QColor>
#include <QScrollArea>

class QPropertyAnimation;

// A row that scrolls sideways when it does not fit, with a fading arrow strip at each edge that
// still hides items; pressing a strip scrolls by most of the visible width.
class KaydirmaIpucu : public QScrollArea
{
    Q_OBJECT
public:
    KaydirmaIpucu(QWidget *row, const QColor &background, const QColor &foreground, QWidget *parent = nullptr);

    bool canScrollBack() const { return m_back; }
    bool canScrollForward() const { return m_forward; }
    // One step back (-1) or forward (+1): 70 percent of the visible width, within the range.
    void kaydir(int direction);
    QWidget *startStrip() const { return m_startStrip; }
    QWidget *endStrip() const { return m_endStrip; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kStripWidth = 34;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void guncelle();
    void placeStrips();

    QColor m_background;
    QColor m_foreground;
    bool m_back = false;
    bool m_forward = false;
    QWidget *m_startStrip = nullptr;
    QWidget *m_endStrip = nullptr;
    QPropertyAnimation *m_animation = nullptr;
};
