#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The date part of a report's definition: the date type, the range the query sends, the texts
// of the two date fields and the month of the month chooser.
struct ReportDateRange
{
    // "all", "twodate", "onedate" or "mounth".
    QString dateFilter = QStringLiteral("onedate");
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    // The texts of the start (or single-date) field and of the end field, in fieldText form.
    QString startText;
    QString endText;
    // "1" to "12".
    QString selectedMount = QStringLiteral("1");

    bool operator==(const ReportDateRange &) const = default;
};

// What one date control did to the range. The owner writes the range into its definition,
// raises its reload mark, drops the detected row count when asked and lists at once when asked.
struct ReportDateChange
{
    ReportDateRange range;
    bool clearDetectedCount = false;
    bool listNow = false;
};

// Report date arithmetic. Every value is a local date-time; a day runs from 00:00:00 to
// 23:59:59 (no milliseconds). "now" is always passed in, so the answers do not depend on
// the clock.
namespace ReportDates {

inline const QString kAll = QStringLiteral("all");
inline const QString kTwoDate = QStringLiteral("twodate");
inline const QString kOneDate = QStringLiteral("onedate");
inline const QString kMonth = QStringLiteral("mounth");

// The quick range buttons, in the order shown; the last two reach into the future.
inline const QStringList kQuickKeys = {QStringLiteral("gecmis_7_gun"), QStringLiteral("dun"), QStringLiteral("bugun"),
                                       QStringLiteral("yarin"), QStringLiteral("gelecek_7_gun")};
// The date types the type chooser offers; "all" is left out when hideAll is set.
QStringList typeChoices(bool hideAll);

QDateTime dayStart(const QDate &day);
QDateTime dayEnd(const QDate &day);
// The last day of the month (month 12 rolls over into January of the next year), at its end.
QDateTime monthEnd(int year, int month);

// The text a date field holds: "2024-05-01 00:00:00.000" in local time.
QString fieldText(const QDateTime &value);
// The form the report's query sends: ISO-8601 in local time without a zone,
// "2024-05-01T00:00:00.000"; nothing for no date.
std::optional<QString> isoText(const std::optional<QDateTime> &value);

// A quick button: type "twodate" and its range; the range is unchanged for an unknown key.
ReportDateChange quickRange(ReportDateRange range, const QString &key, const QDateTime &now);
// A choice of the type chooser; nothing happens (nothing is returned) for an empty choice.
std::optional<ReportDateChange> chooseType(ReportDateRange range, const QString &choice, const QDateTime &now);
// A day picked in the single-date picker: that whole day.
ReportDateChange pickSingleDay(ReportDateRange range, const QDate &day);
// A month chosen in the month chooser ("1" to "12"; a text that is not a number counts as 1),
// of now's year; nothing for an empty choice.
std::optional<ReportDateChange> chooseMonth(ReportDateRange range, const QString &month, const QDateTime &now);
// The start picker: the start of the day.
ReportDateChange pickStart(ReportDateRange range, const QDate &day);
// The end picker: the day at 00:00:00 as the picker gives it, not the end of the day.
ReportDateChange pickEnd(ReportDateRange range, const QDate &day);

}  // namespace ReportDates
