#include "core/view/session_view_parts.h"

#include "core/controls/s_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace SessionViewParts {

QLabel *text(const QString &value, int pixelSize, bool bold, std::optional<QColor> color)
{
    auto *label = new QLabel(value);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    if (color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *color);
        label->setPalette(palette);
    }
    return label;
}

QPushButton *textButton(const QString &label, QObject *receiver, std::function<void()> action,
                        const QString &iconName)
{
    auto *button = new QPushButton(label);
    button->setProperty("role", QStringLiteral("text"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    if (!iconName.isEmpty()) {
        // The icon font glyph sits before the caption.
        auto *row = new QHBoxLayout(button);
        row->setContentsMargins(8, 0, 0, 0);
        row->addWidget(new SIconGlyph(iconName, button->palette().color(QPalette::ButtonText), 18));
        row->addStretch();
        button->setMinimumWidth(button->sizeHint().width() + 26);
    }
    QObject::connect(button, &QPushButton::clicked, receiver, [action = std::move(action)] { action(); });
    return button;
}

QWidget *centredScroll(QWidget *content, int margin)
{
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(margin, margin, margin, margin);
    column->addStretch(1);
    column->addWidget(content);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    return scroll;
}

QWidget *busyBar()
{
    auto *bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumHeight(4);
    return bar;
}

}  // namespace SessionViewParts
