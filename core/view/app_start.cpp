#include "core/view/app_start.h"

#include "core/controller/account_service.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/view/main_screen.h"
#include "core/view/masaustu_kamera.h"
#include "core/view/page_stack.h"

#include <QVBoxLayout>
#include <QtDebug>

AppStart::AppStart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appStart"));
    ShellState::homeContext = nullptr;
    MasaustuKamera::kaydet();
    AccountService::setRestartHandler(&AppStart::restart);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // No update service is built in: the check counts as done at once.
    updateCheckDone = true;
    m_mainScreen = new MainScreen(this);
    layout->addWidget(m_mainScreen);
}

void AppStart::restart(QWidget *context)
{
    auto *root = qobject_cast<PageStack *>(ModuleManager::navigatorKey());
    if (!root) {
        for (PageStack *stack = PageStack::of(context); stack;
             stack = stack->parentWidget() ? PageStack::of(stack->parentWidget()) : nullptr)
            root = stack;
    }
    if (!root) {
        qDebug() << "AppStart.restart: no page stack to restart";
        return;
    }
    // The old pages go later, so the caller (often one of them) may finish first.
    root->replaceAll(new AppStart);
}
