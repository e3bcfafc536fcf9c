#pragma once

#include "core/controls/s_auto_size_text.h"

#include <QAbstractButton>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// Where the row of a page header bar's controls sits.
enum class AppBarPosition { left, center, right };

// Marks the framed right end of a page header bar; controls inside it (the standard buttons)
// take the theme's primary colour.
class PageAppBarSagUc : public QWidget
{
    Q_OBJECT
public:
    // Takes the child; an empty box without one.
    explicit PageAppBarSagUc(QWidget *child, QWidget *parent = nullptr);

    // Whether the widget lies inside the right end of a header bar.
    static bool icinde(const QWidget *context);
};

struct PageAppBarOptions
{
    std::optional<QMargins> padding;     // space around the bar; 8 on all sides
    std::optional<AppBarPosition> position;
    QList<QWidget *> children;           // the page's controls, in order
    std::optional<bool> back;
    std::optional<int> backWidth;        // greatest width of the back button; 100
    std::optional<QString> backTitle;    // text next to the back arrow, already translated
    std::function<void()> reload;        // shows the reload button
    QWidget *rightWidget = nullptr;
    std::optional<bool> rightWidgetFramed;
};

// The framed bar at the top of a page's own content: an optional back button, a horizontally
// scrollable row of the page's controls, an optional control at the right end and an optional
// reload button. The back button pops the page from its stack; in the web-view mode there is
// none.
class PageAppBar : public QWidget
{
    Q_OBJECT
public:
    explicit PageAppBar(PageAppBarOptions options = {}, QWidget *parent = nullptr);

    static constexpr int kBarHeight = 60;
    static constexpr int kDefaultBackWidth = 100;
    static constexpr int kDefaultPadding = 8;

    bool showsBack() const { return m_showsBack; }
    // The frame's border widths; the start side is thin next to the back button.
    QMargins borders() const;
    QScrollArea *controlsArea() const { return m_controls; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildBack();
    QWidget *buildControls();
    QWidget *buildRightEnd();
    QWidget *buildReload();
    void followWindowWidth();

    PageAppBarOptions m_options;
    bool m_showsBack = false;
    QPointer<QScrollArea> m_controls;
    QPointer<SAutoSizeText> m_backLabel;
    QPointer<QWidget> m_backBox;
    QList<QPointer<QAbstractButton>> m_edgeButtons;
};
