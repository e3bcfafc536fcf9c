#include "core/controls/s_badge.h"

#include "core/controls/s_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

SBadge::SBadge(const QString &text, const QColor &color, Icon icon, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_icon(icon)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(4);
    if (icon)
        row->addWidget(new SIconGlyph(icon, color, 12, this), 0, Qt::AlignVCenter);
    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("badgeText"));
    m_text->setTextFormat(Qt::PlainText);
    QFont font = m_text->font();
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    m_text->setFont(font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, color);
    m_text->setPalette(palette);
    m_text->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString SBadge::text() const
{
    return m_text->text();
}

void SBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_color;
    fill.setAlphaF(kTint);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const QRectF box = QRectF(rect());
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}
