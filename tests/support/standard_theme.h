#pragma once

#include "core/init_app.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/branch_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "template/tests/all_templates.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QPalette>

// The standard template applied as in the running panel, for pictures in light and dark mode;
// the application's palette, style sheet and providers are restored when it goes.
class StandardTheme
{
public:
    StandardTheme()
        : m_palette(QApplication::palette())
        , m_styleSheet(qApp->styleSheet())
    {
        runTask(ThemeManager::instance().registerTemplates(allTemplates()));
        Providers::install({Providers::of<ThemeNotifier>(), Providers::of<BranchNotifier>()});
        ThemeApplier::attach(theme());
        theme()->applyTemplate(QStringLiteral("standart"));
    }
    ~StandardTheme()
    {
        resetApplication();
        qApp->setStyleSheet(m_styleSheet);
        QApplication::setPalette(m_palette);
    }
    StandardTheme(const StandardTheme &) = delete;
    StandardTheme &operator=(const StandardTheme &) = delete;

    ThemeNotifier *theme() const { return Providers::get<ThemeNotifier>(); }
    void setDark(bool dark)
    {
        if (theme()->isDarkMode() != dark)
            theme()->toggleTheme();
    }

private:
    QPalette m_palette;
    QString m_styleSheet;
};
