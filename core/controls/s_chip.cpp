#include "core/controls/s_chip.h"

#include "core/controls/s_button.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_applier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

// ---- SElidedLabel ----

QSize SElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QSize SElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(text()) + 2, metrics.height()).boundedTo(maximumSize());
}

void SElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
    painter.drawText(rect(), int(QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextSingleLine), shown);
}

// ---- SChip ----

SChip::SChip(const QString &label, Params params, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_params(std::move(params))
{
    setFixedHeight(kHeight);
    setToolTip(label);
    if (m_params.onPressed)
        setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(m_params.icon.isNull() ? 10 : 6, 0, m_params.onDeleted ? 4 : 10, 0);
    row->setSpacing(6);
    if (!m_params.icon.isNull()) {
        m_glyph = new SIconGlyph(m_params.icon, m_params.iconColor.value_or(ThemeApplier::colors().primary()), 16, this);
        m_glyph->setFixedSize(16, 16);
        row->addWidget(m_glyph);
    }
    m_text = new SElidedLabel(label, this);
    m_text->setObjectName(QStringLiteral("chipLabel"));
    m_text->setMaximumWidth(m_params.maxLabelWidth);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_text, 1);
    if (m_params.onDeleted) {
        m_delete = new QToolButton(this);
        m_delete->setObjectName(QStringLiteral("chipDelete"));
        m_delete->setAutoRaise(true);
        m_delete->setCursor(Qt::PointingHandCursor);
        m_delete->setIconSize(QSize(18, 18));
        m_delete->setFixedSize(24, 24);
        m_delete->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        connect(m_delete, &QToolButton::clicked, this, [this] {
            if (m_params.onDeleted)
                m_params.onDeleted();
        });
        row->addWidget(m_delete);
    }
    restyle();
}

void SChip::restyle()
{
    const ColorScheme scheme = ThemeApplier::colors();
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, scheme.onSurfaceVariant());
    m_text->setPalette(palette);
    QFont font = m_text->font();
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
    if (m_delete) {
        m_delete->setIcon(
            QIcon(SIconGlyph::pixmap(Icons::cancel, scheme.onSurfaceVariant(), 18, devicePixelRatioF())));
    }
    update();
}

QColor SChip::frameColor() const
{
    return ThemeApplier::colors().outline();
}

void SChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = ThemeApplier::colors();
    QColor fill = scheme.surface();
    if (m_pressed)
        fill = layOver(withOpacity(scheme.onSurface(), 0.08), fill);
    painter.setPen(QPen(frameColor(), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

void SChip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_params.onPressed) {
        m_pressed = true;
        update();
    }
    event->accept();
}

void SChip::mouseReleaseEvent(QMouseEvent *event)
{
    const bool pressed = m_pressed;
    m_pressed = false;
    update();
    if (pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_params.onPressed)
        m_params.onPressed();
}

void SChip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && m_text)
        restyle();
}
