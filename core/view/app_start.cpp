#include "core/view/app_start.h"

#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/module/run_configuration.h"

#include <QLabel>
#include <QVBoxLayout>

AppStart::AppStart(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    auto *title = new QLabel(RunConfiguration::current().productName, this);
    title->setObjectName(QStringLiteral("productName"));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPixelSize(28);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto *modules = new QLabel(QStringLiteral("%1: %2")
                                   .arg(Lang::txt(QStringLiteral("moduller")))
                                   .arg(ModuleManager::extraModule.size()),
                               this);
    modules->setObjectName(QStringLiteral("moduleCount"));
    modules->setAlignment(Qt::AlignCenter);
    layout->addWidget(modules);
    layout->addStretch();
}
