#include "core/view/dialog/dialog_parts.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_layout.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A rectangle whose top or bottom corners are rounded.
QPainterPath stripePath(const QRectF &box, double radius, bool roundTop, bool roundBottom)
{
    const double r = qMin(radius, qMin(box.width(), box.height()) / 2);
    const double d = 2 * r;
    QPainterPath path;
    if (roundTop) {
        path.moveTo(box.left(), box.top() + r);
        path.arcTo(QRectF(box.left(), box.top(), d, d), 180, -90);
        path.lineTo(box.right() - r, box.top());
        path.arcTo(QRectF(box.right() - d, box.top(), d, d), 90, -90);
    } else {
        path.moveTo(box.topLeft());
        path.lineTo(box.topRight());
    }
    if (roundBottom) {
        path.lineTo(box.right(), box.bottom() - r);
        path.arcTo(QRectF(box.right() - d, box.bottom() - d, d, d), 0, -90);
        path.lineTo(box.left() + r, box.bottom());
        path.arcTo(QRectF(box.left(), box.bottom() - d, d, d), 270, -90);
    } else {
        path.lineTo(box.bottomRight());
        path.lineTo(box.bottomLeft());
    }
    path.closeSubpath();
    return path;
}

} // namespace

QColor dialogModeColor(DialogMode mode, const ColorScheme &scheme)
{
    switch (mode) {
    case DialogMode::danger: return QColor::fromRgba(0xFFF44336);
    case DialogMode::warning: return QColor::fromRgba(0xFFFF9800);
    case DialogMode::success: return QColor::fromRgba(0xFF4CAF50);
    case DialogMode::info: return QColor::fromRgba(0xFF2196F3);
    case DialogMode::standard: break;
    }
    return scheme.primary();
}

Icon dialogModeIcon(DialogMode mode)
{
    switch (mode) {
    case DialogMode::danger: return Icons::error_outline;
    case DialogMode::warning: return Icons::warning_amber;
    case DialogMode::success: return Icons::check_circle_outline;
    case DialogMode::standard:
    case DialogMode::info: break;
    }
    return Icons::info_outline;
}

bool dialogHeaderIsLight(DialogHeaderStyle style)
{
    return style == DialogHeaderStyle::filled || style == DialogHeaderStyle::gradient;
}

void paintDialogStripe(QPainter &painter, const QRectF &box, DialogHeaderStyle style, const QColor &color,
                       DialogEdge edge, const QColor &surface)
{
    const bool header = edge == DialogEdge::header;
    const double radius = style == DialogHeaderStyle::underline ? 0 : DialogPanel::kRadius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (style) {
    case DialogHeaderStyle::filled:
        painter.fillPath(stripePath(box, radius, header, !header), color);
        break;
    case DialogHeaderStyle::minimal: {
        painter.setPen(QPen(color, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(stripePath(box.adjusted(1, 1, -1, -1), radius - 1, header, !header));
        break;
    }
    case DialogHeaderStyle::underline: {
        const double y = header ? box.bottom() - 2 : box.top();
        painter.fillRect(QRectF(box.left(), y, box.width(), 2), color);
        break;
    }
    case DialogHeaderStyle::raised: {
        BoxDecoration shadow;
        shadow.borderRadius = radius;
        shadow.shadows = {BoxShadow{withAlpha(color, 0.2), QPointF(0, header ? 2 : -2), 8, 0}};
        paintBoxDecoration(painter, box, shadow);
        painter.fillPath(stripePath(box, radius, header, !header), surface);
        break;
    }
    case DialogHeaderStyle::gradient: {
        const QColor faded = withAlpha(color, 0.7);
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        fill.setColorAt(0, header ? color : faded);
        fill.setColorAt(1, header ? faded : color);
        painter.fillPath(stripePath(box, radius, header, !header), fill);
        break;
    }
    }
    painter.restore();
}

// ---- DialogPanel ----

DialogPanel::DialogPanel(QWidget *parent)
    : QWidget(parent)
{
}

QColor DialogPanel::background()
{
    const ThemeData theme = ThemeApplier::current();
    return theme.dialog.background.isValid() ? theme.dialog.background : theme.colorScheme.surface();
}

void DialogPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(path, background());
}

// ---- DialogScrollArea ----

DialogScrollArea::DialogScrollArea(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps its own height at the top, as in any scrolling page; only the room
    // below it grows with the dialog.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("dialogScrollContent"));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(content);
    column->addStretch(1);
    // The dialog's own background shows through.
    setSeeThroughWidget(this, holder);
}

QSize DialogScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    QSize hint = widget()->sizeHint();
    if (widget()->hasHeightForWidth() && width() > 0)
        hint.setHeight(widget()->heightForWidth(viewport()->width()));
    return hint;
}

QSize DialogScrollArea::minimumSizeHint() const
{
    const int width = widget() ? widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() : 0;
    return {width, 0};
}

// ---- DialogProgressIndicator ----

DialogProgressIndicator::DialogProgressIndicator(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setFixedSize(sizeHint());
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 12) % 360;
        update();
    });
}

void DialogProgressIndicator::showEvent(QShowEvent *event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void DialogProgressIndicator::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void DialogProgressIndicator::paintEvent(QPaintEvent *)
{
    const ThemeData theme = ThemeApplier::current();
    const QColor color = theme.progressIndicator.color.isValid() ? theme.progressIndicator.color
                                                                 : theme.colorScheme.primary();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSpinner(painter, QRectF(rect()).center(), width() / 2.0 - 3, color, 4, m_angle);
}

QWidget *dialogCloseMark(DialogOverlay *overlay, QWidget *panel)
{
    const ThemeData theme = ThemeApplier::current();
    const QColor iconColor =
        theme.iconButton.iconColor.isValid() ? theme.iconButton.iconColor : theme.colorScheme.onSurface();
    QPointer<DialogOverlay> guard(overlay);
    return new SIconButton(
        Icons::close, Qt::transparent,
        [guard] {
            if (guard)
                guard->dismiss();
        },
        iconColor, true, panel);
}
