#pragma once

#include "core/mixin/report.h"
#include "core/mixin/report_dynamic_list_view_table.h"

#include <QWidget>

// Small report pages over the local back end's demo sales report ("rapor/ornek-satislar"): one
// whose columns the answer describes and one that draws its own cells, both printing; and a
// paged list-view report over "rapor/ornek-satislar-liste". They show the report pages working
// end to end and serve the tests of the report body.

// The demo sales report with server-described columns.
class DemoAutoReportPage : public QWidget, public AutoReport
{
    Q_OBJECT
public:
    explicit DemoAutoReportPage(QWidget *parent = nullptr);

    // The permission keys; "free" opens the report to every signed-in user.
    QStringList keys{QStringLiteral("free")};

    QStringList sAuthorities() override { return keys; }
    std::shared_ptr<CoreReportModel> model() override { return m_model; }
    bool sAllColumnsShow() override { return true; }
    QCoro::Task<RestResult> sOnQuery(std::shared_ptr<CoreReportModel> model) override;

private:
    std::shared_ptr<CoreReportModel> m_model;
};

// The demo sales report drawing its own two cells per row: description and amount.
class DemoPlainReportPage : public QWidget, public Report
{
    Q_OBJECT
public:
    explicit DemoPlainReportPage(QWidget *parent = nullptr);

    QStringList keys{QStringLiteral("free")};

    QStringList sAuthorities() override { return keys; }
    std::shared_ptr<CoreReportModel> model() override { return m_model; }
    QCoro::Task<RestResult> sOnQuery(std::shared_ptr<CoreReportModel> model) override;
    QList<ReportCell> sItemWidget(QWidget *context, const ReportRow &row) override;
    QList<ReportHeader> sTableHeader() override;
    QList<TableSize> sColumnWidths() override;

private:
    std::shared_ptr<CoreReportModel> m_model;
};

// The demo sales as a list-view report: description and amount per row, with every filter of
// the bar and its print and spreadsheet buttons.
class DemoListViewReportPage : public QWidget, public ReportDynamicListViewTable
{
    Q_OBJECT
public:
    explicit DemoListViewReportPage(QWidget *parent = nullptr);

    // A user without the right sees the not-permitted view.
    bool permitted = true;

    bool isAuthority() override { return permitted; }
    QCoro::Task<RestResult> query() override;
    QList<QWidget *> tableHeader() override;
    QList<ReportCell> itemWidget(QWidget *context, const QJsonObject &row) override;
    WidthMap columnWidths() override;
    WidthMap mobileColumnWidths() override;
    QStringList printTableHeader() override;
    QStringList printerTableItem(const QJsonObject &row) override;
    WidthMap a4Widths() override;
    bool showStaffFilter() override { return true; }

    // Builds the report; a test may set the clock and the switches first.
    void build();
};
