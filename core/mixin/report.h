#pragma once

#include "core/notifier/report_notifier.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class ReportContent;
class STextController;

// The page component of a report: it owns the page's state holder for its life and starts the
// first load once the current pass of the event loop is over, so that controls made in the same
// pass (the filter bar) are in place when it runs.
class ReportPageBase : public QWidget
{
    Q_OBJECT
public:
    using ExtraFilters = std::function<QList<QWidget *>(ReportNotifier *, QWidget *)>;
    // The host's operations both kinds of report page take.
    struct CommonOperations
    {
        ReportNotifier::Authorities authorities;
        ReportNotifier::ChartBuilder chart;
        ReportNotifier::ModelPtr model;
        ReportNotifier::StartUp startUp;
        ReportNotifier::Query query;
        ReportNotifier::QueryResult queryResult;
        ExtraFilters extraFilters;
    };

    // Makes the page's filter bar; no bar while it is empty.
    static inline std::function<QWidget *(std::shared_ptr<CoreReportModel>, ReportNotifier *, QWidget *parent)>
        filterBarFactory;

    ReportNotifier *notifier() const { return m_notifier; }
    // The page's body (sections, table, page and totals bars).
    ReportContent *content() const { return m_content; }
    STextController *textController() const { return m_textController.get(); }
    // The host's extra filter controls, asked for whenever the page body is built.
    const ExtraFilters &extraFilters() const { return m_extraFilters; }
    ~ReportPageBase() override;

protected:
    ReportPageBase(ExtraFilters extraFilters, QWidget *parent);
    // Builds the body, fills an empty branch list from the application's branches and queues
    // the first load.
    void start(bool itemBuilt);

private:
    ReportNotifier *m_notifier;
    ReportContent *m_content = nullptr;
    std::unique_ptr<STextController> m_textController;
    ExtraFilters m_extraFilters;
};

// A plain report's page: the host builds the header and each row's cells.
class CoreReportPage : public ReportPageBase
{
    Q_OBJECT
public:
    struct Operations : CommonOperations
    {
        ReportNotifier::RowBuilder itemWidget;
        QList<ReportHeader> tableHeader;
        QList<TableSize> columnWidths;
        QList<TableSize> mobileColumnWidths;
    };
    explicit CoreReportPage(Operations operations, QWidget *parent = nullptr);
};

// An automatic report's page: columns come from the host's declaration and the answer.
class CoreAutoReportPage : public ReportPageBase
{
    Q_OBJECT
public:
    struct Operations : CommonOperations
    {
        bool allColumnsShow = false;
        QList<AutoReportColumn> columns;
        QList<AutoReportColumn> fixColumns;
    };
    explicit CoreAutoReportPage(Operations operations, QWidget *parent = nullptr);
};

// What both report behaviours share: the key to the running page and the operations a host
// calls on it. Each does nothing while the page is not (or no longer) there.
class ReportBehaviour
{
public:
    ReportBehaviour() = default;
    virtual ~ReportBehaviour();
    ReportBehaviour(const ReportBehaviour &) = delete;
    ReportBehaviour &operator=(const ReportBehaviour &) = delete;

    // Loads the current page again.
    void refresh();
    // Marks the definition as changed since the last load.
    void setNeedRefresh();
    // Draws the page again.
    void rePaint();
    // The running page's state holder, or nullptr.
    ReportNotifier *reportState() const;

    // The host's permission keys; "free" opens the report to every signed-in user.
    virtual QStringList sAuthorities() = 0;
    // The chart shown in chart mode; none when empty.
    virtual ReportNotifier::ChartBuilder sGetChartView() { return {}; }
    virtual std::shared_ptr<CoreReportModel> model() = 0;
    // Start-up work, run once before the first query.
    virtual QCoro::Task<> sOnStart(std::shared_ptr<CoreReportModel> model);
    virtual QCoro::Task<RestResult> sOnQuery(std::shared_ptr<CoreReportModel> model) = 0;
    virtual QList<ReportRow> sOnQueryResult(std::shared_ptr<CoreReportModel> model, QList<ReportRow> rows);
    virtual QList<QWidget *> sExtraFilters(ReportNotifier *state, QWidget *context);

protected:
    // The host's operations both pages take; its start-up is wrapped so that a failure is only
    // logged and the report loads anyway.
    void takeCommonOperations(ReportPageBase::CommonOperations &operations);

    QPointer<ReportPageBase> reportKey;
};

// The behaviour of a plain report's host.
class Report : public ReportBehaviour
{
public:
    virtual QList<ReportCell> sItemWidget(QWidget *context, const ReportRow &row);
    virtual QList<ReportHeader> sTableHeader() { return {}; }
    virtual QList<TableSize> sColumnWidths() { return {}; }
    // Narrow windows use the wide widths unless the host says otherwise.
    virtual QList<TableSize> sMobileColumnWidths() { return sColumnWidths(); }

    // Builds the page from the host's operations.
    CoreReportPage *buildReport(QWidget *parent = nullptr);

    void streamMode(bool on);
    void streamStatus(bool on);
    void appendItem(const ReportRow &row);
    void clearItems();
};

// The behaviour of an automatic report's host.
class AutoReport : public ReportBehaviour
{
public:
    virtual bool sAllColumnsShow() { return false; }
    virtual QList<AutoReportColumn> sColumns() { return {}; }
    virtual QList<AutoReportColumn> sFixColumn() { return {}; }

    CoreAutoReportPage *buildReport(QWidget *parent = nullptr);

    // Loads again keeping the shown rows until the answer is there.
    void silentRefresh();
};
