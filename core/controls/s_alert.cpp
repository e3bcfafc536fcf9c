#include "core/controls/s_alert.h"

#include "core/theme/theme_applier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>

SAlert::SAlert(const QString &text, AlertType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_html(text)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignTop);

    m_icon = new SGlyph(Glyph::warning, Qt::black, 24, this);
    m_icon->setObjectName(QStringLiteral("alertIcon"));
    row->addWidget(m_icon, 0, Qt::AlignTop);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("alertText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::RichText);
    // Links are shown but do nothing.
    m_text->setOpenExternalLinks(false);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(m_text, 1);
    restyle();
}

AlertPalette SAlert::palette(AlertType type, bool dark)
{
    AlertPalette p;
    switch (type) {
    case AlertType::info:
        p = {QColor(0x05, 0x51, 0x60), QColor(0xCF, 0xF4, 0xFC), QColor(0xB6, 0xEF, 0xFB), Glyph::info};
        break;
    case AlertType::danger:
    case AlertType::error:
        p = {QColor(0x84, 0x20, 0x29), QColor(0xF8, 0xD7, 0xDA), QColor(0xF5, 0xC2, 0xC7), Glyph::error};
        break;
    case AlertType::warning:
    case AlertType::success:  // drawn exactly like a warning
        p = {QColor(0x66, 0x4D, 0x03), QColor(0xFF, 0xF3, 0xCD), QColor(0xFF, 0xEC, 0xB5), Glyph::warning};
        break;
    }
    if (dark) {
        p.background = p.text;
        p.background.setAlphaF(0.2f);
        p.border = p.text;
        p.border.setAlphaF(0.4f);
    }
    return p;
}

QString SAlert::styleSheetFor(const QColor &text)
{
    return QStringLiteral("body { margin: 0; padding: 0; font-size: 14px; font-weight: 500; color: %1; "
                          "font-family: Arial; } a { color: #1565C0; text-decoration: underline; } "
                          "b { font-weight: 700; }")
        .arg(text.name());
}

void SAlert::restyle()
{
    const AlertPalette p = palette(m_type, ThemeApplier::colors().isDark());
    m_icon->set(p.icon, p.text);
    // QLabel ignores document style sheets, so the rules go into the markup itself.
    // The paragraph follows the layout direction, so right-to-left text starts beside the icon.
    const QString dir = layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
    m_text->setText(QStringLiteral("<html><head><style>") + styleSheetFor(p.text) + QStringLiteral("</style></head><body>")
                    + QStringLiteral("<div dir=\"%1\">").arg(dir) + m_html + QStringLiteral("</div></body></html>"));
    update();
}

void SAlert::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LayoutDirectionChange)
        restyle();
    QWidget::changeEvent(event);
}

void SAlert::paintEvent(QPaintEvent *)
{
    const AlertPalette p = palette(m_type, ThemeApplier::colors().isDark());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(p.border, 1.2));
    painter.setBrush(p.background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 6, 6);
}
