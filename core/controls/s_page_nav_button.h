#pragma once

#include "core/theme/icons.h"

#include "core/controls/s_auto_size_text.h"
#include "core/module/template_hooks.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class PressRipple;

// A widget that runs an action on a click, Space or Enter, and knows whether the pointer is
// over it. The action runs from a copy, as it may delete the widget. A press shows the press
// ripple over the widget, inside its rounded shape.
class STappable : public QWidget
{
    Q_OBJECT
public:
    explicit STappable(QWidget *parent = nullptr);

    void setOnTap(std::function<void()> onTap);
    bool isTappable() const { return static_cast<bool>(m_onTap); }
    // A tappable frame around ready-made content that takes no input itself (the face of a
    // picker or of an upload control), showing the pointing hand.
    static STappable *around(QWidget *content, std::function<void()> onTap, QWidget *parent = nullptr);
    bool isHovered() const { return m_hovered; }
    // Runs the action as a press would.
    void tap();
    // The ripple of the presses so far; null before the first press.
    PressRipple *ripple() const { return m_ripple; }

protected:
    // The corner radius of the shape the ripple stays inside.
    virtual double pressShapeRadius() const { return 0; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::function<void()> m_onTap;
    bool m_pressed = false;
    bool m_hovered = false;
    PressRipple *m_ripple = nullptr;
};

enum class SPageNavLook { normal, active, secondary };

// The action of navigation buttons and click wrappers: always called with false and the
// control's title.
using NavTapAction = std::function<void(bool, const QString &)>;

// What the three page navigation buttons share: at every build the active template is offered
// the row's description and its control replaces the button; otherwise the button draws its
// own look, an icon strip and a label area on a raised surface, coloured from the template's
// colour set where it sets a colour and from the theme otherwise.
class SPageNavButtonBase : public STappable
{
    Q_OBJECT
public:
    QString title() const { return m_title; }
    Icon icon() const { return m_icon; }
    Icon trailingIcon() const { return m_trailingIcon; }
    SPageNavLook look() const { return m_look; }
    // The row the template drew, or null when the button draws itself.
    QWidget *templateWidget() const { return m_templateWidget; }
    // The record the template is handed.
    NavSatiri navSatiri() const;

    // The colours of the default look for the theme in force.
    struct Look
    {
        QColor surface;
        bool raised = true;
        QColor strip;       // the button base and icon strip; transparent when unset
        QColor stripIcon;
        QColor labelFill;
        bool labelGradient = false;
        QColor labelBorder;
        QColor label;
        bool bold = false;
    };
    Look currentLook() const;

    // The label of the default look, null while a template draws the button.
    SAutoSizeText *labelWidget() const { return m_label; }
    // Asks the template again: where the button now stands may decide its look.
    void refresh();

protected:
    double pressShapeRadius() const override { return 2; }
    SPageNavButtonBase(SPageNavLook look, QString title, Icon icon, Icon trailingIcon, NavTapAction onTap,
                       bool emphasis, QWidget *child, QWidget *parent, bool current = false);

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void buildOwnLook();
    void performTap();

    SPageNavLook m_look;
    QString m_title;
    Icon m_icon;
    Icon m_trailingIcon;
    NavTapAction m_onTap;
    bool m_emphasis;
    bool m_current;  // a plain entry marked as the current one for the template
    QPointer<QWidget> m_child;
    QPointer<QWidget> m_templateWidget;
    QPointer<QWidget> m_content;
    QPointer<SAutoSizeText> m_label;
    bool m_building = false;
};

// An entry of a page's navigation (a list, a report, a settings page); `active` marks it as the
// current entry for the template.
class SPageNavButton : public SPageNavButtonBase
{
    Q_OBJECT
public:
    SPageNavButton(QString title, Icon icon, NavTapAction onTap, Icon trailingIcon = {}, bool active = false,
                   QWidget *parent = nullptr);
};

// The current entry (the member profile's open tab).
class SPageNavButtonActive : public SPageNavButtonBase
{
    Q_OBJECT
public:
    SPageNavButtonActive(QString title, Icon icon, NavTapAction onTap, Icon trailingIcon = {},
                         QWidget *parent = nullptr);
};

// An action button in the same style (a command to a turnstile, a picker's face, a foldable
// menu's heading). Without an icon it has no strip but a bar on its start edge; without an
// action it does not react; a child replaces its whole content (a progress bar).
class SPageNavButtonSecondary : public SPageNavButtonBase
{
    Q_OBJECT
public:
    SPageNavButtonSecondary(QString title, Icon icon = {}, NavTapAction onTap = {}, bool emphasis = false,
                            QWidget *child = nullptr, QWidget *parent = nullptr);
};
