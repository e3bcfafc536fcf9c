#include "core/view/report/report_filter_parts.h"

#include "core/controls/s_button.h"
#include "core/controls/s_input_decoration.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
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
    m_icon = new SIconGlyph(QStringLiteral("refresh"), ModuleManager::getColors(this).onPrimary(), kIconSize, this);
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
