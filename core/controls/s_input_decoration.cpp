#include "core/controls/s_input_decoration.h"

#include "core/controls/s_text.h"
#include "core/module/app_template.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCaptionEndInset = 7;
constexpr int kCaptionTop = 1;
constexpr int kCaptionPixelSize = 7;
constexpr double kBorderWidth = 0.5;
constexpr double kDefaultRadius = 5;

// The frame over the caption: no fill, a hairline border; the child sits inside and is clipped
// to it.
class DecorationFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ColorScheme scheme = ModuleManager::getColors();
        const auto tmpl = ThemeManager::instance().activeTemplate();
        const QColor border = (tmpl ? tmpl->girisKenarRengi(scheme) : std::nullopt).value_or(scheme.primary());
        const double radius = (tmpl ? tmpl->girisKose() : std::nullopt).value_or(kDefaultRadius);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double inset = kBorderWidth / 2;
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
        painter.setPen(QPen(border, kBorderWidth));
        painter.drawPath(path);
    }
};

// The theme's small label style at the caption size.
QFont captionFont(const QFont &base)
{
    TextStyle style = ModuleManager::getTextTheme().labelSmall;
    style.size = kCaptionPixelSize;
    return fontWithStyle(base, style);
}

} // namespace

SInputDecoration::SInputDecoration(const QString &caption, QWidget *child, int height, int width, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_height(height)
    , m_width(width)
    , m_frame(new DecorationFrame(this))
    , m_child(child)
{
    setFixedSize(sizeHint());
    m_frame->setGeometry(boxRect());
    if (m_child) {
        m_child->setParent(m_frame);
        m_child->setGeometry(m_frame->rect());
        m_child->show();
    }
}

QSize SInputDecoration::sizeHint() const
{
    return QSize(m_width, m_height + 2 * kSpace);
}

QRect SInputDecoration::captionRect() const
{
    const QFontMetrics metrics(captionFont(font()));
    const int w = metrics.horizontalAdvance(m_caption);
    const int x = layoutDirection() == Qt::RightToLeft ? kCaptionEndInset : m_width - kCaptionEndInset - w;
    return QRect(x, kSpace + kCaptionTop, w, metrics.height());
}

void SInputDecoration::paintEvent(QPaintEvent *)
{
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(captionFont(font()));
    // onPrimaryContainer falls back to onPrimary when the scheme has none.
    painter.setPen(ModuleManager::getColors().onPrimaryContainer());
    painter.drawText(captionRect(), Qt::AlignCenter, m_caption);
}

void SInputDecoration::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_frame->setGeometry(boxRect());
    if (m_child)
        m_child->setGeometry(m_frame->rect());
}
