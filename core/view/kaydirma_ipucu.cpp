#include "core/view/kaydirma_ipucu.h"

#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>

namespace {

// The strip at one edge: transparent towards the row, full background at the edge, an arrow
// pointing outwards. It takes presses on its transparent part too.
class EdgeStrip : public QWidget
{
public:
    EdgeStrip(bool start, const QColor &background, const QColor &foreground, std::function<void()> onPress,
              QWidget *parent)
        : QWidget(parent)
        , m_start(start)
        , m_background(background)
        , m_foreground(foreground)
        , m_onPress(std::move(onPress))
    {
        setObjectName(start ? QStringLiteral("scrollHintStart") : QStringLiteral("scrollHintEnd"));
        setCursor(Qt::PointingHandCursor);
        setFixedWidth(KaydirmaIpucu::kStripWidth);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Left-hand strip (start in LTR, end in RTL) fades towards the right, and the other way.
        const bool leftHand = m_start == (layoutDirection() == Qt::LeftToRight);
        QLinearGradient gradient(leftHand ? QPointF(width(), 0) : QPointF(0, 0),
                                 leftHand ? QPointF(0, 0) : QPointF(width(), 0));
        QColor clear = m_background;
        clear.setAlphaF(0);
        gradient.setColorAt(0, clear);
        gradient.setColorAt(1, m_background);
        painter.fillRect(rect(), gradient);
        const QRectF icon(leftHand ? 0 : width() - 22, (height() - 22) / 2.0, 22, 22);
        SIconGlyph::paintGlyph(painter, icon, leftHand ? Icons::chevron_left : Icons::chevron_right,
                               m_foreground);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        m_onPress();
    }

private:
    bool m_start;
    QColor m_background;
    QColor m_foreground;
    std::function<void()> m_onPress;
};

}

KaydirmaIpucu::KaydirmaIpucu(QWidget *row, const QColor &background, const QColor &foreground, QWidget *parent)
    : QScrollArea(parent)
    , m_background(background)
    , m_foreground(foreground)
{
    setObjectName(QStringLiteral("scrollHint"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setAlignment(Qt::AlignVCenter | Qt::AlignTrailing);
    // The app bar's own surface shows through the scroller and the row.
    setSeeThroughWidget(this, row);

    m_startStrip = new EdgeStrip(true, background, foreground, [this] { kaydir(-1); }, this);
    m_endStrip = new EdgeStrip(false, background, foreground, [this] { kaydir(+1); }, this);
    m_animation = new QPropertyAnimation(horizontalScrollBar(), "value", this);
    m_animation->setDuration(250);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);

    // Only this scroller's own metrics count; scrollers nested in the items have their own bars.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &KaydirmaIpucu::guncelle);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &KaydirmaIpucu::guncelle);
    QTimer::singleShot(0, this, &KaydirmaIpucu::guncelle);
}

QSize KaydirmaIpucu::sizeHint() const
{
    return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

QSize KaydirmaIpucu::minimumSizeHint() const
{
    return {0, widget() ? widget()->minimumSizeHint().height() : 0};
}

void KaydirmaIpucu::guncelle()
{
    const QScrollBar *bar = horizontalScrollBar();
    // The scroll area mirrors the row in RTL, so the value counts from the start edge either way.
    const int offset = bar->value();
    const bool back = offset > 1;
    const bool forward = offset < bar->maximum() - 1;
    if (back == m_back && forward == m_forward)
        return;
    m_back = back;
    m_forward = forward;
    placeStrips();
}

void KaydirmaIpucu::placeStrips()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int left = 0;
    const int right = width() - kStripWidth;
    m_startStrip->setGeometry(rtl ? right : left, 0, kStripWidth, height());
    m_endStrip->setGeometry(rtl ? left : right, 0, kStripWidth, height());
    m_startStrip->setVisible(m_back);
    m_endStrip->setVisible(m_forward);
    m_startStrip->raise();
    m_endStrip->raise();
}

void KaydirmaIpucu::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    placeStrips();
    guncelle();
}

void KaydirmaIpucu::kaydir(int direction)
{
    QScrollBar *bar = horizontalScrollBar();
    const int step = int(direction * 0.7 * viewport()->width());
    const int target = std::clamp(bar->value() + step, 0, bar->maximum());
    m_animation->stop();
    m_animation->setStartValue(bar->value());
    m_animation->setEndValue(target);
    m_animation->start();
}
