#pragma once

#include "core/model/core_report_model.h"
#include "core/view/report/report_filter_parts.h"

#include <QAbstractButton>
#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class DialogProgressIndicator;
class QTimer;
class ReportNotifier;
struct ReportOutput;
class ReportReloadButton;
class ReportFilterRow;
class ReportLeftFilterChip;
struct ReportStaffChange;

// The export button of the filter bar: a download icon on the secondary colour with a primary
// edge on its start side. While the report streams rows a small progress circle stands in its
// place and it cannot be pressed.
class ReportExportButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ReportExportButton(std::function<void()> onPressed, QWidget *parent = nullptr);

    static constexpr int kHeight = 40;
    static constexpr int kEdgeWidth = 6;
    static constexpr int kIconSize = 20;
    static constexpr int kInset = 12;

    void setStreaming(bool streaming);
    bool isStreaming() const { return m_streaming; }
    DialogProgressIndicator *progress() const { return m_progress; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DialogProgressIndicator *m_progress;
    bool m_streaming = false;
};

// The filter bar at the top of a report page: back button, the check-item and chart toggles,
// then (once the report has started) the scrolling row of filters - left-filter chip, the
// page's own controls, gender, branch, staff, sort order, page size, dates and fields - the
// export button (when the report prints) and the reload button. Every control writes into the report's definition and raises its reload mark;
// only the reload button and the quick date buttons list. The bar is drawn anew from the
// definition on every change of the report state.
class CoreReportFiltersWidget : public ReportFilterBarFrame
{
    Q_OBJECT
public:
    // The page's own filter controls, asked for on every redraw.
    using ExtraFilters = std::function<QList<QWidget *>(ReportNotifier *state, QWidget *context)>;

    CoreReportFiltersWidget(std::shared_ptr<CoreReportModel> model, ReportNotifier *notifier,
                            QWidget *parent = nullptr);

    // Without this the bar asks the report page it stands in.
    void setExtraFilters(ExtraFilters extraFilters);

    // The filter row overflows its room.
    bool isScrollable() const;
    ReportFilterRow *filterRow() const { return m_filterRow; }
    ReportReloadButton *reloadButton() const { return m_reload; }
    // Null until the report prints.
    ReportExportButton *exportButton() const { return m_export; }

    // The export button's action: asks for spreadsheet or print, then (unless the report
    // streams) for the rows on screen or every row, which are then loaded once more, and puts
    // them out. The button stays disabled until it is over.
    QCoro::Task<> downloadAction();
    // Writes the print rows to a spreadsheet in the downloads folder and says so.
    void dumpExcel();
    // Hands the print rows to the system print dialog.
    QCoro::Task<> print();
    // What both outputs hold: the title, the header line, then one line per entry of the print
    // rows, the header and group lines in bold.
    ReportOutput output() const;
    // The items of the bar outside the filter row, in order (object names "backButton",
    // "checkItemToggle", "chartToggle", "filterRow", "exportButton", "reloadButton").
    QList<QWidget *> barItems() const { return m_barItems; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CoreReportModel &definition() const;
    void scheduleRebuild();
    void rebuild();
    QList<QWidget *> toggles();
    QList<QWidget *> filters();
    QWidget *choiceFilter(ReportChoiceFilter::Kind kind, const QString &value);
    QWidget *branchChooser();
    QWidget *staffChooser();
    QWidget *dateControls();
    QWidget *fieldChooser();
    void reloadStaff();
    std::function<void(const ReportStaffChange &)> staffHandler();
    // Tells the report state, whose change notification redraws the bar.
    void redraw();
    // Marks the definition changed and installs it again, which redraws the bar.
    void changedModel();
    void list();
    void setExporting(bool exporting);

    std::shared_ptr<CoreReportModel> m_model;
    QPointer<ReportNotifier> m_notifier;
    ExtraFilters m_extraFilters;
    ReportFilterRow *m_filterRow;
    QTimer *m_scrollSettle;
    ReportReloadButton *m_reload = nullptr;
    ReportExportButton *m_export = nullptr;
    bool m_exporting = false;
    QPointer<ReportLeftFilterChip> m_chip;
    QList<QWidget *> m_barItems;
    QList<QWidget *> m_transient;
    bool m_branchesInitialized = false;
    bool m_rebuildPending = false;
    bool m_togglesInRow = false;
    bool m_mobile = false;
};
