#pragma once

#include "core/model/core_report_model.h"
#include "core/model/rapor_grubu.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class GruplamaSeridi;
class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;
class ReportNotifier;
class ResponsiveTable;
class STextController;
class SutunFiltresiSeridi;

// The body of a report page, drawn from its state holder on every change: filter bar, progress
// bar, printing view, error view, the grouping and column filter strips above the table (or the
// empty view, or the chart) with its column headers and group rows, the page-number bar and the
// totals bar. Sections are made once and shown or refilled, so a long answer costs no widget per
// row; group rows are painted too. The item-built body hands itself to the state as the drawing
// context of the host's cells.
class ReportContent : public QWidget
{
    Q_OBJECT
public:
    // `itemBuilt`: the host draws each row's cells; otherwise the columns of the answer do.
    // `search` holds the text of the check-item list's search box.
    ReportContent(ReportNotifier *state, bool itemBuilt, QWidget *filterBar, STextController *search,
                  QWidget *parent = nullptr);

    ResponsiveTable *table() const { return m_table; }
    QWidget *pageBar() const { return m_pageBar; }
    QWidget *totalsBar() const { return m_totals; }
    QWidget *errorView() const { return m_errorSection; }
    QWidget *emptyView() const { return m_empty; }
    QWidget *progressBar() const { return m_progressSection; }
    // The side panel beside the table (the host's left filter or the check-item list).
    QWidget *sidePanel() const { return m_side; }
    // The strips above the table: grouping, then column filters and sort.
    GruplamaSeridi *groupStrip() const { return m_groupStrip; }
    SutunFiltresiSeridi *filterStrip() const { return m_filterStrip; }
    // The entries the table shows (data rows and group rows), as last drawn.
    const QList<ReportEntry> &shownEntries() const { return m_entries; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redraw();
    // Insets by the window's current width class and the definition's paddings.
    void applyInsets();
    void buildTable();
    void refreshTable();
    void refreshPageBar();
    void refreshTotals();
    void refreshChart();
    void refreshSide();
    void clearSide();

    QPointer<ReportNotifier> m_state;
    bool m_itemBuilt = false;
    bool m_scroll = true;
    QWidget *m_column = nullptr;
    QWidget *m_filterSection = nullptr;
    QWidget *m_pageSection = nullptr;
    QWidget *m_progressSection = nullptr;
    QProgressBar *m_progress = nullptr;
    QWidget *m_printingSection = nullptr;
    QWidget *m_errorSection = nullptr;
    QLabel *m_error = nullptr;
    QWidget *m_bodySection = nullptr;
    QWidget *m_empty = nullptr;
    QLabel *m_emptyTitle = nullptr;
    QWidget *m_emptyExtra = nullptr;
    ResponsiveTable *m_table = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    QWidget *m_side = nullptr;
    enum class Side { none, custom, checkItems } m_sideKind = Side::none;
    QWidget *m_checkList = nullptr;
    QStringList m_checkSignature;
    STextController *m_search = nullptr;
    QWidget *m_chartSection = nullptr;
    QVBoxLayout *m_chartLayout = nullptr;
    QPointer<QWidget> m_chart;
    QWidget *m_pageBar = nullptr;
    QWidget *m_pageButtons = nullptr;
    int m_shownPageCount = -1;
    int m_shownPage = -1;
    QWidget *m_totals = nullptr;
    QWidget *m_totalsSection = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_sum = nullptr;
    QLabel *m_name = nullptr;
    QStringList m_headerSignature;
    GruplamaSeridi *m_groupStrip = nullptr;
    SutunFiltresiSeridi *m_filterStrip = nullptr;
    // What the table was last filled from; the rows are made anew only when it changes.
    QList<ReportEntry> m_entries;
    QList<ReportRow> m_rows;
    int m_filledVersion = -1;
    QStringList m_filledHeader;
};
