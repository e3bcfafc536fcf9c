#include "localbackend/routes_report.h"

#include <QCollator>
#include <QDateTime>
#include <QJsonDocument>
#include <algorithm>
#include <optional>

namespace {

const QString kDemoClass = QStringLiteral("DemoSatis");
const QString kUserClass = QStringLiteral("_User");

QString queryValue(const BackendCall &call, const QString &key)
{
    return call.query.queryItemValue(key, QUrl::FullyDecoded).trimmed();
}

// The ids a "branch" or "staff" value names: one id, or a JSON list of ids. Nothing: no filter.
std::optional<QStringList> idFilter(const QString &value)
{
    if (value.isEmpty() || value == QLatin1String("null"))
        return std::nullopt;
    if (!value.startsWith(QLatin1Char('[')))
        return QStringList{value};
    QStringList ids;
    for (const QJsonValue &id : QJsonDocument::fromJson(value.toUtf8()).array())
        ids.append(id.toString());
    return ids;
}

std::optional<QDateTime> dateOf(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A stored field as text: a text as it is, a pointer or record by its id.
QString idOf(const QJsonValue &value)
{
    return value.isObject() ? value.toObject().value(QStringLiteral("objectId")).toString() : value.toString();
}

QJsonObject describe(const QString &name, const QString &type, const QString &table = {})
{
    QJsonObject field{{"name", name}, {"type", type}};
    if (!table.isEmpty())
        field.insert(QStringLiteral("pointer"), QJsonObject{{"table", table}});
    return field;
}

const ReportRoutes::PagedReport &demoReportDefinition()
{
    static const ReportRoutes::PagedReport report{
        kDemoClass,
        QStringLiteral("tarih"),
        QStringLiteral("branchId"),
        QStringLiteral("staffId"),
        QStringLiteral("aciklama"),
        {"aciklama", "tutar", "odendi", "tarih", "personel", "sube", "uye", "kayitSubesi"},
        QJsonArray{describe("aciklama", "string"), describe("tutar", "number"), describe("odendi", "boolean"),
                   describe("tarih", "date"), describe("personel", "pointer", "_User"),
                   describe("sube", "pointer", "Branch"), describe("uye", "pointer", "Uye"),
                   describe("kayitSubesi", "pointer", "Branch2")},
        QStringLiteral("tutar"),
        QStringLiteral("yon"),
    };
    return report;
}

}  // namespace

BackendReply ReportRoutes::pagedReport(const BackendCall &call, const PagedReport &report)
{
    const std::optional<QStringList> branches = idFilter(queryValue(call, QStringLiteral("branch")));
    const std::optional<QStringList> staff = idFilter(queryValue(call, QStringLiteral("staff")));
    const std::optional<QDateTime> start = dateOf(queryValue(call, QStringLiteral("startDate")));
    const std::optional<QDateTime> end = dateOf(queryValue(call, QStringLiteral("endDate")));
    QList<QJsonObject> rows = call.store.select(report.className, call.session->tenant, [&](const QJsonObject &row) {
        if (branches && !branches->isEmpty() && !branches->contains(idOf(row.value(report.branchField))))
            return false;
        if (staff && !staff->isEmpty() && !staff->contains(idOf(row.value(report.staffField))))
            return false;
        const std::optional<QDateTime> date = dateOf(row.value(report.dateField).toString());
        if ((start || end) && !date)
            return false;
        return (!start || *date >= *start) && (!end || *date <= *end);
    });
    // Turkish alphabetical order, whatever the machine's locale.
    const QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    const bool descending = queryValue(call, QStringLiteral("orderFilter")) == QLatin1String("za");
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        const int order = collator.compare(a.value(report.orderField).toVariant().toString(),
                                           b.value(report.orderField).toVariant().toString());
        return descending ? order > 0 : order < 0;
    });

    QJsonObject result;
    if (!report.sumField.isEmpty()) {
        double sum = 0;
        for (const QJsonObject &row : rows) {
            const double amount = row.value(report.sumField).toDouble();
            sum += row.value(report.sumSignField).toString() == QLatin1String("out") ? -amount : amount;
        }
        result.insert(QStringLiteral("sum"), sum);
        result.insert(QStringLiteral("sumField"), report.sumField);
        if (!report.sumSignField.isEmpty())
            result.insert(QStringLiteral("sumSignField"), report.sumSignField);
    }
    const int skip = std::max(0, queryValue(call, QStringLiteral("skip")).toInt());
    const int limit = std::max(0, queryValue(call, QStringLiteral("limit")).toInt());
    QJsonArray items;
    for (qsizetype i = skip; i < rows.size() && (limit == 0 || i < skip + limit); ++i) {
        QJsonObject row = publicRecord(report.className, rows.at(i));
        if (!report.schema.isEmpty())
            row.insert(QStringLiteral("__schemaData"), report.schema);
        items.append(row);
    }
    result.insert(QStringLiteral("items"), items);
    result.insert(QStringLiteral("totalCount"), rows.size());
    result.insert(QStringLiteral("columns"), QJsonArray::fromStringList(report.columns));
    return okResult(result);
}

BackendReply ReportRoutes::demoReport(const BackendCall &call)
{
    return pagedReport(call, demoReportDefinition());
}

BackendReply ReportRoutes::staffList(const BackendCall &call)
{
    const std::optional<QStringList> branches = idFilter(queryValue(call, QStringLiteral("branch")));
    const QList<QJsonObject> users = call.store.select(kUserClass, call.session->tenant, [&](const QJsonObject &user) {
        return !branches || branches->isEmpty() || branches->contains(user.value(QStringLiteral("branchId")).toString());
    });
    QJsonArray results;
    for (const QJsonObject &user : users) {
        QJsonObject record = publicRecord(kUserClass, user);
        record.insert(QStringLiteral("nameSurname"), user.value(QStringLiteral("name")).toString() + QLatin1Char(' ')
                                                         + user.value(QStringLiteral("surname")).toString());
        results.append(record);
    }
    return okResults(results);
}

QList<DemoRecord> ReportRoutes::demoRecords(const QString &tenant)
{
    // Dated from the day the data file is made, so a new demo shows rows for today.
    const QDate today = QDate::currentDate();
    const QJsonObject centre{{"objectId", "br_merkez"}, {"branchName", "Merkez Şube"}};
    const QJsonObject second{{"objectId", "br_kadikoy"}, {"branchName", "Kadıköy Şube"}};
    struct Sale
    {
        const char *id;
        const char *text;
        double amount;
        bool paid;
        int daysAgo;
        int hour;
        const char *staff;
        bool centreBranch;
        const char *member;
        const char *memberName;
        const char *direction;
    };
    const Sale sales[] = {
        {"ds_1", "Aylık üyelik", 1250, true, 0, 9, "usr_desk", true, "uye_1", "Elif Demir", "in"},
        {"ds_2", "Kişisel antrenman", 600.5, false, 0, 11, "usr_admin", true, "uye_2", "Can Öztürk", "in"},
        {"ds_3", "İade", 150.25, true, 0, 14, "usr_desk", true, "uye_1", "Elif Demir", "out"},
        {"ds_4", "Yıllık üyelik", 9800, true, 0, 16, "usr_admin", false, "uye_3", "Zeynep Arslan", "in"},
        {"ds_5", "Havlu", 45, true, 1, 10, "usr_desk", false, "uye_4", "Burak Şahin", "in"},
        {"ds_6", "Dolap kirası", 120, false, 3, 18, "usr_desk", true, "uye_2", "Can Öztürk", "in"},
    };
    QList<DemoRecord> records;
    for (const Sale &sale : sales) {
        const QDateTime at(today.addDays(-sale.daysAgo), QTime(sale.hour, 30));
        const QJsonObject branch = sale.centreBranch ? centre : second;
        const QJsonObject fields{
            {"aciklama", sale.text},
            {"tutar", sale.amount},
            {"odendi", sale.paid},
            {"tarih", at.toUTC().toString(Qt::ISODateWithMs)},
            {"personel", sale.staff},
            {"staffId", sale.staff},
            {"sube", branch},
            {"branchId", branch.value("objectId")},
            {"uye", QJsonObject{{"__type", "Pointer"},
                                {"className", "Uye"},
                                {"objectId", sale.member},
                                {"nameSurname", sale.memberName}}},
            {"kayitSubesi", branch},
            {"yon", sale.direction},
        };
        records.append({kDemoClass, QLatin1String(sale.id), tenant, fields});
    }
    return records;
}
