#include "core/module/module_page_manager.h"

std::function<QWidget *()> ModulePageManager::getLoginPage;
std::function<QWidget *()> ModulePageManager::getManagerHomePage;
std::function<QWidget *()> ModulePageManager::getHomeContentPage;
std::function<QWidget *()> ModulePageManager::getTumIslemlerPage;
std::function<QWidget *(const ParseObject &)> ModulePageManager::getUserProfileHomePage;
std::function<QWidget *()> ModulePageManager::getUserProfilePageNavPage;
std::function<QWidget *(const QString &)> ModulePageManager::getUserPage;
QStringList ModulePageManager::rightBarItemList;

void ModulePageManager::reset()
{
    getLoginPage = {};
    getManagerHomePage = {};
    getHomeContentPage = {};
    getTumIslemlerPage = {};
    getUserProfileHomePage = {};
    getUserProfilePageNavPage = {};
    getUserPage = {};
    rightBarItemList.clear();
}
