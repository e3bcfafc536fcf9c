#pragma once

#include "localbackend/routes.h"

#include <functional>

// Paged reports over stored records, and the staff list of the report filters. A module's
// report call describes its report by one PagedReport and answers through pagedReport.
namespace ReportRoutes {

// Which records a report lists and which of their fields the filters read.
struct PagedReport
{
    QString className;
    QString dateField;    // ISO-8601 text; compared with "startDate" and "endDate"
    QString branchField;  // the branch's id
    QString staffField;   // the staff user's id
    QString orderField;   // "orderFilter" "za" sorts it descending, anything else ascending
    QStringList columns;  // the answer's "columns"
    QJsonArray schema;    // sent with every row as "__schemaData"
    QString sumField;     // when set, the answer carries "sum", "sumField" (and "sumSignField")
    QString sumSignField;
    std::function<bool(const QJsonObject &)> rowFilter;  // when set, only the rows it accepts
};

// Answers "items", "totalCount" (and the columns and total) for the query values "skip",
// "limit" (0: every row), "startDate", "endDate" (local ISO-8601 texts), "branch" (an id or a
// JSON list of ids; empty: every branch), "staff" (a JSON list of ids) and "orderFilter".
BackendReply pagedReport(const BackendCall &call, const PagedReport &report);
// The demo club's sales report, whose rows carry every kind of column.
BackendReply demoReport(const BackendCall &call);
// The same report over its first fifteen sales only.
BackendReply shortDemoReport(const BackendCall &call);
// The demo sales as a list-view report answers them: query values "skip", "limit" (0: every
// row), "startDate", "endDate", "branch" (as above), "createdUserId" (one staff id) and "order"
// ("za": newest first, else oldest first); answers "results", and "totalCount" and "sum" as texts.
BackendReply demoListReport(const BackendCall &call);
// The staff the report filters offer for the query value "branch" (as above).
BackendReply staffList(const BackendCall &call);
// The demo report's rows.
QList<DemoRecord> demoRecords(const QString &tenant);

}  // namespace ReportRoutes
