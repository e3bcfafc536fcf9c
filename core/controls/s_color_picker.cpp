#include "core/controls/s_color_picker.h"

#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/lang/lang.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/dialog_parts.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kSliderSteps = 1000;
constexpr int kSwatch = 32;
constexpr double kMarkDistance = 8;
const QColor kGrey200(0xEE, 0xEE, 0xEE);
const QColor kGrey300(0xE0, 0xE0, 0xE0);
const QColor kGrey(0x9E, 0x9E, 0x9E);

QColor outlineAt(double opacity)
{
    return withOpacity(ThemeApplier::colors().outline(), opacity);
}

QLabel *caption(const QString &key)
{
    auto *label = new QLabel(Lang::txt(key));
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(kGrey.name()));
    return label;
}

// A chip of the white or black choice: its fill, its text, a heavier primary ring when chosen.
class BwChip : public STappable
{
public:
    BwChip(const QString &text, QColor fill, QColor ink, std::function<void()> onTap)
        : m_text(text)
        , m_fill(fill)
        , m_ink(ink)
    {
        setOnTap(std::move(onTap));
        QFont f = font();
        f.setPixelSize(12);
        f.setWeight(QFont::Medium);
        setFont(f);
        setFixedSize(fontMetrics().horizontalAdvance(m_text) + 28 + 4, fontMetrics().height() + 12 + 4);
    }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double width = m_selected ? 2 : 1;
        const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        painter.setPen(QPen(m_selected ? ThemeApplier::colors().primary() : outlineAt(0.4), width));
        painter.setBrush(m_fill);
        painter.drawRoundedRect(box, 20, 20);
        painter.setPen(m_ink);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_fill;
    QColor m_ink;
    bool m_selected = false;
};

// One round swatch of the hue strip; a marked one carries a white ring and a glow of its colour.
class HueSwatch : public STappable
{
public:
    HueSwatch(int hue, std::function<void()> onTap)
        : m_hue(hue)
    {
        setFixedSize(kSwatch, kSwatch);
        setOnTap(std::move(onTap));
    }
    void setMarked(bool marked)
    {
        m_marked = marked;
        update();
    }
    bool isMarked() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor color = QColor::fromHsvF(m_hue / 360.0, 0.8, 0.85);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
        if (m_marked) {
            // The glow: a few soft rings of the swatch's colour.
            for (int i = 3; i >= 1; --i) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(withOpacity(color, 0.6 / (i + 1)));
                painter.drawEllipse(box.adjusted(-i, -i, i, i));
            }
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(box);
        if (m_marked) {
            painter.setPen(QPen(Qt::white, 2.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(box.adjusted(1.25, 1.25, -1.25, -1.25));
        }
    }

private:
    int m_hue;
    bool m_marked = false;
};

QString sliderSheet(const QColor &active, const QColor &inactive, const QColor &thumb)
{
    return QStringLiteral("QSlider::groove:horizontal { height: 10px; border-radius: 5px; background: %2; }"
                          "QSlider::sub-page:horizontal { height: 10px; border-radius: 5px; background: %1; }"
                          "QSlider::add-page:horizontal { height: 10px; border-radius: 5px; background: %2; }"
                          "QSlider::handle:horizontal { width: 16px; height: 16px; margin: -3px 0; border-radius: 8px;"
                          " background: %3; }")
        .arg(QtTheme::css(active), QtTheme::css(inactive), QtTheme::css(thumb));
}

QSlider *unitSlider(double lowest, double value)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(int(std::lround(lowest * kSliderSteps)), kSliderSteps);
    slider->setValue(int(std::lround(value * kSliderSteps)));
    slider->setMinimumHeight(32);
    return slider;
}

} // namespace

// ---- SColorPicker ----

SColorPicker::SColorPicker(QString label, std::optional<QString> value, std::function<void(const QString &)> onChanged,
                           std::function<void()> onCleared, QWidget *parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_color(parseHex(value))
    , m_onChanged(std::move(onChanged))
    , m_onCleared(std::move(onCleared))
{
    setObjectName(QStringLiteral("sColorPicker"));
    setFixedHeight(kHeight);
    setMinimumWidth(120);
    setCursor(Qt::PointingHandCursor);
}

std::optional<QColor> SColorPicker::parseHex(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    QString digits = *text;
    digits.remove(QLatin1Char('#'));
    if (digits.size() == 6)
        digits.prepend(QStringLiteral("FF"));
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgba(value);
}

QString SColorPicker::toHex(const QColor &color)
{
    return QStringLiteral("#%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toLower();
}

QColor SColorPicker::contrastColor(const QColor &color)
{
    return relativeLuminance(color) > 0.35 ? QColor(0, 0, 0, 222) : QColor(Qt::white);
}

QString SColorPicker::shownText() const
{
    return m_color ? m_label : Lang::txt(QStringLiteral("renk_secilmedi"));
}

void SColorPicker::paintEvent(QPaintEvent *)
{
    const ColorScheme scheme = ThemeApplier::colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill;
    QColor ink;
    if (m_color) {
        fill = *m_color;
        ink = contrastColor(*m_color);
    } else {
        // The scheme has no highest surface container: its surface colour stands in.
        fill = scheme.surface();
        ink = scheme.onSurfaceVariant().isValid() ? scheme.onSurfaceVariant() : scheme.onSurface();
    }
    painter.setPen(QPen(withOpacity(scheme.outline(), 0.3), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 8, 8);

    const Qt::LayoutDirection dir = layoutDirection();
    int x = 10;
    const int mid = height() / 2;
    if (m_color) {
        const QRect circle(x, mid - 9, 18, 18);
        painter.setPen(QPen(withOpacity(ink, 0.3), 1));
        painter.setBrush(*m_color);
        painter.drawEllipse(QRectF(QStyle::visualRect(dir, rect(), circle)).adjusted(0.5, 0.5, -0.5, -0.5));
        x += 18 + 8;
    }
    const int end = width() - 10 - 18 - 8;
    QFont f = font();
    f.setPixelSize(13);
    f.setWeight(QFont::Medium);
    painter.setFont(f);
    painter.setPen(ink);
    const QRect textBox(x, 0, qMax(0, end - x), height());
    const QString shown = QFontMetrics(f).elidedText(shownText(), Qt::ElideRight, textBox.width());
    painter.drawText(QStyle::visualRect(dir, rect(), textBox), Qt::AlignVCenter | Qt::AlignLeading, shown);
    const QRect lens(width() - 10 - 18, mid - 9, 18, 18);
    SIconGlyph::paintGlyph(painter, QStyle::visualRect(dir, rect(), lens), Icons::color_lens, ink);
}

void SColorPicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openDialog();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SColorPicker::openDialog()
{
    auto *overlay = new DialogOverlay(this, true);
    overlay->setObjectName(QStringLiteral("colorPickerDialog"));
    auto *panel = new DialogPanel;
    auto *content = new SColorPickerDialog(m_label, m_color, panel);
    bareColumn(panel)->addWidget(content);
    const auto onChanged = m_onChanged;
    const auto onCleared = m_onCleared;
    const QPointer<DialogOverlay> guard(overlay);
    connect(content, &SColorPickerDialog::saved, overlay, [guard, onChanged](const QString &text) {
        if (guard)
            guard->closeWith(text);
        if (onChanged)
            onChanged(text);
    });
    connect(content, &SColorPickerDialog::cleared, overlay, [guard, onCleared] {
        if (guard)
            guard->closeWith(QString());
        if (onCleared)
            onCleared();
    });
    connect(overlay, &QDialog::finished, overlay, &QObject::deleteLater);
    overlay->setPanel(panel, {});
    overlay->open();
}

// ---- SColorPickerDialog ----

const QList<int> &SColorPickerDialog::swatchHues()
{
    static const QList<int> hues{0, 15, 30, 45, 60, 80, 120, 160, 180, 200, 220, 240, 260, 280, 300, 330};
    return hues;
}

SColorPickerDialog::SColorPickerDialog(QString label, std::optional<QColor> initial, QWidget *parent)
    : QWidget(parent)
    , m_label(std::move(label))
{
    setObjectName(QStringLiteral("colorPickerContent"));
    if (initial) {
        const QRgb argb = initial->rgba();
        if (argb == 0xFFFFFFFFu) {
            m_mode = Mode::white;
        } else if (argb == 0xFF000000u) {
            m_mode = Mode::black;
        } else {
            // The dialog makes opaque colours: the alpha is dropped.
            const QColor hsv = QColor::fromRgb(initial->rgb()).toHsv();
            m_hue = std::max(0.0, double(hsv.hsvHueF())) * 360.0;
            m_saturation = hsv.hsvSaturationF();
            m_brightness = hsv.valueF();
        }
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 0);
    column->setSpacing(0);
    setFixedWidth(320 + 32);

    auto *title = new QLabel(m_label);
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-size: 15px;"));
    column->addWidget(title);
    column->addSpacing(8);

    m_preview = new QWidget;
    m_preview->setObjectName(QStringLiteral("colorPreview"));
    m_preview->setFixedHeight(48);
    m_previewLabel = new QLabel(m_label, m_preview);
    m_previewLabel->setTextFormat(Qt::PlainText);
    m_previewLabel->setAlignment(Qt::AlignCenter);
    bareColumn(m_preview)->addWidget(m_previewLabel);
    column->addWidget(m_preview);
    column->addSpacing(14);

    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    auto *white = new BwChip(Lang::txt(QStringLiteral("beyaz")), Qt::white, QColor(0, 0, 0, 222), [this] { tapWhite(); });
    white->setObjectName(QStringLiteral("chipWhite"));
    auto *black = new BwChip(Lang::txt(QStringLiteral("siyah")), Qt::black, Qt::white, [this] { tapBlack(); });
    black->setObjectName(QStringLiteral("chipBlack"));
    m_chips = {white, black};
    chips->addWidget(white);
    chips->addWidget(black);
    chips->addStretch(1);
    column->addLayout(chips);
    column->addSpacing(14);

    column->addWidget(caption(QStringLiteral("renk")));
    column->addSpacing(6);
    auto *strip = new QWidget;
    auto *stripRow = bareRow(strip);
    for (const int hue : swatchHues()) {
        auto *swatch = new HueSwatch(hue, [this, hue] { tapSwatch(hue); });
        swatch->setObjectName(QStringLiteral("swatch_%1").arg(hue));
        m_swatches.append(swatch);
        stripRow->addWidget(swatch);
        stripRow->addSpacing(6);
    }
    auto *stripArea = new QScrollArea;
    stripArea->setObjectName(QStringLiteral("hueStrip"));
    stripArea->setFrameShape(QFrame::NoFrame);
    stripArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripArea->setFixedHeight(kSwatch);
    setSeeThroughWidget(stripArea, strip);
    column->addWidget(stripArea);
    column->addSpacing(12);

    column->addWidget(caption(QStringLiteral("doygunluk")));
    m_saturationSlider = unitSlider(0.05, m_saturation);
    m_saturationSlider->setObjectName(QStringLiteral("saturationSlider"));
    connect(m_saturationSlider, &QSlider::valueChanged, this,
            [this](int value) { setSaturation(double(value) / kSliderSteps); });
    column->addWidget(m_saturationSlider);
    column->addWidget(caption(QStringLiteral("parlaklik")));
    m_brightnessSlider = unitSlider(0.1, m_brightness);
    m_brightnessSlider->setObjectName(QStringLiteral("brightnessSlider"));
    connect(m_brightnessSlider, &QSlider::valueChanged, this,
            [this](int value) { setBrightness(double(value) / kSliderSteps); });
    column->addWidget(m_brightnessSlider);
    column->addSpacing(4);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 8, 0, 12);
    actions->addStretch(1);
    auto *clear = new QPushButton(Lang::txt(QStringLiteral("varsayilana_don")));
    clear->setObjectName(QStringLiteral("colorClear"));
    clear->setFlat(true);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 8px 12px; }").arg(kGrey.name()));
    connect(clear, &QPushButton::clicked, this, &SColorPickerDialog::cleared);
    m_clear = clear;
    actions->addWidget(clear);
    auto *save = new QPushButton(Lang::txt(QStringLiteral("kaydet")));
    save->setObjectName(QStringLiteral("colorSave"));
    save->setCursor(Qt::PointingHandCursor);
    connect(save, &QPushButton::clicked, this, [this] { emit saved(SColorPicker::toHex(currentColor())); });
    m_save = save;
    actions->addWidget(save);
    column->addLayout(actions);
    refresh();
}

QColor SColorPickerDialog::currentColor() const
{
    switch (m_mode) {
    case Mode::white:
        return Qt::white;
    case Mode::black:
        return Qt::black;
    case Mode::hue:
        break;
    }
    return QColor::fromHsvF(std::fmod(m_hue, 360.0) / 360.0, m_saturation, m_brightness);
}

QList<int> SColorPickerDialog::markedHues() const
{
    QList<int> marked;
    if (m_mode != Mode::hue)
        return marked;
    for (const int hue : swatchHues()) {
        if (std::abs(hue - m_hue) < kMarkDistance)
            marked.append(hue);
    }
    return marked;
}

void SColorPickerDialog::tapWhite()
{
    m_mode = m_mode == Mode::white ? Mode::hue : Mode::white;
    refresh();
}

void SColorPickerDialog::tapBlack()
{
    m_mode = m_mode == Mode::black ? Mode::hue : Mode::black;
    refresh();
}

void SColorPickerDialog::tapSwatch(int hue)
{
    m_mode = Mode::hue;
    m_hue = hue;
    refresh();
}

void SColorPickerDialog::setSaturation(double value)
{
    if (m_mode != Mode::hue)
        return;
    m_saturation = std::clamp(value, 0.05, 1.0);
    refresh();
}

void SColorPickerDialog::setBrightness(double value)
{
    if (m_mode != Mode::hue)
        return;
    m_brightness = std::clamp(value, 0.1, 1.0);
    refresh();
}

void SColorPickerDialog::refresh()
{
    const QColor current = currentColor();
    const QColor ink = SColorPicker::contrastColor(current);
    const bool hueMode = m_mode == Mode::hue;
    m_preview->setStyleSheet(QStringLiteral("QWidget#colorPreview { background: %1; border-radius: 8px; border: %2; }")
                                 .arg(QtTheme::css(current),
                                      m_mode == Mode::white
                                          ? QStringLiteral("1px solid %1").arg(QtTheme::css(outlineAt(0.3)))
                                          : QStringLiteral("none")));
    m_preview->setAttribute(Qt::WA_StyledBackground);
    m_previewLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px; font-weight: 600; background: transparent;").arg(QtTheme::css(ink)));
    static_cast<BwChip *>(m_chips[0])->setSelected(m_mode == Mode::white);
    static_cast<BwChip *>(m_chips[1])->setSelected(m_mode == Mode::black);
    const QList<int> marked = markedHues();
    for (int i = 0; i < m_swatches.size(); ++i)
        static_cast<HueSwatch *>(m_swatches[i])->setMarked(marked.contains(swatchHues()[i]));
    for (QSlider *slider : {m_saturationSlider, m_brightnessSlider}) {
        slider->setEnabled(hueMode);
        const bool saturation = slider == m_saturationSlider;
        slider->setStyleSheet(hueMode ? sliderSheet(current, saturation ? withOpacity(current, 0.2) : kGrey300, current)
                                      : sliderSheet(kGrey, saturation ? kGrey200 : kGrey300, kGrey));
    }
    m_save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 18px; "
                                         "padding: 8px 20px; font-weight: 500; }")
                              .arg(QtTheme::css(current), QtTheme::css(ink)));
}
