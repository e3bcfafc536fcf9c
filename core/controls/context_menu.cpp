#include "core/controls/context_menu.h"

#include "core/controls/press_ripple.h"
#include "core/controls/s_layout.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_applier.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVBoxLayout>

ContextMenu::ContextMenu(QWidget *child, NavTapAction onTap, std::optional<QString> title, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_onTap(std::move(onTap))
    , m_title(title.value_or(QString()))
{
    setCursor(Qt::PointingHandCursor);
    auto *column = bareColumn(this);
    if (child)
        column->addWidget(child);
    m_ripple = PressRipple::over(this, withOpacity(ThemeApplier::colors().onSurface(), 0.12));
}

void ContextMenu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressedAt = event->timestamp();
    m_pressed = true;
    m_ripple->start(event->position());
    event->accept();
}

void ContextMenu::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    const quint64 held = wasPressed ? event->timestamp() - m_pressedAt : 0;
    m_pressed = false;
    if (!wasPressed || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // A press held past the platform's long-press time is a long press, not a click.
    if (held >= quint64(QGuiApplication::styleHints()->mousePressAndHoldInterval()) || !m_onTap)
        return;
    const NavTapAction action = m_onTap;
    action(false, m_title);
}
