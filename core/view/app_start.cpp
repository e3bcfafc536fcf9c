#include "core/view/app_start.h"

#include "core/mixin/shell_state.h"
#include "core/view/main_screen.h"

#include <QVBoxLayout>

AppStart::AppStart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appStart"));
    ShellState::homeContext = nullptr;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // No update service is built in: the check counts as done at once.
    updateCheckDone = true;
    layout->addWidget(new MainScreen(this));
}
