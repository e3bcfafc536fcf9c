#include "core/view/session_view_parts.h"

#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/theme/theme_applier.h"

#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Turns once a second while it lives; reads the theme's primary colour when it paints.
class BusyCircle : public QWidget
{
public:
    BusyCircle(int size, std::optional<QColor> color, std::optional<double> stroke)
        : m_color(color)
        , m_stroke(stroke)
    {
        setFixedSize(size, size);
        auto *turn = new QVariantAnimation(this);
        turn->setStartValue(0);
        turn->setEndValue(360);
        turn->setDuration(1000);
        turn->setLoopCount(-1);
        connect(turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &angle) {
            m_angle = angle.toInt();
            update();
        });
        turn->start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double stroke = m_stroke.value_or(qMax(2.0, width() / 8.0));
        paintSpinner(painter, QRectF(rect()).center(), (width() - stroke) / 2.0,
                     m_color.value_or(ThemeApplier::colors().primary()), stroke, m_angle);
    }

private:
    std::optional<QColor> m_color;
    std::optional<double> m_stroke;
    int m_angle = 0;
};

}  // namespace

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
                        Icon icon)
{
    auto *button = new QPushButton(label);
    button->setProperty("role", QStringLiteral("text"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    if (!icon.isNull()) {
        // The icon font's glyph drawn once into the button's icon, in the caption's colour.
        const int size = 18;
        button->setIcon(QIcon(SIconGlyph::pixmap(icon, ThemeApplier::colors().onSurface(), size,
                                                 button->devicePixelRatioF())));
        button->setIconSize(QSize(size, size));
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

QWidget *busyCircle(int size, std::optional<QColor> color, std::optional<double> stroke)
{
    auto *circle = new BusyCircle(size, color, stroke);
    circle->setObjectName(QStringLiteral("busyCircle"));
    return circle;
}

}  // namespace SessionViewParts
