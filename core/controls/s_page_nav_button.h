#pragma once

#include "core/module/template_hooks.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// A widget that runs an action on a click, Space or Enter, and knows whether the pointer is
// over it. The action runs from a copy, as it may delete the widget.
class STappable : public QWidget
{
    Q_OBJECT
public:
    explicit STappable(QWidget *parent = nullptr);

    void setOnTap(std::function<void()> onTap);
    bool isTappable() const { return static_cast<bool>(m_onTap); }
    bool isHovered() const { return m_hovered; }
    // Runs the action as a press would.
    void tap();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::function<void()> m_onTap;
    bool m_pressed = false;
    bool m_hovered = false;
};

enum class SPageNavLook { normal, active, secondary };

struct SPageNavButtonOptions
{
    QString trailingIcon;
    SPageNavLook look = SPageNavLook::normal;
    bool selected = false;          // the plain button of the page shown now
    bool bold = false;              // emphasis of the secondary look
    QWidget *content = nullptr;     // secondary look: ready-made content instead of the title
};

// The page navigation button of module menus: icon, title and an optional trailing icon in the
// normal, active (selected) or secondary look. The active template may draw the row itself; it
// is asked at every build and the button draws its own look when it answers nothing.
class SPageNavButton : public STappable
{
    Q_OBJECT
public:
    SPageNavButton(QString title, QString icon, std::function<void()> onTap, SPageNavButtonOptions options = {},
                   QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QString icon() const { return m_icon; }
    SPageNavLook look() const { return m_options.look; }
    // The row the template drew, or null when the button draws itself.
    QWidget *templateWidget() const { return m_templateWidget; }
    // The record the template is handed.
    NavSatiri navSatiri() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    struct Colors
    {
        QColor background;
        QColor text;
        QColor icon;
    };
    Colors colors() const;

    QString m_title;
    QString m_icon;
    SPageNavButtonOptions m_options;
    std::function<void()> m_action;
    QPointer<QWidget> m_templateWidget;
    bool m_building = false;
};

// The selected page's button.
class SPageNavButtonActive : public SPageNavButton
{
    Q_OBJECT
public:
    SPageNavButtonActive(QString title, QString icon, std::function<void()> onTap, QWidget *parent = nullptr);
};

// The secondary button: headings of foldable menus.
class SPageNavButtonSecondary : public SPageNavButton
{
    Q_OBJECT
public:
    SPageNavButtonSecondary(QString title, QString icon, std::function<void()> onTap, bool bold = false,
                            QWidget *content = nullptr, QWidget *parent = nullptr);
};
