#pragma once

#include "core/model/parse_object.h"
#include "core/module/template_hooks.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class ProfileNavNotifier;

// The navigation column of a profile: what the registry's profile-navigation factory makes
// (the built-in navigation unless replaced).
class ProfileNavPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileNavPage(QWidget *parent = nullptr);
};

// The built-in profile navigation, drawn anew at every change of the profile's state: the
// active template's profile menu when it draws one, else the member's top card and the tab
// buttons in a content card. Supplier-only records see only the supplier tabs; hidden tabs are
// left out.
class CoreProfileNavPage : public QWidget
{
    Q_OBJECT
public:
    explicit CoreProfileNavPage(QWidget *parent = nullptr);

    // The page of a profile key for the member: the profile home for "home", else the tab of the
    // first profile button with the key; null when there is none.
    static QWidget *mobileViewPageSelector(const ParseObject &member, QWidget *context, const QString &key);
    // "isTedarikci" and none of "isCustomer", "isStaff", "isAdmin", "isCoach".
    static bool yalnizTedarikci(const ParseObject &member);
    // The tabs a supplier-only record is offered.
    static const QStringList &tedarikciSekmeleri();

    // The record handed to the template's profile menu (the rows are built for it anew).
    ProfilMenuBilgisi profilMenuBilgisi();
    // The template's drawing, or null when the built-in navigation is shown.
    QWidget *templateWidget() const { return m_templateWidget; }

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void attach();
    void rebuild();
    QList<QWidget *> satirlar();
    QWidget *tabButton(const QString &key, const QString &title, Icon icon);
    QWidget *getTop();

    QPointer<ProfileNavNotifier> m_state;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_templateWidget;
    bool m_mobile = false;
    bool m_building = false;
};
