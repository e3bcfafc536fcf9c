#include "core/view/report/report_content.h"

#include "core/controls/responsive_table.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_containers.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/notifier/report_notifier.h"
#include "core/template.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/report/sutun_filtresi.h"
#include "core/view/report/sutun_gruplama.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A label on one of the theme's colours, read when it paints so that a theme change shows at once.
class ColouredCell : public QLabel
{
public:
    ColouredCell(std::function<QColor()> background, QWidget *parent)
        : QLabel(parent)
        , m_background(std::move(background))
    {
        setContentsMargins(8, 6, 8, 6);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_background());
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    std::function<QColor()> m_background;
};

// The page-number bar's own background.
class PageBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeApplier::colors().primary());
    }
};

QFont weighted(QFont font, double points, QFont::Weight weight)
{
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// A progress bar, 10 px of space and a bold line, centred.
QWidget *waitingView(const QString &key, QWidget *parent)
{
    auto *view = new QWidget(parent);
    auto *layout = new QVBoxLayout(view);
    layout->addStretch();
    auto *bar = new QProgressBar(view);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    layout->addWidget(bar);
    layout->addSpacing(10);
    auto *label = boldLabel(Lang::txt(key), view);
    label->setObjectName(key);
    layout->addWidget(label);
    layout->addStretch();
    return view;
}

// A section of the body: its content inside the given inset.
QWidget *section(QWidget *content, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (content)
        layout->addWidget(content);
    return box;
}

// Empties a layout; its controls go at the next turn of the event loop.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
}

}  // namespace

ReportContent::ReportContent(ReportNotifier *state, bool itemBuilt, QWidget *filterBar, STextController *search,
                             QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_itemBuilt(itemBuilt)
    , m_search(search)
{
    const CoreReportModel &model = *state->model();
    // The item-built page always fills the window; an automatic one follows its definition.
    m_scroll = itemBuilt || model.useScroll;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_column = new QWidget;
    if (m_scroll) {
        outer->addWidget(m_column);
    } else {
        // The column is as tall as its content; the page scrolls it as a whole.
        auto *area = new QScrollArea(this);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(m_column);
        outer->addWidget(area);
    }
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (filterBar) {
        m_filterSection = section(filterBar, m_column);
        column->addWidget(m_filterSection);
    }

    m_progress = new QProgressBar;
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(5);
    m_progressSection = section(m_progress, m_column);
    m_progressSection->setObjectName(QStringLiteral("raporYukleniyor"));

    m_printingSection = section(waitingView(QStringLiteral("cikti_hazirlaniyor"), nullptr), m_column);

    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("raporHata"));
    m_error->setFont(weighted(m_error->font(), 22, QFont::Thin));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    m_errorSection = section(m_error, m_column);

    m_bodySection = section(nullptr, m_column);
    // The body is a row: the optional 200 wide side panel, then the table area.
    auto *bodyRow = new QWidget(m_bodySection);
    auto *rowLayout = new QHBoxLayout(bodyRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    m_side = new QWidget(bodyRow);
    m_side->setObjectName(QStringLiteral("raporYanPanel"));
    m_side->setFixedWidth(200);
    auto *sideLayout = new QVBoxLayout(m_side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    m_side->hide();
    rowLayout->addWidget(m_side);
    auto *tableArea = new QWidget(bodyRow);
    m_bodyLayout = new QVBoxLayout(tableArea);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(tableArea, 1);
    m_bodySection->layout()->addWidget(bodyRow);

    // Above the table: the grouping strip, then the column filter strip.
    m_groupStrip = new GruplamaSeridi(state, tableArea);
    m_groupStrip->hide();
    m_bodyLayout->addWidget(m_groupStrip);
    m_filterStrip = new SutunFiltresiSeridi(state, tableArea);
    m_filterStrip->hide();
    m_bodyLayout->addWidget(m_filterStrip);

    m_empty = new QWidget;
    m_empty->setObjectName(QStringLiteral("raporBos"));
    auto *emptyLayout = new QVBoxLayout(m_empty);
    m_emptyTitle = new QLabel;
    m_emptyTitle->setFont(weighted(m_emptyTitle->font(), 30, QFont::Bold));
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    emptyLayout->addStretch();
    emptyLayout->addWidget(m_emptyTitle);
    emptyLayout->addSpacing(30);
    emptyLayout->addWidget(boldLabel(Lang::txt(QStringLiteral("veri_bulunamadi")), m_empty));
    emptyLayout->addSpacing(10);
    auto *hint = new QLabel(Lang::txt(QStringLiteral("yeni_filtre_sec_listele_buton")), m_empty);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    emptyLayout->addWidget(hint);
    emptyLayout->addStretch();
    if (model.extraContent) {
        m_emptyExtra = model.extraContent(m_empty);
        if (m_emptyExtra)
            emptyLayout->addWidget(m_emptyExtra);
    }
    m_bodyLayout->addWidget(m_empty);

    m_chartSection = section(nullptr, m_column);
    m_chartLayout = static_cast<QVBoxLayout *>(m_chartSection->layout());

    // Totals: the count on the primary colour, the sum on the error colour, the name on the
    // secondary colour, sharing the width.
    m_totals = new QWidget;
    m_totals->setObjectName(QStringLiteral("raporToplam"));
    auto *totals = new QHBoxLayout(m_totals);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(0);
    m_count = new ColouredCell([] { return ThemeApplier::colors().primary(); }, m_totals);
    m_count->setObjectName(QStringLiteral("toplamAdet"));
    QtTheme::setTextRole(m_count, QtTheme::kOnPrimary);
    m_sum = new ColouredCell([] { return ThemeApplier::colors().error(); }, m_totals);
    m_sum->setObjectName(QStringLiteral("toplamTutar"));
    m_sum->setFont(weighted(m_sum->font(), 12, QFont::Bold));
    m_name = new ColouredCell([] { return ThemeApplier::colors().secondary(); }, m_totals);
    m_name->setObjectName(QStringLiteral("raporAdi"));
    m_name->setFont(weighted(m_name->font(), 12, QFont::Bold));
    m_name->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    for (QLabel *cell : {m_count, m_sum, m_name})
        totals->addWidget(cell, 1);
    m_count->setFont(weighted(m_count->font(), 12, QFont::Normal));

    m_pageBar = new PageBar;
    m_pageBar->setObjectName(QStringLiteral("raporSayfalari"));
    m_pageBar->setFixedHeight(50);
    auto *pageLayout = new QHBoxLayout(m_pageBar);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *pageScroll = new QScrollArea(m_pageBar);
    pageScroll->setFrameShape(QFrame::NoFrame);
    pageScroll->setWidgetResizable(true);
    pageScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageScroll->setStyleSheet(QStringLiteral("background: transparent"));
    m_pageButtons = new QWidget;
    new QHBoxLayout(m_pageButtons);
    pageScroll->setWidget(m_pageButtons);
    pageLayout->addWidget(pageScroll);
    auto *fade = new QGraphicsOpacityEffect(m_pageBar);
    fade->setOpacity(1);
    m_pageBar->setGraphicsEffect(fade);
    m_pageSection = section(m_pageBar, m_column);

    // Sections in their drawing order; with the table's own scrolling the totals are its footer.
    for (QWidget *w : {m_progressSection, m_printingSection, m_errorSection, m_bodySection, m_chartSection})
        column->addWidget(w, w == m_bodySection || w == m_chartSection ? 1 : 0);
    column->addWidget(m_pageSection);
    if (!m_scroll) {
        m_totalsSection = section(m_totals, m_column);
        column->addWidget(m_totalsSection);
        column->addStretch();
    }

    connect(state, &ReportNotifier::changed, this, &ReportContent::redraw);
    redraw();
}

void ReportContent::applyInsets()
{
    const CoreReportModel &model = *m_state->model();
    const bool mobile = Template::isMobileView(this);
    // The item-built page keeps the standard insets whatever its definition says.
    const bool zero = !m_itemBuilt && model.zeroPadding;
    const QMargins defaultInset = zero ? QMargins() : mobile ? QMargins(0, 8, 0, 0) : QMargins(8, 0, 8, 0);
    QMargins filterInset = zero ? QMargins() : mobile ? QMargins(3, 8, 3, 0) : QMargins(8, 8, 8, 8);
    QMargins bodyInset = defaultInset;
    if (!m_itemBuilt && model.filterPadding)
        filterInset = *model.filterPadding;
    if (!m_itemBuilt && model.bodyPadding)
        bodyInset = *model.bodyPadding;
    if (m_filterSection)
        m_filterSection->layout()->setContentsMargins(filterInset);
    m_printingSection->layout()->setContentsMargins(mobile ? QMargins() : QMargins(8, 8, 8, 8));
    m_bodySection->layout()->setContentsMargins(bodyInset);
    for (QWidget *w : {m_chartSection, m_pageSection, m_totalsSection}) {
        if (w)
            w->layout()->setContentsMargins(defaultInset);
    }
}

void ReportContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyInsets();
}

void ReportContent::buildTable()
{
    const CoreReportModel &model = *m_state->model();
    ResponsiveTableOptions options;
    options.stickyHeader = true;
    options.useScrool = m_scroll;
    options.staticRowHeight = !m_itemBuilt && !m_scroll;
    if (m_scroll) {
        QWidget *extra = model.extraContent ? model.extraContent(this) : nullptr;
        options.extraBottomWidget = extra ? extra : m_totals;
    }
    m_table = new ResponsiveTable({}, {}, 0, {}, {}, options, m_bodyLayout->parentWidget());
    m_table->setObjectName(QStringLiteral("raporTablosu"));
    m_bodyLayout->addWidget(m_table, 1);
    // A tap on a group row opens or closes the group, once the tap is over.
    connect(m_table->view(), &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const int entry = m_table->model()->itemIndex(index.row());
        if (!m_state || entry < 0 || entry >= m_entries.size() || !m_entries.at(entry).isGroup())
            return;
        const QString key = m_entries.at(entry).group->key;
        QPointer<ReportNotifier> guard = m_state;
        QTimer::singleShot(0, guard, [guard, key] {
            if (guard)
                guard->grubuAcKapa(key);
        });
    });
    m_table->view()->viewport()->installEventFilter(this);
}

bool ReportContent::eventFilter(QObject *watched, QEvent *event)
{
    // Group rows show the pointing hand.
    if (m_table && watched == m_table->view()->viewport() && event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        const int row = m_table->view()->rowAt(move->position().toPoint().y());
        QWidget *viewport = m_table->view()->viewport();
        if (row >= 0 && m_table->model()->isFullRow(row))
            viewport->setCursor(Qt::PointingHandCursor);
        else
            viewport->unsetCursor();
    }
    return QWidget::eventFilter(watched, event);
}

void ReportContent::refreshTable()
{
    ReportNotifier *state = m_state;
    // Widths as the report draws them: a narrow window's flexible size is a 100 wide column, a
    // wide window's flexible size is never narrower than 100.
    QList<TableSize> widths = state->columnWidths();
    QList<TableSize> mobileWidths = state->mobileColumnWidths();
    for (TableSize &size : mobileWidths) {
        if (size.width == 0)
            size.width = 100;
    }
    for (TableSize &size : widths) {
        if (!size.minSize)
            size.minSize = TableSize::kDefaultMinSize;
    }
    if (!m_table)
        buildTable();

    // Headers: a filterable column gets the column header with its sort, filter and drag.
    const QList<ReportHeader> headers = state->filtreliBasliklar();
    QStringList signature;
    for (const ReportHeader &header : headers)
        signature << header.key + QLatin1Char('\x1f') + header.title + QLatin1Char(header.sutunBasligi ? '1' : '0');
    if (signature != m_headerSignature || m_table->headerCells().isEmpty() != signature.isEmpty()) {
        m_headerSignature = signature;
        QList<QWidget *> cells;
        for (const ReportHeader &header : headers) {
            QWidget *text = nullptr;
            if (header.widget) {
                text = header.widget(nullptr);
            } else {
                QLabel *label = boldLabel(header.title, nullptr);
                label->setAlignment((header.centred ? Qt::AlignHCenter : Qt::AlignLeading) | Qt::AlignVCenter);
                text = label;
            }
            if (header.sutunBasligi && text)
                cells << new SutunBaslik(state, header.key, header.title, header.centred, text);
            else
                cells << text;
        }
        m_table->setHeaderCells(cells);
    }
    if (widths != m_table->columnSizes() || mobileWidths != m_table->mobileColumnSizes())
        m_table->setColumnSizes(widths, mobileWidths);

    // The rows: filled anew when the shown rows changed (every filter, sort, grouping change and
    // every answer raises viewVersion). A host that draws its own cells may show new cells for
    // the same rows on any redraw, so its rows are always filled anew.
    const QList<ReportEntry> &entries = state->gorunenSatirlar();
    const bool same = !m_itemBuilt && m_filledVersion == state->viewVersion && m_filledHeader == signature &&
                      m_rows.size() == state->items.size() && m_rows.constData() == state->items.constData() &&
                      m_entries.size() == entries.size() && m_table->model()->itemCount() == entries.size();
    if (same) {
        m_table->view()->viewport()->update();
        return;
    }
    m_filledVersion = state->viewVersion;
    m_filledHeader = signature;
    m_entries = entries;
    m_rows = state->items;

    QPointer<ReportNotifier> guard = state;
    QPointer<ReportContent> self = this;
    // The cells read the lists as they were when the table was filled.
    const QList<ReportEntry> shown = m_entries;
    const QList<ReportRow> rows = m_rows;
    ResponsiveTable::CellBuilder cells;
    if (m_itemBuilt) {
        cells = [guard, self, shown, rows](int index, int column) -> ReportCell {
            if (!guard || !self || index < 0 || index >= shown.size())
                return {};
            const int row = shown.at(index).row;
            if (row < 0 || row >= rows.size())
                return {};
            return guard->itemCells(self, rows.at(row)).value(column);
        };
    } else {
        cells = [guard, shown, rows](int index, int column) -> ReportCell {
            if (!guard || index < 0 || index >= shown.size())
                return {};
            const int at = shown.at(index).row;
            if (at < 0 || at >= rows.size())
                return {};
            const QList<AutoReportColumn> &columns = guard->model()->visibleColumns;
            if (column < 0 || column >= columns.size())
                return {};
            const ReportRow &row = rows.at(at);
            const AutoReportColumn &c = columns.at(column);
            // One bad value costs its cell, never the page.
            try {
                return c.itemGenerate(row, row.value(c.key), at);
            } catch (...) {
                return {};
            }
        };
    }
    ResponsiveTableModel::FullRowBuilder groups;
    if (state->gruplamaVar()) {
        groups = [guard, shown](int index) -> std::optional<ReportCell> {
            if (index < 0 || index >= shown.size() || !shown.at(index).isGroup())
                return std::nullopt;
            return RaporGrupSatiri::hucre(guard, shown.at(index).group);
        };
    }
    m_table->setRows(int(shown.size()), cells, groups);
}

void ReportContent::refreshPageBar()
{
    ReportNotifier *state = m_state;
    if (state->pageCount != m_shownPageCount || state->page != m_shownPage) {
        m_shownPageCount = state->pageCount;
        m_shownPage = state->page;
        auto *layout = static_cast<QHBoxLayout *>(m_pageButtons->layout());
        clearLayout(layout);
        for (int i = 0; i < state->pageCount; ++i) {
            auto *button = new QPushButton(QString::number(i + 1), m_pageButtons);
            button->setObjectName(QStringLiteral("sayfa_%1").arg(i + 1));
            button->setProperty("role", i == state->page ? "reportPageCurrent" : "reportPage");
            button->setFlat(i != state->page);
            button->setFixedHeight(40);
            QFont font = button->font();
            font.setBold(i == state->page);
            button->setFont(font);
            QPointer<ReportNotifier> guard = state;
            connect(button, &QPushButton::clicked, this, [guard, i] {
                if (!guard)
                    return;
                guard->page = i;
                QCoro::connect(guard->fetch(), guard.data(), [] {});
            });
            layout->addWidget(button);
        }
        layout->addStretch();
    }
    // Printing and chart mode fade the bar out; it ignores presses meanwhile.
    const bool hidden = state->printing || state->chartMode;
    m_pageBar->setAttribute(Qt::WA_TransparentForMouseEvents, hidden);
    auto *fade = static_cast<QGraphicsOpacityEffect *>(m_pageBar->graphicsEffect());
    const double target = hidden ? 0 : 1;
    if (fade->opacity() != target) {
        auto *animation = new QPropertyAnimation(fade, "opacity", m_pageBar);
        animation->setDuration(200);
        animation->setEndValue(target);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void ReportContent::refreshTotals()
{
    ReportNotifier *state = m_state;
    const CoreReportModel &model = *state->model();
    m_count->setText(Lang::txt(QStringLiteral("toplam")) + QLatin1Char(' ') + QString::number(state->totalCount) +
                     QLatin1Char(' ') + Lang::txt(QStringLiteral("adet_veri_bulundu")));
    m_sum->setVisible(model.sumArea.has_value());
    m_sum->setText(model.sumArea.value_or(QString()));
    m_sum->setAlignment((model.reportName ? Qt::AlignHCenter : Qt::AlignTrailing) | Qt::AlignVCenter);
    m_name->setVisible(model.reportName.has_value());
    m_name->setText(model.reportName.value_or(QString()));
}

void ReportContent::refreshChart()
{
    if (m_chart)
        m_chart->deleteLater();
    QWidget *chart = nullptr;
    if (m_state->loading)
        chart = waitingView(QStringLiteral("analiz_olusturuluyor"), m_chartSection);
    else
        chart = m_state->chartView(m_chartSection);
    m_chart = chart;
    if (chart)
        m_chartLayout->addWidget(chart, 1);
}

void ReportContent::clearSide()
{
    clearLayout(m_side->layout());
    m_checkList = nullptr;
    m_checkSignature.clear();
}

void ReportContent::refreshSide()
{
    CoreReportModel &model = *m_state->model();
    Side wanted = Side::none;
    if (!m_itemBuilt && model.leftFilterContent && model.showLeftFilterContent)
        wanted = Side::custom;
    else if (!model.extraCheckItems.isEmpty() && m_state->extraCheckItemsOpen)
        wanted = Side::checkItems;
    if (wanted != m_sideKind) {
        clearSide();
        m_sideKind = wanted;
        if (wanted == Side::custom) {
            if (QWidget *custom = model.leftFilterContent(m_side))
                m_side->layout()->addWidget(custom);
        } else if (wanted == Side::checkItems) {
            if (model.checkItemSearchBoxStatus) {
                QPointer<ReportNotifier> guard = m_state;
                STextInputOptions options;
                options.hintText = QStringLiteral("arama");
                options.onChange = [guard](const QString &text) {
                    if (!guard)
                        return;
                    guard->model()->extraCheckItemSearch = text;
                    guard->notify();
                };
                auto *search = new STextInput(m_search, options, m_side);
                search->setObjectName(QStringLiteral("checkItemArama"));
                search->setFixedSize(200, 50);
                m_side->layout()->addWidget(search);
            }
            auto *scroll = new QScrollArea(m_side);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            m_checkList = new QWidget;
            new QVBoxLayout(m_checkList);
            scroll->setWidget(m_checkList);
            m_side->layout()->addWidget(scroll);
        }
    }
    m_side->setVisible(wanted != Side::none);
    if (wanted != Side::checkItems || !m_checkList)
        return;

    // The list is made again only when its items, their ticks or the search changed, so that
    // typing in the search box keeps its focus.
    const QString search = model.extraCheckItemSearch.trimmed().toLower();
    QStringList signature{search};
    for (const CoreReportCheckItem &item : std::as_const(model.extraCheckItems))
        signature << item.id + QLatin1Char('\x1f') + item.name + QLatin1Char(item.checked ? '1' : '0');
    if (signature == m_checkSignature)
        return;
    m_checkSignature = signature;
    QLayout *list = m_checkList->layout();
    clearLayout(list);
    for (const CoreReportCheckItem &item : std::as_const(model.extraCheckItems)) {
        if (!search.isEmpty() && !item.name.toLower().contains(search))
            continue;
        QPointer<ReportNotifier> guard = m_state;
        const QString id = item.id;
        SCheckboxParams params;
        params.label = item.name;
        auto *box = new SCheckbox(item.checked, [guard, id](bool checked) {
            if (!guard)
                return;
            CoreReportModel &m = *guard->model();
            // The item may have left the list meanwhile: then nothing changes.
            for (CoreReportCheckItem &entry : m.extraCheckItems) {
                if (entry.id != id)
                    continue;
                entry.checked = checked;
                if (m.onLeftFilterChange)
                    m.onLeftFilterChange();
                guard->notify();
                return;
            }
        }, params);
        box->setObjectName(QStringLiteral("checkItem_") + id);
        list->addWidget(new SInputContainer(box, {}, m_checkList));
    }
    static_cast<QVBoxLayout *>(list)->addStretch();
}

void ReportContent::redraw()
{
    ReportNotifier *state = m_state;
    if (!state)
        return;
    const CoreReportModel &model = *state->model();
    // The item-built body hands its drawing context to the state, so that the column filter can
    // read the texts of the host's cells.
    if (m_itemBuilt && state->contentContext != this)
        state->contentContext = this;
    applyInsets();
    const bool failed = state->error().has_value();
    m_progressSection->setVisible(state->loading && !state->slient);
    m_printingSection->setVisible(state->printing);
    m_errorSection->setVisible(!state->loading && !state->printing && failed);
    m_error->setText(state->error().value_or(QString()));

    const bool body = !state->printing && !failed && !state->chartMode;
    m_bodySection->setVisible(body);
    if (body) {
        const bool empty = !state->loading && state->items.isEmpty();
        m_empty->setVisible(empty);
        m_emptyTitle->setVisible(model.reportName.has_value());
        m_emptyTitle->setText(model.reportName.value_or(QString()));
        if (!empty && state->initialized)
            refreshTable();
        if (m_table)
            m_table->setVisible(!empty && state->initialized);
        m_groupStrip->setVisible(state->initialized && GruplamaSeridi::gorunur(this, state));
        m_filterStrip->setVisible(state->initialized && SutunFiltresiSeridi::gorunur(state));
    }

    if (body)
        refreshSide();

    const bool chart = !state->printing && !failed && state->chartMode;
    m_chartSection->setVisible(chart);
    if (chart)
        refreshChart();

    const bool pages = !failed && state->pageCount > 0 && (!m_scroll || state->initialized);
    m_pageBar->parentWidget()->setVisible(pages);
    refreshPageBar();
    refreshTotals();
    if (m_totalsSection)
        m_totalsSection->setVisible(!state->loading && !state->printing && !failed);
}
