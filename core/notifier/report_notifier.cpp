#include "core/notifier/report_notifier.h"

#include "core/controller/account_service.h"
#include "core/lang/lang.h"
#include "core/model/account/account_model.h"
#include "core/template.h"
#include "core/util/exception_text.h"

#include <QDebug>
#include <QJsonArray>
#include <QLocale>
#include <QPointer>
#include <QVariant>
#include <cmath>
#include <limits>

namespace {

constexpr double kDefaultColumnWidth = 120;

// A decimal number written with "." only: "40,5" is no number here.
std::optional<double> readPlainNumber(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> optionalText(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return reportValueText(value);
}

QList<ReportRow> rowsOf(const QJsonValue &items)
{
    QList<ReportRow> rows;
    for (const QJsonValue &item : items.toArray())
        rows.append(item.toObject());
    return rows;
}

}  // namespace

ReportNotifier::ReportNotifier(QObject *parent)
    : QObject(parent)
{
}

ReportNotifier::~ReportNotifier()
{
    if (m_model) {
        m_model->startDateController.reset();
        m_model->endDateController.reset();
    }
}

void ReportNotifier::init(Authorities authorities, StartUp startUp, ChartBuilder chart, QueryResult onQueryResult,
                          QList<ReportHeader> header, RowBuilder onItem, Query onQuery, QList<TableSize> columnWidths,
                          QList<TableSize> mobileColumnWidths)
{
    m_authorities = std::move(authorities);
    m_startUpQuery = std::move(startUp);
    m_chartViewBuilder = std::move(chart);
    m_onQueryResult = std::move(onQueryResult);
    m_tableHeader = std::move(header);
    m_onItem = std::move(onItem);
    m_onQuery = std::move(onQuery);
    m_columnWidths = std::move(columnWidths);
    m_mobileColumnWidths = std::move(mobileColumnWidths);
}

void ReportNotifier::initAuto(Authorities authorities, StartUp startUp, ChartBuilder chart, QueryResult onQueryResult,
                              Query onQuery)
{
    init(std::move(authorities), std::move(startUp), std::move(chart), std::move(onQueryResult), {}, {},
         std::move(onQuery), {}, {});
}

void ReportNotifier::setModel(ModelPtr model)
{
    m_model = std::move(model);
    if (m_model->hiddenPaginate) {
        m_model->listLimit = QStringLiteral("all");
        pageCount = 0;
        page = 0;
    }
    emit changed();
}

QCoro::Task<> ReportNotifier::fetch(bool slientLoad)
{
    m_model->needReload = false;
    slient = slientLoad;
    try {
        co_await fetchExec();
    } catch (...) {
        qWarning().noquote() << "fetch" << exceptionText(std::current_exception());
    }
}

bool ReportNotifier::isAuthority() const
{
    const std::shared_ptr<AccountModel> account = AccountService::currentAccount();
    if (!account)
        return false;
    if (AccountService::isManager() || AccountService::isAdmin())
        return true;
    const QStringList keys = m_authorities ? m_authorities() : QStringList();
    if (keys.contains(QStringLiteral("free")))
        return true;
    QStringList trimmed;
    for (const QString &key : keys)
        trimmed.append(key.trimmed());
    return AccountService::issetRemoteUserRoleMultiple(account->userData, trimmed);
}

QString ReportNotifier::permissionText(const QString &key) const
{
    const QStringList keys = m_authorities ? m_authorities() : QStringList();
    return Lang::txt(key) + QLatin1Char(' ') + keys.join(QLatin1Char(','));
}

QCoro::Task<> ReportNotifier::fetchExec()
{
    return load(false);
}

QCoro::Task<> ReportNotifier::load(bool wait)
{
    if (!isAuthority()) {
        loading = false;
        m_error = permissionText(QStringLiteral("yetkisiz_islem"));
        emit changed();
        co_return;
    }
    // Every load takes a new generation: an answer of an older one is dropped when it arrives.
    const quint64 generation = ++m_generation;
    loading = true;
    m_error.reset();
    emit changed();
    QPointer<ReportNotifier> self(this);
    if (!started) {
        started = true;
        co_await runStartUp();
        if (!self)
            co_return;
        initialized = true;
    }
    if (generation != m_generation)
        co_return;
    setPagingWindow();
    if (wait) {
        const bool applied = co_await execQuery(generation);
        if (applied && self) {
            loading = false;
            emit changed();
        }
        co_return;
    }
    QCoro::connect(execQuery(generation), this, [this](bool applied) {
        if (!applied)
            return;
        loading = false;
        emit changed();
    });
}

QCoro::Task<> ReportNotifier::runStartUp()
{
    if (!isAuthority())
        co_return;
    QPointer<ReportNotifier> self(this);
    const ModelPtr model = m_model;
    if (m_startUpQuery)
        co_await m_startUpQuery(model);
    if (!self)
        co_return;
    if (model->useStandartDate)
        model->setToday();
    if (model->disableTimeSelect) {
        model->clearDates();
    } else if (model->allDateStart) {
        model->dateFilter = QStringLiteral("all");
        model->clearDates();
    }
}

void ReportNotifier::setPagingWindow()
{
    bool whole = false;
    const int n = m_model->listLimit.toInt(&whole);
    m_model->skip = 0;
    m_model->limit = whole ? n : 0;
    if (m_model->listLimit == QLatin1String("all") || !whole)
        return;
    m_model->skip = n * page;
    m_model->limit = n;
}

QCoro::Task<bool> ReportNotifier::execQuery(quint64 generation)
{
    QPointer<ReportNotifier> self(this);
    const ModelPtr model = m_model;
    RestResult answer;
    try {
        answer = co_await m_onQuery(model);
    } catch (...) {
        answer = RestResult::failure(exceptionText(std::current_exception()));
    }
    if (!self || generation != m_generation)
        co_return false;
    if (!answer.success) {
        items.clear();
        loadedItems.clear();
        m_shownPositions.clear();
        resetStore();
        ++viewVersion;
        recomputePages();
        const QString message = answer.errorText();
        qWarning().noquote() << "execQuery" << message;
        m_error = message;
        co_return true;
    }
    applyAnswer(answer.resultMap());
    co_return true;
}

void ReportNotifier::applyAnswer(const QJsonObject &result)
{
    items = rowsOf(result.value(QStringLiteral("items")));
    if (m_onQueryResult) {
        try {
            items = m_onQueryResult(m_model, items);
        } catch (...) {
            qWarning().noquote() << "onQueryResult" << exceptionText(std::current_exception());
        }
    }
    totalCount = wholeNumber(result.value(QStringLiteral("totalCount")));

    const QJsonValue sumValue = result.value(QStringLiteral("sum"));
    if (sumValue.isNull() || sumValue.isUndefined()) {
        m_model->sumArea.reset();
        sum.reset();
    } else {
        const QString text = reportValueText(sumValue);
        m_model->sumArea = Template::toMoney(Template::Any(text));
        sum = realNumber(sumValue);
    }
    sumField = optionalText(result.value(QStringLiteral("sumField")));
    sumSignField = optionalText(result.value(QStringLiteral("sumSignField")));

    if (m_model->autoReport)
        buildAutoColumns(result);

    loadedItems = items;
    resetStore();
    serverTotalCount = totalCount;
    serverSumText = m_model->sumArea;
    const std::optional<double> own = clientSum(loadedItems, sumField.value_or(QString()), sumSignField.value_or(QString()));
    clientSumMatches = own && sum && std::llround(*own * 100) == std::llround(*sum * 100);
    sutunFiltresiniYenidenUygula();
    recomputePages();
}

void ReportNotifier::buildAutoColumns(const QJsonObject &result)
{
    CoreReportModel &m = *m_model;
    m.allColumns.clear();
    m.visibleColumns.clear();
    m_columnWidths.clear();
    m_mobileColumnWidths.clear();
    m_tableHeader.clear();

    QStringList offered;
    for (const QJsonValue &name : result.value(QStringLiteral("columns")).toArray())
        offered.append(reportValueText(name));
    m.columnNames.clear();
    for (const QString &name : offered) {
        if (!m.disableColumns.contains(name))
            m.columnNames.append(name);
    }

    QStringList known;
    for (const AutoReportColumn &column : m.declaredColumns) {
        known.append(column.key);
        m.visibleColumns.append(column);
        m.allColumns.append(column);
    }
    if (m.allColumnsShow) {
        for (const QString &name : m.columnNames) {
            if (known.contains(name))
                continue;
            m.visibleColumns.append(AutoReportColumn(name));
            m.allColumns.append(AutoReportColumn(name));
            known.append(name);
        }
    }
    if (!m.columnsInitialized) {
        m.columnsInitialized = true;
        for (const AutoReportColumn &column : m.declaredColumns)
            m.userSelectedColumns.append(column.key);
    }
    if (!m.userSelectedColumns.isEmpty()) {
        QList<AutoReportColumn> chosen;
        for (const AutoReportColumn &column : m.visibleColumns) {
            if (m.userSelectedColumns.contains(column.key))
                chosen.append(column);
        }
        m.visibleColumns = chosen;
    }
    for (AutoReportColumn &column : m.visibleColumns) {
        for (const AutoReportColumn &fix : m.fixColumns) {
            if (fix.key == column.key)
                column = fix;
        }
    }

    QStringList titles;
    for (const AutoReportColumn &column : m.visibleColumns) {
        const QString title = column.getHeader();
        titles.append(title);
        const bool centred = column.textAlign && (*column.textAlign & Qt::AlignHCenter);
        m_tableHeader.append(ReportHeader{column.key, title, centred, column.style, {}});
        m_columnWidths.append(column.width.value_or(TableSize(kDefaultColumnWidth)));
        m_mobileColumnWidths.append(column.mobileWidth.value_or(TableSize(kDefaultColumnWidth)));
    }

    // The print callbacks read the definition weakly: it holds them itself.
    const std::weak_ptr<CoreReportModel> weakModel = m_model;
    const QList<TableSize> widths = m_columnWidths;
    m.setAutoPrinterData(
        [weakModel] {
            const auto model = weakModel.lock();
            return model ? model->reportName.value_or(QString()) : QString();
        },
        [widths] { return widths; }, [titles] { return titles; },
        [weakModel](const ReportRow &row) {
            QStringList texts;
            if (const auto model = weakModel.lock()) {
                for (const AutoReportColumn &column : model->visibleColumns)
                    texts.append(column.itemValue(column.key, row, row.value(column.key)));
            }
            return texts;
        });
}

void ReportNotifier::recomputePages()
{
    if (m_model->listLimit != QLatin1String("all")) {
        bool whole = false;
        const int n = m_model->listLimit.toInt(&whole);
        if (whole && n > 0 && totalCount != 0 && n < totalCount) {
            pageCount = (totalCount + n - 1) / n;
            return;
        }
    }
    pageCount = 0;
    page = 0;
}

std::optional<double> ReportNotifier::realNumber(const QJsonValue &value)
{
    std::optional<double> number;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        number = readPlainNumber(value.toString());
    }
    if (number && !std::isfinite(*number))
        return std::nullopt;
    return number;
}

int ReportNotifier::wholeNumber(const QJsonValue &value)
{
    if (value.isString()) {
        bool ok = false;
        const int n = value.toString().toInt(&ok);
        return ok ? n : 0;
    }
    if (!value.isDouble())
        return 0;
    // A number with decimals is no whole number. (JSON reading already turns "12.0" into 12.)
    const double number = value.toDouble();
    if (number != std::trunc(number) || std::fabs(number) > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

std::optional<double> ReportNotifier::clientSum(const QList<ReportRow> &rows, const QString &field,
                                                const QString &signField)
{
    if (field.isEmpty())
        return std::nullopt;
    qint64 cents = 0;
    for (const ReportRow &row : rows) {
        const QJsonValue v = row.value(field);
        if (v.isUndefined() || v.isNull())
            continue;
        const QString text = reportValueText(v).trimmed();
        if (text.isEmpty())
            continue;
        double amount = 0;
        if (v.isDouble()) {
            amount = v.toDouble();
        } else {
            bool whole = false;
            const qint64 n = text.toLongLong(&whole);
            const std::optional<double> decimal = whole ? std::optional<double>(double(n)) : readPlainNumber(text);
            if (!decimal)
                return std::nullopt;
            amount = *decimal;
        }
        if (std::isnan(amount))
            continue;
        if (!std::isfinite(amount * 100))
            return std::nullopt;
        // std::llround rounds halves away from zero.
        const qint64 amountCents = std::llround(amount * 100);
        const bool out = !signField.isEmpty() && reportValueText(row.value(signField)) == QLatin1String("out");
        cents += out ? -amountCents : amountCents;
    }
    return double(cents) / 100;
}

QCoro::Task<> ReportNotifier::printPage()
{
    if (!isAuthority()) {
        loading = false;
        m_error = permissionText(QStringLiteral("yetkisizi_islem"));
        emit changed();
        co_return;
    }
    loading = false;
    printing = true;
    m_error.reset();
    emit changed();
    printItems.clear();
    QPointer<ReportNotifier> self(this);
    // A whole copy, not one read back from the JSON form: that form leaves out the chosen staff
    // and the column lists, and the printout would then hold other rows than the screen.
    const ModelPtr copy = std::make_shared<CoreReportModel>(*m_model);
    std::optional<QString> failure;
    copy->listLimit = QStringLiteral("all");
    copy->skip = 0;
    copy->limit = 0;
    RestResult answer;
    try {
        answer = co_await m_onQuery(copy);
    } catch (...) {
        answer = RestResult::failure(exceptionText(std::current_exception()));
    }
    if (!self)
        co_return;
    if (!answer.success) {
        failure = answer.errorText();
    } else {
        QList<ReportRow> rows = rowsOf(answer.resultMap().value(QStringLiteral("items")));
        if (m_onQueryResult)
            rows = m_onQueryResult(copy, rows);
        // Filtered and sorted by column as the screen shows the rows.
        if (sutunFiltresiKullanilabilir() && sutunFiltresiVar())
            rows = sutunFiltresiUygula(rows);
        printItems = rows;
    }
    if (failure) {
        qWarning().noquote() << "printPage" << *failure;
        m_error = failure;
    }
    printing = false;
    emit changed();
}

void ReportNotifier::setChartView(bool on)
{
    chartMode = on;
    m_model->listLimit = on ? QStringLiteral("all") : QStringLiteral("20");
    emit changed();
    QCoro::connect(fetch(), this, [] {});
}

void ReportNotifier::toggleExtraCheckItems()
{
    extraCheckItemsOpen = !extraCheckItemsOpen;
    emit changed();
}

void ReportNotifier::setNeedReload()
{
    m_model->needReload = true;
    emit changed();
}

void ReportNotifier::setStreamMode(bool on)
{
    streamMode = on;
    emit changed();
}

void ReportNotifier::setStreamStatus(bool on)
{
    streamStatus = on;
    emit changed();
}

void ReportNotifier::appendItem(const ReportRow &row)
{
    items.append(row);
    ++totalCount;
}

void ReportNotifier::clearItems()
{
    items.clear();
    m_shownPositions.clear();
    ++viewVersion;
    totalCount = 0;
    emit changed();
}

QWidget *ReportNotifier::chartView(QWidget *context)
{
    return m_chartViewBuilder ? m_chartViewBuilder(this, context) : nullptr;
}

QList<ReportCell> ReportNotifier::itemCells(QWidget *context, const ReportRow &row) const
{
    return m_onItem ? m_onItem(context, row) : QList<ReportCell>();
}
