#pragma once

#include "core/view/report/report_dates.h"

#include <QDateTime>
#include <QList>
#include <QWidget>
#include <functional>

class QHBoxLayout;

// The switches of a report definition that decide which date controls it offers.
struct ReportDateOptions
{
    bool disableTimeSelect = false;   // only the start and end pickers
    bool showOnlySingleTime = false;  // no quick buttons, type or month chooser
    bool gelecekTarihSecimi = true;   // the two quick buttons that reach into the future
    bool hideAllDateSelect = false;   // no "all" in the type chooser
    bool sadeceBugunFinansKontrol = false;  // obeys the restriction to today's finance records
    bool quickRangesInAllMode = false;  // the quick buttons stay while the type is "all"
};

// The date controls of a report's filter bar: quick range buttons, the date-type chooser, the
// single-date picker, the month chooser and the start and end pickers, as the range and the
// options call for. The control keeps no choice of its own: every pick hands the owner the
// changed range, and the owner shows the new range with setRange (or builds the control anew).
// The owner must not delete the control from inside onChange (deleteLater is fine).
class ReportDateControls : public QWidget
{
    Q_OBJECT
public:
    using OnChange = std::function<void(const ReportDateChange &)>;
    using Clock = std::function<QDateTime()>;

    ReportDateControls(ReportDateRange range, ReportDateOptions options, OnChange onChange,
                       QWidget *parent = nullptr);

    void setRange(ReportDateRange range);
    const ReportDateRange &range() const { return m_range; }
    // Where "now" comes from; the local clock unless set (tests).
    void setClock(Clock clock);

    // True when the signed-in user may see only today's records and the report obeys that:
    // then no date control is shown at all.
    static bool restrictedToToday(const ReportDateOptions &options);

    // The controls shown, in order (object names "quick_<key>", "dateType", "singleDate",
    // "month", "startDate", "endDate").
    QList<QWidget *> controls() const { return m_controls; }

private:
    void rebuild();
    void report(const ReportDateChange &change);
    QWidget *datePicker(const QString &name, const QString &hintKey, const QString &text,
                        std::function<ReportDateChange(const QDate &)> pick);

    ReportDateRange m_range;
    ReportDateOptions m_options;
    OnChange m_onChange;
    Clock m_clock;
    QHBoxLayout *m_row;
    QList<QWidget *> m_controls;
};
