#include "core/controls/s_drop_down.h"

#include <QPainter>
#include <QPainterPath>

#include "core/controls/fit_text_delegate.h"
#include "core/theme/theme_applier.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QSignalBlocker>

SDropDown::SDropDown(QList<SDropDownItem> items, OnChanged onChanged, SDropDownValue value,
                     SDropDownOptions options, QWidget *parent)
    : QComboBox(parent)
    , m_items(std::move(items))
    , m_emptyEntry(makeDropItem({}, {}))
    , m_onChanged(std::move(onChanged))
    , m_value(std::move(value))
    , m_options(std::move(options))
{
    setPlaceholderText(kHint);
    setSizeAdjustPolicy(m_options.isExpanded ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                             : QComboBox::AdjustToContents);
    setSizePolicy(m_options.isExpanded ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QComboBox::activated, this, &SDropDown::onActivated);
    setLineLayout(32, std::nullopt, std::nullopt);
    rebuild();
    restyle();
}

void SDropDown::setItems(QList<SDropDownItem> items)
{
    m_items = std::move(items);
    rebuild();
}

void SDropDown::setLineLayout(int lineHeight, std::optional<int> maxLines, std::optional<QFont> font)
{
    auto *delegate = new FitTextDelegate(lineHeight, maxLines, view());
    delegate->setBaseFont(font);
    QAbstractItemDelegate *old = view()->itemDelegate();
    view()->setItemDelegate(delegate);
    if (old && old->parent() == view())
        old->deleteLater();
}

void SDropDown::setValue(SDropDownValue value)
{
    m_value = std::move(value);
    m_shown = resolve(m_entries, m_value, m_options.bosEkle);
    const QSignalBlocker blocker(this);
    setCurrentIndex(m_shown);
}

int SDropDown::resolve(const QList<SDropDownItem> &entries, const SDropDownValue &value, bool bosEkle)
{
    if (std::holds_alternative<std::monostate>(value))
        return bosEkle && !entries.isEmpty() ? 0 : -1;
    if (const auto *item = std::get_if<SDropDownItem>(&value))
        return *item ? entries.indexOf(*item) : (bosEkle && !entries.isEmpty() ? 0 : -1);
    const QString &id = std::get<QString>(value);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i]->id == id && (!bosEkle || i > 0))
            return int(i);
    }
    return -1;
}

void SDropDown::rebuild()
{
    m_emptyEntry->text = m_options.emptyLabel;
    m_entries.clear();
    if (m_options.bosEkle)
        m_entries.append(m_emptyEntry);
    m_entries.append(m_items);
    const QSignalBlocker blocker(this);
    clear();
    for (const SDropDownItem &entry : std::as_const(m_entries))
        addItem(entry->text);
    setEnabled(!m_entries.isEmpty());
    setValue(m_value);
}

void SDropDown::onActivated(int index)
{
    if (index >= 0 && index < m_entries.size() && m_onChanged) {
        const SDropDownItem picked = m_entries[index];
        m_onChanged(picked->id.isEmpty() ? nullptr : picked);
    }
    // The combo box moved itself to the picked entry; the owner decides what is shown.
    const QSignalBlocker blocker(this);
    setCurrentIndex(m_shown);
}

void SDropDown::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        restyle();
}

// Colours come from the theme in force each time the palette changes (template or dark mode).
void SDropDown::restyle()
{
    if (m_restyling)
        return;
    m_restyling = true;
    const ColorScheme colors = ThemeApplier::colors();
    const QColor menuBackground = colors.primaryContainer().isValid() ? colors.primaryContainer() : colors.primary();
    const QColor menuText = colors.onPrimaryContainer().isValid() ? colors.onPrimaryContainer() : colors.onPrimary();
    const QColor border = colors.shadow().isValid() ? colors.shadow() : QColor(Qt::black);
    QString sheet = QStringLiteral("SDropDown { border-radius: 6px; padding: 2px 6px; font-size: 12px; %1 }"
                                   "SDropDown QAbstractItemView { border-radius: 6px; background: %2; color: %3; }"
                                   // The arrow is painted by the control itself (paintEvent).
                                   "SDropDown::drop-down { border: none; width: 20px; }"
                                   "SDropDown::down-arrow { image: none; width: 0px; height: 0px; }")
                        .arg(m_options.useBorder ? QStringLiteral("background: %1; border: 1px solid %2;")
                                                       .arg(colors.surface().name(QColor::HexArgb), border.name(QColor::HexArgb))
                                                 : QStringLiteral("border: none;"),
                             menuBackground.name(QColor::HexArgb), menuText.name(QColor::HexArgb));
    setStyleSheet(sheet);
    m_restyling = false;
}

// The opening arrow at the end edge: primary while the control can be used, the quieter
// on-primary-container colour while it is disabled.
void SDropDown::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    const ColorScheme colors = ThemeApplier::colors();
    QColor arrow = colors.primary();
    if (!isEnabled())
        arrow = colors.onPrimaryContainer().isValid() ? colors.onPrimaryContainer() : colors.onPrimary();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal centreX = rtl ? 12.0 : width() - 12.0;
    const qreal centreY = height() / 2.0;
    QPainterPath path;
    path.moveTo(centreX - 4.5, centreY - 2.0);
    path.lineTo(centreX + 4.5, centreY - 2.0);
    path.lineTo(centreX, centreY + 3.0);
    path.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, arrow);
}
