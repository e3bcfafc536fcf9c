#pragma once

#include "core/api/rest_result.h"
#include "core/controls/report_cell.h"
#include "core/model/core_report_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class ReportNotifier;

// One header of a report table: the column's key (an automatic column's key, or "#" and the
// header's index for a plain report), its title and alignment, and optionally the host's own
// header control.
struct ReportHeader
{
    QString key;
    QString title;
    bool centred = false;
    std::optional<TextStyle> style;
    std::function<QWidget *(QWidget *parent)> widget;
};

// The state holder of one report page: the definition, the host's operations, and the query
// cycle with its load, error, paging, totals, chart, stream and print states. Everything inside
// the page reads it and redraws on changed().
class ReportNotifier : public QObject
{
    Q_OBJECT
public:
    using ModelPtr = std::shared_ptr<CoreReportModel>;
    using Authorities = std::function<QStringList()>;
    using StartUp = std::function<QCoro::Task<>(ModelPtr model)>;
    using ChartBuilder = std::function<QWidget *(ReportNotifier *state, QWidget *context)>;
    using QueryResult = std::function<QList<ReportRow>(ModelPtr model, QList<ReportRow> rows)>;
    using RowBuilder = std::function<QList<ReportCell>(QWidget *context, const ReportRow &row)>;
    using Query = std::function<QCoro::Task<RestResult>(ModelPtr model)>;

    explicit ReportNotifier(QObject *parent = nullptr);
    // Releases the definition's date controllers with the page.
    ~ReportNotifier() override;

    // Wires a plain report.
    void init(Authorities authorities, StartUp startUp, ChartBuilder chart, QueryResult onQueryResult,
              QList<ReportHeader> header, RowBuilder onItem, Query onQuery, QList<TableSize> columnWidths,
              QList<TableSize> mobileColumnWidths);
    // Wires an automatic report: no row builder; header and widths come with each answer.
    void initAuto(Authorities authorities, StartUp startUp, ChartBuilder chart, QueryResult onQueryResult,
                  Query onQuery);
    // Installs the definition; a report without paging lists every row. Notifies.
    void setModel(ModelPtr model);
    const ModelPtr &model() const { return m_model; }

    // Loads the current page: clears needReload and runs fetchExec.
    QCoro::Task<> fetch(bool slient = false);
    // Permission, first-time start-up, paging window, then starts the query; completes once the
    // query has been started. Only the newest load's answer is applied.
    QCoro::Task<> fetchExec();
    bool isAuthority() const;
    // Loads every row into printItems for printing and export.
    QCoro::Task<> printPage();
    void setChartView(bool on);
    void toggleExtraCheckItems();
    void setNeedReload();
    void setStreamMode(bool on);
    void setStreamStatus(bool on);
    // Adds a streamed row without notifying; the host repaints at its own pace.
    void appendItem(const ReportRow &row);
    void clearItems();
    // Notifies the listeners, so the page is drawn again.
    void notify() { emit changed(); }

    const std::optional<QString> &error() const { return m_error; }
    const QList<ReportHeader> &tableHeader() const { return m_tableHeader; }
    const QList<TableSize> &columnWidths() const { return m_columnWidths; }
    const QList<TableSize> &mobileColumnWidths() const { return m_mobileColumnWidths; }
    QWidget *chartView(QWidget *context);
    bool hasChart() const { return bool(m_chartViewBuilder); }
    // The host's cells of a plain row; empty for automatic reports.
    QList<ReportCell> itemCells(QWidget *context, const ReportRow &row) const;

    // The rows' own total of the rows in whole cents ("out" rows subtracted), divided by 100;
    // nothing without a sum field or when an amount is no number.
    static std::optional<double> clientSum(const QList<ReportRow> &rows, const QString &sumField,
                                           const QString &sumSignField);
    // A count of a report answer read as a whole number: a number with decimals, or a text that
    // is not a whole number, gives 0.
    static int wholeNumber(const QJsonValue &value);

    // ---- Load state ----
    bool loading = true;
    bool slient = false;
    bool started = false;
    bool initialized = false;
    bool printing = false;
    bool chartMode = false;
    bool streamMode = false;
    bool streamStatus = false;
    bool extraCheckItemsOpen = false;

    // ---- Rows, paging and totals ----
    QList<ReportRow> loadedItems;
    QList<ReportRow> items;
    QList<ReportRow> printItems;
    int totalCount = 0;
    int serverTotalCount = 0;
    int page = 0;
    int pageCount = 0;
    std::optional<double> sum;
    std::optional<QString> serverSumText;
    std::optional<QString> sumField;
    std::optional<QString> sumSignField;
    bool clientSumMatches = false;

signals:
    void changed();

private:
    QCoro::Task<> runStartUp();
    void setPagingWindow();
    // The query cycle of one load; an answer overtaken by a newer load is dropped.
    QCoro::Task<bool> execQuery(quint64 generation);
    void applyAnswer(const QJsonObject &result);
    void buildAutoColumns(const QJsonObject &result);
    // Shows the loaded rows again; column filters and sort start from here.
    void sutunFiltresiniYenidenUygula();
    void recomputePages();
    QString permissionText(const QString &key) const;

    ModelPtr m_model;
    Authorities m_authorities;
    StartUp m_startUpQuery;
    ChartBuilder m_chartViewBuilder;
    Query m_onQuery;
    QueryResult m_onQueryResult;
    RowBuilder m_onItem;
    QList<ReportHeader> m_tableHeader;
    QList<TableSize> m_columnWidths;
    QList<TableSize> m_mobileColumnWidths;
    std::optional<QString> m_error;
    quint64 m_generation = 0;
};
