#pragma once

#include "core/mixin/report.h"

#include <QWidget>

// Two small report pages over the local back end's demo sales report ("rapor/ornek-satislar"):
// one whose columns the answer describes and one that draws its own cells. They show a report
// page working end to end and serve the tests of the report body.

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
