#include "core/view/report/report_filter_parts.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_input_decoration.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/module/app_template.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QHBoxLayout>
#include <QStyle>
#include <QVariantAnimation>

// ---- Fixed-value choosers ----

namespace ReportChoiceFilter {

namespace {
constexpr int kWidth = 120;
}

QString captionKey(Kind kind)
{
    switch (kind) {
    case Kind::gender:
        return QStringLiteral("cinsiyet");
    case Kind::order:
        return QStringLiteral("siralama");
    case Kind::pageSize:
        break;
    }
    return QStringLiteral("sayfada_goster");
}

QList<SDropDownItem> choices(Kind kind, bool hideAllSelect)
{
    QList<SDropDownItem> items;
    switch (kind) {
    case Kind::gender:
        items.append(makeDropItem(QStringLiteral("all"), Lang::txt(QStringLiteral("hepsi"))));
        for (const QString &value : {QStringLiteral("kadin"), QStringLiteral("erkek")})
            items.append(makeDropItem(value, Lang::txt(value)));
        break;
    case Kind::order:
        for (const QString &value : {QStringLiteral("az"), QStringLiteral("za")})
            items.append(makeDropItem(value, Lang::txt(QStringLiteral("sira") + value)));
        break;
    case Kind::pageSize:
        for (const int size : {1, 10, 20, 30, 50, 75, 100}) {
            const QString value = QString::number(size);
            items.append(makeDropItem(value, value + QLatin1Char(' ') + Lang::txt(QStringLiteral("adet"))));
        }
        if (!hideAllSelect)
            items.append(makeDropItem(QStringLiteral("all"), Lang::txt(QStringLiteral("hepsi"))));
        break;
    }
    return items;
}

QWidget *build(Kind kind, const QString &value, std::function<void(QString)> onChosen, bool hideAllSelect)
{
    auto *dropDown = new SDropDown(
        choices(kind, hideAllSelect),
        [onChosen](SDropDownItem item) {
            // A copy: the owner may rebuild the bar from it.
            const auto chosen = onChosen;
            if (item && chosen)
                chosen(item->id);
        },
        SDropDownValue(value));
    auto *frame = new SInputDecoration(Lang::txt(captionKey(kind)), dropDown, 40, kWidth);
    frame->setObjectName(captionKey(kind));
    return frame;
}

}  // namespace ReportChoiceFilter

// ---- Reload button ----

namespace {
constexpr int kIconSize = 20;
constexpr int kCompactMinWidth = 40;
constexpr int kHeight = 40;
constexpr int kInset = 12;
constexpr int kGap = 6;
}  // namespace

ReportReloadButton::ReportReloadButton(bool needReload, bool compact, std::function<void()> onPressed,
                                       QWidget *parent)
    : QAbstractButton(parent)
    , m_needReload(needReload)
    , m_compact(compact)
    , m_pulse(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("reloadButton"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_icon = new SIconGlyph(Icons::refresh, ModuleManager::getColors(this).onPrimary(), kIconSize, this);
    if (!compact)
        setText(Lang::txt(QStringLiteral("listele")));
    // Forwards and back again, eased each way, repeated while the mark is up.
    m_pulse->setStartValue(0.0);
    m_pulse->setEndValue(1.0);
    m_pulse->setDuration(2 * kPulseMs);
    m_pulse->setLoopCount(-1);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this] { update(); });
    if (onPressed)
        connect(this, &QAbstractButton::clicked, this, [onPressed] {
            const auto press = onPressed;
            press();
        });
    syncAnimation();
}

void ReportReloadButton::setNeedReload(bool needReload)
{
    if (needReload == m_needReload)
        return;
    m_needReload = needReload;
    syncAnimation();
}

void ReportReloadButton::syncAnimation()
{
    setToolTip(m_needReload ? kChangedTip : Lang::txt(QStringLiteral("listele")));
    if (m_needReload) {
        if (m_pulse->state() != QAbstractAnimation::Running)
            m_pulse->start();
    } else {
        m_pulse->stop();
        m_pulse->setCurrentTime(0);
    }
    update();
}

bool ReportReloadButton::isPulsing() const
{
    return m_pulse->state() == QAbstractAnimation::Running;
}

QColor ReportReloadButton::primary() const
{
    return ModuleManager::getColors(const_cast<ReportReloadButton *>(this)).primary();
}

QColor ReportReloadButton::background() const
{
    if (!isPulsing())
        return primary();
    const double t = m_pulse->currentValue().toDouble();
    const double way = t < 0.5 ? 2 * t : 2 - 2 * t;
    const double f = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(way);
    const QColor from = primary();
    auto mix = [f](int a, int b) { return int(a + (b - a) * f + 0.5); };
    return QColor(mix(from.red(), kAmber.red()), mix(from.green(), kAmber.green()), mix(from.blue(), kAmber.blue()));
}

QRect ReportReloadButton::dotRect() const
{
    if (!m_needReload)
        return {};
    const QRect icon = iconRect();
    const int x = layoutDirection() == Qt::RightToLeft ? icon.left() - kDotOutside : icon.right() + 1 + kDotOutside - kDotSize;
    return QRect(x, icon.top() - kDotOutside, kDotSize, kDotSize);
}

QFont ReportReloadButton::labelFont() const
{
    return fontWithStyle(font(), ModuleManager::getTextTheme(const_cast<ReportReloadButton *>(this)).labelSmall);
}

QSize ReportReloadButton::sizeHint() const
{
    if (m_compact)
        return QSize(kCompactMinWidth, kHeight);
    const int textWidth = QFontMetrics(labelFont()).horizontalAdvance(text());
    return QSize(kEdgeWidth + kInset + kIconSize + kGap + textWidth + kInset, kHeight);
}

QRect ReportReloadButton::iconRect() const
{
    const int y = (height() - kIconSize) / 2;
    const int x = m_compact ? (width() - kIconSize) / 2 : kEdgeWidth + kInset;
    return QStyle::visualRect(layoutDirection(), rect(), QRect(x, y, kIconSize, kIconSize));
}

void ReportReloadButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    m_icon->setGeometry(iconRect());
}

void ReportReloadButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), background());
    // The primary edge on the start side.
    painter.fillRect(QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, kEdgeWidth, height())), primary());
    if (!m_compact) {
        const int start = kEdgeWidth + kInset + kIconSize + kGap;
        const QRect textBox = QStyle::visualRect(layoutDirection(), rect(),
                                                 QRect(start, 0, width() - start - kInset, height()));
        painter.setFont(labelFont());
        painter.setPen(ModuleManager::getColors(this).onPrimary());
        painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeading, text());
    }
    if (m_needReload) {
        painter.setPen(QPen(primary(), 1));
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRectF(dotRect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void ReportReloadButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (!m_compact)
            setText(Lang::txt(QStringLiteral("listele")));
        setToolTip(m_needReload ? kChangedTip : Lang::txt(QStringLiteral("listele")));
    }
    QAbstractButton::changeEvent(event);
}

// ---- Scrolling filter row ----

namespace {
constexpr int kThumbThickness = 4;
constexpr double kThumbRadius = 2;
constexpr double kThumbOpacity = 0.6;
constexpr int kFilterGap = 6;

// The row's scroll bar: only a rounded thumb in the primary colour.
class ThinScrollBar : public QScrollBar
{
public:
    ThinScrollBar()
        : QScrollBar(Qt::Horizontal)
    {
        setFixedHeight(kThumbThickness);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (maximum() <= minimum())
            return;
        const double total = maximum() - minimum() + pageStep();
        const double length = qMax(double(kThumbThickness * 4), width() * pageStep() / total);
        double start = (width() - length) * (value() - minimum()) / double(maximum() - minimum());
        if (layoutDirection() == Qt::RightToLeft)
            start = width() - length - start;
        QColor color = ModuleManager::getColors(this).primary();
        color.setAlphaF(kThumbOpacity);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(start, 0, length, kThumbThickness), kThumbRadius, kThumbRadius);
    }
};
}  // namespace

ReportFilterRow::ReportFilterRow(QWidget *parent)
    : QWidget(parent)
    , m_area(new QScrollArea)
    , m_content(new QWidget)
    , m_contentRow(new QHBoxLayout(m_content))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // "Back" points to the start of the row, whichever side that is.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    auto *back = new SIconButton(rtl ? Icons::chevron_right : Icons::chevron_left, Qt::transparent,
                                 [this] { scrollStep(false); }, std::nullopt, true);
    auto *forward = new SIconButton(rtl ? Icons::chevron_left : Icons::chevron_right,
                                    Qt::transparent, [this] { scrollStep(true); }, std::nullopt, true);
    for (SIconButton *arrow : {back, forward})
        arrow->setIconColorSource([arrow] { return ReportFilterBarFrame::contentColor(ModuleManager::getColors(arrow)); });
    m_back = back;
    m_forward = forward;
    m_back->setObjectName(QStringLiteral("scrollBack"));
    m_forward->setObjectName(QStringLiteral("scrollForward"));
    m_back->hide();
    m_forward->hide();

    m_contentRow->setContentsMargins(0, 0, 0, 0);
    m_contentRow->setSpacing(kFilterGap);
    m_contentRow->addStretch();
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setWidgetResizable(true);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setHorizontalScrollBar(new ThinScrollBar);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSeeThroughWidget(m_area, m_content);

    row->addWidget(m_back);
    row->addWidget(m_area, 1);
    row->addWidget(m_forward);

    m_step = new QPropertyAnimation(m_area->horizontalScrollBar(), "value", this);
    m_step->setDuration(kStepMs);
    m_step->setEasingCurve(QEasingCurve::OutCubic);

    QScrollBar *bar = m_area->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { scheduleCheck(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { scheduleCheck(); });
    scheduleCheck();
}

void ReportFilterRow::setFilters(const QList<QWidget *> &filters)
{
    for (QWidget *old : std::as_const(m_filters)) {
        m_contentRow->removeWidget(old);
        if (!filters.contains(old)) {
            old->hide();
            old->deleteLater();
        }
    }
    m_filters = filters;
    for (qsizetype i = 0; i < m_filters.size(); ++i) {
        m_contentRow->insertWidget(int(i), m_filters[i], 0, Qt::AlignVCenter);
        showAddedChild(m_filters[i]);
    }
    scheduleCheck();
}

bool ReportFilterRow::isScrollable() const
{
    return m_area->horizontalScrollBar()->maximum() > 0;
}

void ReportFilterRow::scrollStep(bool forward)
{
    QScrollBar *bar = m_area->horizontalScrollBar();
    const double move = kStepShare * m_area->viewport()->width();
    const int target = qBound(0, int(bar->value() + (forward ? move : -move)), bar->maximum());
    m_step->stop();
    m_step->setStartValue(bar->value());
    m_step->setEndValue(target);
    m_step->start();
}

void ReportFilterRow::scheduleCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    QTimer::singleShot(0, this, [this] { check(); });
}

void ReportFilterRow::check()
{
    m_checkPending = false;
    const QScrollBar *bar = m_area->horizontalScrollBar();
    const bool back = bar->value() > 1;
    const bool forward = bar->value() < bar->maximum() - 1;
    const bool scrollable = isScrollable();
    if (back == m_canScrollBack && forward == m_canScrollForward && scrollable == m_scrollable)
        return;
    m_canScrollBack = back;
    m_canScrollForward = forward;
    m_scrollable = scrollable;
    m_back->setVisible(back);
    m_forward->setVisible(forward);
    emit scrollStateChanged();
}

// ---- Left-filter chip ----

namespace {
constexpr int kChipHeight = 32;
constexpr int kChipIcon = 18;
constexpr int kChipStart = 10;
constexpr int kChipEnd = 12;
constexpr int kChipGap = 6;
constexpr double kChipTint = 0.12;
const QColor kChipGrey = QColor(0x75, 0x75, 0x75);
}  // namespace

ReportLeftFilterChip::ReportLeftFilterChip(bool on, std::function<void()> onTap, QWidget *parent)
    : QAbstractButton(parent)
    , m_on(on)
    , m_turn(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("leftFilterChip"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_turn->setDuration(kTurnMs);
    m_turn->setStartValue(on ? 180.0 : 0.0);
    m_turn->setEndValue(on ? 180.0 : 0.0);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap] {
            const auto tap = onTap;
            tap();
        });
    refreshTexts();
}

void ReportLeftFilterChip::setOn(bool on)
{
    if (on == m_on)
        return;
    const double from = iconAngle();
    m_on = on;
    m_turn->stop();
    m_turn->setStartValue(from);
    m_turn->setEndValue(on ? 180.0 : 0.0);
    m_turn->start();
    refreshTexts();
    update();
}

void ReportLeftFilterChip::refreshTexts()
{
    setText(Lang::txt(QStringLiteral("filtreler")));
    setToolTip(Lang::txt(m_on ? QStringLiteral("gizle") : QStringLiteral("goster")));
}

QColor ReportLeftFilterChip::accent() const
{
    if (!m_on)
        return kChipGrey;
    return ReportFilterBarFrame::contentColor(ModuleManager::getColors(const_cast<ReportLeftFilterChip *>(this)));
}

double ReportLeftFilterChip::iconAngle() const
{
    if (m_turn->state() == QAbstractAnimation::Running)
        return m_turn->currentValue().toDouble();
    return m_on ? 180.0 : 0.0;
}

QSize ReportLeftFilterChip::sizeHint() const
{
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
    return QSize(kChipStart + kChipIcon + kChipGap + textWidth + kChipEnd, kChipHeight);
}

void ReportLeftFilterChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = accent();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(color, 1));
    painter.setBrush(withAlpha(color, kChipTint));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);

    const QRect icon = QStyle::visualRect(layoutDirection(), rect(),
                                          QRect(kChipStart, (height() - kChipIcon) / 2, kChipIcon, kChipIcon));
    painter.save();
    painter.translate(QRectF(icon).center());
    // Right to left the panel sides swap, so the picture is mirrored first.
    if (layoutDirection() == Qt::RightToLeft)
        painter.scale(-1, 1);
    painter.rotate(iconAngle());
    SIconGlyph::paintGlyph(painter, QRectF(-kChipIcon / 2.0, -kChipIcon / 2.0, kChipIcon, kChipIcon),
                           Icons::view_sidebar, color);
    painter.restore();

    const int start = kChipStart + kChipIcon + kChipGap;
    const QRect textBox = QStyle::visualRect(layoutDirection(), rect(), QRect(start, 0, width() - start, height()));
    painter.setPen(color);
    painter.setFont(font());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeading, text());
}

void ReportLeftFilterChip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refreshTexts();
    QAbstractButton::changeEvent(event);
}

// ---- Frame of the bar ----

ReportFilterBarFrame::ReportFilterBarFrame(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("reportFilterBar"));
    setFixedHeight(kHeight);
    m_row->setSpacing(kFilterGap);
    applyInsets();
}

QColor ReportFilterBarFrame::contentColor(const ColorScheme &scheme)
{
    return scheme.isSet(ColorRole::primaryContainer) ? scheme.onPrimaryContainer() : scheme.onPrimary();
}

std::optional<BoxDecoration> ReportFilterBarFrame::templateDecoration() const
{
    const auto tmpl = ThemeManager::instance().activeTemplate();
    if (!tmpl)
        return std::nullopt;
    const ColorScheme scheme = ModuleManager::getColors(const_cast<ReportFilterBarFrame *>(this));
    std::optional<BoxDecoration> decoration = tmpl->kutuDekoru(scheme, scheme.primaryContainer());
    if (decoration) {
        decoration->shadows.clear();
        if (!decoration->borderRadius)
            decoration->borderRadius = kTemplateRadius;
    }
    return decoration;
}

QMargins ReportFilterBarFrame::frameWidths() const
{
    return templateDecoration() ? QMargins() : QMargins(1, 3, 6, 3);
}

void ReportFilterBarFrame::applyInsets()
{
    m_row->setContentsMargins(visualMargins(frameWidths(), layoutDirection()));
}

void ReportFilterBarFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const std::optional<BoxDecoration> decoration = templateDecoration()) {
        paintBoxDecoration(painter, QRectF(rect()), *decoration);
        return;
    }
    const ColorScheme scheme = ModuleManager::getColors(this);
    BoxDecoration frame;
    frame.color = scheme.primary();
    frame.borderRadius = kRadius;
    frame.shadows = {elevationShadow(kElevation, scheme.shadow())};
    paintBoxDecoration(painter, QRectF(rect()), frame);
    BoxDecoration fill;
    fill.color = scheme.primaryContainer();
    fill.borderRadius = kRadius;
    paintBoxDecoration(painter, QRectF(rect().marginsRemoved(visualMargins(frameWidths(), layoutDirection()))), fill);
}

void ReportFilterBarFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::StyleChange)
        applyInsets();
    QWidget::changeEvent(event);
}
