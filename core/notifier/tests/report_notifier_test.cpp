#include "core/notifier/report_notifier.h"

#include "tests/support/rest_test.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

struct SumCase
{
    std::string name;
    QList<ReportRow> rows;
    QString signField;
    std::optional<double> total;
};

class ClientSumTest : public ::testing::TestWithParam<SumCase>
{
};

TEST_P(ClientSumTest, RowsOwnTotalInWholeCents)
{
    EXPECT_EQ(ReportNotifier::clientSum(GetParam().rows, QStringLiteral("tutar"), GetParam().signField),
              GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClientSumTest,
    ::testing::Values(
        SumCase{"out_is_subtracted", {{{"tutar", 100}}, {{"tutar", "40.5"}, {"yon", "out"}}}, "yon", 59.5},
        SumCase{"decimal_comma_is_no_number", {{{"tutar", 100}, {"yon", "in"}}, {{"tutar", "40,5"}}}, "yon",
                std::nullopt},
        SumCase{"out_without_sign_field_adds", {{{"tutar", 1}}, {{"tutar", 2}, {"yon", "out"}}}, "", 3},
        SumCase{"blank_and_missing_are_skipped", {{{"tutar", " "}}, {{"x", 1}}, {{"tutar", "7"}}}, "yon", 7},
        SumCase{"half_cent_away_from_zero", {{{"tutar", 0.125}}}, "yon", 0.13},
        SumCase{"negative_half_cent_away_from_zero", {{{"tutar", -0.125}}}, "yon", -0.13},
        SumCase{"cents_not_floating_sum", {{{"tutar", 0.1}}, {{"tutar", 0.2}}}, "yon", 0.3},
        SumCase{"text_whole_number", {{{"tutar", " 12 "}}}, "yon", 12}),
    CaseName());

TEST(ClientSumTest, NoSumFieldGivesNoTotal)
{
    EXPECT_EQ(ReportNotifier::clientSum({{{"tutar", 1}}}, QString(), QString()), std::nullopt);
}

TEST(ReportWholeNumberTest, OnlyWholeNumbersCount)
{
    const QJsonObject parsed = QJsonDocument::fromJson("{\"a\":61,\"b\":12.0,\"c\":12.5}").object();
    EXPECT_EQ(ReportNotifier::wholeNumber(parsed.value("a")), 61);
    EXPECT_EQ(ReportNotifier::wholeNumber(parsed.value("c")), 0);
    EXPECT_EQ(ReportNotifier::wholeNumber(QJsonValue("61")), 61);
    EXPECT_EQ(ReportNotifier::wholeNumber(QJsonValue("12.5")), 0);
    EXPECT_EQ(ReportNotifier::wholeNumber(QJsonValue()), 0);
}

}  // namespace
