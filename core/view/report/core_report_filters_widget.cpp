#include "core/view/report/core_report_filters_widget.h"

#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/mixin/report.h"
#include "core/module/module_manager.h"
#include "core/notifier/report_notifier.h"
#include "core/template.h"
#include "core/view/page_stack.h"
#include "core/view/report/report_choosers.h"
#include "core/view/report/report_date_controls.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QTimer>

namespace {
constexpr int kBackWidth = 48;
constexpr int kScrollSettleMs = 120;

QString controllerText(const std::shared_ptr<STextController> &controller)
{
    return controller ? controller->text() : QString();
}
}  // namespace

CoreReportFiltersWidget::CoreReportFiltersWidget(std::shared_ptr<CoreReportModel> model, ReportNotifier *notifier,
                                                 QWidget *parent)
    : ReportFilterBarFrame(parent)
    , m_model(std::move(model))
    , m_notifier(notifier)
    , m_filterRow(new ReportFilterRow(this))
    , m_scrollSettle(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_filterRow->setObjectName(QStringLiteral("filterRow"));
    m_filterRow->hide();
    // The toggles move into the row while it overflows and back out when it fits. Every redraw
    // refills the row, which passes through states of its own: only a state that has lasted
    // counts, or the redraws would feed each other.
    m_scrollSettle->setSingleShot(true);
    m_scrollSettle->setInterval(kScrollSettleMs);
    connect(m_scrollSettle, &QTimer::timeout, this, [this] {
        if (m_filterRow->isVisible() && m_filterRow->isScrollable() != m_togglesInRow)
            scheduleRebuild();
    });
    connect(m_filterRow, &ReportFilterRow::scrollStateChanged, m_scrollSettle, qOverload<>(&QTimer::start));
    if (m_notifier)
        connect(m_notifier, &ReportNotifier::changed, this, [this] { scheduleRebuild(); });

    // The report covers the branches the signed-in user works in, whatever the page put there.
    CoreReportModel &m = definition();
    ReportBranchValues branches{m.brachList, m.showMultiBranch, m.selectedBranch, m.selectedBranchList};
    branches = reportBranchesFromHolder(branches);
    m.brachList = branches.branches;
    m.selectedBranch = branches.selectedBranch;
    m.selectedBranchList = branches.selectedBranchList;
    m_branchesInitialized = true;

    rebuild();
}

void CoreReportFiltersWidget::setExtraFilters(ExtraFilters extraFilters)
{
    m_extraFilters = std::move(extraFilters);
    scheduleRebuild();
}

bool CoreReportFiltersWidget::isScrollable() const
{
    return m_filterRow->isVisible() && m_filterRow->isScrollable();
}

CoreReportModel &CoreReportFiltersWidget::definition() const
{
    if (m_notifier && m_notifier->model())
        return *m_notifier->model();
    return *m_model;
}

void CoreReportFiltersWidget::scheduleRebuild()
{
    // Changes come in bursts and often from inside a control of the bar: draw once, afterwards.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

void CoreReportFiltersWidget::resizeEvent(QResizeEvent *event)
{
    ReportFilterBarFrame::resizeEvent(event);
    if (Template::isMobileView(this) != m_mobile)
        scheduleRebuild();
}

void CoreReportFiltersWidget::rebuild()
{
    m_rebuildPending = false;
    const CoreReportModel &m = definition();
    const bool initialized = m_notifier && m_notifier->initialized;
    m_mobile = Template::isMobileView(this);

    QHBoxLayout *bar = row();
    while (QLayoutItem *item = bar->takeAt(0))
        delete item;
    // An old item may be the sender of the change that led here: it goes later.
    for (QWidget *old : std::as_const(m_transient)) {
        old->hide();
        old->deleteLater();
    }
    m_transient.clear();
    m_barItems.clear();
    auto place = [&](QWidget *item, int stretch, bool transient) {
        bar->addWidget(item, stretch, Qt::AlignVCenter);
        m_barItems.append(item);
        if (transient)
            m_transient.append(item);
    };

    if (m.leadingButton && !WebViewStart::current().isWebView) {
        const ColorScheme colors = ModuleManager::getColors(this);
        auto *back = new SIconButton(QStringLiteral("arrow_back"), colors.primary(),
                                     [this] {
                                         // The page goes with the bar: leave the click first.
                                         QTimer::singleShot(0, this, [this] { PageStack::pop(this); });
                                     },
                                     colors.onPrimary());
        back->setObjectName(QStringLiteral("backButton"));
        if (!m_mobile)
            back->setMinimumWidth(kBackWidth);
        place(back, 0, true);
    }

    m_togglesInRow = initialized && m_filterRow->isScrollable();
    const QList<QWidget *> toggleItems = toggles();
    if (!m_togglesInRow) {
        for (QWidget *toggle : toggleItems)
            place(toggle, 0, true);
    }

    if (!initialized) {
        m_filterRow->setFilters({});
        m_filterRow->hide();
        if (m_reload)
            m_reload->hide();
        bar->addStretch();
        return;
    }

    m_filterRow->setFilters((m_togglesInRow ? toggleItems : QList<QWidget *>()) + filters());
    m_filterRow->show();
    place(m_filterRow, 1, false);

    if (m_reload && m_reload->property("compact").toBool() != m_mobile) {
        m_reload->hide();
        m_reload->deleteLater();
        m_reload = nullptr;
    }
    if (!m_reload) {
        m_reload = new ReportReloadButton(m.needReload, m_mobile, [this] { list(); }, this);
        m_reload->setProperty("compact", m_mobile);
    }
    m_reload->setNeedReload(m.needReload);
    m_reload->show();
    place(m_reload, 0, false);
}

QList<QWidget *> CoreReportFiltersWidget::toggles()
{
    QList<QWidget *> items;
    const CoreReportModel &m = definition();
    ReportNotifier *state = m_notifier;
    // The toggles stand on the bar's own fill.
    const QColor accent = ModuleManager::getColors(this).onPrimaryContainer();
    if (!m.extraCheckItems.isEmpty()) {
        const bool open = state && state->extraCheckItemsOpen;
        auto *toggle = new SIconButton(open ? QStringLiteral("filter_list") : QStringLiteral("filter_list_off"),
                                       Qt::transparent,
                                       [state = m_notifier] {
                                           if (state)
                                               state->toggleExtraCheckItems();
                                       },
                                       accent);
        toggle->setObjectName(QStringLiteral("checkItemToggle"));
        items.append(toggle);
    }
    if (state && state->hasChart() && state->initialized) {
        auto *toggle = new SIconButton(state->chartMode ? QStringLiteral("pie_chart") : QStringLiteral("list"),
                                       Qt::transparent,
                                       [state = m_notifier] {
                                           if (state)
                                               state->setChartView(!state->chartMode);
                                       },
                                       accent);
        toggle->setObjectName(QStringLiteral("chartToggle"));
        if (!m_mobile)
            toggle->setMinimumWidth(kBackWidth);
        items.append(toggle);
    }
    return items;
}

QList<QWidget *> CoreReportFiltersWidget::filters()
{
    using Kind = ReportChoiceFilter::Kind;
    QList<QWidget *> items;
    CoreReportModel &m = definition();
    const bool branches = m.showBranch && !m.brachList.isEmpty();

    if (m.leftFilterContent) {
        if (m_chip) {
            m_chip->setOn(m.showLeftFilterContent);
        } else {
            m_chip = new ReportLeftFilterChip(m.showLeftFilterContent, [self = QPointer(this)] {
                if (!self)
                    return;
                CoreReportModel &model = self->definition();
                model.showLeftFilterContent = !model.showLeftFilterContent;
                self->redraw();
            });
        }
        items.append(m_chip);
    }
    if (branches && m.branchAlwaysFirst)
        items.append(branchChooser());

    ExtraFilters extra = m_extraFilters;
    if (!extra) {
        for (QWidget *up = parentWidget(); up && !extra; up = up->parentWidget()) {
            if (auto *page = qobject_cast<ReportPageBase *>(up))
                extra = page->extraFilters();
        }
    }
    if (extra) {
        for (QWidget *control : extra(m_notifier, this)) {
            if (control)
                items.append(control);
        }
    }

    if (m.showGenderFilter)
        items.append(choiceFilter(Kind::gender, m.gender));
    if (branches && !m.branchAlwaysFirst)
        items.append(branchChooser());
    if (m.personelFiltresi)
        items.append(staffChooser());
    if (m.shorOrderFilter)
        items.append(choiceFilter(Kind::order, m.orderFilter));
    if (!m.hiddenPaginate && !(m_notifier && m_notifier->chartMode))
        items.append(choiceFilter(Kind::pageSize, m.listLimit));
    items.append(dateControls());
    if (QWidget *fields = fieldChooser())
        items.append(fields);
    return items;
}

QWidget *CoreReportFiltersWidget::choiceFilter(ReportChoiceFilter::Kind kind, const QString &value)
{
    return ReportChoiceFilter::build(
        kind, value,
        [self = QPointer(this), kind](QString chosen) {
            if (!self)
                return;
            CoreReportModel &m = self->definition();
            switch (kind) {
            case ReportChoiceFilter::Kind::gender:
                m.gender = chosen;
                break;
            case ReportChoiceFilter::Kind::order:
                m.orderFilter = chosen;
                break;
            case ReportChoiceFilter::Kind::pageSize:
                m.listLimit = chosen;
                if (self->m_notifier)
                    self->m_notifier->page = 0;
                break;
            }
            self->changedModel();
        },
        definition().hideAllSelect);
}

QWidget *CoreReportFiltersWidget::branchChooser()
{
    const CoreReportModel &m = definition();
    ReportBranchChooser::Callbacks callbacks;
    callbacks.onBranchChosen = [self = QPointer(this)](std::optional<ParseObject> branch) {
        if (!self)
            return;
        CoreReportModel &model = self->definition();
        model.selectedBranch = branch;
        if (model.onBranchChange)
            model.onBranchChange(branch);
        if (!self)
            return;
        self->changedModel();
        self->reloadStaff();
    };
    callbacks.onBranchesApplied = [self = QPointer(this)](QList<ParseObject> list) {
        if (!self)
            return;
        CoreReportModel &model = self->definition();
        model.selectedBranchList = std::move(list);
        self->reloadStaff();
        model.needReload = true;
        self->redraw();
    };
    auto *chooser = new ReportBranchChooser(
        ReportBranchValues{m.brachList, m.showMultiBranch, m.selectedBranch, m.selectedBranchList}, callbacks);
    chooser->setObjectName(QStringLiteral("branchChooser"));
    return chooser;
}

namespace {
ReportStaffValues staffValues(const CoreReportModel &m)
{
    return ReportStaffValues{m.personelFiltresi, m.staffFilterActive, m.staff, m.selectedStaff};
}
}  // namespace

std::function<void(const ReportStaffChange &)> CoreReportFiltersWidget::staffHandler()
{
    return [self = QPointer(this)](const ReportStaffChange &change) {
        // The staff loader may answer after the page has gone.
        if (!self)
            return;
        CoreReportModel &m = self->definition();
        m.staffFilterActive = change.values.staffFilterActive;
        m.staff = change.values.staff;
        m.selectedStaff = change.values.selectedStaff;
        switch (change.what) {
        case ReportStaffChange::What::activated:
            break;
        case ReportStaffChange::What::loaded:
            self->redraw();
            break;
        case ReportStaffChange::What::chosen:
            self->changedModel();
            break;
        }
    };
}

QWidget *CoreReportFiltersWidget::staffChooser()
{
    const CoreReportModel &m = definition();
    auto *chooser = new ReportStaffChooser(staffValues(m), m.getBranch(), staffHandler());
    chooser->setObjectName(QStringLiteral("staffChooser"));
    return chooser;
}

void CoreReportFiltersWidget::reloadStaff()
{
    const CoreReportModel &m = definition();
    QCoro::connect(ReportStaffChooser::loadStaff(window(), staffValues(m), m.getBranch(), staffHandler()), this,
                   [] {});
}

QWidget *CoreReportFiltersWidget::dateControls()
{
    const CoreReportModel &m = definition();
    ReportDateRange range;
    range.dateFilter = m.dateFilter;
    range.startDate = m.startDate;
    range.endDate = m.endDate;
    range.startText = controllerText(m.startDateController);
    range.endText = controllerText(m.endDateController);
    range.selectedMount = m.selectedMount;
    ReportDateOptions options;
    options.disableTimeSelect = m.disableTimeSelect;
    options.showOnlySingleTime = m.showOnlySingleTime;
    options.gelecekTarihSecimi = m.gelecekTarihSecimi;
    options.hideAllDateSelect = m.hideAllDateSelect;
    options.sadeceBugunFinansKontrol = m.sadeceBugunFinansKontrol;
    auto *controls = new ReportDateControls(range, options, [self = QPointer(this)](const ReportDateChange &change) {
        if (!self)
            return;
        CoreReportModel &model = self->definition();
        model.dateFilter = change.range.dateFilter;
        model.startDate = change.range.startDate;
        model.endDate = change.range.endDate;
        model.selectedMount = change.range.selectedMount;
        model.setControllerTexts(change.range.startText, change.range.endText);
        if (change.clearDetectedCount)
            model.detectedCount.reset();
        model.needReload = true;
        self->redraw();
        if (change.listNow)
            self->list();
    });
    controls->setObjectName(QStringLiteral("dateControls"));
    return controls;
}

QWidget *CoreReportFiltersWidget::fieldChooser()
{
    const CoreReportModel &m = definition();
    if (!m.autoReport || m.hideAlanFilteresi)
        return nullptr;
    QList<ReportChoice> columns;
    for (const AutoReportColumn &column : m.allColumns)
        columns.append({column.key, ReportFieldChooser::columnLabel(column.header.value_or(QString()), column.key)});
    auto *chooser = new ReportFieldChooser(
        ReportFieldValues{m.autoReport, m.hideAlanFilteresi, columns, m.userSelectedColumns},
        [self = QPointer(this)](QStringList keys) {
            if (!self)
                return;
            CoreReportModel &model = self->definition();
            model.userSelectedColumns = std::move(keys);
            model.needReload = true;
            self->redraw();
        });
    chooser->setObjectName(QStringLiteral("fieldChooser"));
    return chooser;
}

void CoreReportFiltersWidget::redraw()
{
    if (m_notifier)
        m_notifier->notify();
    else
        scheduleRebuild();
}

void CoreReportFiltersWidget::changedModel()
{
    CoreReportModel &m = definition();
    m.needReload = true;
    if (!m_notifier) {
        scheduleRebuild();
        return;
    }
    m_notifier->setModel(m_notifier->model() ? m_notifier->model() : m_model);
}

void CoreReportFiltersWidget::list()
{
    if (m_notifier)
        QCoro::connect(m_notifier->fetch(false), m_notifier.data(), [] {});
}
