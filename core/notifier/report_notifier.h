#pragma once

#include "core/api/rest_result.h"
#include "core/controls/report_cell.h"
#include "core/model/core_report_model.h"
#include "core/model/rapor_grubu.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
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
    // The header offers the column filter, sort and grouping (a column with a visible name).
    bool sutunBasligi = false;
};

// The accepted cell texts of one filtered column, in the order they were chosen.
struct SutunFiltresiGirdisi
{
    QString key;
    QStringList values;
    QSet<QString> lookup;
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

    // ---- Column filter and sort (client side, on the loaded rows) ----
    // The number of an old-style column key ("#3" gives 3), nothing for other keys.
    static std::optional<int> eskiSutunNo(const QString &key);
    // The visible automatic column with the key, or null.
    const AutoReportColumn *sutunBul(const QString &key) const;
    QString sutunAdi(const QString &key) const;
    // The cell texts of a row the host draws; none without a drawing context.
    QStringList eskiHucreler(const ReportRow &row) const;
    // A cell's text as the column filter, sort, grouping and outputs see it.
    QString sutunMetni(const QString &key, const ReportRow &row) const;
    // The rows the column filters keep (leaving out `haricSutun`'s own filter); sorted when no
    // column is left out.
    QList<ReportRow> sutunFiltresiUygula(const QList<ReportRow> &rows,
                                         const std::optional<QString> &haricSutun = std::nullopt) const;
    // The cell texts of a column and how many loaded rows have each, in first-seen order,
    // counted over the rows the other columns' filters keep.
    QList<QPair<QString, int>> degerSayilari(const QString &key) const;
    const SutunFiltresiGirdisi *sutunFiltresi(const QString &key) const;
    // Stores a column's accepted texts; nothing removes the column's filter.
    void sutunFiltresiAyarla(const QString &key, const std::optional<QStringList> &values);
    void siralamaAyarla(const std::optional<QString> &key, bool artan = true);
    // All column filters and the sort go; the grouping stays.
    void sutunFiltreleriniTemizle();
    bool sutunFiltresiVar() const;
    bool sutunFiltresiKullanilabilir() const;
    bool sutunFiltresiDestekli() const;
    bool butunKayitlarEkranda() const;
    // Switches to one page with every row, lists and waits for the answer; tells whether the
    // column filter can be used then.
    QCoro::Task<bool> tumKayitlariGetir();
    // The table's headers; those with a visible name offer the column filter.
    QList<ReportHeader> filtreliBasliklar() const;

    // ---- Grouping ----
    bool gruplamaVar() const;
    void gruplamaEkle(const QString &key, std::optional<int> konum = std::nullopt);
    void gruplamaKaldir(const QString &key);
    void gruplamayiTemizle();
    void grubuAcKapa(const QString &groupKey);
    void tumGruplariAcKapa(bool open);
    // What the table draws: the shown rows (entries index `items`), or the group tree with the
    // data rows of open groups. Built once per change.
    const QList<ReportEntry> &gorunenSatirlar() const;
    QStringList grupToplamSutunlari() const;
    // The entries of a printout or spreadsheet over `printItems`: every group open.
    QList<ReportEntry> ciktiSatirlari() const;
    // The cells of one output line (entries of ciktiSatirlari).
    QStringList ciktiSatiri(const ReportEntry &entry) const;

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
    // A sum of a report answer: a number, or a text of a decimal number written with "."
    // ("40,5" is none); nothing for anything else or a value that is not finite.
    static std::optional<double> realNumber(const QJsonValue &value);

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

    // ---- Column filter, sort and grouping state ----
    QList<SutunFiltresiGirdisi> sutunFiltreleri;
    std::optional<QString> siralamaSutunu;
    bool artan = true;
    QStringList gruplamaSutunlari;
    QSet<QString> kapaliGruplar;
    // Raised by every re-application of the filters and every grouping change.
    int viewVersion = 0;
    // The item-built page's body; host-drawn rows give their cell texts only while it is set.
    QPointer<QWidget> contentContext;

signals:
    void changed();

private:
    QCoro::Task<> runStartUp();
    void setPagingWindow();
    // The query cycle of one load; an answer overtaken by a newer load is dropped.
    QCoro::Task<bool> execQuery(quint64 generation);
    void applyAnswer(const QJsonObject &result);
    void buildAutoColumns(const QJsonObject &result);
    // Recomputes the shown rows, their count and sum from the loaded rows.
    void sutunFiltresiniYenidenUygula();
    // Permission, start-up, paging window and the query; with `wait` it completes once the
    // answer has been applied.
    QCoro::Task<> load(bool wait);

    // Cell texts, sort keys and numbers of a list of rows, worked out once per column.
    struct ColumnStore;
    // Rows with their store: the loaded and the shown rows share the store of the current
    // answer; any other list (print rows) gets one of its own.
    struct RowSource;
    RowSource loadedSource() const;
    RowSource shownSource() const;
    RowSource listSource(const QList<ReportRow> &rows) const;
    // Forgets what was worked out of the previous answer's rows.
    void resetStore();
    // Positions (in the source's rows) the column filters keep, sorted when nothing is left out.
    QList<int> filteredPositions(const RowSource &source, const std::optional<QString> &haricSutun) const;
    void sortPositions(const RowSource &source, QList<int> &positions) const;
    void grupla(const RowSource &source, const QList<int> &rows, int level, const QString &parentKey,
                bool onlyOpen, const QStringList &sumColumns, QList<ReportEntry> &out) const;
    QList<QPair<QString, double>> toplamlar(const RowSource &source, const QList<int> &rows,
                                            const QStringList &sumColumns) const;
    void viewChanged();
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
    // Positions in loadedItems of the shown rows.
    QList<int> m_shownPositions;
    std::shared_ptr<ColumnStore> m_store;
    struct GroupCache
    {
        int viewVersion = -1;
        qsizetype itemCount = -1;
        bool grouped = false;
        QList<ReportEntry> entries;
    };
    mutable GroupCache m_groupCache;
};
