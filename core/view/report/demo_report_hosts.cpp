#include "core/view/report/demo_report_hosts.h"

#include "core/api/provider_controller.h"
#include "core/lang/lang.h"

#include <QVBoxLayout>

namespace {

// Every sale of the demo club, whatever its date.
std::shared_ptr<CoreReportModel> demoDefinition()
{
    auto model = CoreReportModel::create({.dateFilter = QStringLiteral("all")});
    model->clearDates();
    return model;
}

// The demo report's query: the paging window and the chosen filters as query values.
QCoro::Task<RestResult> demoQuery(std::shared_ptr<CoreReportModel> model)
{
    QJsonObject query{{"skip", model->skip}, {"limit", model->limit}, {"orderFilter", model->orderFilter}};
    if (const std::optional<QString> start = CoreReportModel::isoText(model->startDate))
        query.insert(QStringLiteral("startDate"), *start);
    if (const std::optional<QString> end = CoreReportModel::isoText(model->endDate))
        query.insert(QStringLiteral("endDate"), *end);
    if (const std::optional<QString> branch = model->getBranch())
        query.insert(QStringLiteral("branch"), *branch);
    if (!model->selectedStaff.isEmpty())
        query.insert(QStringLiteral("staff"), model->getStaff());
    const ApiRequest request;
    co_return co_await request.get(QStringLiteral("rapor"), QStringLiteral("ornek-satislar"), query);
}

void placeReport(QWidget *host, QWidget *page)
{
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
}

}  // namespace

DemoAutoReportPage::DemoAutoReportPage(QWidget *parent)
    : QWidget(parent)
    , m_model(demoDefinition())
{
    placeReport(this, buildReport(this));
}

QCoro::Task<RestResult> DemoAutoReportPage::sOnQuery(std::shared_ptr<CoreReportModel> model)
{
    return demoQuery(std::move(model));
}

DemoPlainReportPage::DemoPlainReportPage(QWidget *parent)
    : QWidget(parent)
    , m_model(demoDefinition())
{
    // The printout and the spreadsheet show the same two columns as the table.
    m_model->setAutoPrinterData(
        [] { return Lang::txt(QStringLiteral("ornek_satislar")); }, [] { return QList<TableSize>{TableSize(0), TableSize(120)}; },
        [] { return QStringList{Lang::txt(QStringLiteral("aciklama")), Lang::txt(QStringLiteral("tutar"))}; },
        [](const ReportRow &row) {
            return QStringList{row.value(QStringLiteral("aciklama")).toString(),
                               reportValueText(row.value(QStringLiteral("tutar")))};
        });
    placeReport(this, buildReport(this));
}

QCoro::Task<RestResult> DemoPlainReportPage::sOnQuery(std::shared_ptr<CoreReportModel> model)
{
    return demoQuery(std::move(model));
}

QList<ReportCell> DemoPlainReportPage::sItemWidget(QWidget *, const ReportRow &row)
{
    ReportCell amount;
    amount.kind = ReportCell::Kind::number;
    amount.text = reportValueText(row.value(QStringLiteral("tutar")));
    return {ReportCell::ofText(row.value(QStringLiteral("aciklama")).toString()), amount};
}

QList<ReportHeader> DemoPlainReportPage::sTableHeader()
{
    return {ReportHeader{QStringLiteral("#0"), Lang::txt(QStringLiteral("aciklama"))},
            ReportHeader{QStringLiteral("#1"), Lang::txt(QStringLiteral("tutar")), true}};
}

QList<TableSize> DemoPlainReportPage::sColumnWidths()
{
    return {TableSize(0), TableSize(120)};
}
