#include "core/controls/s_checkbox.h"

#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/controls/s_button.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariantAnimation>

namespace {



constexpr int kMarkSize = 18;
constexpr int kGap = 8;

// A one-line caption cut with an ellipsis when its room is too small.
class ElidedCaption : public QLabel
{
public:
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
        p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeading, shown);
    }
};

// The round check mark of a card, painted in the card's mark colour.
class CheckMark : public QWidget
{
public:
    explicit CheckMark(const SCheckCard *card)
        : m_card(card)
    {
        setFixedSize(kMarkSize, kMarkSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor color = m_card->markColor();
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (!m_card->value()) {
            p.setPen(QPen(color, 2));
            p.drawEllipse(box);
            return;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(box);
        // The tick is cut out of the filled circle.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        QPen tick(Qt::transparent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tick);
        const double s = box.width();
        QPainterPath path;
        path.moveTo(box.left() + s * 0.27, box.top() + s * 0.52);
        path.lineTo(box.left() + s * 0.44, box.top() + s * 0.68);
        path.lineTo(box.left() + s * 0.74, box.top() + s * 0.36);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

private:
    const SCheckCard *m_card;
};
}

// ---- SCheckbox ----

SCheckbox::SCheckbox(bool value, std::function<void(bool)> onChanged, Params params, QWidget *parent)
    : QWidget(parent)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
    , m_params(std::move(params))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(m_params.mainAxisAlignment);
    m_box = new QCheckBox;
    m_box->setChecked(m_value);
    connect(m_box, &QCheckBox::stateChanged, this, [this](int state) { report(state == Qt::Checked); });
    row->addWidget(m_box);
    if (m_params.hiddenLabel)
        return;

    m_caption = new QPushButton;
    m_caption->setFlat(true);
    m_caption->setCursor(Qt::PointingHandCursor);
    TextStyle style;
    if (m_params.labelStyle) {
        style = *m_params.labelStyle;
    } else {
        style = ModuleManager::getTextTheme(this).bodyMedium;
        style.color = ModuleManager::getColors(this).onPrimaryContainer();
        style.weight = 300;
    }
    QFont font = m_caption->font();
    font.setPixelSize(static_cast<int>(style.size));
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    m_caption->setFont(font);
    // Text at the start edge, whichever side that is.
    const QString start = layoutDirection() == Qt::RightToLeft ? QStringLiteral("right") : QStringLiteral("left");
    m_caption->setStyleSheet(QStringLiteral("QPushButton { text-align: %1; border: none; padding: 4px 8px; color: %2; }")
                                 .arg(start, QtTheme::css(style.color)));
    const bool expand = m_params.label && m_params.expandLabel;
    m_caption->setSizePolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(m_caption, &QPushButton::clicked, this, [this] { report(!m_value); });
    row->addWidget(m_caption, expand ? 1 : 0, Qt::AlignLeading);
    refreshCaption();
}

void SCheckbox::report(bool wanted)
{
    // The owner decides: the box goes back to the owner's value, and shows the new one only
    // when the owner sets it (possibly from inside the callback).
    QPointer<SCheckbox> self(this);
    if (m_onChanged)
        m_onChanged(wanted);
    if (!self)
        return;
    const QSignalBlocker block(m_box);
    m_box->setChecked(m_value);
}

void SCheckbox::setValue(bool value)
{
    m_value = value;
    {
        const QSignalBlocker block(m_box);
        m_box->setChecked(value);
    }
    refreshCaption();
}

void SCheckbox::refreshCaption()
{
    if (!m_caption)
        return;
    m_caption->setText(m_params.label ? *m_params.label : Lang::txt(m_value ? QStringLiteral("aktif") : QStringLiteral("pasif")));
}

// ---- SCheckCard ----

SCheckCard::SCheckCard(bool value, std::function<void(bool)> onChanged, Params params, QWidget *parent)
    : QWidget(parent)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
    , m_params(std::move(params))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    m_change = new QVariantAnimation(this);
    m_change->setDuration(kChangeMs);
    m_change->setStartValue(0.0);
    m_change->setEndValue(1.0);
    connect(m_change, &QVariantAnimation::valueChanged, this, [this] { update(); });
    m_row = new QHBoxLayout(this);
    m_row->setSpacing(0);
    m_mark = new CheckMark(this);
    m_row->addWidget(m_mark);
    if (!m_params.icon.isNull()) {
        m_row->addSpacing(kGap);
        m_icon = new SIconGlyph(m_params.icon, iconColor(), kMarkSize);
        m_row->addWidget(m_icon);
    }
    if (m_params.child || m_params.label) {
        m_row->addSpacing(kGap);
        QWidget *captionWidget = m_params.child;
        if (!captionWidget) {
            m_caption = new ElidedCaption;
            m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_caption->setMinimumWidth(0);
            captionWidget = m_caption;
        }
        captionWidget->setSizePolicy(m_params.expand ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                                     QSizePolicy::Preferred);
        m_row->addWidget(captionWidget, m_params.expand ? 1 : 0);
    }
    if (!m_params.expand)
        m_row->addStretch(0);
    setSizePolicy(m_params.expand ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
    restyle();
}

QColor SCheckCard::accent() const
{
    switch (m_params.mode) {
    case SCheckCardMode::danger:
        return QColor(0xF4, 0x43, 0x36);
    case SCheckCardMode::warning:
        return QColor(0xFF, 0x98, 0x00);
    case SCheckCardMode::standart:
        break;
    }
    return ModuleManager::getColors(const_cast<SCheckCard *>(this)).primary();
}

QColor SCheckCard::onAccent() const
{
    if (m_params.mode == SCheckCardMode::standart)
        return ModuleManager::getColors(const_cast<SCheckCard *>(this)).onPrimary();
    return Qt::white;
}

std::optional<QColor> SCheckCard::fillColor() const
{
    if (!m_value)
        return std::nullopt;
    switch (m_params.variant) {
    case SCheckCardVariant::primary:
        return accent();
    case SCheckCardVariant::secondary:
        return withOpacity(accent(), 0.10);
    case SCheckCardVariant::outline:
        break;
    }
    return std::nullopt;
}

QColor SCheckCard::frameColor() const
{
    if (m_value)
        return accent();
    return withOpacity(ModuleManager::getColors(const_cast<SCheckCard *>(this)).outline(), 0.45);
}

double SCheckCard::frameWidth() const
{
    return m_value ? 1.5 : 1;
}

QColor SCheckCard::markColor() const
{
    if (m_value)
        return m_params.variant == SCheckCardVariant::primary ? onAccent() : accent();
    // Without its own on-surface-variant the scheme's fallback is on-surface.
    return ModuleManager::getColors(const_cast<SCheckCard *>(this)).onSurfaceVariant();
}

QColor SCheckCard::iconColor() const
{
    if (m_value)
        return m_params.variant == SCheckCardVariant::primary ? onAccent() : accent();
    return ModuleManager::getColors(const_cast<SCheckCard *>(this)).onSurface();
}

QColor SCheckCard::captionColor() const
{
    return iconColor();
}

QMargins SCheckCard::innerSpace() const
{
    if (m_params.icon.isNull() && !m_params.child && !m_params.label)
        return {6, 6, 6, 6};
    return {14, 11, 14, 11};
}

void SCheckCard::restyle()
{
    m_row->setContentsMargins(innerSpace());
    if (m_icon) {
        delete m_icon;
        m_icon = new SIconGlyph(m_params.icon, iconColor(), kMarkSize);
        m_row->insertWidget(2, m_icon);
    }
    if (m_caption) {
        QFont font = m_caption->font();
        font.setWeight(m_value ? QFont::DemiBold : QFont::Normal);
        m_caption->setFont(font);
        QPalette pal = m_caption->palette();
        pal.setColor(QPalette::WindowText, captionColor());
        m_caption->setPalette(pal);
        const QString text = m_params.label.value_or(QString());
        m_caption->setText(text);
        m_caption->setToolTip(text);
    }
    update();
}

QColor SCheckCard::shownFill() const
{
    const auto fill = fillColor();
    const QColor target = fill ? *fill : withOpacity(m_fromFill, 0);
    if (m_change->state() != QAbstractAnimation::Running)
        return fill ? *fill : QColor(Qt::transparent);
    const QColor from = m_fromFill.alpha() ? m_fromFill : withOpacity(target, 0);
    return mixColors(from, target, m_change->currentValue().toDouble());
}

QColor SCheckCard::shownFrame() const
{
    if (m_change->state() != QAbstractAnimation::Running)
        return frameColor();
    return mixColors(m_fromFrame, frameColor(), m_change->currentValue().toDouble());
}

double SCheckCard::shownFrameWidth() const
{
    if (m_change->state() != QAbstractAnimation::Running)
        return frameWidth();
    const double t = m_change->currentValue().toDouble();
    return m_fromFrameWidth + (frameWidth() - m_fromFrameWidth) * t;
}

void SCheckCard::setValue(bool value)
{
    if (value != m_value) {
        // The change animates from what is painted now.
        m_fromFill = shownFill();
        m_fromFrame = shownFrame();
        m_fromFrameWidth = shownFrameWidth();
        m_value = value;
        m_change->stop();
        m_change->start();
    }
    restyle();
}

void SCheckCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = shownFrameWidth();
    const QRectF box = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    QPainterPath path;
    path.addRoundedRect(box, kRadius, kRadius);
    p.fillPath(path, shownFill());
    if (underMouse() || hasFocus())
        p.fillPath(path, withOpacity(accent(), 0.06));
    p.setPen(QPen(shownFrame(), w));
    p.drawPath(path);
}

void SCheckCard::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void SCheckCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onChanged) {
        const auto callback = m_onChanged;
        callback(!m_value);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SCheckCard::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && m_onChanged) {
        const auto callback = m_onChanged;
        callback(!m_value);
        return;
    }
    QWidget::keyPressEvent(event);
}

void SCheckCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
}
