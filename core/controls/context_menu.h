#pragma once

#include "core/controls/s_page_nav_button.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class PressRipple;

// Wraps any control (a tile, a card, a button face) and turns a primary click on it into a call
// of the action with false and the title ("" without one). It opens no menu: a secondary
// click, a long press or a hover call nothing. The press ripple is drawn over the child.
class ContextMenu : public QWidget
{
    Q_OBJECT
public:
    ContextMenu(QWidget *child, NavTapAction onTap, std::optional<QString> title = std::nullopt,
                QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    PressRipple *ripple() const { return m_ripple; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<QWidget> m_child;
    NavTapAction m_onTap;
    QString m_title;
    PressRipple *m_ripple;
    bool m_pressed = false;
    quint64 m_pressedAt = 0;  // the press event's time, to tell a long press from a click
};
