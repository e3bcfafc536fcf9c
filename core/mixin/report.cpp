#include "core/mixin/report.h"

#include "core/controls/s_text_input.h"
#include "core/notifier/branch_notifier.h"
#include "core/util/exception_text.h"
#include "core/view/report/report_content.h"

#include <QDebug>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Waits for the host's start-up; a failure is only logged.
QCoro::Task<> guardedStart(QCoro::Task<> start)
{
    try {
        co_await std::move(start);
    } catch (...) {
        qDebug().noquote() << QStringLiteral("sOnStart hatası: ") + exceptionText(std::current_exception());
    }
}

}  // namespace

// ---- Page components ----------------------------------------------------------------------

ReportPageBase::ReportPageBase(ExtraFilters extraFilters, QWidget *parent)
    : QWidget(parent)
    , m_notifier(new ReportNotifier(this))
    , m_textController(std::make_unique<STextController>())
    , m_extraFilters(std::move(extraFilters))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

ReportPageBase::~ReportPageBase() = default;

void ReportPageBase::start(bool itemBuilt)
{
    QWidget *filterBar = filterBarFactory ? filterBarFactory(m_notifier->model(), m_notifier, this) : nullptr;
    m_content = new ReportContent(m_notifier, itemBuilt, filterBar, m_textController.get(), this);
    layout()->addWidget(m_content);
    CoreReportModel &model = *m_notifier->model();
    if (model.brachList.isEmpty()) {
        model.brachList = BranchNotifier::currentList();
        if (model.brachList.isEmpty())
            qDebug().noquote() << "tesisler empty";
        else
            qDebug().noquote() << "tesisler not empty" << model.brachList.size();
    }
    QPointer<ReportNotifier> notifier = m_notifier;
    QTimer::singleShot(0, m_notifier, [notifier] {
        if (notifier)
            QCoro::connect(notifier->fetch(), notifier.data(), [] {});
    });
}

CoreReportPage::CoreReportPage(Operations o, QWidget *parent)
    : ReportPageBase(std::move(o.extraFilters), parent)
{
    notifier()->setModel(o.model);
    notifier()->init(std::move(o.authorities), std::move(o.startUp), std::move(o.chart), std::move(o.queryResult),
                     std::move(o.tableHeader), std::move(o.itemWidget), std::move(o.query), std::move(o.columnWidths),
                     std::move(o.mobileColumnWidths));
    start(true);
}

CoreAutoReportPage::CoreAutoReportPage(Operations o, QWidget *parent)
    : ReportPageBase(std::move(o.extraFilters), parent)
{
    o.model->declaredColumns = o.columns;
    o.model->allColumnsShow = o.allColumnsShow;
    o.model->fixColumns = o.fixColumns;
    o.model->autoReport = true;
    notifier()->setModel(o.model);
    notifier()->initAuto(std::move(o.authorities), std::move(o.startUp), std::move(o.chart),
                         std::move(o.queryResult), std::move(o.query));
    start(false);
}

// ---- Behaviours ---------------------------------------------------------------------------

ReportBehaviour::~ReportBehaviour()
{
    // The page calls back into the host: it goes before the host's parts do.
    delete reportKey.data();
}

ReportNotifier *ReportBehaviour::reportState() const
{
    return reportKey ? reportKey->notifier() : nullptr;
}

void ReportBehaviour::refresh()
{
    if (ReportNotifier *state = reportState())
        QCoro::connect(state->fetch(), state, [] {});
}

void ReportBehaviour::setNeedRefresh()
{
    if (ReportNotifier *state = reportState())
        state->setNeedReload();
}

void ReportBehaviour::rePaint()
{
    if (ReportNotifier *state = reportState())
        state->notify();
}

QCoro::Task<> ReportBehaviour::sOnStart(std::shared_ptr<CoreReportModel>)
{
    co_return;
}

QList<ReportRow> ReportBehaviour::sOnQueryResult(std::shared_ptr<CoreReportModel>, QList<ReportRow> rows)
{
    return rows;
}

QList<QWidget *> ReportBehaviour::sExtraFilters(ReportNotifier *, QWidget *)
{
    return {};
}

void ReportBehaviour::takeCommonOperations(ReportPageBase::CommonOperations &o)
{
    o.authorities = [this] { return sAuthorities(); };
    o.chart = sGetChartView();
    o.model = model();
    o.startUp = [this](ReportNotifier::ModelPtr model) { return guardedStart(sOnStart(std::move(model))); };
    o.query = [this](ReportNotifier::ModelPtr model) { return sOnQuery(std::move(model)); };
    o.queryResult = [this](ReportNotifier::ModelPtr model, QList<ReportRow> rows) {
        return sOnQueryResult(std::move(model), std::move(rows));
    };
    o.extraFilters = [this](ReportNotifier *state, QWidget *context) { return sExtraFilters(state, context); };
}

QList<ReportCell> Report::sItemWidget(QWidget *, const ReportRow &)
{
    return {};
}

CoreReportPage *Report::buildReport(QWidget *parent)
{
    CoreReportPage::Operations o;
    takeCommonOperations(o);
    o.itemWidget = [this](QWidget *context, const ReportRow &row) { return sItemWidget(context, row); };
    o.tableHeader = sTableHeader();
    o.columnWidths = sColumnWidths();
    o.mobileColumnWidths = sMobileColumnWidths();
    auto *page = new CoreReportPage(std::move(o), parent);
    reportKey = page;
    return page;
}

void Report::streamMode(bool on)
{
    if (ReportNotifier *state = reportState())
        state->setStreamMode(on);
}

void Report::streamStatus(bool on)
{
    if (ReportNotifier *state = reportState())
        state->setStreamStatus(on);
}

void Report::appendItem(const ReportRow &row)
{
    if (ReportNotifier *state = reportState())
        state->appendItem(row);
}

void Report::clearItems()
{
    if (ReportNotifier *state = reportState())
        state->clearItems();
}

CoreAutoReportPage *AutoReport::buildReport(QWidget *parent)
{
    CoreAutoReportPage::Operations o;
    takeCommonOperations(o);
    o.allColumnsShow = sAllColumnsShow();
    o.columns = sColumns();
    o.fixColumns = sFixColumn();
    auto *page = new CoreAutoReportPage(std::move(o), parent);
    reportKey = page;
    return page;
}

void AutoReport::silentRefresh()
{
    if (ReportNotifier *state = reportState())
        QCoro::connect(state->fetch(true), state, [] {});
}
