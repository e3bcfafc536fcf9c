#include "localbackend/routes_report.h"

#include <QCollator>
#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace {

const QString kDemoClass = QStringLiteral("DemoSatis");
const QString kSaleIdPrefix = QStringLiteral("ds_");
constexpr int kDemoSales = 125;
constexpr int kShortReportRows = 15;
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
        {"aciklama", "tutar", "odendi", "tarih", "personel", "sube", "uye", "kayitSubesi", "musteriAdi", "tutarMetni",
         "odenen", "kdv", "subeAdi", "satisDurumu"},
        QJsonArray{describe("aciklama", "string"), describe("tutar", "number"), describe("odendi", "boolean"),
                   describe("tarih", "date"), describe("personel", "pointer", "_User"),
                   describe("sube", "pointer", "Branch"), describe("uye", "pointer", "Uye"),
                   describe("kayitSubesi", "pointer", "Branch2"), describe("musteriAdi", "string"),
                   describe("tutarMetni", "string"), describe("odenen", "number"), describe("kdv", "number"),
                   describe("subeAdi", "string"), describe("satisDurumu", "string")},
        QStringLiteral("tutar"),
        QStringLiteral("yon"),
    };
    return report;
}

// What a query asks of a report's rows.
struct RowQuery
{
    std::optional<QStringList> branches;
    std::optional<QStringList> staff;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    QString orderField;
    bool descending = false;
};

// The report's rows the query chooses, in its order.
QList<QJsonObject> chosenRows(const BackendCall &call, const ReportRoutes::PagedReport &report, const RowQuery &query)
{
    QList<QJsonObject> rows = call.store.select(report.className, call.session->tenant, [&](const QJsonObject &row) {
        if (report.rowFilter && !report.rowFilter(row))
            return false;
        if (query.branches && !query.branches->isEmpty() && !query.branches->contains(idOf(row.value(report.branchField))))
            return false;
        if (query.staff && !query.staff->isEmpty() && !query.staff->contains(idOf(row.value(report.staffField))))
            return false;
        const std::optional<QDateTime> date = dateOf(row.value(report.dateField).toString());
        if ((query.start || query.end) && !date)
            return false;
        return (!query.start || *date >= *query.start) && (!query.end || *date <= *query.end);
    });
    // Turkish alphabetical order, whatever the machine's locale.
    const QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        const int order = collator.compare(a.value(query.orderField).toVariant().toString(),
                                           b.value(query.orderField).toVariant().toString());
        return query.descending ? order > 0 : order < 0;
    });
    return rows;
}

// The rows' total of the sum field, rows marked "out" in the sign field counted negative.
double signedSum(const QList<QJsonObject> &rows, const ReportRoutes::PagedReport &report)
{
    double sum = 0;
    for (const QJsonObject &row : rows) {
        const double amount = row.value(report.sumField).toDouble();
        sum += row.value(report.sumSignField).toString() == QLatin1String("out") ? -amount : amount;
    }
    return sum;
}

// The rows of the paging window ("skip", and "limit" where 0 is every row), as they are sent.
QJsonArray pageOf(const BackendCall &call, const QList<QJsonObject> &rows, const ReportRoutes::PagedReport &report,
                  bool withSchema)
{
    const int skip = std::max(0, queryValue(call, QStringLiteral("skip")).toInt());
    const int limit = std::max(0, queryValue(call, QStringLiteral("limit")).toInt());
    QJsonArray items;
    for (qsizetype i = skip; i < rows.size() && (limit == 0 || i < skip + limit); ++i) {
        QJsonObject row = publicRecord(report.className, rows.at(i));
        if (withSchema && !report.schema.isEmpty())
            row.insert(QStringLiteral("__schemaData"), report.schema);
        items.append(row);
    }
    return items;
}

RowQuery datesAndBranch(const BackendCall &call)
{
    RowQuery query;
    query.branches = idFilter(queryValue(call, QStringLiteral("branch")));
    query.start = dateOf(queryValue(call, QStringLiteral("startDate")));
    query.end = dateOf(queryValue(call, QStringLiteral("endDate")));
    return query;
}

}  // namespace

BackendReply ReportRoutes::pagedReport(const BackendCall &call, const PagedReport &report)
{
    RowQuery query = datesAndBranch(call);
    query.staff = idFilter(queryValue(call, QStringLiteral("staff")));
    query.orderField = report.orderField;
    query.descending = queryValue(call, QStringLiteral("orderFilter")) == QLatin1String("za");
    const QList<QJsonObject> rows = chosenRows(call, report, query);

    QJsonObject result;
    if (!report.sumField.isEmpty()) {
        result.insert(QStringLiteral("sum"), signedSum(rows, report));
        result.insert(QStringLiteral("sumField"), report.sumField);
        if (!report.sumSignField.isEmpty())
            result.insert(QStringLiteral("sumSignField"), report.sumSignField);
    }
    result.insert(QStringLiteral("items"), pageOf(call, rows, report, true));
    result.insert(QStringLiteral("totalCount"), rows.size());
    result.insert(QStringLiteral("columns"), QJsonArray::fromStringList(report.columns));
    return okResult(result);
}

BackendReply ReportRoutes::demoReport(const BackendCall &call)
{
    return pagedReport(call, demoReportDefinition());
}

BackendReply ReportRoutes::shortDemoReport(const BackendCall &call)
{
    static const PagedReport report = [] {
        PagedReport shortReport = demoReportDefinition();
        shortReport.rowFilter = [](const QJsonObject &row) {
            return row.value(QStringLiteral("objectId")).toString().mid(kSaleIdPrefix.size()).toInt() <= kShortReportRows;
        };
        return shortReport;
    }();
    return pagedReport(call, report);
}

BackendReply ReportRoutes::demoListReport(const BackendCall &call)
{
    const PagedReport &report = demoReportDefinition();
    RowQuery query = datesAndBranch(call);
    query.staff = idFilter(queryValue(call, QStringLiteral("createdUserId")));
    query.orderField = report.dateField;
    query.descending = queryValue(call, QStringLiteral("order")) == QLatin1String("za");
    const QList<QJsonObject> rows = chosenRows(call, report, query);
    // The list-view table reads the count and the sum as texts.
    return {200, QJsonObject{{"success", true},
                             {"results", pageOf(call, rows, report, false)},
                             {"totalCount", QString::number(rows.size())},
                             {"sum", QString::number(signedSum(rows, report), 'f', 2)}}};
}

BackendReply ReportRoutes::staffList(const BackendCall &call)
{
    const std::optional<QStringList> branches = idFilter(queryValue(call, QStringLiteral("branch")));
    // The panel's staff: users who sign in (members are users too, without a password).
    const QList<QJsonObject> users = call.store.select(kUserClass, call.session->tenant, [&](const QJsonObject &user) {
        if (!user.contains(QStringLiteral("_password")))
            return false;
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

namespace {

// One demo sale.
struct Sale
{
    QString text;
    qint64 cents;       // the amount in kuruş, so that the amounts and their VAT stay exact
    QString status;     // "Ödendi", "Kısmi ödeme", "Bekliyor" or "İptal"
    int daysAgo;
    QTime time;
    QString staff;
    bool centreBranch;
    QString customer;   // empty: no customer on the sale
    QString direction;  // "out" for money paid back
};

// "1.234,50 TL", as the back end of the operator writes amounts for people.
QString moneyText(qint64 cents)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(cents / 100.0, 'f', 2) + QStringLiteral(" TL");
}

// The sales after the first six: spread over the five weeks before the data file was made,
// made from their number alone so that every start writes the same ones.
QList<Sale> moreSales()
{
    struct Item
    {
        const char *text;
        qint64 cents;
        bool out;
    };
    static const Item items[] = {
        {"Aylık üyelik", 125000, false},  {"Yıllık üyelik", 980000, false}, {"Kişisel antrenman", 60050, false},
        {"Pilates dersi", 45000, false},  {"Yüzme kursu", 180000, false},   {"Havlu", 4500, false},
        {"Dolap kirası", 12000, false},   {"Protein içeceği", 8550, false}, {"Spor çantası", 123450, false},
        {"Günlük giriş", 15000, false},   {"İade", 15025, true},            {"Ekipman iadesi", 32000, true},
    };
    static const char *customers[] = {"İpek Çınar",   "Işıl Şahin",   "Çağla Işık", "Şule İnce",
                                       "Ömer Çelik",   "Ilgaz Şen",    "Ayşe Yıldız", "Emre Çakır",
                                       "İsmail Kılıç", "Özge Şimşek", "Gül Ilıcak", "Çetin Işıkçı"};
    static const char *statuses[] = {"Ödendi", "Bekliyor", "Ödendi", "Kısmi ödeme", "İptal"};
    QList<Sale> sales;
    for (int n = 7; n <= kDemoSales; ++n) {
        const Item &item = items[(n * 5) % std::size(items)];
        Sale sale;
        sale.text = QString::fromUtf8(item.text);
        // Prices vary by whole quarters of a lira around the list price.
        sale.cents = item.cents + ((n * 37) % 20) * 25;
        sale.status = QString::fromUtf8(statuses[n % std::size(statuses)]);
        sale.daysAgo = 1 + (n * 11) % 34;
        sale.time = QTime(8 + (n * 5) % 13, (n * 17) % 60);
        sale.staff = n % 2 == 0 ? QStringLiteral("usr_admin") : QStringLiteral("usr_desk");
        sale.centreBranch = n % 3 != 0;
        sale.customer = n % 13 == 0 ? QString() : QString::fromUtf8(customers[n % std::size(customers)]);
        sale.direction = item.out ? QStringLiteral("out") : QStringLiteral("in");
        sales.append(sale);
    }
    return sales;
}

}  // namespace

QList<DemoRecord> ReportRoutes::demoRecords(const QString &tenant)
{
    // Dated from the day the data file is made, so a new demo shows rows for today.
    const QDate today = QDate::currentDate();
    const QJsonObject centre{{"objectId", "br_merkez"}, {"branchName", "Merkez Şube"}};
    const QJsonObject second{{"objectId", "br_kadikoy"}, {"branchName", "Kadıköy Şube"}};
    struct Member
    {
        const char *id;
        const char *name;
    };
    // The first six, with the members they were sold to.
    const Member members[] = {{"uye_1", "Elif Demir"}, {"uye_2", "Can Öztürk"},    {"uye_1", "Elif Demir"},
                              {"uye_3", "Zeynep Arslan"}, {"uye_4", "Burak Şahin"}, {"uye_2", "Can Öztürk"}};
    QList<Sale> sales{
        {"Aylık üyelik", 125000, "Ödendi", 0, QTime(9, 30), "usr_desk", true, "Elif Demir", "in"},
        {"Kişisel antrenman", 60050, "Bekliyor", 0, QTime(11, 30), "usr_admin", true, "Can Öztürk", "in"},
        {"İade", 15025, "Ödendi", 0, QTime(14, 30), "usr_desk", true, "Elif Demir", "out"},
        {"Yıllık üyelik", 980000, "Ödendi", 0, QTime(16, 30), "usr_admin", false, "Zeynep Arslan", "in"},
        {"Havlu", 4500, "Ödendi", 1, QTime(10, 30), "usr_desk", false, "Burak Şahin", "in"},
        {"Dolap kirası", 12000, "Bekliyor", 3, QTime(18, 30), "usr_desk", true, "Can Öztürk", "in"},
    };
    sales << moreSales();
    QList<DemoRecord> records;
    for (qsizetype i = 0; i < sales.size(); ++i) {
        const Sale &sale = sales.at(i);
        const int n = int(i) + 1;
        const QDateTime at(today.addDays(-sale.daysAgo), sale.time);
        const QJsonObject branch = sale.centreBranch ? centre : second;
        const bool paid = sale.status == QStringLiteral("Ödendi");
        const qint64 paidCents = paid ? sale.cents : sale.status == QStringLiteral("Kısmi ödeme") ? sale.cents / 2 : 0;
        QJsonObject fields{
            {"aciklama", sale.text},
            {"tutar", sale.cents / 100.0},
            {"odendi", paid},
            {"tarih", at.toUTC().toString(Qt::ISODateWithMs)},
            {"personel", sale.staff},
            {"staffId", sale.staff},
            {"sube", branch},
            {"branchId", branch.value("objectId")},
            {"kayitSubesi", branch},
            {"yon", sale.direction},
            {"subeAdi", branch.value("branchName")},
            {"satisDurumu", sale.status},
        };
        if (i < qsizetype(std::size(members)))
            fields.insert("uye", QJsonObject{{"__type", "Pointer"},
                                             {"className", "Uye"},
                                             {"objectId", members[i].id},
                                             {"nameSurname", members[i].name}});
        // A few cells are left empty, as real sales have them.
        if (!sale.customer.isEmpty())
            fields.insert("musteriAdi", sale.customer);
        if (n % 19 != 0)
            fields.insert("tutarMetni", moneyText(sale.cents));
        if (n % 17 != 0)
            fields.insert("odenen", paidCents / 100.0);
        if (n % 11 != 0)
            fields.insert("kdv", (sale.cents * 20 + 50) / 100 / 100.0);
        records.append({kDemoClass, kSaleIdPrefix + QString::number(n), tenant, fields});
    }
    return records;
}
