#include "core/mixin/report_dynamic_list_view_table.h"

#include "core/controller/account_service.h"
#include "core/controls/responsive_table.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_input_decoration.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/notifier/report_notifier.h"
#include "core/service/memory_cache_service.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/util/exception_text.h"
#include "core/view/report/report_date_controls.h"
#include "core/view/report/report_export.h"
#include "core/view/report/report_filter_parts.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kGap = 20;
constexpr int kCaptionedWidth = 200;
constexpr int kFilterBarHeight = 60;
constexpr int kFilterBarMobileHeight = 65;
constexpr int kPageBarHeight = 70;
constexpr double kElevation = 10;
constexpr int kShadowRoom = 14;
constexpr int kEmptyHeight = 150;

QList<ParseObject> recordsOf(const std::optional<QJsonValue> &value, const QString &className)
{
    QList<ParseObject> records;
    if (!value)
        return records;
    for (const QJsonValue &item : value->toArray()) {
        if (item.isObject())
            records.append(ParseObject::fromClientJson(className, item.toObject()));
    }
    return records;
}

QWidget *gap(int width = kGap)
{
    auto *space = new QWidget;
    space->setFixedSize(width, 1);
    return space;
}

QLabel *boldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A raised bar painted in place (no graphics effect): a fill, an optional frame of the primary
// colour and rounded corners, with a soft shadow below.
class RaisedBar : public QWidget
{
public:
    struct Look
    {
        double radius = 10;
        QMargins frame;  // start, top, end, bottom
        bool secondaryFill = false;
    };

    RaisedBar(Look look, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_look(look)
    {
        setContentsMargins(visualMargins(m_look.frame, layoutDirection()) + QMargins(0, 0, 0, kShadowRoom));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorScheme colors = ModuleManager::getColors(this);
        const QRectF box = QRectF(rect()).adjusted(0, 0, 0, -kShadowRoom);
        BoxDecoration outer;
        outer.borderRadius = m_look.radius;
        outer.shadows = {elevationShadow(kElevation, colors.shadow())};
        QColor fill = m_look.secondaryFill ? colors.secondary()
                                           : (ThemeApplier::current().isDark() ? QColor(Qt::black) : colors.surface());
        outer.color = m_look.frame.isNull() ? fill : colors.primary();
        paintBoxDecoration(painter, box, outer);
        if (!m_look.frame.isNull()) {
            BoxDecoration inner;
            inner.color = fill;
            inner.borderRadius = std::max(0.0, m_look.radius - 3);
            paintBoxDecoration(painter, box.marginsRemoved(visualMargins(m_look.frame, layoutDirection())), inner);
        }
    }
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange)
            setContentsMargins(visualMargins(m_look.frame, layoutDirection()) + QMargins(0, 0, 0, kShadowRoom));
        QWidget::changeEvent(event);
    }

private:
    Look m_look;
};

QScrollArea *horizontalScroller(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    return area;
}

}  // namespace

// ---- The drawn report ---------------------------------------------------------------------

// The page content of the list-view report, drawn from its owner's state on every redraw.
// Sections are made once and refilled; the filter row is made anew.
class ListViewReport : public QWidget
{
public:
    ListViewReport(ReportDynamicListViewTable *owner, QWidget *side, QWidget *parent = nullptr);
    void redraw();

private:
    void buildFilters();
    void refreshTable();
    void refreshPageBar();
    void refreshFilterBarHeight();
    QWidget *branchChoice();
    QWidget *dateControls();
    QWidget *staffChoice();
    QWidget *printButtons();

    ReportDynamicListViewTable *m_owner;
    QWidget *m_content = nullptr;
    QWidget *m_refused = nullptr;
    RaisedBar *m_filterBar = nullptr;
    QScrollArea *m_filterScroll = nullptr;
    QWidget *m_filterRow = nullptr;
    QWidget *m_progress = nullptr;
    QWidget *m_empty = nullptr;
    QWidget *m_tableSection = nullptr;
    ResponsiveTable *m_table = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_sum = nullptr;
    QWidget *m_pageSection = nullptr;
    QWidget *m_pageButtons = nullptr;
    int m_shownPageCount = -1;
    int m_shownPage = -1;
};

ListViewReport::ListViewReport(ReportDynamicListViewTable *owner, QWidget *side, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("listViewReport"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (side)
        row->addWidget(side, 0, Qt::AlignTop);

    m_content = new QWidget(this);
    row->addWidget(m_content, 1);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(Template::divPadding.left(), 0, Template::divPadding.right(), 0);
    column->setSpacing(0);

    column->addSpacing(10);
    m_filterBar = new RaisedBar({10, QMargins(6, 3, 6, 3), false}, m_content);
    m_filterBar->setObjectName(QStringLiteral("listViewFilterBar"));
    auto *barRow = new QHBoxLayout(m_filterBar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(0);
    m_filterScroll = horizontalScroller(m_filterBar);
    barRow->addWidget(m_filterScroll, 1);
    auto *list = new ReportReloadButton(false, false, [owner] { owner->refresh(); }, m_filterBar);
    list->setObjectName(QStringLiteral("listele"));
    barRow->addWidget(list, 0, Qt::AlignVCenter);
    column->addWidget(m_filterBar);
    // The shadow's room stands in for the 10 pixels under the bar.
    column->addSpacing(std::max(0, 10 - kShadowRoom));

    m_progress = new QWidget(m_content);
    m_progress->setObjectName(QStringLiteral("listViewProgress"));
    auto *progressColumn = new QVBoxLayout(m_progress);
    progressColumn->setContentsMargins(0, 8, 0, 15);
    auto *bar = new QProgressBar(m_progress);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    progressColumn->addWidget(bar);
    column->addWidget(m_progress);

    m_empty = new QWidget(m_content);
    m_empty->setObjectName(QStringLiteral("veriBulunamadi"));
    m_empty->setFixedHeight(kEmptyHeight);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    QLabel *emptyText = boldLabel(Lang::txt(QStringLiteral("veri_bulunamadi")));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText);
    column->addWidget(m_empty);

    m_tableSection = new QWidget(m_content);
    auto *tableColumn = new QVBoxLayout(m_tableSection);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    ResponsiveTableOptions options;
    options.useScrool = true;
    options.stickyHeader = false;
    m_table = new ResponsiveTable({}, {}, 0, {}, {}, options, m_tableSection);
    m_table->setObjectName(QStringLiteral("listViewTable"));
    tableColumn->addWidget(m_table, 1);
    tableColumn->addSpacing(10);
    auto *totals = new QWidget(m_tableSection);
    totals->setObjectName(QStringLiteral("listViewTotals"));
    auto *totalsRow = new QHBoxLayout(totals);
    totalsRow->setContentsMargins(0, 0, 15, 0);
    m_count = new QLabel(totals);
    m_count->setObjectName(QStringLiteral("toplamVeri"));
    totalsRow->addWidget(m_count);
    totalsRow->addStretch(1);
    m_sum = new QLabel(totals);
    m_sum->setObjectName(QStringLiteral("toplamTutar"));
    QFont sumFont = m_sum->font();
    sumFont.setPointSizeF(18);
    sumFont.setBold(true);
    m_sum->setFont(sumFont);
    totalsRow->addWidget(m_sum);
    tableColumn->addWidget(totals);
    tableColumn->addSpacing(10);
    column->addWidget(m_tableSection, 1);

    m_pageSection = new RaisedBar({20, QMargins(), true}, m_content);
    m_pageSection->setObjectName(QStringLiteral("listViewPages"));
    m_pageSection->setFixedHeight(kPageBarHeight + kShadowRoom);
    auto *pageRow = new QHBoxLayout(m_pageSection);
    pageRow->setContentsMargins(10, 0, 10, kShadowRoom);
    auto *pageScroll = horizontalScroller(m_pageSection);
    m_pageButtons = new QWidget;
    auto *buttons = new QHBoxLayout(m_pageButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    pageScroll->setWidget(m_pageButtons);
    pageRow->addWidget(pageScroll);
    column->addWidget(m_pageSection);
    column->addSpacing(20);
    // Without rows the sections keep their height and the rest stays empty.
    column->addStretch(0);
}

void ListViewReport::redraw()
{
    ReportDynamicListViewTable &o = *m_owner;
    if (!o.isAuthority()) {
        m_content->hide();
        if (!m_refused) {
            m_refused = Manager(this).yetkisizIslemWidget(this);
            static_cast<QHBoxLayout *>(layout())->addWidget(m_refused, 1);
        }
        m_refused->show();
        return;
    }
    if (m_refused)
        m_refused->hide();
    m_content->show();

    buildFilters();
    m_progress->setVisible(o.loading);
    m_empty->setVisible(!o.loading && o.items.isEmpty());
    m_tableSection->setVisible(!o.items.isEmpty());
    if (!o.items.isEmpty())
        refreshTable();
    m_count->setText(
        Lang::txt(QStringLiteral("toplam_veri"), {}, {{QStringLiteral("adet"), QString::number(o.totalCount)}}));
    m_sum->setText(QString::number(o.sum, 'f', 2));
    m_pageSection->setVisible(!o.hidePagination && o.pageCount > 0);
    refreshPageBar();
}

void ListViewReport::refreshFilterBarHeight()
{
    const int height = ShellState::isMobileLayout ? kFilterBarMobileHeight : kFilterBarHeight;
    m_filterBar->setFixedHeight(height + kShadowRoom);
}

void ListViewReport::buildFilters()
{
    ReportDynamicListViewTable &o = *m_owner;
    refreshFilterBarHeight();
    const int scrolled = m_filterScroll->horizontalScrollBar()->value();
    // The old row may hold the control whose change led here: it goes later.
    if (QWidget *old = m_filterScroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    m_filterRow = new QWidget;
    m_filterRow->setObjectName(QStringLiteral("listViewFilters"));
    auto *row = new QHBoxLayout(m_filterRow);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);
    auto add = [row](QWidget *control) { row->addWidget(control, 0, Qt::AlignVCenter); };

    const QList<QWidget *> extra = o.extraFilters(this);
    for (QWidget *control : extra)
        add(control);
    if (!extra.isEmpty())
        add(gap());
    if (AccountService::isAdmin() || AccountService::isManager())
        add(branchChoice());
    add(dateControls());
    if (o.showStaffFilter()) {
        add(staffChoice());
        add(gap());
    }
    if (!o.hidePagination) {
        add(ReportChoiceFilter::build(ReportChoiceFilter::Kind::pageSize, o.pageSize,
                                      [owner = m_owner](QString chosen) {
                                          owner->pageSize = chosen;
                                          owner->page = 0;
                                          owner->refresh();
                                      }));
        add(gap());
    }
    if (o.showPrintButtons)
        add(printButtons());
    row->addStretch(1);
    m_filterScroll->setWidget(m_filterRow);
    m_filterScroll->horizontalScrollBar()->setValue(scrolled);
}

QWidget *ListViewReport::branchChoice()
{
    ReportDynamicListViewTable &o = *m_owner;
    SParseDropDownOptions options;
    options.selectedItem = o.selectedBranch;
    // The all-entry stands first and shows while no branch is chosen.
    options.hepsiEkle = true;
    options.emptyLabel = QStringLiteral("hepsi");
    options.allEntryForNone = true;
    options.useSearch = true;
    auto *choice = new SParseDropDown(
        o.branches, QStringLiteral("branchName"),
        [owner = m_owner](std::optional<ParseObject> branch) {
            owner->selectedBranch = std::move(branch);
            owner->refresh();
        },
        options);
    auto *frame = new SInputDecoration(Lang::txt(QStringLiteral("subeler")), choice, 40, kCaptionedWidth);
    frame->setObjectName(QStringLiteral("subeler"));
    return frame;
}

QWidget *ListViewReport::dateControls()
{
    ReportDynamicListViewTable &o = *m_owner;
    ReportDateRange range;
    range.dateFilter = o.dateFilter;
    range.startDate = o.startDate;
    range.endDate = o.endDate;
    range.startText = o.startDateController->text();
    range.endText = o.endDateController->text();
    range.selectedMount = o.month;
    ReportDateOptions options;
    options.gelecekTarihSecimi = o.showFutureShortcuts;
    options.quickRangesInAllMode = true;
    // Every date change lists at once, keeping the page.
    auto *controls = new ReportDateControls(range, options, [owner = m_owner](const ReportDateChange &change) {
        owner->dateFilter = change.range.dateFilter;
        owner->month = change.range.selectedMount;
        owner->startDate = change.range.startDate;
        owner->endDate = change.range.endDate;
        owner->startDateController->setText(change.range.startText);
        owner->endDateController->setText(change.range.endText);
        owner->refresh();
    });
    controls->setClock([owner = m_owner] { return owner->now(); });
    controls->setObjectName(QStringLiteral("dateControls"));
    return controls;
}

QWidget *ListViewReport::staffChoice()
{
    ReportDynamicListViewTable &o = *m_owner;
    QList<SDropDownItem> entries{makeDropItem(QString(), QString())};
    for (const ParseObject &member : std::as_const(o.staffList))
        entries.append(makeDropItem(member.objectId(), member.getString(QStringLiteral("nameSurname"))));
    auto *choice = new SDropDown(
        entries,
        [owner = m_owner](SDropDownItem item) {
            owner->createdUserId = item ? item->id : QString();
            owner->refresh();
        },
        SDropDownValue(o.createdUserId));
    choice->setPlaceholderText(Lang::txt(QStringLiteral("personel_secim")));
    auto *frame = new SInputDecoration(Lang::txt(QStringLiteral("personel")), choice, 40, kCaptionedWidth);
    frame->setObjectName(QStringLiteral("personel"));
    return frame;
}

QWidget *ListViewReport::printButtons()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QColor iconColor = ModuleManager::getColors(this).primary();
    auto button = [&](const QString &name, Icon icon, const QString &key, std::function<void()> press) {
        auto *b = new QPushButton(Lang::txt(key), box);
        b->setObjectName(name);
        b->setProperty("role", QStringLiteral("text"));
        b->setCursor(Qt::PointingHandCursor);
        b->setIcon(QIcon(SIconGlyph::pixmap(icon, iconColor, 18, devicePixelRatioF())));
        b->setEnabled(!m_owner->m_printing);
        connect(b, &QPushButton::clicked, box, std::move(press));
        return b;
    };
    ReportDynamicListViewTable *owner = m_owner;
    row->addWidget(gap());
    row->addWidget(button(QStringLiteral("yazdir"), Icons::print, QStringLiteral("yazdir"), [owner] {
        QCoro::connect(owner->print(), owner->reportView(), [] {});
    }));
    row->addWidget(gap());
    row->addWidget(button(QStringLiteral("excel"), Icons::description, QStringLiteral("excel"),
                          [owner] { owner->dumpExcel(); }));
    return box;
}

void ListViewReport::refreshTable()
{
    ReportDynamicListViewTable &o = *m_owner;
    // Wide windows: a fixed width as it is, a flexible one never under its minimum (100 unless
    // given). Narrow windows: the host's sizes as they are.
    QList<TableSize> wide;
    for (const TableWidth &w : o.columnWidths())
        wide.append(w.width != 0 ? TableSize(w.width) : TableSize(0, w.minSize.value_or(TableSize::kDefaultMinSize)));
    QList<TableSize> narrow;
    for (const TableWidth &w : o.mobileColumnWidths())
        narrow.append(TableSize(w.width, w.minSize));
    m_table->setColumnSizes(wide, narrow);
    m_table->setHeaderCells(o.tableHeader());
    QPointer<ListViewReport> self(this);
    m_table->setRows(int(o.items.size()), [self](int index, int column) -> ReportCell {
        if (!self || index < 0 || index >= self->m_owner->items.size())
            return {};
        return self->m_owner->itemWidget(self, self->m_owner->items.at(index)).value(column);
    });
}

void ListViewReport::refreshPageBar()
{
    ReportDynamicListViewTable &o = *m_owner;
    if (o.pageCount == m_shownPageCount && o.page == m_shownPage)
        return;
    m_shownPageCount = o.pageCount;
    m_shownPage = o.page;
    auto *row = static_cast<QHBoxLayout *>(m_pageButtons->layout());
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    const ColorScheme colors = ModuleManager::getColors(this);
    for (int k = 1; k <= o.pageCount; ++k) {
        auto *button = new QPushButton(QString::number(k), m_pageButtons);
        button->setObjectName(QStringLiteral("sayfa_%1").arg(k));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        const bool current = k - 1 == o.page;
        QFont font = button->font();
        font.setBold(current);
        button->setFont(font);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, current ? colors.primary() : colors.onSecondary());
        button->setPalette(palette);
        button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; "
                                             "padding: 8px 12px; }")
                                  .arg((current ? colors.primary() : colors.onSecondary()).name()));
        connect(button, &QPushButton::clicked, this, [owner = m_owner, k] {
            owner->page = k - 1;
            owner->refresh();
        });
        row->addWidget(button);
    }
    row->addStretch(1);
}

// ---- The behaviour ------------------------------------------------------------------------

ReportDynamicListViewTable::ReportDynamicListViewTable()
    : startDateController(std::make_unique<STextController>())
    , endDateController(std::make_unique<STextController>())
{
}

ReportDynamicListViewTable::~ReportDynamicListViewTable()
{
    // The report calls back into the host: it goes before the host's parts do.
    delete m_view.data();
}

void ReportDynamicListViewTable::onQueryResult(const QJsonObject &)
{
}

QCoro::Task<> ReportDynamicListViewTable::getPackets()
{
    co_return;
}

QStringList ReportDynamicListViewTable::printTableHeader()
{
    return {};
}

QStringList ReportDynamicListViewTable::printerTableItem(const QJsonObject &)
{
    return {};
}

ReportDynamicListViewTable::WidthMap ReportDynamicListViewTable::a4Widths()
{
    return {};
}

QList<QWidget *> ReportDynamicListViewTable::extraFilters(QWidget *)
{
    return {};
}

bool ReportDynamicListViewTable::showStaffFilter()
{
    return false;
}

void ReportDynamicListViewTable::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QDateTime ReportDynamicListViewTable::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QWidget *ReportDynamicListViewTable::reportView() const
{
    return m_view;
}

QWidget *ReportDynamicListViewTable::getBuild(QWidget *hostContext, QWidget *side)
{
    if (!m_view) {
        m_view = new ListViewReport(this, side, hostContext);
        context = m_view.data();
    }
    redraw();
    return m_view;
}

void ReportDynamicListViewTable::redraw()
{
    if (!m_view)
        return;
    m_view->redraw();
    // The first drawing the user may see starts the start-up.
    if (!initialized && isAuthority()) {
        initialized = true;
        QCoro::connect(init(), m_view.data(), [] {});
    }
}

void ReportDynamicListViewTable::refresh()
{
    loading = true;
    redraw();
    if (m_view)
        QCoro::connect(loadItems(), m_view.data(), [] {});
}

void ReportDynamicListViewTable::setRange(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end)
{
    startDate = start;
    endDate = end;
    startDateController->setText(start ? ReportDates::fieldText(*start) : QString());
    endDateController->setText(end ? ReportDates::fieldText(*end) : QString());
}

QCoro::Task<> ReportDynamicListViewTable::init()
{
    QPointer<ListViewReport> key = m_view;
    const QDate today = now().toLocalTime().date();
    setRange(Template::local(ReportDates::dayStart(today)), Template::local(ReportDates::dayEnd(today)));

    const MemoryCacheService cache;
    if (AccountService::isAdmin() || AccountService::isManager()) {
        const std::optional<QJsonValue> cached = co_await cache.getOrFetch();
        if (!key)
            co_return;
        branches = recordsOf(cached, QStringLiteral("Branch"));
    } else {
        selectedBranch = AccountService::getStaffBranch();
        if (selectedBranch)
            branches.append(*selectedBranch);
    }
    const std::optional<QJsonValue> staff = co_await cache.getOrFetch();
    if (!key)
        co_return;
    staffList = recordsOf(staff, QStringLiteral("_User"));
    try {
        co_await getPackets();
    } catch (...) {
        qWarning().noquote() << "getPackets" << exceptionText(std::current_exception());
    }
    if (!key)
        co_return;
    co_await loadItems();
}

void ReportDynamicListViewTable::initSkipLimit()
{
    bool isNumber = false;
    const int size = pageSize.toInt(&isNumber);
    skip = 0;
    limit = isNumber ? size : 0;
    if (pageSize != QLatin1String("all")) {
        skip = limit * page;
    }
}

void ReportDynamicListViewTable::initPaginator()
{
    bool isNumber = false;
    const int size = pageSize.toInt(&isNumber);
    if (pageSize != QLatin1String("all") && isNumber && size > 0 && totalCount != 0 && size < totalCount) {
        pageCount = (totalCount + size - 1) / size;
        return;
    }
    pageCount = 0;
    page = 0;
}

QCoro::Task<> ReportDynamicListViewTable::loadItems()
{
    QPointer<ListViewReport> key = m_view;
    sum = 0;
    initSkipLimit();
    const quint64 generation = ++m_generation;
    if (!isAuthority()) {
        if (key) {
            loading = false;
            redraw();
        }
        co_return;
    }
    RestResult answer;
    try {
        answer = co_await query();
    } catch (...) {
        answer = RestResult::failure(exceptionText(std::current_exception()));
    }
    // The page (and with it this behaviour) may have gone; a newer load owns the page now.
    if (!key || generation != m_generation)
        co_return;
    items.clear();
    if (!answer.success) {
        qWarning().noquote() << "query" << "failed";
        loading = false;
        redraw();
        Template::showSystemError(context, QVariantMap{{QStringLiteral("message"), answer.errorText()}});
        co_return;
    }
    const QJsonObject result = answer.resultMap();
    onQueryResult(result);
    if (!key)
        co_return;
    setItemsData(result);
}

void ReportDynamicListViewTable::setItemsData(const QJsonObject &answer)
{
    items.clear();
    const QJsonValue rows = answer.contains(QStringLiteral("items")) ? answer.value(QStringLiteral("items"))
                                                                      : answer.value(QStringLiteral("results"));
    for (const QJsonValue &row : rows.toArray()) {
        if (row.isObject())
            items.append(row.toObject());
    }
    totalCount = ReportNotifier::wholeNumber(answer.value(QStringLiteral("totalCount")));
    initPaginator();
    sum = ReportNotifier::realNumber(answer.value(QStringLiteral("sum"))).value_or(0);
    if (m_view) {
        loading = false;
        redraw();
    }
}

// ---- Spreadsheet and printout ----

void ReportDynamicListViewTable::dumpExcel()
{
    QList<QStringList> lines{printTableHeader()};
    for (const QJsonObject &row : std::as_const(items))
        lines.append(printerTableItem(row));
    const ReportExport::Saved saved = ReportExport::saveToDownloads(reportTitle, lines);
    // A failed write ends quietly (its reason is logged); no folder says nothing either.
    if (saved.outcome == ReportExport::Saved::Outcome::saved)
        Template::showToastAlert(context, ReportExport::savedMessage(saved.fileName), QStringLiteral("success"), false);
}

QCoro::Task<> ReportDynamicListViewTable::print()
{
    if (m_printing || !m_view)
        co_return;
    ReportOutput output;
    output.title = reportTitle;
    output.lines.append(printTableHeader());
    output.bold = {true};
    qsizetype columns = output.lines.first().size();
    for (const QJsonObject &row : std::as_const(items)) {
        output.lines.append(printerTableItem(row));
        columns = std::max(columns, output.lines.last().size());
    }
    const WidthMap widths = a4Widths();
    for (int j = 0; j < columns; ++j)
        output.widths.append(widths.value(j).width);

    QPointer<ListViewReport> key = m_view;
    m_printing = true;
    redraw();
    co_await ReportExport::print(std::move(output), QPointer<QWidget>(m_view->window()));
    if (!key)
        co_return;
    m_printing = false;
    redraw();
}
