#pragma once

#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "template/tests/all_templates.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QString>
#include <memory>

// The application dressed in a theme while the object lives, as the running panel is: the named
// template (empty: none, the baseline scheme the panel draws with before any template) in light
// or dark mode. Afterwards no template is registered and the palette, font and style sheet of
// before are back.
class AppliedTheme
{
public:
    AppliedTheme(const QString &templateName, bool dark)
        : m_palette(QApplication::palette())
        , m_font(QApplication::font())
        , m_styleSheet(qApp->styleSheet())
    {
        ThemeManager::instance().reset();
        if (!templateName.isEmpty())
            runTask(ThemeManager::instance().registerTemplates(allTemplates()));
        m_theme = std::make_unique<ThemeNotifier>();
        if (!templateName.isEmpty())
            m_theme->applyTemplate(templateName);
        ThemeApplier::attach(m_theme.get());
        if (m_theme->isDarkMode() != dark)
            m_theme->toggleTheme();
        QApplication::processEvents();
    }
    ~AppliedTheme()
    {
        if (m_theme->isDarkMode())
            m_theme->toggleTheme();
        m_theme.reset();
        ThemeManager::instance().reset();
        qApp->setStyleSheet(m_styleSheet);
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
    }
    AppliedTheme(const AppliedTheme &) = delete;
    AppliedTheme &operator=(const AppliedTheme &) = delete;

    ThemeNotifier &notifier() { return *m_theme; }

private:
    QPalette m_palette;
    QFont m_font;
    QString m_styleSheet;
    std::unique_ptr<ThemeNotifier> m_theme;
};
