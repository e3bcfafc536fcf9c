#include "localbackend/routes_report.h"
#include "localbackend/tests/backend_fixture.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {

struct CaseName
{
    template<typename Info>
    std::string operator()(const Info &info) const
    {
        return info.param.name;
    }
};

class ReportRoutesTest : public LocalBackendTest
{
protected:
    // The whole answer body of a report call of the demo club.
    QJsonObject body(const QString &call, const QList<QPair<QString, QString>> &values)
    {
        QUrlQuery query;
        for (const auto &[key, value] : values)
            query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
        const Answer answer =
            LocalBackendTest::call("GET", "/api/1001/rapor/" + call + "?" + query.toString(QUrl::FullyEncoded), {}, signIn());
        EXPECT_EQ(answer.status, 200);
        return answer.body;
    }
    QJsonObject report(const QList<QPair<QString, QString>> &values, const QString &call = "ornek-satislar")
    {
        return body(call, values).value("result").toObject();
    }
    static QStringList texts(const QJsonObject &result)
    {
        QStringList out;
        for (const QJsonValue &row : result.value("items").toArray())
            out << row.toObject().value("aciklama").toString();
        return out;
    }
    static QString today(const char *time) { return QDate::currentDate().toString(Qt::ISODate) + "T" + time; }
};

TEST_F(ReportRoutesTest, TodaysPageWithTotalSumAndColumns)
{
    const QJsonObject result = report({{"skip", "0"},
                                       {"limit", "2"},
                                       {"startDate", today("00:00:00.000")},
                                       {"endDate", today("23:59:59.000")},
                                       {"branch", ""}});
    EXPECT_EQ(result.value("totalCount").toInt(), 4);
    EXPECT_EQ(texts(result), QStringList({"Aylık üyelik", "İade"}));
    EXPECT_DOUBLE_EQ(result.value("sum").toDouble(), 11500.25);
    EXPECT_EQ(result.value("sumField").toString(), "tutar");
    EXPECT_EQ(result.value("sumSignField").toString(), "yon");
    EXPECT_EQ(result.value("columns").toArray().size(), 14);

    // Every kind of column is described on each row.
    QStringList kinds;
    for (const QJsonValue &field : result.value("items").toArray().first().toObject().value("__schemaData").toArray()) {
        const QJsonObject f = field.toObject();
        kinds << f.value("type").toString() + "/" + f.value("pointer").toObject().value("table").toString();
    }
    EXPECT_EQ(kinds, QStringList({"string/", "number/", "boolean/", "date/", "pointer/_User", "pointer/Branch",
                                  "pointer/Uye", "pointer/Branch2", "string/", "string/", "number/", "number/",
                                  "string/", "string/"}));
}

struct FilterCase
{
    std::string name;
    QList<QPair<QString, QString>> values;
    int count;
    QString field;  // when set, every row holds the value there
    QString value;
};

class ReportFilterTest : public ReportRoutesTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(ReportFilterTest, FiltersChooseTheRows)
{
    const FilterCase &c = GetParam();
    const QJsonObject result = report(c.values);
    EXPECT_EQ(result.value("totalCount").toInt(), c.count);
    const QJsonArray items = result.value("items").toArray();
    EXPECT_EQ(items.size(), c.count);
    for (const QJsonValue &row : items) {
        if (!c.field.isEmpty())
            EXPECT_EQ(row.toObject().value(c.field).toString(), c.value);
    }
}

const QString kWeekAgo = QDate::currentDate().addDays(-7).toString(Qt::ISODate) + "T00:00:00.000";

INSTANTIATE_TEST_SUITE_P(
    Values, ReportFilterTest,
    ::testing::Values(
        FilterCase{"limit_zero_is_every_row", {{"skip", "0"}, {"limit", "0"}}, 125, {}, {}},
        FilterCase{"one_branch", {{"branch", "br_kadikoy"}, {"limit", "0"}}, 41, "branchId", "br_kadikoy"},
        FilterCase{"branch_list", {{"branch", "[\"br_kadikoy\"]"}, {"limit", "0"}}, 41, "branchId", "br_kadikoy"},
        FilterCase{"empty_branch_list", {{"branch", "[]"}, {"limit", "0"}}, 125, {}, {}},
        FilterCase{"staff", {{"staff", "[\"usr_admin\"]"}, {"limit", "0"}}, 61, "staffId", "usr_admin"},
        FilterCase{"last_seven_days",
                   {{"startDate", kWeekAgo},
                    {"endDate", QDate::currentDate().toString(Qt::ISODate) + "T23:59:59.000"},
                    {"limit", "0"}},
                   30, {}, {}}),
    CaseName());

TEST_F(ReportRoutesTest, PagesAndTheDescendingOrderFollowTheWholeList)
{
    const QStringList all = texts(report({{"limit", "0"}}));
    ASSERT_EQ(all.size(), 125);
    EXPECT_EQ(all.first(), "Aylık üyelik");
    EXPECT_EQ(texts(report({{"skip", "4"}, {"limit", "30"}})), all.mid(4, 30));
    EXPECT_EQ(texts(report({{"skip", "120"}, {"limit", "30"}})), all.mid(120));
    EXPECT_EQ(texts(report({{"limit", "3"}, {"branch", "[]"}})), all.mid(0, 3));
    EXPECT_EQ(texts(report({{"orderFilter", "za"}, {"limit", "2"}})), QStringList({all.at(124), all.at(123)}));
}

TEST_F(ReportRoutesTest, TheShortReportHasFifteenRowsOfTheSameShape)
{
    const QJsonObject full = report({{"limit", "1"}});
    const QJsonObject result = report({{"limit", "0"}}, "ornek-satislar-kisa");
    EXPECT_EQ(result.value("totalCount").toInt(), 15);
    const QJsonArray items = result.value("items").toArray();
    ASSERT_EQ(items.size(), 15);
    EXPECT_EQ(result.value("columns"), full.value("columns"));
    EXPECT_EQ(result.value("sumField"), full.value("sumField"));
    EXPECT_EQ(items.first().toObject().value("__schemaData"), full.value("items").toArray().first().toObject().value("__schemaData"));
    EXPECT_EQ(texts(report({{"skip", "10"}, {"limit", "10"}}, "ornek-satislar-kisa")).size(), 5);
}

// The list-view form: rows under "results", the count and the sum as texts.
class ReportListTest : public ReportRoutesTest
{
protected:
    QJsonObject list(const QList<QPair<QString, QString>> &values) { return body("ornek-satislar-liste", values); }
    static QStringList ids(const QJsonObject &answer)
    {
        QStringList out;
        for (const QJsonValue &row : answer.value("results").toArray())
            out << row.toObject().value("objectId").toString();
        return out;
    }
    static QStringList dates(const QJsonObject &answer)
    {
        QStringList out;
        for (const QJsonValue &row : answer.value("results").toArray())
            out << row.toObject().value("tarih").toString();
        return out;
    }
};

TEST_F(ReportListTest, AnswersResultsWithTheCountAndSumAsTexts)
{
    const QJsonObject all = list({{"skip", "0"}, {"limit", "0"}});
    EXPECT_FALSE(all.contains("items"));
    EXPECT_TRUE(all.value("totalCount").isString());
    EXPECT_EQ(all.value("totalCount").toString(), "125");
    EXPECT_EQ(all.value("results").toArray().size(), 125);
    // The sum of the same rows as the automatic report gives, with two decimals and a point.
    ASSERT_TRUE(all.value("sum").isString());
    const double sum = report({{"limit", "1"}}).value("sum").toDouble();
    EXPECT_EQ(all.value("sum").toString(), QString::number(sum, 'f', 2));

    const QJsonObject today = list({{"startDate", ReportRoutesTest::today("00:00:00.000")},
                                    {"endDate", ReportRoutesTest::today("23:59:59.000")}});
    EXPECT_EQ(today.value("totalCount").toString(), "4");
    EXPECT_EQ(today.value("sum").toString(), "11500.25");
}

TEST_F(ReportListTest, PagesFiltersAndOrdersByDate)
{
    const QJsonObject all = list({{"limit", "0"}, {"order", "az"}});
    const QStringList ascending = dates(all);
    QStringList sorted = ascending;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ascending, sorted);
    const QStringList newestFirst = dates(list({{"limit", "0"}, {"order", "za"}}));
    EXPECT_EQ(newestFirst, QStringList(ascending.crbegin(), ascending.crend()));

    const QStringList allIds = ids(all);
    const QJsonObject page = list({{"skip", "20"}, {"limit", "10"}, {"order", "az"}});
    EXPECT_EQ(ids(page), allIds.mid(20, 10));
    EXPECT_EQ(page.value("totalCount").toString(), "125") << "the count is of the whole result";

    const QJsonObject desk = list({{"limit", "0"}, {"createdUserId", "usr_desk"}, {"branch", "br_kadikoy"}});
    EXPECT_FALSE(ids(desk).isEmpty());
    for (const QJsonValue &row : desk.value("results").toArray()) {
        EXPECT_EQ(row.toObject().value("staffId").toString(), "usr_desk");
        EXPECT_EQ(row.toObject().value("branchId").toString(), "br_kadikoy");
    }
    EXPECT_EQ(desk.value("totalCount").toString(), QString::number(desk.value("results").toArray().size()));
}

TEST(DemoSales, TheSameSalesEveryStartWithWhatReportsNeedToShow)
{
    const QList<DemoRecord> sales = ReportRoutes::demoRecords("1001");
    ASSERT_GE(sales.size(), 121);
    const QList<DemoRecord> again = ReportRoutes::demoRecords("1001");
    ASSERT_EQ(again.size(), sales.size());
    QSet<QDate> days;
    QStringList customers;
    int out = 0;
    int withoutCustomer = 0;
    int withoutVat = 0;
    int withoutPaid = 0;
    const QRegularExpression moneyText(QStringLiteral("^\\d{1,3}(\\.\\d{3})*,\\d{2} TL$"));
    for (qsizetype i = 0; i < sales.size(); ++i) {
        const QJsonObject &f = sales[i].fields;
        EXPECT_EQ(f, again[i].fields) << sales[i].objectId.toStdString();
        days.insert(QDateTime::fromString(f.value("tarih").toString(), Qt::ISODateWithMs).toLocalTime().date());
        customers << f.value("musteriAdi").toString();
        out += f.value("yon").toString() == "out";
        withoutCustomer += !f.contains("musteriAdi");
        withoutVat += !f.contains("kdv");
        withoutPaid += !f.contains("odenen");
        // A sale is paid when its status says so, and then in full.
        const bool paid = f.value("satisDurumu").toString() == QStringLiteral("Ödendi");
        EXPECT_EQ(f.value("odendi").toBool(), paid) << sales[i].objectId.toStdString();
        if (paid && f.contains("odenen"))
            EXPECT_EQ(f.value("odenen").toDouble(), f.value("tutar").toDouble()) << sales[i].objectId.toStdString();
        if (f.contains("tutarMetni")) {
            const QString text = f.value("tutarMetni").toString();
            EXPECT_TRUE(moneyText.match(text).hasMatch()) << text.toStdString();
            // The text and the number are the same amount.
            QString plain = text;
            plain.remove(" TL").remove('.').replace(',', '.');
            EXPECT_DOUBLE_EQ(plain.toDouble(), f.value("tutar").toDouble()) << text.toStdString();
        }
    }
    // Spread over the last weeks, today included, nothing ahead.
    EXPECT_GE(days.size(), 20);
    EXPECT_TRUE(days.contains(QDate::currentDate()));
    EXPECT_LE(*std::max_element(days.cbegin(), days.cend()), QDate::currentDate());
    EXPECT_GE(*std::min_element(days.cbegin(), days.cend()), QDate::currentDate().addDays(-35));
    EXPECT_GT(out, 0);
    EXPECT_GT(withoutCustomer, 0);
    EXPECT_GT(withoutVat, 0);
    EXPECT_GT(withoutPaid, 0);
    for (const char *name : {"İpek Çınar", "Işıl Şahin"})
        EXPECT_TRUE(customers.contains(QString::fromUtf8(name))) << name;
}

TEST_F(ReportRoutesTest, StaffListForBranches)
{
    const QByteArray token = signIn();
    auto names = [&](const QString &query) {
        const Answer answer = call("GET", "/api/1001/staff/rapor-personel-listesi" + query, {}, token);
        EXPECT_EQ(answer.status, 200);
        QStringList out;
        for (const QJsonValue &user : answer.body.value("results").toArray())
            out << user.toObject().value("nameSurname").toString();
        return out;
    };
    EXPECT_EQ(names("?branch"), QStringList({"Ayşe Yılmaz", "Mehmet Kaya"}));
    EXPECT_EQ(names("?branch=br_merkez"), QStringList({"Ayşe Yılmaz", "Mehmet Kaya"}));
    EXPECT_EQ(names("?branch=%5B%22br_kadikoy%22%5D"), QStringList());
}

TEST_F(ReportRoutesTest, ReportNeedsASession)
{
    for (const QString &report : {"ornek-satislar", "ornek-satislar-kisa", "ornek-satislar-liste"})
        EXPECT_EQ(call("GET", "/api/1001/rapor/" + report).status, 401) << report.toStdString();
}

}  // namespace
