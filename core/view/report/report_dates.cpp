#include "core/view/report/report_dates.h"

#include "core/model/core_report_model.h"

#include "core/template.h"

namespace ReportDates {

namespace {
// A wall-clock time; one that a clock change skips is taken an hour later.
QDateTime localAt(const QDate &day, const QTime &time)
{
    QDateTime value(day, time, Qt::LocalTime);
    if (!value.isValid())
        value = QDateTime::fromMSecsSinceEpoch(value.toMSecsSinceEpoch(), Qt::LocalTime);
    return value;
}

QDate today(const QDateTime &now)
{
    return now.toLocalTime().date();
}

void setRange(ReportDateRange &range, const QDateTime &start, const QDateTime &end)
{
    range.startDate = start;
    range.endDate = end;
    range.startText = fieldText(start);
    range.endText = fieldText(end);
}
}  // namespace

QStringList typeChoices(bool hideAll)
{
    QStringList choices{kTwoDate, kOneDate, kMonth};
    if (!hideAll)
        choices.prepend(kAll);
    return choices;
}

QDateTime dayStart(const QDate &day)
{
    return localAt(day, QTime(0, 0));
}

QDateTime dayEnd(const QDate &day)
{
    return localAt(day, QTime(23, 59, 59));
}

QDateTime monthEnd(int year, int month)
{
    // Day 0 of the following month: the month's last day.
    return dayEnd(Template::calendarDate(year, month + 1, 0));
}

QString fieldText(const QDateTime &value)
{
    return CoreReportModel::controllerText(value);
}

std::optional<QString> isoText(const std::optional<QDateTime> &value)
{
    return CoreReportModel::isoText(value);
}

ReportDateChange quickRange(ReportDateRange range, const QString &key, const QDateTime &now)
{
    const QDate day = today(now);
    QDate first = day;
    QDate last = day;
    if (key == QLatin1String("gecmis_7_gun")) {
        first = day.addDays(-7);
    } else if (key == QLatin1String("dun")) {
        first = last = day.addDays(-1);
    } else if (key == QLatin1String("yarin")) {
        first = last = day.addDays(1);
    } else if (key == QLatin1String("gelecek_7_gun")) {
        last = day.addDays(7);
    } else if (key != QLatin1String("bugun")) {
        return {range, false, false};
    }
    range.dateFilter = kTwoDate;
    setRange(range, dayStart(first), dayEnd(last));
    return {range, false, true};
}

std::optional<ReportDateChange> chooseType(ReportDateRange range, const QString &choice, const QDateTime &now)
{
    if (choice.isEmpty())
        return std::nullopt;
    range.dateFilter = choice;
    const QDate day = today(now);
    if (choice == kTwoDate) {
        // The day before today within this month: on the 1st, the last day of the month before.
        setRange(range, dayStart(Template::calendarDate(day.year(), day.month(), day.day() - 1)), dayEnd(day));
    } else if (choice == kOneDate) {
        setRange(range, dayStart(day), dayEnd(day));
    } else if (choice == kMonth) {
        range.selectedMount = QString::number(day.month());
        setRange(range, dayStart(QDate(day.year(), day.month(), 1)), monthEnd(day.year(), day.month()));
    } else if (choice == kAll) {
        range.startDate.reset();
        range.endDate.reset();
        range.startText.clear();
        range.endText.clear();
    }
    return ReportDateChange{range, false, false};
}

ReportDateChange pickSingleDay(ReportDateRange range, const QDate &day)
{
    setRange(range, dayStart(day), dayEnd(day));
    return {range, true, false};
}

std::optional<ReportDateChange> chooseMonth(ReportDateRange range, const QString &month, const QDateTime &now)
{
    if (month.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    int number = month.toInt(&isNumber);
    if (!isNumber)
        number = 1;
    const int year = today(now).year();
    range.selectedMount = month;
    setRange(range, dayStart(Template::calendarDate(year, number, 1)), monthEnd(year, number));
    return ReportDateChange{range, true, false};
}

ReportDateChange pickStart(ReportDateRange range, const QDate &day)
{
    range.startDate = dayStart(day);
    range.startText = fieldText(*range.startDate);
    return {range, true, false};
}

ReportDateChange pickEnd(ReportDateRange range, const QDate &day)
{
    range.endDate = dayStart(day);
    range.endText = fieldText(*range.endDate);
    return {range, true, false};
}

}  // namespace ReportDates
