#include "core/controls/s_switch.h"

#include "core/theme/theme_applier.h"

#include <QPainter>

SSwitch::SSwitch(bool value, std::function<void(bool)> onChanged, QWidget *parent)
    : QAbstractButton(parent)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kWidth, kHeight);
    setAccessibleName(QStringLiteral("switch"));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onChanged)
            m_onChanged(!m_value);
    });
}

void SSwitch::setValue(bool value)
{
    if (m_value == value)
        return;
    m_value = value;
    update();
}

void SSwitch::paintEvent(QPaintEvent *)
{
    const ColorScheme colors = ThemeApplier::colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF track = QRectF(rect()).adjusted(1, 4, -1, -4);
    QColor trackColor = m_value ? colors.primary() : colors.outline();
    trackColor.setAlphaF(m_value ? 0.55 : 0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const qreal diameter = height() - 4;
    const bool atEnd = m_value != (layoutDirection() == Qt::RightToLeft);
    const QRectF thumb(atEnd ? width() - diameter - 2 : 2, 2, diameter, diameter);
    painter.setBrush(m_value ? colors.primary() : colors.surface());
    painter.setPen(m_value ? Qt::NoPen : QPen(colors.outline(), 1));
    painter.drawEllipse(thumb);
    if (hasFocus()) {
        painter.setPen(QPen(colors.primary(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    }
}
