#include "core/module/theme_manager.h"

#include "core/theme/module_template_manager.h"
#include "template/standart_template.h"

#include <QDebug>
#include <QSettings>

ThemeManager &ThemeManager::instance()
{
    static ThemeManager manager;
    return manager;
}

QCoro::Task<> ThemeManager::registerTemplates(QList<std::shared_ptr<AppTemplate>> templates)
{
    if (templates.isEmpty())
        templates.append(std::make_shared<StandartTemplate>());
    for (const auto &t : templates)
        m_templates.insert(t->templateName(), t);

    const QString saved = QSettings().value(QStringLiteral("activeTemplateName")).toString();
    if (m_templates.contains(saved))
        applyTemplate(saved);
    else
        applyTemplate(templates.first()->templateName());
    co_return;
}

void ThemeManager::applyTemplate(const QString &name)
{
    const std::shared_ptr<AppTemplate> *found = m_templates.find(name);
    if (!found) {
        qDebug().noquote() << QStringLiteral("[ThemeManager] \"%1\" bulunamadı. Kayıtlı temalar: %2")
                                  .arg(name, availableThemes().join(QStringLiteral(", ")));
        return;
    }
    (*found)->setTemplate();
    m_activeTemplateName = name;
}

QStringList ThemeManager::availableThemes() const
{
    return m_templates.keys();
}

std::shared_ptr<AppTemplate> ThemeManager::activeTemplate() const
{
    if (!m_activeTemplateName)
        return nullptr;
    return m_templates.value(*m_activeTemplateName).value_or(nullptr);
}

void ThemeManager::reset()
{
    m_templates.clear();
    m_activeTemplateName.reset();
    switchingLocked = false;
    ModuleTemplateManager::reset();
}
