#include "core/controls/s_parse_drop_down.h"

#include "core/controls/search_list.h"
#include "core/controls/window_overlay.h"
#include "core/lang/lang.h"
#include "core/theme/theme_applier.h"
#include "core/util/turkish_text.h"

#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

QString valueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

bool hasValue(const QJsonValue &value)
{
    return !value.isNull() && !value.isUndefined();
}

QString allEntryLabel(const SParseDropDownOptions &options)
{
    return Lang::txt(options.emptyLabel.isEmpty() ? QStringLiteral("hepsi") : options.emptyLabel);
}

// Nothing is chosen and the owner wants the all-entry shown for that.
bool showsAllEntry(const SParseDropDownOptions &options)
{
    return !options.selectedItem && options.hepsiEkle && options.allEntryForNone;
}

// The local search as a task, so the list treats it like any other search.
QCoro::Task<QList<SearchListEntry>> localEntries(QPointer<SParseDropDownWithSearch> control, QString text)
{
    co_return control ? control->entriesFor(text) : QList<SearchListEntry>{};
}

} // namespace

QString recordIdText(const ParseObject &record)
{
    return valueText(record.get(QStringLiteral("objectId")));
}

QString recordLabel(const ParseObject &record, const QString &labelField, const QString &labelAppendInParams,
                    const QStringList &extraVal)
{
    QString label = valueText(record.get(labelField));
    if (!labelAppendInParams.isEmpty()) {
        const QJsonValue appended = record.get(labelAppendInParams);
        if (hasValue(appended))
            label += QLatin1Char(' ') + valueText(appended);
    }
    if (extraVal.size() >= 2) {
        const QJsonValue outer = record.get(extraVal[0]);
        if (outer.isObject()) {
            const QJsonValue inner = outer.toObject().value(extraVal[1]);
            if (hasValue(inner))
                label += QStringLiteral(" (") + valueText(inner) + QLatin1Char(')');
        }
    }
    return label;
}

// ---------------------------------------------------------------------------------------------

SParseDropDown::SParseDropDown(QList<ParseObject> items, QString labelField, SParseOnChanged onChanged,
                               SParseDropDownOptions options, QWidget *parent)
    : QWidget(parent)
    , m_items(std::move(items))
    , m_labelField(std::move(labelField))
    , m_onChanged(std::move(onChanged))
    , m_options(std::move(options))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void SParseDropDown::setItems(QList<ParseObject> items)
{
    m_items = std::move(items);
    rebuild();
}

void SParseDropDown::setSelectedItem(std::optional<ParseObject> selected)
{
    m_options.selectedItem = std::move(selected);
    rebuild();
}

void SParseDropDown::rebuild()
{
    const bool withSearch = m_options.useSearch && m_items.size() > kPlainMenuLimit;
    // A form is retired with deleteLater: the owner may rebuild from inside its change callback.
    if (withSearch) {
        if (m_plain) {
            m_plain->hide();
            m_plain->deleteLater();
            m_plain = nullptr;
        }
        if (m_search) {
            m_search->setItems(m_items);
            m_search->setSelectedItem(m_options.selectedItem);
        } else {
            m_search = new SParseDropDownWithSearch(m_items, m_labelField, m_onChanged, m_options, this);
            layout()->addWidget(m_search);
        }
        return;
    }
    if (m_search) {
        m_search->close();
        m_search->hide();
        m_search->deleteLater();
        m_search = nullptr;
    }
    QList<SDropDownItem> entries;
    if (m_options.hepsiEkle)
        entries.append(makeDropItem({}, allEntryLabel(m_options)));
    for (const ParseObject &record : std::as_const(m_items))
        entries.append(makeDropItem(recordIdText(record),
                                    recordLabel(record, m_labelField, m_options.labelAppendInParams, m_options.extraVal)));
    // A record with the selected identifier is shown; without one the hint shows, and the
    // all-entry only where the owner asks for it.
    SDropDownValue value;
    if (showsAllEntry(m_options))
        value = entries.first();
    if (m_options.selectedItem) {
        const QString id = recordIdText(*m_options.selectedItem);
        for (qsizetype i = m_options.hepsiEkle ? 1 : 0; i < entries.size(); ++i) {
            if (entries[i]->id == id) {
                value = entries[i];
                break;
            }
        }
    }
    auto onChanged = [items = m_items, callback = m_onChanged](SDropDownItem picked) {
        if (!callback)
            return;
        if (!picked)
            return callback(std::nullopt);
        for (const ParseObject &record : items) {
            if (recordIdText(record) == picked->id)
                return callback(record);
        }
    };
    if (m_plain) {
        m_plain->deleteLater();
        m_plain->hide();
    }
    m_plain = new SDropDown(entries, onChanged, value, SDropDownOptions{false, {}, true, m_options.useBorder}, this);
    m_plain->setLineLayout(48, m_options.itemMaxLines, m_options.dropItemFont);
    layout()->addWidget(m_plain);
}

// ---------------------------------------------------------------------------------------------

SParseDropDownWithSearch::SParseDropDownWithSearch(QList<ParseObject> items, QString labelField,
                                                   SParseOnChanged onChanged, SParseDropDownOptions options,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_items(std::move(items))
    , m_labelField(std::move(labelField))
    , m_onChanged(std::move(onChanged))
    , m_options(std::move(options))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

SParseDropDownWithSearch::~SParseDropDownWithSearch()
{
    // Gone from the screen: the list goes without telling or redrawing this control.
    if (m_overlay) {
        m_overlay->disconnect(this);
        m_overlay->close();
    }
}

void SParseDropDownWithSearch::setItems(QList<ParseObject> items)
{
    m_items = std::move(items);
    if (m_list)
        m_list->runSearch();
    update();
}

void SParseDropDownWithSearch::setSelectedItem(std::optional<ParseObject> selected)
{
    m_options.selectedItem = std::move(selected);
    if (m_list)
        m_list->runSearch();
    update();
}

int SParseDropDownWithSearch::selectedIndex() const
{
    if (!m_options.selectedItem)
        return -1;
    const QString id = recordIdText(*m_options.selectedItem);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (recordIdText(m_items[i]) == id)
            return int(i);
    }
    return -1;
}

QList<SearchListEntry> SParseDropDownWithSearch::entriesFor(const QString &searchText) const
{
    const QString key = turkishSearchKey(searchText.trimmed());
    const int selected = selectedIndex();
    QList<SearchListEntry> entries;
    if (key.isEmpty() && m_options.hepsiEkle) {
        entries.append({allEntryLabel(m_options), kAllEntry, true, !m_options.selectedItem});
    }
    bool anyRecord = false;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const QString label = recordLabel(m_items[i], m_labelField, m_options.labelAppendInParams, m_options.extraVal);
        if (!key.isEmpty() && !turkishSearchKey(label).contains(key))
            continue;
        entries.append({label, int(i), true, int(i) == selected});
        anyRecord = true;
    }
    if (!anyRecord)
        entries.append({Lang::txt(QStringLiteral("sonuc_bulunamadi")), kNoResult, false, false});
    return entries;
}

QString SParseDropDownWithSearch::shownLabel() const
{
    const int selected = selectedIndex();
    if (showsAllEntry(m_options))
        return allEntryLabel(m_options);
    if (selected < 0)
        return SDropDown::kHint;
    return recordLabel(m_items[selected], m_labelField, m_options.labelAppendInParams, m_options.extraVal);
}

bool SParseDropDownWithSearch::isOpen() const
{
    return m_overlay && m_overlay->isOpen();
}

SearchList *SParseDropDownWithSearch::searchList() const
{
    return m_list;
}

void SParseDropDownWithSearch::open()
{
    // Not laid out yet: nothing to place the list under.
    if (isOpen() || !isVisible() || width() <= 0)
        return;
    QPointer<SParseDropDownWithSearch> self(this);
    auto search = [self](QString text) { return localEntries(self, std::move(text)); };
    m_overlay = new WindowOverlay(this, 4, 320);
    m_list = new SearchList(search, Lang::txt(m_options.searchHint.isEmpty() ? QStringLiteral("ara") : m_options.searchHint),
                            m_overlay);
    auto *layout = new QVBoxLayout(m_overlay);
    layout->setContentsMargins(m_overlay->contentsMargins());
    layout->addWidget(m_list);
    m_list->setLineLayout(m_options.itemMaxLines, m_options.dropItemFont);
    m_list->setSearchText(m_searchText);
    connect(m_list, &SearchList::entriesChanged, m_overlay, [this] {
        if (m_overlay && m_list)
            m_overlay->setContentHeight(m_list->preferredHeight());
    });
    m_list->runSearch();
    connect(m_list->searchBox(), &QLineEdit::textChanged, this, [this](const QString &text) { m_searchText = text; });
    connect(m_list, &SearchList::picked, this, &SParseDropDownWithSearch::pick);
    connect(m_list, &SearchList::escapePressed, this, &SParseDropDownWithSearch::close);
    connect(m_overlay, &WindowOverlay::closed, this, [this] {
        m_overlay = nullptr;
        m_list = nullptr;
        setFocus(Qt::OtherFocusReason);
        update();
    });
    m_overlay->open(m_list->preferredHeight());
    m_list->centerHighlighted();
    m_list->searchBox()->setFocus(Qt::PopupFocusReason);
    update();
}

void SParseDropDownWithSearch::close()
{
    if (m_overlay)
        m_overlay->close();
}

void SParseDropDownWithSearch::pick(int key)
{
    // The owner may rebuild or remove this control from inside its callback.
    const QPointer<SParseDropDownWithSearch> self(this);
    const SParseOnChanged onChanged = m_onChanged;
    if (onChanged) {
        if (key == kAllEntry)
            onChanged(std::nullopt);
        else if (key >= 0 && key < m_items.size())
            onChanged(std::optional<ParseObject>(m_items[key]));
    }
    if (self)
        close();
}

QFont SParseDropDownWithSearch::labelFont() const
{
    if (m_options.dropItemFont)
        return *m_options.dropItemFont;
    QFont f = font();
    f.setPixelSize(12);
    return f;
}

QSize SParseDropDownWithSearch::sizeHint() const
{
    return QSize(160, std::max(36, QFontMetrics(labelFont()).height() + 16));
}

void SParseDropDownWithSearch::paintEvent(QPaintEvent *)
{
    const ColorScheme colors = ThemeApplier::colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_options.useBorder) {
        const QColor border = colors.shadow().isValid() ? colors.shadow() : QColor(Qt::black);
        painter.setPen(QPen(border, 1));
        painter.setBrush(colors.surface());
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colors.primary(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    }
    // The arrow sits at the end, the label at the start, mirrored in right-to-left layouts.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int arrowWidth = 24;
    const QRect arrow = rtl ? QRect(4, 0, arrowWidth, height()) : QRect(width() - arrowWidth - 4, 0, arrowWidth, height());
    const QRect text = rtl ? rect().adjusted(arrowWidth + 8, 0, -8, 0) : rect().adjusted(8, 0, -arrowWidth - 8, 0);

    const int chosen = selectedIndex();
    QFont font = labelFont();
    QColor textColor = colors.onSurface();
    if (chosen < 0)
        font.setWeight(QFont::Light);
    painter.setFont(font);
    painter.setPen(textColor);
    const QString label = shownLabel();
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(label, Qt::ElideRight, text.width()));

    const QPointF c = arrow.center();
    QPainterPath path;
    if (isOpen()) {
        path.moveTo(c.x() - 5, c.y() + 3);
        path.lineTo(c.x() + 5, c.y() + 3);
        path.lineTo(c.x(), c.y() - 3);
    } else {
        path.moveTo(c.x() - 5, c.y() - 3);
        path.lineTo(c.x() + 5, c.y() - 3);
        path.lineTo(c.x(), c.y() + 3);
    }
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.primary());
    painter.drawPath(path);
}

void SParseDropDownWithSearch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (isOpen())
        close();
    else
        open();
}

void SParseDropDownWithSearch::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        open();
        return;
    case Qt::Key_Escape:
        if (isOpen()) {
            close();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}
