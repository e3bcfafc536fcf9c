#include "core/view/report/core_report_filters_widget.h"

#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/mixin/report.h"
#include "core/module/module_manager.h"
#include "core/notifier/report_notifier.h"
#include "core/template.h"
#include "core/view/dialog/choice_alert.h"
#include "core/view/dialog/dialog_parts.h"
#include "core/view/page_stack.h"
#include "core/view/report/report_choosers.h"
#include "core/view/report/report_date_controls.h"
#include "core/view/report/report_export.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace {
constexpr int kBackWidth = 48;
constexpr int kScrollSettleMs = 120;

QString controllerText(const std::shared_ptr<STextController> &controller)
{
    return controller ? controller->text() : QString();
}
}  // namespace

ReportExportButton::ReportExportButton(std::function<void()> onPressed, QWidget *parent)
    : QAbstractButton(parent)
    , m_progress(new DialogProgressIndicator(this))
{
    setObjectName(QStringLiteral("exportButton"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(Lang::txt(QStringLiteral("excel")) + QStringLiteral(" / ") + Lang::txt(QStringLiteral("yazdir")));
    m_progress->setObjectName(QStringLiteral("exportProgress"));
    m_progress->hide();
    if (onPressed)
        connect(this, &QAbstractButton::clicked, this, [onPressed] {
            const auto press = onPressed;
            press();
        });
}

void ReportExportButton::setStreaming(bool streaming)
{
    m_streaming = streaming;
    m_progress->setVisible(streaming);
    update();
}

QSize ReportExportButton::sizeHint() const
{
    return QSize(kEdgeWidth + 2 * kInset + kIconSize, kHeight);
}

void ReportExportButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme colors = ModuleManager::getColors(this);
    painter.fillRect(rect(), colors.secondary());
    const QRect edge = QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, kEdgeWidth, height()));
    painter.fillRect(edge, colors.primary());
    const QRect room = QStyle::visualRect(layoutDirection(), rect(),
                                          QRect(kEdgeWidth, 0, width() - kEdgeWidth, height()));
    if (m_streaming) {
        const int side = std::min(room.width(), room.height()) - 12;
        m_progress->setGeometry(QRect(0, 0, side, side).translated(room.center() - QPoint(side / 2, side / 2)));
        return;
    }
    QColor icon = colors.onSecondary();
    if (!isEnabled())
        icon.setAlphaF(0.45);
    const QRectF box(room.center().x() - kIconSize / 2.0 + 0.5, room.center().y() - kIconSize / 2.0 + 0.5, kIconSize,
                     kIconSize);
    SIconGlyph::paintGlyph(painter, box, Icons::download, icon);
}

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
        auto *back = new SIconButton(Icons::arrow_back, colors.primary(),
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
        for (QWidget *button : {static_cast<QWidget *>(m_reload), static_cast<QWidget *>(m_export)}) {
            if (button)
                button->hide();
        }
        bar->addStretch();
        return;
    }

    m_filterRow->setFilters((m_togglesInRow ? toggleItems : QList<QWidget *>()) + filters());
    m_filterRow->show();
    place(m_filterRow, 1, false);

    if (m.printActive) {
        if (!m_export) {
            m_export = new ReportExportButton(
                [self = QPointer(this)] {
                    if (self)
                        QCoro::connect(self->downloadAction(), self.data(), [] {});
                },
                this);
        }
        m_export->setStreaming(m_notifier && m_notifier->streamMode && m_notifier->streamStatus);
        m_export->setEnabled(!m_exporting && !m_export->isStreaming());
        m_export->show();
        place(m_export, 0, false);
    } else if (m_export) {
        m_export->hide();
    }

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
        auto *toggle = new SIconButton(open ? Icons::filter_list : Icons::filter_list_off,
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
        auto *toggle = new SIconButton(state->chartMode ? Icons::pie_chart : Icons::list,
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

// ---- Spreadsheet export and printing ----

namespace {
// The two answers of one question of the export action, the first in the primary colour and
// the second in the secondary (built outside the coroutine: g++ 12 mishandles initializer
// lists in coroutine frames).
QList<ChoiceAlertButton> twoChoices(const ColorScheme &colors, const QString &first, Icon firstIcon,
                                    const QString &second, Icon secondIcon)
{
    return {ChoiceAlertButton{first, Lang::txt(first), firstIcon, colors.primary(), colors.onPrimary()},
            ChoiceAlertButton{second, Lang::txt(second), secondIcon, colors.secondary(), colors.onSecondary()}};
}
}  // namespace

void CoreReportFiltersWidget::setExporting(bool exporting)
{
    m_exporting = exporting;
    if (m_export)
        m_export->setEnabled(!exporting && !m_export->isStreaming());
}

QCoro::Task<> CoreReportFiltersWidget::downloadAction()
{
    // One press, one output: the button stays off until this is over.
    if (m_exporting || !m_notifier)
        co_return;
    setExporting(true);
    QPointer<CoreReportFiltersWidget> self(this);
    QPointer<ReportNotifier> state = m_notifier;
    const ColorScheme colors = ModuleManager::getColors(this);

    const std::optional<QString> output = co_await ChoiceAlert::ask(
        self.data(),
        twoChoices(colors, QStringLiteral("excel"), Icons::table_chart, QStringLiteral("yazdir"), Icons::print),
        60);
    if (!self)
        co_return;
    if (!output || !state) {
        setExporting(false);
        co_return;
    }

    if (state->streamMode) {
        state->printItems = state->items;
    } else {
        const std::optional<QString> rows = co_await ChoiceAlert::ask(
            self.data(), twoChoices(colors, QStringLiteral("gosterilen"), {}, QStringLiteral("tum_kayitlar"), {}), 40);
        if (!self)
            co_return;
        if (!rows || !state) {
            setExporting(false);
            co_return;
        }
        if (*rows == QLatin1String("tum_kayitlar")) {
            // A failed load leaves no rows: the output then holds the header only.
            co_await state->printPage();
            if (!self)
                co_return;
            if (!state) {
                setExporting(false);
                co_return;
            }
        } else {
            state->printItems = state->items;
        }
    }

    if (*output == QLatin1String("excel")) {
        dumpExcel();
    } else {
        co_await print();
        if (!self)
            co_return;
    }
    setExporting(false);
}

ReportOutput CoreReportFiltersWidget::output() const
{
    const CoreReportModel &m = definition();
    ReportOutput out;
    out.title = m.printTitle ? m.printTitle() : QString();
    out.widths = ReportExport::widthsOf(m.printColumnWidths ? m.printColumnWidths() : QList<TableSize>());
    out.lines.append(m.printHeaders ? m.printHeaders() : QStringList());
    out.bold.append(true);
    if (m_notifier) {
        for (const ReportEntry &entry : m_notifier->ciktiSatirlari()) {
            out.lines.append(m_notifier->ciktiSatiri(entry));
            out.bold.append(entry.isGroup());
        }
    }
    return out;
}

void CoreReportFiltersWidget::dumpExcel()
{
    const ReportOutput out = output();
    const ReportExport::Saved saved = ReportExport::saveToDownloads(out.title, out.lines);
    switch (saved.outcome) {
    case ReportExport::Saved::Outcome::saved:
        Template::showToastAlert(this, ReportExport::savedMessage(saved.fileName), QStringLiteral("success"), false);
        break;
    case ReportExport::Saved::Outcome::failed:
        Template::showToastAlert(this, QStringLiteral("dosya_yazilamadi"), QStringLiteral("error"));
        break;
    case ReportExport::Saved::Outcome::noFolder:
        break;
    }
}

QCoro::Task<> CoreReportFiltersWidget::print()
{
    co_await ReportExport::print(output(), QPointer<QWidget>(window()));
}
