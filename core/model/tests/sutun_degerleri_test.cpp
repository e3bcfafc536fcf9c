#include "core/model/sutun_degerleri.h"

#include "tests/support/rest_test.h"

#include <QJsonObject>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct NumberCase
{
    std::string name;
    QString text;
    std::optional<double> number;
};

class MetinSayiTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(MetinSayiTest, ReadsTurkishFormattedAmounts)
{
    EXPECT_EQ(SutunDegerleri::metinSayi(GetParam().text), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MetinSayiTest,
    ::testing::Values(NumberCase{"lira_with_thousands", "1.234,56 TL", 1234.56},
                      NumberCase{"percent", "%15", 15},
                      NumberCase{"point_groups_thousands", "12.5", 125},
                      NumberCase{"lira_sign_and_blanks", QString::fromUtf8("₺ 999,00"), 999},
                      NumberCase{"negative_euro", QString::fromUtf8("-1.000,5 €"), -1000.5},
                      NumberCase{"dots_only", "...", std::nullopt},
                      NumberCase{"comma_without_decimals", "12,", std::nullopt},
                      NumberCase{"lower_case_tl_stays", "12 tl", std::nullopt},
                      NumberCase{"words", "Ali", std::nullopt},
                      NumberCase{"empty", "", std::nullopt},
                      NumberCase{"not_a_number_word", "nan", std::nullopt}),
    CaseName());

struct DateCase
{
    std::string name;
    QString text;
    std::optional<QDateTime> date;
};

class MetinTarihTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(MetinTarihTest, ReadsDayFirstDates)
{
    EXPECT_EQ(SutunDegerleri::metinTarih(GetParam().text), GetParam().date);
}

QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MetinTarihTest,
    ::testing::Values(DateCase{"dotted", "05.03.2024", at(2024, 3, 5)},
                      DateCase{"slashes_with_time", " 5/3/2024 14:07", at(2024, 3, 5, 14, 7)},
                      DateCase{"dashes_rest_ignored", "15-02-2024 x", at(2024, 2, 15)},
                      DateCase{"time_without_minutes_ignored", "05.03.2024 14", at(2024, 3, 5)},
                      DateCase{"day_rolls_into_next_month", "31.02.2024", at(2024, 3, 2)},
                      DateCase{"two_digit_year", "05.03.24", std::nullopt},
                      DateCase{"iso_order", "2024-03-05", std::nullopt},
                      DateCase{"three_digit_day", "123.03.2024", std::nullopt}),
    CaseName());

TEST(SutunDegerleriTest, NormFoldsTheTurkishIForms)
{
    EXPECT_EQ(SutunDegerleri::norm(QString::fromUtf8(" Islak ")), "islak");
    EXPECT_EQ(SutunDegerleri::norm(QString::fromUtf8("ıslak")), "islak");
    EXPECT_EQ(SutunDegerleri::norm(QString::fromUtf8("İSTANBUL")), "istanbul");
    EXPECT_EQ(SutunDegerleri::karsilastir(QJsonValue(), QJsonValue(), QString::fromUtf8("Islak"),
                                          QString::fromUtf8("ıslak")),
              0);
}

struct Cell
{
    QJsonValue raw;
    QString text;
};

// The texts in the order the comparison puts the cells.
QStringList sorted(QList<Cell> cells, bool ascending = true)
{
    std::stable_sort(cells.begin(), cells.end(), [ascending](const Cell &a, const Cell &b) {
        return SutunDegerleri::karsilastir(a.raw, b.raw, a.text, b.text) * (ascending ? 1 : -1) < 0;
    });
    QStringList texts;
    for (const Cell &cell : cells)
        texts << cell.text;
    return texts;
}

TEST(SutunDegerleriTest, RawNumberTextsSortAsNumbers)
{
    EXPECT_EQ(sorted({{"10", "10"}, {"9", "9"}, {"100", "100"}}), QStringList({"9", "10", "100"}));
    // "12.5" as a raw value is twelve and a half, as a cell text one hundred and twenty-five.
    EXPECT_LT(SutunDegerleri::karsilastir(QJsonValue("12.5"), QJsonValue(13), "12.5", "13"), 0);
    EXPECT_GT(SutunDegerleri::karsilastir(QJsonValue(), QJsonValue(), "12.5", "13"), 0);
}

TEST(SutunDegerleriTest, AmountTextsSortByValue)
{
    EXPECT_EQ(sorted({{{}, "1.234,50 TL"}, {{}, "999,00 TL"}}), QStringList({"999,00 TL", "1.234,50 TL"}));
}

TEST(SutunDegerleriTest, DateTextsAndRawDatesSortChronologically)
{
    EXPECT_EQ(sorted({{{}, "05.03.2024"}, {{}, "15.02.2024"}}), QStringList({"15.02.2024", "05.03.2024"}));
    // Raw ISO texts compare as instants: 10:00 in +03:00 is 07:00 UTC, before 08:00 UTC.
    const QList<Cell> iso{{"2024-05-01T08:00:00.000Z", "b"}, {"2024-05-01T10:00:00+03:00", "a"}};
    EXPECT_EQ(sorted(iso), QStringList({"a", "b"}));
    const QList<Cell> records{{QJsonObject{{"__type", "Date"}, {"iso", "2024-06-01T00:00:00.000Z"}}, "x"},
                              {QJsonObject{{"__type", "Date"}, {"iso", "2024-01-01T00:00:00.000Z"}}, "y"}};
    EXPECT_EQ(sorted(records), QStringList({"y", "x"}));
}

TEST(SutunDegerleriTest, EmptyCellsLastAscendingFirstDescending)
{
    const QList<Cell> cells{{{}, ""}, {{}, "b"}, {QJsonValue(""), ""}, {{}, "a"}};
    EXPECT_EQ(sorted(cells), QStringList({"a", "b", "", ""}));
    EXPECT_EQ(sorted(cells, false), QStringList({"", "", "b", "a"}));
    // A raw value makes a cell with an empty text non-empty.
    EXPECT_LT(SutunDegerleri::karsilastir(QJsonValue(3), QJsonValue(), "", ""), 0);
}

}  // namespace
