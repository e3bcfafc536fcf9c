#pragma once

#include "core/module/app_template.h"
#include "core/module/ordered_map.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

// The template registry: the registered templates by name, in registration order, and the
// active one.
class ThemeManager
{
public:
    static ThemeManager &instance();

    // Registers each template under its name (an empty list registers a StandartTemplate),
    // then applies the one saved under "activeTemplateName" when it is registered, else the
    // first of the list.
    QCoro::Task<> registerTemplates(QList<std::shared_ptr<AppTemplate>> templates);
    // Makes the named template active and has it write its theme values; an unknown name
    // changes nothing but the debug log. Nobody is notified: the theme state does that.
    void applyTemplate(const QString &name);

    QStringList availableThemes() const;
    std::shared_ptr<AppTemplate> activeTemplate() const;
    std::optional<QString> activeTemplateName() const { return m_activeTemplateName; }

    // While set, the template chooser of the application bar stays hidden.
    bool switchingLocked = false;

    // Forgets every template, the active one and the theme values they wrote (tests).
    void reset();

private:
    ThemeManager() = default;
    OrderedMap<QString, std::shared_ptr<AppTemplate>> m_templates;
    std::optional<QString> m_activeTemplateName;
};
