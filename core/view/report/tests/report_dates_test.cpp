#include "core/template.h"
#include "core/view/report/report_dates.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

// The range as "start .. end" in the field text form, so a failure shows both ends.
std::string shown(const ReportDateRange &range)
{
    return (range.startText + QStringLiteral(" .. ") + range.endText).toStdString();
}

struct QuickCase
{
    const char *name;
    QDateTime now;
    const char *key;
    const char *expected;
};

void PrintTo(const QuickCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuickRangeTest : public ::testing::TestWithParam<QuickCase>
{
};

TEST_P(QuickRangeTest, ButtonsSetATwoDateRangeAndListAtOnce)
{
    const QuickCase &c = GetParam();
    ReportDateRange before;
    before.dateFilter = ReportDates::kMonth;
    const ReportDateChange change = ReportDates::quickRange(before, c.key, c.now);
    EXPECT_EQ(shown(change.range), c.expected);
    EXPECT_EQ(change.range.dateFilter, "twodate");
    EXPECT_TRUE(change.listNow);
    EXPECT_FALSE(change.clearDetectedCount);
    EXPECT_EQ(change.range.startDate, Template::toDate(change.range.startText));
    EXPECT_EQ(change.range.endDate, Template::toDate(change.range.endText));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuickRangeTest,
    ::testing::Values(
        QuickCase{"yesterdayOnFirstMarchOfALeapYear", at(2024, 3, 1, 9, 30), "dun",
                  "2024-02-29 00:00:00.000 .. 2024-02-29 23:59:59.000"},
        QuickCase{"yesterdayOnFirstMarch", at(2023, 3, 1, 0, 0, 1), "dun",
                  "2023-02-28 00:00:00.000 .. 2023-02-28 23:59:59.000"},
        QuickCase{"yesterdayOnNewYear", at(2025, 1, 1, 23, 59, 59), "dun",
                  "2024-12-31 00:00:00.000 .. 2024-12-31 23:59:59.000"},
        QuickCase{"lastSevenDays", at(2024, 3, 3, 12), "gecmis_7_gun",
                  "2024-02-25 00:00:00.000 .. 2024-03-03 23:59:59.000"},
        QuickCase{"today", at(2024, 2, 29, 18), "bugun", "2024-02-29 00:00:00.000 .. 2024-02-29 23:59:59.000"},
        QuickCase{"tomorrowOnNewYearsEve", at(2024, 12, 31, 8), "yarin",
                  "2025-01-01 00:00:00.000 .. 2025-01-01 23:59:59.000"},
        QuickCase{"nextSevenDays", at(2024, 12, 28, 8), "gelecek_7_gun",
                  "2024-12-28 00:00:00.000 .. 2025-01-04 23:59:59.000"}),
    [](const auto &info) { return std::string(info.param.name); });

struct TypeCase
{
    const char *name;
    QDateTime now;
    const char *choice;
    const char *expected;
    const char *month;
};

void PrintTo(const TypeCase &c, std::ostream *out)
{
    *out << c.name;
}

class TypeChoiceTest : public ::testing::TestWithParam<TypeCase>
{
};

TEST_P(TypeChoiceTest, ChoosingATypeSetsItsRange)
{
    const TypeCase &c = GetParam();
    ReportDateRange before;
    before.selectedMount = QStringLiteral("7");
    before.startDate = at(2000, 1, 1);
    before.startText = QStringLiteral("2000-01-01 00:00:00.000");
    const std::optional<ReportDateChange> change = ReportDates::chooseType(before, c.choice, c.now);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->range.dateFilter, c.choice);
    EXPECT_EQ(shown(change->range), c.expected);
    EXPECT_EQ(change->range.selectedMount, c.month);
    EXPECT_FALSE(change->listNow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypeChoiceTest,
    ::testing::Values(
        TypeCase{"rangeOnFirstMarchOfALeapYear", at(2024, 3, 1, 10), "twodate",
                 "2024-02-29 00:00:00.000 .. 2024-03-01 23:59:59.000", "7"},
        TypeCase{"rangeOnFirstMarch", at(2023, 3, 1, 10), "twodate",
                 "2023-02-28 00:00:00.000 .. 2023-03-01 23:59:59.000", "7"},
        TypeCase{"rangeOnNewYear", at(2024, 1, 1, 10), "twodate", "2023-12-31 00:00:00.000 .. 2024-01-01 23:59:59.000",
                 "7"},
        TypeCase{"rangeMidMonth", at(2024, 5, 15, 10), "twodate", "2024-05-14 00:00:00.000 .. 2024-05-15 23:59:59.000",
                 "7"},
        TypeCase{"oneDay", at(2024, 5, 15, 10), "onedate", "2024-05-15 00:00:00.000 .. 2024-05-15 23:59:59.000", "7"},
        TypeCase{"leapFebruary", at(2024, 2, 10, 10), "mounth", "2024-02-01 00:00:00.000 .. 2024-02-29 23:59:59.000",
                 "2"},
        TypeCase{"december", at(2024, 12, 5, 10), "mounth", "2024-12-01 00:00:00.000 .. 2024-12-31 23:59:59.000", "12"},
        TypeCase{"all", at(2024, 12, 5, 10), "all", " .. ", "7"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReportDates, AllEmptiesTheRangeAndAnEmptyChoiceDoesNothing)
{
    ReportDateRange before;
    before.startDate = at(2024, 1, 1);
    before.endDate = at(2024, 1, 2);
    const auto all = ReportDates::chooseType(before, QStringLiteral("all"), at(2024, 5, 1));
    ASSERT_TRUE(all);
    EXPECT_FALSE(all->range.startDate);
    EXPECT_FALSE(all->range.endDate);
    EXPECT_FALSE(ReportDates::chooseType(before, QString(), at(2024, 5, 1)));
    EXPECT_FALSE(ReportDates::chooseMonth(before, QString(), at(2024, 5, 1)));
}

TEST(ReportDates, MonthChooserCoversTheWholeMonthOfThisYear)
{
    struct Case
    {
        QDateTime now;
        const char *month;
        const char *expected;
    };
    const Case cases[] = {
        {at(2024, 6, 1), "12", "2024-12-01 00:00:00.000 .. 2024-12-31 23:59:59.000"},
        {at(2024, 6, 1), "2", "2024-02-01 00:00:00.000 .. 2024-02-29 23:59:59.000"},
        {at(2023, 6, 1), "2", "2023-02-01 00:00:00.000 .. 2023-02-28 23:59:59.000"},
        {at(2023, 6, 1), "4", "2023-04-01 00:00:00.000 .. 2023-04-30 23:59:59.000"},
        // Not a number: January, with the text kept as the chosen month.
        {at(2023, 6, 1), "x", "2023-01-01 00:00:00.000 .. 2023-01-31 23:59:59.000"},
    };
    for (const Case &c : cases) {
        const auto change = ReportDates::chooseMonth(ReportDateRange(), c.month, c.now);
        ASSERT_TRUE(change) << c.month;
        EXPECT_EQ(shown(change->range), c.expected) << c.month;
        EXPECT_EQ(change->range.selectedMount, c.month);
        EXPECT_TRUE(change->clearDetectedCount);
        EXPECT_FALSE(change->listNow);
    }
}

TEST(ReportDates, PickersGiveWholeDaysExceptTheEndPicker)
{
    ReportDateRange range;
    range.dateFilter = ReportDates::kTwoDate;
    const QDate may10(2024, 5, 10);

    const ReportDateChange single = ReportDates::pickSingleDay(range, may10);
    EXPECT_EQ(shown(single.range), "2024-05-10 00:00:00.000 .. 2024-05-10 23:59:59.000");

    const ReportDateChange start = ReportDates::pickStart(range, may10);
    EXPECT_EQ(start.range.startText, "2024-05-10 00:00:00.000");
    EXPECT_FALSE(start.range.endDate);

    // The end picker keeps the picked day at midnight.
    const ReportDateChange end = ReportDates::pickEnd(start.range, may10);
    EXPECT_EQ(shown(end.range), "2024-05-10 00:00:00.000 .. 2024-05-10 00:00:00.000");
    EXPECT_EQ(end.range.endDate, at(2024, 5, 10));

    for (const ReportDateChange &change : {single, start, end}) {
        EXPECT_TRUE(change.clearDetectedCount);
        EXPECT_FALSE(change.listNow);
        EXPECT_EQ(change.range.dateFilter, "twodate");
    }
}

TEST(ReportDates, QueriesSendIsoTextWithoutAZone)
{
    EXPECT_EQ(ReportDates::isoText(ReportDates::dayStart(QDate(2024, 2, 29))), "2024-02-29T00:00:00.000");
    EXPECT_EQ(ReportDates::isoText(ReportDates::dayEnd(QDate(2024, 2, 29))), "2024-02-29T23:59:59.000");
    EXPECT_EQ(ReportDates::isoText(std::nullopt), std::nullopt);
    EXPECT_EQ(ReportDates::isoText(QDateTime()), std::nullopt);
    // A date-time in another zone is sent as the same moment in local time.
    const QDateTime utc = at(2024, 5, 1, 12).toUTC();
    EXPECT_EQ(ReportDates::isoText(utc), "2024-05-01T12:00:00.000");
}

TEST(ReportDates, TypeChoicesLeaveAllOutOnRequest)
{
    EXPECT_EQ(ReportDates::typeChoices(false), (QStringList{"all", "twodate", "onedate", "mounth"}));
    EXPECT_EQ(ReportDates::typeChoices(true), (QStringList{"twodate", "onedate", "mounth"}));
}

TEST(TemplateCalendarDate, CountsOnPastTheEndsInsteadOfClamping)
{
    struct Case
    {
        int year, month, day;
        QDate expected;
    };
    const Case cases[] = {
        {2024, 3, 0, QDate(2024, 2, 29)},  {2023, 3, 0, QDate(2023, 2, 28)}, {2024, 1, 0, QDate(2023, 12, 31)},
        {2024, 13, 1, QDate(2025, 1, 1)},  {2024, 0, 1, QDate(2023, 12, 1)}, {2024, -11, 1, QDate(2023, 1, 1)},
        {2023, 2, 31, QDate(2023, 3, 3)},  {2024, 2, 30, QDate(2024, 3, 1)}, {2024, 25, 1, QDate(2026, 1, 1)},
        {2024, 5, 15, QDate(2024, 5, 15)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Template::calendarDate(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
}

}  // namespace
