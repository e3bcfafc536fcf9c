#include "core/model/core_report_model.h"

#include "core/controller/account_service.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/template.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace {

const QString kFullRow = QStringLiteral("get_full_row");
// The identity keys a pointer cell never shows.
const QStringList kIdentityKeys{QStringLiteral("objectId"),    QStringLiteral("_objectId"),
                                QStringLiteral("__objectId"),  QStringLiteral("className"),
                                QStringLiteral("__className"), QStringLiteral("__schemaData")};
const QString kAvatarKeys[] = {QStringLiteral("avatar"), QStringLiteral("avatarUrl"), QStringLiteral("profileAvatar")};
const QString kCellDatePattern = QStringLiteral("dd-MM-yyyy HH:mm");
// The colours of the boolean icons and of date cells.
const QColor kTrueColor = Template::colorGreen;
const QColor kFalseColor = QColor::fromRgba(0xFFF44336);
const QColor kDateColor = QColor::fromRgba(0xFF9E9E9E);

// A value that does not fit its field's type: the cell falls back to the plain value.
struct UnfitValue
{
};

ReportFieldReader fieldReader(const ReportRow &row, bool withFullRow)
{
    return [row, withFullRow](const QString &key) -> QJsonValue {
        if (withFullRow && key == kFullRow)
            return row;
        return row.value(key);
    };
}

bool isEmptyValue(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined();
}

QString fieldType(const std::optional<QJsonObject> &description)
{
    if (!description)
        return QStringLiteral("string");
    const QJsonValue type = description->value(QStringLiteral("type"));
    return type.isString() ? type.toString() : QStringLiteral("string");
}

QString pointerTable(const std::optional<QJsonObject> &description)
{
    if (!description)
        return QString();
    return description->value(QStringLiteral("pointer")).toObject().value(QStringLiteral("table")).toString();
}

// The entries a pointer cell shows: the pointed record's JSON form without its identity keys.
QList<QPair<QString, QJsonValue>> pointerEntries(const QString &table, const QJsonValue &value)
{
    ParseObject record(table);
    if (value.isString()) {
        record.setObjectId(value.toString());
    } else if (value.isObject()) {
        QJsonObject fields = value.toObject();
        // "__type" marks the map as a pointer; it is no field of the record.
        fields.remove(QStringLiteral("__type"));
        record = ParseObject::fromClientJson(table, fields);
    }
    QList<QPair<QString, QJsonValue>> entries;
    const QJsonObject json = record.toJson();
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!kIdentityKeys.contains(it.key()))
            entries.append({it.key(), it.value()});
    }
    return entries;
}

QString textOrDash(const QJsonValue &value)
{
    return value.isNull() ? QStringLiteral("-") : reportValueText(value);
}

// A date cell's text; a value that is not an ISO-8601 text does not fit.
QString dateText(const QJsonValue &value)
{
    if (!value.isString())
        throw UnfitValue();
    const std::optional<QDateTime> date = Template::date(Template::Any(value));
    if (!date)
        throw UnfitValue();
    return Template::getDate(Template::Any(*date), kCellDatePattern).value_or(QString());
}

ReportCell cellOf(ReportCell::Kind kind, const QString &text = {})
{
    ReportCell cell;
    cell.kind = kind;
    cell.text = text;
    return cell;
}

std::optional<ReportCell> avatarCell(const QJsonValue &value)
{
    ReportCell cell = cellOf(ReportCell::Kind::avatar);
    cell.alignment = Qt::AlignCenter;
    if (value.isString()) {
        cell.avatarUrl = value.toString();
        return cell;
    }
    const QJsonObject map = value.toObject();
    if (!value.isObject() || map.value(QStringLiteral("__type")).toString() != QLatin1String("Pointer"))
        return std::nullopt;
    cell.avatarName = map.value(QStringLiteral("nameSurname")).toString();
    cell.avatarUrl = map.value(QStringLiteral("avatarUrl")).toString();
    cell.avatarWoman = map.value(QStringLiteral("isWoman")).toBool();
    return cell;
}

ReportCell typedCell(const QString &key, const ReportRow &row, const QJsonValue &value)
{
    if (isEmptyValue(value))
        return cellOf(ReportCell::Kind::empty);
    for (const QString &avatarKey : kAvatarKeys) {
        if (key == avatarKey) {
            if (std::optional<ReportCell> avatar = avatarCell(value))
                return *avatar;
        }
    }
    const std::optional<QJsonObject> description = AutoReportColumn::fieldDescription(row, key);
    const QString type = fieldType(description);
    if (type == QLatin1String("pointer")) {
        const QString table = pointerTable(description);
        if (table == QLatin1String("_User"))
            return cellOf(ReportCell::Kind::empty);
        if (table == QLatin1String("Branch")) {
            if (value.isString())
                return ReportCell::ofText(value.toString());
            if (!value.isObject())
                throw UnfitValue();
            return ReportCell::ofText(reportValueText(value.toObject().value(QStringLiteral("branchName"))));
        }
        const QList<QPair<QString, QJsonValue>> entries = pointerEntries(table, value);
        if (entries.isEmpty())
            return cellOf(ReportCell::Kind::empty);
        if (entries.size() == 1)
            return ReportCell::ofText(textOrDash(entries.first().second));
        ReportCell cell = cellOf(ReportCell::Kind::fields);
        for (const auto &[name, entry] : entries)
            cell.fields.append({name, textOrDash(entry)});
        return cell;
    }
    if (type == QLatin1String("number")) {
        ReportCell cell = cellOf(ReportCell::Kind::number, reportValueText(value));
        cell.alignment = Qt::AlignTrailing | Qt::AlignVCenter;
        return cell;
    }
    if (type == QLatin1String("boolean")) {
        ReportCell cell = cellOf(ReportCell::Kind::icon);
        const bool yes = value.isBool() && value.toBool();
        cell.icon = yes ? Icons::check_circle : Icons::cancel;
        cell.iconColor = yes ? kTrueColor : kFalseColor;
        cell.alignment = Qt::AlignCenter;
        return cell;
    }
    if (type == QLatin1String("date")) {
        ReportCell cell = ReportCell::ofText(dateText(value));
        cell.color = kDateColor;
        return cell;
    }
    return ReportCell::ofText(reportValueText(value));
}

QString typedText(const QString &key, const ReportRow &row, QJsonValue value)
{
    const std::optional<QJsonObject> description = AutoReportColumn::fieldDescription(row, key);
    const QString type = fieldType(description);
    if (type == QLatin1String("pointer")) {
        const QString table = pointerTable(description);
        if (table == QLatin1String("_User"))
            return QString();
        if (table == QLatin1String("Branch2")) {
            if (!isEmptyValue(value) && !value.isObject())
                throw UnfitValue();
            value = value.toObject().value(QStringLiteral("branchName"));
        } else {
            const QList<QPair<QString, QJsonValue>> entries = pointerEntries(table, value);
            if (entries.isEmpty())
                return QString();
            if (entries.size() > 1) {
                QStringList texts;
                for (const auto &entry : entries)
                    texts.append(textOrDash(entry.second));
                return texts.join(QStringLiteral(", "));
            }
            value = entries.first().second;
        }
    } else if (type == QLatin1String("date")) {
        return isEmptyValue(value) ? QString() : dateText(value);
    }
    return reportValueText(value);
}

// Reads one JSON key of the definition; a value of the wrong type aborts the reading.
struct JsonReader
{
    const QJsonObject &json;
    bool failed = false;

    QJsonValue at(const char *key) const { return json.value(QLatin1String(key)); }
    bool boolean(const char *key, bool fallback)
    {
        const QJsonValue v = at(key);
        if (isEmptyValue(v))
            return fallback;
        failed |= !v.isBool();
        return v.toBool();
    }
    std::optional<QString> text(const char *key)
    {
        const QJsonValue v = at(key);
        if (isEmptyValue(v))
            return std::nullopt;
        failed |= !v.isString();
        return v.toString();
    }
    std::optional<int> whole(const char *key)
    {
        const QJsonValue v = at(key);
        if (isEmptyValue(v))
            return std::nullopt;
        const double d = v.toDouble(std::nan(""));
        failed |= !v.isDouble() || d != std::trunc(d);
        return int(d);
    }
    QJsonArray list(const char *key)
    {
        const QJsonValue v = at(key);
        if (isEmptyValue(v))
            return {};
        failed |= !v.isArray();
        return v.toArray();
    }
    std::optional<QDateTime> date(const char *key)
    {
        const std::optional<QString> iso = text(key);
        if (!iso)
            return std::nullopt;
        const std::optional<QDateTime> value = Template::date(Template::Any(*iso));
        failed |= !value;
        return value;
    }
    QList<ParseObject> records(const char *key, const QString &className)
    {
        QList<ParseObject> out;
        for (const QJsonValue &item : list(key)) {
            failed |= !item.isObject();
            out.append(ParseObject::fromClientJson(className, item.toObject()));
        }
        return out;
    }
    QStringList texts(const char *key)
    {
        QStringList out;
        for (const QJsonValue &item : list(key))
            out.append(reportValueText(item));
        return out;
    }
};

QJsonArray recordsJson(const QList<ParseObject> &records)
{
    QJsonArray out;
    for (const ParseObject &record : records)
        out.append(record.toJson());
    return out;
}

QJsonValue orNull(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QString idListJson(const QList<ParseObject> &records)
{
    QJsonArray ids;
    for (const ParseObject &record : records) {
        if (!record.objectId().isEmpty())
            ids.append(record.objectId());
    }
    return QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact));
}

}  // namespace

QString reportValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

// ---- CoreReportCheckItem ------------------------------------------------------------------

CoreReportCheckItem CoreReportCheckItem::fromJson(const QJsonObject &json)
{
    CoreReportCheckItem item;
    item.id = reportValueText(json.value(QStringLiteral("id")));
    item.name = reportValueText(json.value(QStringLiteral("name")));
    item.checked = json.value(QStringLiteral("checked")) == QJsonValue(true);
    return item;
}

QJsonObject CoreReportCheckItem::toJson() const
{
    return QJsonObject{{"id", id}, {"name", name}, {"checked", checked}};
}

// ---- AutoReportColumn ---------------------------------------------------------------------

QString AutoReportColumn::getHeader() const
{
    return header && !header->isEmpty() ? *header : Lang::txt(key);
}

std::optional<QJsonObject> AutoReportColumn::fieldDescription(const ReportRow &row, const QString &key)
{
    const QJsonValue schema = row.value(QStringLiteral("__schemaData"));
    if (!schema.isArray())
        return std::nullopt;
    for (const QJsonValue &entry : schema.toArray()) {
        if (entry.isObject() && entry.toObject().value(QStringLiteral("name")).toString() == key)
            return entry.toObject();
    }
    return std::nullopt;
}

ReportCell AutoReportColumn::itemGenerate(const ReportRow &row, const QJsonValue &value, int index) const
{
    if (itemBuilder) {
        ReportCell cell = cellOf(ReportCell::Kind::widget);
        const std::optional<QJsonObject> description = fieldDescription(row, key);
        cell.widget = [builder = itemBuilder, row, index, value, description](QWidget *parent) {
            return builder(parent, fieldReader(row, true), index, value, description);
        };
        return cell;
    }
    try {
        return typedCell(key, row, value);
    } catch (const UnfitValue &) {
        return ReportCell::ofText(reportValueText(value));
    }
}

QString AutoReportColumn::itemValue(const QString &key, const ReportRow &row, const QJsonValue &value) const
{
    if (valueBuilder)
        return valueBuilder(fieldReader(row, false), value);
    try {
        return typedText(key, row, value);
    } catch (const UnfitValue &) {
        return reportValueText(value);
    }
}

// ---- CoreReportModel ----------------------------------------------------------------------

CoreReportModel::CoreReportModel()
    : startDateController(std::make_shared<STextController>())
    , endDateController(std::make_shared<STextController>())
{
}

std::shared_ptr<CoreReportModel> CoreReportModel::create(CoreReportOptions o)
{
    auto m = std::make_shared<CoreReportModel>();
    const bool ownControllers = o.startDateController || o.endDateController;
    if (o.startDateController)
        m->startDateController = o.startDateController;
    if (o.endDateController)
        m->endDateController = o.endDateController;
#define SORVANTA_TAKE(name)                                                                                            \
    if (o.name)                                                                                                        \
        m->name = *o.name;
    SORVANTA_TAKE(allDateStart)
    SORVANTA_TAKE(branchAlwaysFirst)
    SORVANTA_TAKE(brachList)
    SORVANTA_TAKE(createdUserId)
    SORVANTA_TAKE(dateFilter)
    SORVANTA_TAKE(disableColumns)
    SORVANTA_TAKE(disableTimeSelect)
    SORVANTA_TAKE(gelecekTarihSecimi)
    SORVANTA_TAKE(hiddenPaginate)
    SORVANTA_TAKE(hideAlanFilteresi)
    SORVANTA_TAKE(hideAllDateSelect)
    SORVANTA_TAKE(hideAllSelect)
    SORVANTA_TAKE(leadingButton)
    SORVANTA_TAKE(limit)
    SORVANTA_TAKE(listLimit)
    SORVANTA_TAKE(orderFilter)
    SORVANTA_TAKE(personelFiltresi)
    SORVANTA_TAKE(sadeceBugunFinansKontrol)
    SORVANTA_TAKE(selectedMount)
    SORVANTA_TAKE(shorOrderFilter)
    SORVANTA_TAKE(showBranch)
    SORVANTA_TAKE(showGenderFilter)
    SORVANTA_TAKE(showMultiBranch)
    SORVANTA_TAKE(showOnlySingleTime)
    SORVANTA_TAKE(skip)
    SORVANTA_TAKE(staff)
    SORVANTA_TAKE(useScroll)
    SORVANTA_TAKE(useStandartDate)
    SORVANTA_TAKE(zeroPadding)
#undef SORVANTA_TAKE
    m->reportName = o.reportName;
    m->bodyPadding = o.bodyPadding;
    m->filterPadding = o.filterPadding;
    m->selectedBranch = o.selectedBranch;
    m->startDate = o.startDate;
    m->endDate = o.endDate;
    m->onBranchChange = std::move(o.onBranchChange);

    const auto writeTexts = [&] {
        if (ownControllers)
            m->setControllerTexts(controllerText(*m->startDate), controllerText(*m->endDate));
    };
    const QDate today = QDate::currentDate();
    if (m->sadeceBugunFinansKontrol && AccountService::sadeceBugunFinans()) {
        m->dateFilter = QStringLiteral("onedate");
        m->startDate = QDateTime(today, QTime(0, 0, 0));
        m->endDate = QDateTime(today, QTime(23, 59, 59));
        writeTexts();
    } else if (o.startDateMonth.value_or(false)) {
        m->useStandartDate = false;
        m->dateFilter = QStringLiteral("mounth");
        m->selectedMount = QString::number(today.month());
        const QDate first(today.year(), today.month(), 1);
        m->startDate = QDateTime(first, QTime(0, 0, 0));
        // The day before the first of the next month, whatever the month's length.
        m->endDate = QDateTime(first.addMonths(1).addDays(-1), QTime(23, 59, 59));
        writeTexts();
    }
    return m;
}

std::optional<QString> CoreReportModel::getBranch() const
{
    return branchValue(brachList, showMultiBranch, selectedBranch, selectedBranchList);
}

std::optional<QString> CoreReportModel::branchValue(const QList<ParseObject> &offered, bool multiBranch,
                                                    const std::optional<ParseObject> &selected,
                                                    const QList<ParseObject> &selectedList)
{
    if (offered.size() != 1 && multiBranch)
        return idListJson(selectedList);
    if (!selected)
        return std::nullopt;
    return selected->objectId();
}

QString CoreReportModel::getStaff() const
{
    return idListJson(selectedStaff);
}

std::optional<QString> CoreReportModel::getGender() const
{
    if (gender == QLatin1String("all"))
        return std::nullopt;
    return gender;
}

QStringList CoreReportModel::getCheckedItemIdList() const
{
    QStringList ids;
    for (const CoreReportCheckItem &item : extraCheckItems) {
        if (item.checked)
            ids.append(item.id);
    }
    return ids;
}

void CoreReportModel::setLeftFilter(std::function<void()> onChange, std::optional<QList<CoreReportCheckItem>> items)
{
    checkItemSearchBoxStatus = true;
    onLeftFilterChange = std::move(onChange);
    if (items)
        extraCheckItems = *items;
}

void CoreReportModel::setLeftFilterContent(ReportWidgetBuilder child)
{
    showLeftFilterContent = bool(child);
    leftFilterContent = std::move(child);
}

void CoreReportModel::setAutoPrinterData(std::function<QString()> title, std::function<QList<TableSize>()> columnWidths,
                                         std::function<QStringList()> headers,
                                         std::function<QStringList(const ReportRow &)> row)
{
    printTitle = std::move(title);
    printColumnWidths = std::move(columnWidths);
    printHeaders = std::move(headers);
    printRow = std::move(row);
    printActive = true;
}

void CoreReportModel::setToday()
{
    const QDate today = QDate::currentDate();
    startDate = QDateTime(today, QTime(0, 0, 0));
    endDate = QDateTime(today, QTime(23, 59, 59));
    setControllerTexts(controllerText(*startDate), controllerText(*endDate));
}

void CoreReportModel::clearDates()
{
    startDate.reset();
    endDate.reset();
    setControllerTexts(QString(), QString());
}

void CoreReportModel::setControllerTexts(const QString &start, const QString &end)
{
    // A closed page has released the controllers; its definition may still be read.
    if (startDateController)
        startDateController->setText(start);
    if (endDateController)
        endDateController->setText(end);
}

// Both forms are machine texts: written with Latin digits whatever the interface language, so
// not through the shown-date helpers, which follow the locale.
std::optional<QString> CoreReportModel::isoText(const std::optional<QDateTime> &dateTime)
{
    if (!dateTime || !dateTime->isValid())
        return std::nullopt;
    return dateTime->toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString CoreReportModel::controllerText(const QDateTime &dateTime)
{
    return dateTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QJsonObject CoreReportModel::toJson() const
{
    QJsonArray checkItems;
    for (const CoreReportCheckItem &item : extraCheckItems)
        checkItems.append(item.toJson());
    return QJsonObject{
        {"showOnlySingleTime", showOnlySingleTime},
        {"disableTimeSelect", disableTimeSelect},
        {"gelecekTarihSecimi", gelecekTarihSecimi},
        {"hideAllDateSelect", hideAllDateSelect},
        {"showGenderFilter", showGenderFilter},
        {"allDateStart", allDateStart},
        {"zeroPadding", zeroPadding},
        {"useScroll", useScroll},
        {"hideAllSelect", hideAllSelect},
        {"hideAlanFilteresi", hideAlanFilteresi},
        {"skip", skip},
        {"limit", limit},
        {"selectedMount", selectedMount},
        {"listLimit", listLimit},
        {"orderFilter", orderFilter},
        {"showBranch", showBranch},
        {"showMultiBranch", showMultiBranch},
        {"hiddenPaginate", hiddenPaginate},
        {"leadingButton", leadingButton},
        {"detectedCount", detectedCount ? QJsonValue(*detectedCount) : QJsonValue(QJsonValue::Null)},
        {"useStandartDate", useStandartDate},
        {"dateFilter", dateFilter},
        {"startDate", orNull(isoText(startDate))},
        {"endDate", orNull(isoText(endDate))},
        {"brachList", recordsJson(brachList)},
        {"selectedBranch", selectedBranch ? QJsonValue(selectedBranch->toJson()) : QJsonValue(QJsonValue::Null)},
        {"reportName", orNull(reportName)},
        {"staff", recordsJson(staff)},
        {"branchAlwaysFirst", branchAlwaysFirst},
        {"createdUserId", createdUserId},
        {"autoReport", autoReport},
        {"checkItemSearchBoxStatus", checkItemSearchBoxStatus},
        {"allColumnsShow", allColumnsShow},
        {"extraCheckItemSearch", extraCheckItemSearch},
        {"gender", gender},
        {"sumArea", orNull(sumArea)},
        {"printActive", printActive},
        {"userSelectedColumns", QJsonArray::fromStringList(userSelectedColumns)},
        {"columnNames", QJsonArray::fromStringList(columnNames)},
        {"selectedBranchList", recordsJson(selectedBranchList)},
        {"extraCheckItems", checkItems},
        {"disableColumns", QJsonArray::fromStringList(disableColumns)},
    };
}

std::shared_ptr<CoreReportModel> CoreReportModel::fromJson(const QJsonObject &json)
{
    JsonReader r{json};
    auto m = std::make_shared<CoreReportModel>();
    m->showOnlySingleTime = r.boolean("showOnlySingleTime", false);
    m->disableTimeSelect = r.boolean("disableTimeSelect", false);
    m->gelecekTarihSecimi = r.boolean("gelecekTarihSecimi", true);
    m->hideAllDateSelect = r.boolean("hideAllDateSelect", false);
    m->showGenderFilter = r.boolean("showGenderFilter", false);
    m->allDateStart = r.boolean("allDateStart", false);
    m->zeroPadding = r.boolean("zeroPadding", false);
    m->useScroll = r.boolean("useScroll", true);
    m->hideAllSelect = r.boolean("hideAllSelect", false);
    m->hideAlanFilteresi = r.boolean("hideAlanFilteresi", true);
    m->skip = r.whole("skip").value_or(0);
    m->limit = r.whole("limit").value_or(0);
    m->selectedMount = r.text("selectedMount").value_or(QStringLiteral("1"));
    m->listLimit = r.text("listLimit").value_or(QStringLiteral("10"));
    m->orderFilter = r.text("orderFilter").value_or(QStringLiteral("az"));
    m->showBranch = r.boolean("showBranch", true);
    m->showMultiBranch = r.boolean("showMultiBranch", false);
    m->hiddenPaginate = r.boolean("hiddenPaginate", false);
    m->leadingButton = r.boolean("leadingButton", true);
    m->detectedCount = r.whole("detectedCount");
    m->useStandartDate = r.boolean("useStandartDate", true);
    m->dateFilter = r.text("dateFilter").value_or(QStringLiteral("onedate"));
    m->startDate = r.date("startDate");
    m->endDate = r.date("endDate");
    m->brachList = r.records("brachList", QStringLiteral("Branch"));
    const QJsonValue selected = r.at("selectedBranch");
    if (!isEmptyValue(selected)) {
        r.failed |= !selected.isObject();
        m->selectedBranch = ParseObject::fromClientJson(QStringLiteral("Branch"), selected.toObject());
    }
    m->reportName = r.text("reportName");
    m->staff = r.records("staff", QStringLiteral("_User"));
    m->branchAlwaysFirst = r.boolean("branchAlwaysFirst", false);
    m->createdUserId = r.text("createdUserId").value_or(QString());
    m->autoReport = r.boolean("autoReport", false);
    m->checkItemSearchBoxStatus = r.boolean("checkItemSearchBoxStatus", false);
    m->allColumnsShow = r.boolean("allColumnsShow", true);
    m->extraCheckItemSearch = r.text("extraCheckItemSearch").value_or(QString());
    m->gender = r.text("gender").value_or(QStringLiteral("all"));
    m->sumArea = r.text("sumArea");
    m->printActive = r.boolean("printActive", false);
    m->userSelectedColumns = r.texts("userSelectedColumns");
    m->columnNames = r.texts("columnNames");
    m->selectedBranchList = r.records("selectedBranchList", QStringLiteral("Branch"));
    for (const QJsonValue &item : r.list("extraCheckItems")) {
        r.failed |= !item.isObject();
        m->extraCheckItems.append(CoreReportCheckItem::fromJson(item.toObject()));
    }
    m->disableColumns = r.texts("disableColumns");
    if (r.failed)
        return nullptr;
    return m;
}
