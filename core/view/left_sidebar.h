#pragma once

#include "core/controls/s_page_nav_button.h"
#include "core/module/template_hooks.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

class LeftNavPage;
class NetworkPicture;
class QPropertyAnimation;
class QScrollArea;
class QVBoxLayout;

// The account box of the sidebar: the account number and user name, green while the live
// channel is connected and red otherwise; an outlined account icon in the compact form.
class LeftSidebarUserBox : public STappable
{
    Q_OBJECT
public:
    LeftSidebarUserBox(bool compact, std::function<void()> onTap, QWidget *parent = nullptr);

    bool isCompact() const { return m_compact; }
    // The connection colour the account number (or the icon) is drawn in now.
    QColor accentColor() const;
    QString accountNumber() const;
    QString userName() const;

    static constexpr QRgb kConnected = 0xFF4CAF50;
    static constexpr QRgb kDisconnected = 0xFFF44336;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    bool m_compact;
    QWidget *m_accountLine = nullptr;
    QWidget *m_userLine = nullptr;
    QWidget *m_icon = nullptr;
};

// The left sidebar of the manager home: in the framed layout a header, then the main navigation
// in a vertical scroller, the user box and the footer (account switch). On desktop it widens
// while the pointer is over it.
class LeftSidebar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int sidebarWidth READ sidebarWidth WRITE setSidebarWidth)
public:
    // `onEntryChosen` runs when an entry of the navigation is chosen (the home page closes the
    // pages stacked in its page area).
    LeftSidebar(bool framed, std::function<void()> onEntryChosen, QWidget *parent = nullptr);
    ~LeftSidebar() override;

    // Applies the layout state of one build of the home page: the mobile navigation open flag
    // and the compact value; the width follows (animated).
    void apply(bool mobileNavOpen, bool compact);

    bool framed() const { return m_framed; }
    bool compact() const { return m_compact; }
    // The width the sidebar takes for the layout class and compact value.
    static int widthFor(bool desktop, bool compact);
    static constexpr int kAnimationMs = 250;
    // The width the current animation ends at (the current width when none runs).
    int targetWidth() const { return m_targetWidth; }

    LeftNavPage *navigation() const { return m_navigation; }
    // The header, user box and footer of the last build (null when not shown).
    QWidget *header() const { return m_header; }
    LeftSidebarUserBox *userBox() const { return m_userBox; }
    QWidget *footer() const { return m_footer; }

    // The record handed to the template's header and footer hooks, as of now.
    SolMenuBasligi solMenuBasligi();
    // Opens the account page on the home page, or on the sidebar when there is none.
    void openAccountPage();
    // The account switch: nobody signed in, the menu state reset, the start page told that the
    // update check is done, and every page of the application navigator replaced by a new start
    // page, so nothing can go back to the manager home.
    static void hesapDegistir();

    enum class ImageSource { network, asset, file };
    // Where a background path is read from: "http(s)://" the network, "assets/" the
    // application's assets, anything else the file system.
    static ImageSource imageSourceOf(const QString &path);
    // Shows the background image of the path (loaded once per path); an empty path shows none.
    void showBackgroundImage(const QString &path);
    // The background image as far as it is loaded (null while loading or when it failed).
    QImage backgroundImage() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int sidebarWidth() const { return width(); }
    void setSidebarWidth(int width);
    void rebuildFrame();
    QWidget *builtInHeader();
    QWidget *accountSwitch();
    static void setNavigationCompact(bool small);

    bool m_framed;
    bool m_compact = true;
    bool m_mobileNavOpen = false;
    bool m_applied = false;
    bool m_building = false;
    int m_targetWidth = 0;
    std::function<void()> m_onEntryChosen;
    QVBoxLayout *m_headerSlot = nullptr;
    QVBoxLayout *m_bottomSlot = nullptr;
    QScrollArea *m_scroll = nullptr;
    LeftNavPage *m_navigation = nullptr;
    QPointer<QWidget> m_header;
    QPointer<LeftSidebarUserBox> m_userBox;
    QPointer<QWidget> m_footer;
    QPropertyAnimation *m_animation = nullptr;
    QString m_imagePath;
    QImage m_image;
    NetworkPicture *m_picture = nullptr;
};
