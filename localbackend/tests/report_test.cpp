#include "localbackend/tests/backend_fixture.h"

#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>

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
    QJsonObject report(const QList<QPair<QString, QString>> &values)
    {
        QUrlQuery query;
        for (const auto &[key, value] : values)
            query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
        const Answer answer = call("GET", "/api/1001/rapor/ornek-satislar?" + query.toString(QUrl::FullyEncoded), {},
                                   signIn());
        EXPECT_EQ(answer.status, 200);
        return answer.body.value("result").toObject();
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
    EXPECT_EQ(result.value("columns").toArray().size(), 8);

    // Every kind of column is described on each row.
    QStringList kinds;
    for (const QJsonValue &field : result.value("items").toArray().first().toObject().value("__schemaData").toArray()) {
        const QJsonObject f = field.toObject();
        kinds << f.value("type").toString() + "/" + f.value("pointer").toObject().value("table").toString();
    }
    EXPECT_EQ(kinds, QStringList({"string/", "number/", "boolean/", "date/", "pointer/_User", "pointer/Branch",
                                  "pointer/Uye", "pointer/Branch2"}));
}

struct FilterCase
{
    std::string name;
    QList<QPair<QString, QString>> values;
    QStringList rows;
};

class ReportFilterTest : public ReportRoutesTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(ReportFilterTest, FiltersChooseTheRows)
{
    EXPECT_EQ(texts(report(GetParam().values)), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReportFilterTest,
    ::testing::Values(
        FilterCase{"limit_zero_is_every_row", {{"skip", "0"}, {"limit", "0"}},
                   {"Aylık üyelik", "Dolap kirası", "Havlu", "İade", "Kişisel antrenman", "Yıllık üyelik"}},
        FilterCase{"skip", {{"skip", "4"}, {"limit", "30"}}, {"Kişisel antrenman", "Yıllık üyelik"}},
        FilterCase{"one_branch", {{"branch", "br_kadikoy"}, {"limit", "0"}}, {"Havlu", "Yıllık üyelik"}},
        FilterCase{"branch_list", {{"branch", "[\"br_kadikoy\"]"}, {"limit", "0"}}, {"Havlu", "Yıllık üyelik"}},
        FilterCase{"empty_branch_list", {{"branch", "[]"}, {"limit", "3"}}, {"Aylık üyelik", "Dolap kirası", "Havlu"}},
        FilterCase{"staff", {{"staff", "[\"usr_admin\"]"}, {"limit", "0"}}, {"Kişisel antrenman", "Yıllık üyelik"}},
        FilterCase{"descending", {{"orderFilter", "za"}, {"limit", "2"}}, {"Yıllık üyelik", "Kişisel antrenman"}}),
    CaseName());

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
    EXPECT_EQ(call("GET", "/api/1001/rapor/ornek-satislar").status, 401);
}

}  // namespace
