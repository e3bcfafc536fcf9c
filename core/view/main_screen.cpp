#include "core/view/main_screen.h"

#include "core/controller/account_service.h"
#include "core/module/module_page_manager.h"
#include "core/module/providers.h"
#include "core/notifier/template_notifier.h"

#include <QSettings>
#include <QVBoxLayout>

MainScreen::MainScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mainScreen"));
    if (auto *layout = Providers::get<TemplateNotifier>())
        layout->rightNav = QSettings().value(QStringLiteral("right_bar"), false).toBool();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Without a login page (none is installed yet) the panel goes straight to the home.
    if (!AccountService::isAccountLogged() && ModulePageManager::getLoginPage)
        m_current = ModulePageManager::getLoginPage();
    else if (ModulePageManager::getManagerHomePage)
        m_current = ModulePageManager::getManagerHomePage();
    if (!m_current)
        m_current = new QWidget;
    column->addWidget(m_current);
}
