#include "core/view/dialog/choice_alert.h"

#include "core/controls/s_button.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/dialog_parts.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int kInset = 16;
constexpr int kGap = 12;
}  // namespace

ChoiceAlertButtonWidget::ChoiceAlertButtonWidget(ChoiceAlertButton button, int height, QWidget *parent)
    : QAbstractButton(parent)
    , m_button(std::move(button))
    , m_height(height)
{
    setObjectName(QStringLiteral("alert_") + m_button.value);
    setText(m_button.text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(height);
}

QSize ChoiceAlertButtonWidget::sizeHint() const
{
    return QSize(std::max(kWidth, fontMetrics().horizontalAdvance(text()) + 2 * kInset), m_height);
}

void ChoiceAlertButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(box, isDown() ? m_button.color.darker(115) : m_button.color);
    if (hasFocus()) {
        painter.setPen(QPen(m_button.textColor, 1.5));
        painter.drawPath(box);
    }

    const int textHeight = fontMetrics().height();
    const bool withIcon = !m_button.icon.isNull();
    const int content = withIcon ? kIconSize + 2 + textHeight : textHeight;
    int y = (height() - content) / 2;
    if (withIcon) {
        SIconGlyph::paintGlyph(painter, QRectF((width() - kIconSize) / 2.0, y, kIconSize, kIconSize), m_button.icon,
                               m_button.textColor);
        y += kIconSize + 2;
    }
    painter.setPen(m_button.textColor);
    painter.drawText(QRect(kInset / 2, y, width() - kInset, textHeight), Qt::AlignCenter, text());
}

QCoro::Task<std::optional<QString>> ChoiceAlert::ask(QPointer<QWidget> context, QList<ChoiceAlertButton> buttons,
                                                     int buttonHeight)
{
    if (!context)
        co_return std::nullopt;
    // The overlay has no parent: nothing deletes it while this waits for it.
    auto *overlay = new DialogOverlay(context, true);
    auto *panel = new DialogPanel;
    panel->setObjectName(QStringLiteral("choiceAlert"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(kInset, 8, kInset, kInset);
    column->setSpacing(4);

    QWidget *close = dialogCloseMark(overlay, panel);
    close->setObjectName(QStringLiteral("alertClose"));
    QPointer<DialogOverlay> guard(overlay);
    column->addWidget(close, 0, Qt::AlignTrailing);

    auto *row = new QHBoxLayout;
    row->setSpacing(kGap);
    for (ChoiceAlertButton &button : buttons) {
        const QString value = button.value;
        auto *widget = new ChoiceAlertButtonWidget(std::move(button), buttonHeight, panel);
        QObject::connect(widget, &QAbstractButton::clicked, overlay, [guard, value] {
            if (guard)
                guard->closeWith(value);
        });
        row->addWidget(widget);
    }
    column->addLayout(row);

    overlay->setPanel(panel, {});
    overlay->open();
    if (overlay->isOpen())
        co_await qCoro(overlay, &QDialog::finished);
    std::optional<QString> answer;
    if (overlay->hasValue())
        answer = overlay->value().toString();
    overlay->deleteLater();
    co_return answer;
}
