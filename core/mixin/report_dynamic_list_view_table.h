#pragma once

#include "core/api/rest_result.h"
#include "core/controls/report_cell.h"
#include "core/model/parse_object.h"
#include "core/model/table_size.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class STextController;
class ListViewReport;

// The behaviour that turns a page into a complete paged report: a filter bar with branch,
// date, staff and page-size choices and the list, print and spreadsheet buttons; a progress bar
// while a query runs; the rows in a responsive table; the total count and the sum of the
// answer; and a bar of page buttons. The host page mixes it in beside QWidget, supplies its
// query and the presentation of its rows through the virtual operations, and places what
// getBuild gives. Dates, paging, branch and staff choice, loading and errors are done here.
//
// The host's query reads skip, limit, startDate, endDate, sortOrder, createdUserId and
// selectedBranch. Only the newest load's answer is taken; answers arriving after the page has
// gone are dropped.
class ReportDynamicListViewTable
{
public:
    // Column number to width: the host's width maps.
    using WidthMap = QMap<int, TableWidth>;
    using Clock = std::function<QDateTime()>;

    ReportDynamicListViewTable();
    virtual ~ReportDynamicListViewTable();
    ReportDynamicListViewTable(const ReportDynamicListViewTable &) = delete;
    ReportDynamicListViewTable &operator=(const ReportDynamicListViewTable &) = delete;

    // ---- State (a host may set the switches and the order when its page is made) ----

    // The drawn report, where errors and toasts are shown.
    QPointer<QWidget> context;
    std::unique_ptr<STextController> startDateController;
    std::unique_ptr<STextController> endDateController;
    bool loading = true;
    bool initialized = false;
    bool showFutureShortcuts = true;
    bool hidePagination = false;
    QString dateFilter = QStringLiteral("onedate");
    QList<ParseObject> branches;
    // None: all branches.
    std::optional<ParseObject> selectedBranch;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    // The rows of the current page, as the answer gave them.
    QList<QJsonObject> items;
    QString month = QStringLiteral("1");
    // "az" ascending, anything else descending; for the host's query.
    QString sortOrder = QStringLiteral("az");
    int skip = 0;
    int limit = 0;
    // "1", "10", "20", "30", "50", "75", "100" or "all".
    QString pageSize = QStringLiteral("20");
    int totalCount = 0;
    int page = 0;
    // 0: no page bar.
    int pageCount = 0;
    double sum = 0;
    QList<ParseObject> staffList;
    // Empty: all staff.
    QString createdUserId;
    QString reportTitle;
    bool showPrintButtons = false;

    // ---- What the host supplies ----

    virtual bool isAuthority() = 0;
    // One page of rows; the answer's result holds "items" (or "results"), "totalCount" and "sum".
    virtual QCoro::Task<RestResult> query() = 0;
    // Sees every successful answer before its rows are taken.
    virtual void onQueryResult(const QJsonObject &answer);
    // Prepares what the host needs before the first load.
    virtual QCoro::Task<> getPackets();
    // The table's header cells (new controls on every call; the table takes them).
    virtual QList<QWidget *> tableHeader() = 0;
    // The cells of one row.
    virtual QList<ReportCell> itemWidget(QWidget *context, const QJsonObject &row) = 0;
    virtual WidthMap columnWidths() = 0;
    virtual WidthMap mobileColumnWidths() = 0;
    // Column titles, already translated, for print and spreadsheet.
    virtual QStringList printTableHeader();
    // The texts of one row for print and spreadsheet, formatted.
    virtual QStringList printerTableItem(const QJsonObject &row);
    // Printed column widths in points; 0 shares the width left.
    virtual WidthMap a4Widths();
    // Controls placed at the start of the filter bar.
    virtual QList<QWidget *> extraFilters(QWidget *context);
    // Whether the staff choice is in the filter bar.
    virtual bool showStaffFilter();

    // ---- Operations ----

    // The report, with the host's `side` control (may be null) at its start side, top-aligned.
    // Made once; later changes redraw it in place. The first call starts the start-up.
    QWidget *getBuild(QWidget *context, QWidget *side);
    // Loads the current page again (after the host changed something its query reads).
    void refresh();
    // Writes the loaded rows to a spreadsheet in the downloads folder.
    void dumpExcel();
    // Hands the loaded rows to the system print dialog; a press while it is open does nothing.
    QCoro::Task<> print();
    // The paging window of the next query, from the page size and the page.
    void initSkipLimit();
    // Takes an answer: rows, total count, page count and sum.
    void setItemsData(const QJsonObject &answer);

    // Where "now" comes from for the dates; the local clock unless set (tests).
    void setClock(Clock clock);
    QDateTime now() const;
    // The drawn report, or null.
    QWidget *reportView() const;

private:
    friend class ListViewReport;

    QCoro::Task<> init();
    QCoro::Task<> loadItems();
    void initPaginator();
    void redraw();
    void setRange(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end);

    QPointer<ListViewReport> m_view;
    Clock m_clock;
    quint64 m_generation = 0;
    bool m_printing = false;
};
