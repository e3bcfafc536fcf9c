#include "core/view/report/demo_report_hosts.h"

#include "core/api/provider_controller.h"
#include "core/lang/lang.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Every sale of the demo club, whatever its date.
std::shared_ptr<CoreReportModel> demoDefinition()
{
    auto model = CoreReportModel::create({.allDateStart = true, .dateFilter = QStringLiteral("all")});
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

// A sale's two cells: its description and its amount.
QList<ReportCell> saleCells(const QJsonObject &row)
{
    ReportCell amount;
    amount.kind = ReportCell::Kind::number;
    amount.text = reportValueText(row.value(QStringLiteral("tutar")));
    return {ReportCell::ofText(row.value(QStringLiteral("aciklama")).toString()), amount};
}

QStringList saleTexts(const QJsonObject &row)
{
    return {row.value(QStringLiteral("aciklama")).toString(), reportValueText(row.value(QStringLiteral("tutar")))};
}

QStringList saleTitles()
{
    return {Lang::txt(QStringLiteral("aciklama")), Lang::txt(QStringLiteral("tutar"))};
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
        [] { return saleTitles(); }, [](const ReportRow &row) { return saleTexts(row); });
    placeReport(this, buildReport(this));
}

QCoro::Task<RestResult> DemoPlainReportPage::sOnQuery(std::shared_ptr<CoreReportModel> model)
{
    return demoQuery(std::move(model));
}

QList<ReportCell> DemoPlainReportPage::sItemWidget(QWidget *, const ReportRow &row)
{
    return saleCells(row);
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

DemoListViewReportPage::DemoListViewReportPage(QWidget *parent)
    : QWidget(parent)
{
    reportTitle = Lang::txt(QStringLiteral("ornek_satislar"));
    showPrintButtons = true;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void DemoListViewReportPage::build()
{
    if (!reportView())
        layout()->addWidget(getBuild(this, nullptr));
}

QCoro::Task<RestResult> DemoListViewReportPage::query()
{
    QJsonObject query{{"skip", skip}, {"limit", limit}, {"order", sortOrder}};
    if (const std::optional<QString> start = CoreReportModel::isoText(startDate))
        query.insert(QStringLiteral("startDate"), *start);
    if (const std::optional<QString> end = CoreReportModel::isoText(endDate))
        query.insert(QStringLiteral("endDate"), *end);
    if (selectedBranch)
        query.insert(QStringLiteral("branch"), selectedBranch->objectId());
    if (!createdUserId.isEmpty())
        query.insert(QStringLiteral("createdUserId"), createdUserId);
    const ApiRequest request;
    co_return co_await request.get(QStringLiteral("rapor"), QStringLiteral("ornek-satislar-liste"), query);
}

QList<QWidget *> DemoListViewReportPage::tableHeader()
{
    QList<QWidget *> cells;
    for (const QString &title : saleTitles()) {
        auto *label = new QLabel(title);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        cells.append(label);
    }
    return cells;
}

QList<ReportCell> DemoListViewReportPage::itemWidget(QWidget *, const QJsonObject &row)
{
    return saleCells(row);
}

DemoListViewReportPage::WidthMap DemoListViewReportPage::columnWidths()
{
    return {{0, TableWidth{0, 200}}, {1, TableWidth{120}}};
}

DemoListViewReportPage::WidthMap DemoListViewReportPage::mobileColumnWidths()
{
    return {{0, TableWidth{200}}, {1, TableWidth{120}}};
}

QStringList DemoListViewReportPage::printTableHeader()
{
    return saleTitles();
}

QStringList DemoListViewReportPage::printerTableItem(const QJsonObject &row)
{
    return saleTexts(row);
}

DemoListViewReportPage::WidthMap DemoListViewReportPage::a4Widths()
{
    return {{0, TableWidth{0}}, {1, TableWidth{100}}};
}
