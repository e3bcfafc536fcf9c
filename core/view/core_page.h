#pragma once

#include "core/theme/icons.h"

#include "core/controls/responsive_grid.h"
#include "core/mixin/manager.h"
#include "core/mixin/page_key.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

struct CorePageOptions
{
    QString moduleCode;                  // as in the module's right keys
    QString pageCode = QStringLiteral("home");
    QString title;                       // a translation key or an already translated text
    std::optional<QString> longTitle;    // second line under the title of the classic menu
    std::optional<QString> rightKey;     // the right needed within the module; nothing: any user
    std::function<QList<QWidget *>(QWidget *context)> getNav;
    std::function<QWidget *(QWidget *context, PageKeyPtr pageKey)> getBody;
    PageKeyPtr pageKey;
    Icon icon;                           // none takes the module icon
    QString subtitle;                    // already translated
    std::function<QWidget *(QWidget *context)> menuSahnesi;
};

// The frame of a module home page: after the right test, a menu column (the active template's
// module menu, else the classic one) beside the body, in a 12-column row whose spans follow the
// width class and leave the menu more room while the right bar takes space.
class CorePage : public QWidget, public Manager
{
    Q_OBJECT
public:
    explicit CorePage(CorePageOptions options, QWidget *parent = nullptr);

    const CorePageOptions &options() const { return m_options; }
    bool isNotPermitted() const { return m_notPermitted; }
    // The right bar is open and the page is at most 1300 wide.
    bool rightBarWide() const;

    // The spans of the two columns per width class; xs keeps the grid's default.
    static GridSpans menuSpans(bool rightBarWide);
    static GridSpans bodySpans(bool rightBarWide);
    // The icon of the first non-heading main-navigation entry of the module named `moduleCode`.
    static Icon moduleIcon(const QString &moduleCode);

    // The row and its two cells; null when not permitted.
    ResponsiveGridLayout *grid() const { return m_grid; }
    QWidget *menuColumn() const { return m_menu; }
    QWidget *bodyColumn() const { return m_body; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *buildMenu(const QList<QWidget *> &nav);
    QWidget *classicMenu(const QList<QWidget *> &nav);
    void applySpans();

    CorePageOptions m_options;
    bool m_notPermitted = false;
    QPointer<ResponsiveGridLayout> m_grid;
    QPointer<QWidget> m_menu;
    QPointer<QWidget> m_body;
    std::optional<bool> m_appliedWide;
};

// One entry of a module menu column: its child followed by a gap of 15 (none after an accordion
// menu), or nothing at all while the hidden test answers true.
class CorePageNavItem : public QWidget
{
    Q_OBJECT
public:
    CorePageNavItem(QString id, std::function<bool()> isHidden, QWidget *child, QWidget *parent = nullptr);

    QString id() const { return m_id; }
    bool isHiddenEntry() const { return m_hidden; }
    // The entry's control (a navigation button, an accordion menu...), or null when hidden.
    QWidget *child() const { return m_child; }

    static constexpr int kGap = 15;

private:
    QString m_id;
    bool m_hidden = false;
    QPointer<QWidget> m_child;
};
