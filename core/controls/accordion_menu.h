#pragma once

#include "core/theme/icons.h"

#include "core/module/app_module_models.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// One entry of an accordion menu; the title is already translated.
struct AccordionMenuItem
{
    QString title;
    Icon icon;
    std::function<void(QWidget *context)> onTap;
    HiddenTest isHidden;
};
// Modules offer entries to other modules' accordions as hook items (QVariant).
Q_DECLARE_METATYPE(AccordionMenuItem)

// Whether one accordion menu is open. Lives with its menu, so the open state survives the
// menu's rebuilds but not leaving the page.
class AccordionMenuNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isOpen = false;

    // Sets the state and announces it; nothing given leaves it as it is.
    void init(std::optional<bool> open);
    void toggle();

signals:
    void changed();
};

struct AccordionMenuOptions
{
    std::optional<bool> initiallyOpen;
    std::optional<bool> alwaysOpen;    // no heading, never folds
};

// A titled, foldable list of page navigation buttons for the side menus of module home pages.
// The active template may draw the whole group; otherwise a content card with a heading that
// folds and unfolds the entries. With no visible entry it draws nothing.
class AccordionMenu : public QWidget
{
    Q_OBJECT
public:
    AccordionMenu(QString title, Icon icon, Icon openIcon, QList<AccordionMenuItem> items,
                  AccordionMenuOptions options = {}, QWidget *parent = nullptr);

    AccordionMenuNotifier *notifier() const { return m_notifier; }
    QString title() const { return m_title; }
    const AccordionMenuOptions &options() const { return m_options; }
    // The entries shown now, in order (none while folded or when the template draws the group).
    QList<QWidget *> shownButtons() const;
    // The heading button, or null (always-open menus and template drawings have none).
    QWidget *heading() const { return m_heading; }
    // The template's drawing of the group, or null.
    QWidget *templateWidget() const { return m_templateWidget; }

    // Runs an entry's action with the help code that belongs to its title pending, so that a page
    // the action opens at once takes it; the code is dropped once the current work is done, also
    // when the action throws (the error goes on to the caller).
    static void runWithHelp(QWidget *context, const std::function<void(QWidget *)> &action, const QString &title);

private:
    void rebuild();

    QString m_title;
    Icon m_icon;
    Icon m_openIcon;
    QList<AccordionMenuItem> m_items;
    AccordionMenuOptions m_options;
    AccordionMenuNotifier *m_notifier;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_heading;
    QPointer<QWidget> m_templateWidget;
    QList<QPointer<QWidget>> m_buttons;
};
