#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/controls/s_drop_down.h"
#include "core/theme/box_decoration.h"

#include <optional>

class ColorScheme;
class QHBoxLayout;
class QPropertyAnimation;
class QScrollArea;
class QVariantAnimation;

// ---- Fixed-value choosers of the filter bar ----

// The gender, sort and page-size choosers: a captioned drop-down over fixed values that shows
// " - " for a value it does not offer. A choice hands the value to the owner, which writes it
// into its definition (the page size also goes back to the first page), raises the reload mark
// and redraws; nothing is listed.
namespace ReportChoiceFilter {

enum class Kind { gender, order, pageSize };

QString captionKey(Kind kind);
// The choices in order; "all" of the page size is left out when hideAllSelect is set.
QList<SDropDownItem> choices(Kind kind, bool hideAllSelect = false);
QWidget *build(Kind kind, const QString &value, std::function<void(QString)> onChosen, bool hideAllSelect = false);

}  // namespace ReportChoiceFilter

// ---- Reload button ----

// The button that lists the report again. While the definition has changed since the last
// listing it pulses between the primary colour and amber, carries a red dot on its icon and
// says so in its tooltip. Compact: the icon only.
class ReportReloadButton : public QAbstractButton
{
    Q_OBJECT
public:
    ReportReloadButton(bool needReload, bool compact, std::function<void()> onPressed, QWidget *parent = nullptr);

    static constexpr int kPulseMs = 1200;
    static constexpr int kEdgeWidth = 6;
    static constexpr int kDotSize = 8;
    static constexpr int kDotOutside = 3;
    static inline const QColor kAmber = QColor(0xFF, 0xA0, 0x00);  // amber, shade 700
    static inline const QString kChangedTip = QStringLiteral("Filtreler değişti — listele");

    void setNeedReload(bool needReload);
    bool needReload() const { return m_needReload; }
    bool isPulsing() const;
    // The background being painted: the primary colour, on its way to amber while pulsing.
    QColor background() const;
    // The red dot's box, in this button's coordinates; empty without it.
    QRect dotRect() const;

    QSize sizeHint() const override;

    // Where the refresh icon sits.
    QRect iconRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void syncAnimation();
    QColor primary() const;
    QFont labelFont() const;

    bool m_needReload;
    bool m_compact;
    QWidget *m_icon = nullptr;
    QVariantAnimation *m_pulse = nullptr;
};

// ---- Scrolling filter row ----


// The filters of the bar in one horizontal row that scrolls under a thin, always visible bar
// when it is wider than its room, with an arrow at either end while there is more to see that
// way. Arrows move the row by 0.6 of its visible width and are drawn in the bar's content colour.
class ReportFilterRow : public QWidget
{
    Q_OBJECT
public:
    explicit ReportFilterRow(QWidget *parent = nullptr);

    static constexpr double kStepShare = 0.6;
    static constexpr int kStepMs = 250;

    // Replaces the filters (taken over; the old ones are deleted later).
    void setFilters(const QList<QWidget *> &filters);
    QList<QWidget *> filters() const { return m_filters; }

    // The row is laid out and wider than its room.
    bool isScrollable() const;
    bool canScrollBack() const { return m_canScrollBack; }
    bool canScrollForward() const { return m_canScrollForward; }
    // One arrow's move, animated.
    void scrollStep(bool forward);
    QScrollArea *scrollArea() const { return m_area; }
    QWidget *backArrow() const { return m_back; }
    QWidget *forwardArrow() const { return m_forward; }

signals:
    // The arrows or isScrollable may have changed: the bar moves its toggles accordingly.
    void scrollStateChanged();

private:
    // Checks the scroll state once the current events are through; at most one check waits.
    void scheduleCheck();
    void check();

    QScrollArea *m_area;
    QWidget *m_content;
    QHBoxLayout *m_contentRow;
    QWidget *m_back;
    QWidget *m_forward;
    QPropertyAnimation *m_step;
    QList<QWidget *> m_filters;
    bool m_canScrollBack = false;
    bool m_canScrollForward = false;
    bool m_scrollable = false;
    bool m_checkPending = false;
};

// ---- Left-filter chip ----

// The chip that shows or hides the page's side panel of filters: in the bar's content colour
// while the panel shows, grey while it is hidden, its side-panel icon turning over between the two. A tap
// asks the owner to turn the panel the other way; the owner then sets the new state.
class ReportLeftFilterChip : public QAbstractButton
{
    Q_OBJECT
public:
    ReportLeftFilterChip(bool on, std::function<void()> onTap, QWidget *parent = nullptr);

    static constexpr int kTurnMs = 200;

    void setOn(bool on);
    bool isOn() const { return m_on; }
    // The colour of the frame, icon and text.
    QColor accent() const;
    // The icon's turn in degrees: 180 shows the panel at the start side (on), 0 at the end.
    double iconAngle() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshTexts();

    bool m_on;
    QVariantAnimation *m_turn;
};

// ---- Frame of the bar ----

// The filter bar's frame, 60 high: the active template's box decoration when it supplies one
// (no elevation), else the primary-container fill inside a primary frame (start 1, top 3,
// end 6, bottom 3, corner radius 3) raised with elevation 10. Its row holds the bar's items.
class ReportFilterBarFrame : public QWidget
{
    Q_OBJECT
public:
    explicit ReportFilterBarFrame(QWidget *parent = nullptr);

    static constexpr int kHeight = 60;
    static constexpr double kElevation = 10;
    static constexpr double kRadius = 3;
    static constexpr double kTemplateRadius = 5;  // a template decoration without its own radius

    QHBoxLayout *row() const { return m_row; }
    // What is drawn on the bar's fill in the primary colour's place, which would vanish there:
    // on-primary-container on the primary-container fill, on-primary where the scheme has no
    // primary container and the bar is filled with primary.
    static QColor contentColor(const ColorScheme &scheme);
    // The template's decoration for the bar, or nothing for the standard frame.
    std::optional<BoxDecoration> templateDecoration() const;
    // The frame's widths as start, top, end, bottom; none under a template decoration.
    QMargins frameWidths() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyInsets();

    QHBoxLayout *m_row;
};
