#pragma once

#include "core/controls/report_cell.h"
#include "core/model/parse_object.h"
#include "core/model/table_size.h"
#include "core/theme/text_theme.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class STextController;

// A row of a report answer: a map, or a record in the back end's object style read as a map.
using ReportRow = QJsonObject;

// Gives a row's value of a key; with the key "get_full_row" (cell controls only) the whole row.
using ReportFieldReader = std::function<QJsonValue(const QString &key)>;

// Builds an optional control of a report page (extra content, a custom left filter).
using ReportWidgetBuilder = std::function<QWidget *(QWidget *context)>;

// The text of a report value as the report shows it: a text as it is, a whole number without
// decimals, other numbers in their shortest form, "true"/"false", null and absent as empty,
// maps and lists in their compact JSON form.
QString reportValueText(const QJsonValue &value);

// One tickable item of a report's left filter.
struct CoreReportCheckItem
{
    QString id;
    QString name;
    bool checked = false;

    static CoreReportCheckItem fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const CoreReportCheckItem &) const = default;
};

// One column of an automatic report: the row field it shows (also its identity) and, optionally,
// its own header, alignment, widths and cell builders.
struct AutoReportColumn
{
    // Builds the cell control: context, field reader, row index, the field's value and its
    // description in the row's "__schemaData" (or nothing).
    using ItemBuilder = std::function<QWidget *(QWidget *context, ReportFieldReader reader, int index,
                                                QJsonValue value, std::optional<QJsonObject> description)>;
    // Builds the cell text from a field reader (no whole-row key) and the field's value.
    using ValueBuilder = std::function<QString(ReportFieldReader reader, QJsonValue value)>;

    QString key;
    std::optional<QString> header;
    std::optional<Qt::Alignment> textAlign;
    std::optional<TextStyle> style;
    std::optional<TableSize> width;
    std::optional<TableSize> mobileWidth;
    ItemBuilder itemBuilder;
    ValueBuilder valueBuilder;

    AutoReportColumn() = default;
    explicit AutoReportColumn(QString key)
        : key(std::move(key))
    {
    }

    // The header text, or the translation of the key when there is none.
    QString getHeader() const;
    // What the table draws for this column in the row; `value` is the row's value of the key.
    // A value that does not fit the field's type shows as its plain text.
    ReportCell itemGenerate(const ReportRow &row, const QJsonValue &value, int index) const;
    // The cell's text for print, export, column filter and grouping; the description is that
    // of `key`. A value that does not fit the field's type gives its plain text.
    QString itemValue(const QString &key, const ReportRow &row, const QJsonValue &value) const;

    // The description of the key in the row's "__schemaData", or nothing.
    static std::optional<QJsonObject> fieldDescription(const ReportRow &row, const QString &key);
};

// Everything a named argument of the report definition can set at creation; what is left
// empty keeps the definition's default.
struct CoreReportOptions
{
    std::optional<bool> allDateStart;
    std::optional<QMargins> bodyPadding;
    std::optional<QList<ParseObject>> brachList;
    std::optional<bool> branchAlwaysFirst;
    std::optional<QString> createdUserId;
    std::optional<QString> dateFilter;
    std::optional<QStringList> disableColumns;
    std::optional<bool> disableTimeSelect;
    std::optional<QDateTime> endDate;
    std::shared_ptr<STextController> endDateController;
    std::optional<QMargins> filterPadding;
    std::optional<bool> gelecekTarihSecimi;
    std::optional<bool> hiddenPaginate;
    std::optional<bool> hideAlanFilteresi;
    std::optional<bool> hideAllDateSelect;
    std::optional<bool> hideAllSelect;
    std::optional<bool> leadingButton;
    std::optional<int> limit;
    std::optional<QString> listLimit;
    std::function<void(const std::optional<ParseObject> &)> onBranchChange;
    std::optional<QString> orderFilter;
    std::optional<bool> personelFiltresi;
    std::optional<QString> reportName;
    std::optional<bool> sadeceBugunFinansKontrol;
    std::optional<ParseObject> selectedBranch;
    std::optional<QString> selectedMount;
    std::optional<bool> shorOrderFilter;
    std::optional<bool> showBranch;
    std::optional<bool> showGenderFilter;
    std::optional<bool> showMultiBranch;
    std::optional<bool> showOnlySingleTime;
    std::optional<int> skip;
    std::optional<QList<ParseObject>> staff;
    std::optional<QDateTime> startDate;
    std::shared_ptr<STextController> startDateController;
    std::optional<bool> startDateMonth;
    std::optional<bool> useScroll;
    std::optional<bool> useStandartDate;
    std::optional<bool> zeroPadding;
};

// The definition of one report page: title, offered filters and chosen values, the paging
// window of the next query, the columns of an automatic report, the current total and the
// print callbacks. One definition is shared (by pointer) by the page's host, its state holder,
// its filter bar and its body for the life of the page.
class CoreReportModel
{
public:
    // A definition with every default and new date controllers.
    CoreReportModel();
    // A definition with the given arguments; applies the creation-time dates (today only for
    // restricted finance users, or the current month).
    static std::shared_ptr<CoreReportModel> create(CoreReportOptions options = {});

    // ---- Title, layout and page furniture ----
    std::optional<QString> reportName;
    bool leadingButton = true;
    bool useScroll = true;
    bool zeroPadding = false;
    std::optional<QMargins> filterPadding;
    std::optional<QMargins> bodyPadding;
    ReportWidgetBuilder extraContent;
    // Changed since the last load; cleared by every load.
    bool needReload = false;

    // ---- Dates ----
    QString dateFilter = QStringLiteral("onedate");  // "all", "onedate", "twodate", "mounth"
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::shared_ptr<STextController> startDateController;
    std::shared_ptr<STextController> endDateController;
    QString selectedMount = QStringLiteral("1");
    bool useStandartDate = true;
    bool disableTimeSelect = false;
    bool allDateStart = false;
    bool showOnlySingleTime = false;
    bool gelecekTarihSecimi = true;
    bool hideAllDateSelect = false;
    std::optional<int> detectedCount;
    bool sadeceBugunFinansKontrol = false;

    // ---- Branches, staff, gender ----
    QList<ParseObject> brachList;
    std::optional<ParseObject> selectedBranch;
    QList<ParseObject> selectedBranchList;
    bool showBranch = true;
    bool showMultiBranch = false;
    bool branchAlwaysFirst = false;
    std::function<void(const std::optional<ParseObject> &)> onBranchChange;
    bool personelFiltresi = false;
    bool staffFilterActive = false;
    QList<ParseObject> staff;
    QList<ParseObject> selectedStaff;
    bool showGenderFilter = false;
    QString gender = QStringLiteral("all");
    QString createdUserId;

    // ---- Sort order, paging and totals ----
    QString orderFilter = QStringLiteral("az");
    bool shorOrderFilter = false;
    QString listLimit = QStringLiteral("30");  // a whole number, or "all"
    int skip = 0;
    int limit = 0;
    bool hiddenPaginate = false;
    std::optional<QString> sumArea;

    // ---- Columns of automatic reports ----
    bool autoReport = false;
    QList<AutoReportColumn> declaredColumns;
    QList<AutoReportColumn> fixColumns;
    QList<AutoReportColumn> allColumns;
    QList<AutoReportColumn> visibleColumns;
    QStringList columnNames;
    QStringList disableColumns;
    QStringList userSelectedColumns;
    bool allColumnsShow = true;
    bool columnsInitialized = false;
    bool hideAlanFilteresi = true;
    bool hideAllSelect = false;

    // ---- Left filter ----
    QList<CoreReportCheckItem> extraCheckItems;
    bool checkItemSearchBoxStatus = false;
    QString extraCheckItemSearch;
    std::function<void()> onLeftFilterChange;
    ReportWidgetBuilder leftFilterContent;
    bool showLeftFilterContent = false;

    // ---- Printing and export ----
    bool printActive = false;
    std::function<QString()> printTitle;
    std::function<QList<TableSize>()> printColumnWidths;
    std::function<QStringList()> printHeaders;
    std::function<QStringList(const ReportRow &)> printRow;

    // The branch value of a back-end call: in multi-branch mode (unless exactly one branch is
    // offered) the JSON list of the chosen branches' ids, else the chosen branch's id or nothing.
    std::optional<QString> getBranch() const;
    // The branch value rule: in multi-branch mode (unless exactly one branch is offered) the JSON
    // list of the chosen identifiers ("[]" for none); otherwise the chosen branch's identifier,
    // or none for all branches.
    static std::optional<QString> branchValue(const QList<ParseObject> &offered, bool multiBranch,
                                              const std::optional<ParseObject> &selected,
                                              const QList<ParseObject> &selectedList);
    // The JSON list of the chosen staff's ids.
    QString getStaff() const;
    // Nothing for "all", else the gender.
    std::optional<QString> getGender() const;
    QStringList getCheckedItemIdList() const;
    void setLeftFilter(std::function<void()> onChange,
                       std::optional<QList<CoreReportCheckItem>> items = std::nullopt);
    void setLeftFilterContent(ReportWidgetBuilder child = {});
    void setAutoPrinterData(std::function<QString()> title, std::function<QList<TableSize>()> columnWidths,
                            std::function<QStringList()> headers,
                            std::function<QStringList(const ReportRow &)> row);

    // Today from 00:00:00 to 23:59:59 local, with the controllers' texts.
    void setToday();
    // No period: dates and controller texts cleared.
    void clearDates();
    void setControllerTexts(const QString &start, const QString &end);

    QJsonObject toJson() const;
    // Reads the JSON form; nothing when a value has the wrong type.
    static std::shared_ptr<CoreReportModel> fromJson(const QJsonObject &json);

    // A local date-time as the back end takes it: ISO-8601 without a zone
    // ("2024-05-01T00:00:00.000"); nothing gives nothing.
    static std::optional<QString> isoText(const std::optional<QDateTime> &dateTime);
    // The date controllers' text of a date ("2024-05-01 00:00:00.000").
    static QString controllerText(const QDateTime &dateTime);
};

// One page of records as a report host receives it from its own service.
struct ParseListModel
{
    int count = 0;
    QList<ParseObject> items;
};

// One point of a sales chart.
struct SatislarModel
{
    QDateTime date;
    double amount = 0;
};
