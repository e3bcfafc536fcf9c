#pragma once

#include "core/mixin/manager.h"

#include <QPointer>
#include <QWidget>

class KaydirmaIpucu;
class LeftSidebar;
class PageStack;
class RightBarWidget;
class SelectedPageNotifier;
class TemplateNotifier;

// The main window of the modular interface once a staff user is signed in: the app bar with the
// modules' items, the left sidebar with the main navigation, the right bar, and in the middle the
// page area that shows the page chosen in the navigation. Pages opened from there stack inside
// the page area; on narrow windows they cover the whole shell instead.
//
// The layout class follows the window's width: below 768 mobile, below 992 tablet, else desktop.
class ManagerHomePage : public QWidget, public Manager
{
    Q_OBJECT
public:
    explicit ManagerHomePage(QWidget *parent = nullptr);
    ~ManagerHomePage() override;

    // The view for a selected page key: "anasayfa" the home content, "ayarlar" the all-operations
    // page, "extra-<key>" the page of a module's navigation entry; otherwise a warning panel.
    static QWidget *getPageContent(QWidget *context, const QString &pageKey);
    // Closes every page stacked in the page area, the topmost first.
    void closeOldCurrentState();

    PageStack *pageArea() const { return m_pageArea; }
    QWidget *appBar() const { return m_appBar; }
    LeftSidebar *sidebar() const { return m_sidebar; }
    RightBarWidget *rightBar() const { return m_rightBar; }
    KaydirmaIpucu *appBarItems() const { return m_appBarItems; }
    // The page the page area shows for the selected key, and its identity "<key>#<counter>".
    QWidget *currentContent() const;
    QString currentContentIdentity() const;
    bool isFramed() const { return m_framed; }
    bool isRightBarShown() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void updateLayoutFlags();
    void relayout();
    void buildAppBar();
    void ensureSidebar();
    void ensureRightBar();

    TemplateNotifier *m_layout = nullptr;
    PageStack *m_pageArea = nullptr;
    QWidget *m_appBar = nullptr;
    KaydirmaIpucu *m_appBarItems = nullptr;
    LeftSidebar *m_sidebar = nullptr;
    RightBarWidget *m_rightBar = nullptr;
    bool m_framed = false;
    bool m_rtl = false;
    std::optional<bool> m_previousMobile;
    QString m_appBarShape;  // what the app bar was last built for
};
