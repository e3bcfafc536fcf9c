#include "core/module/module_page_manager.h"

#include "core/view/custom_hesaplar_page.h"
#include "core/view/manager_home_page.h"

namespace {
QWidget *defaultLoginPage()
{
    return new CustomHesaplarPage;
}

QWidget *defaultManagerHomePage()
{
    return new ManagerHomePage;
}
}

std::function<QWidget *()> ModulePageManager::getLoginPage = defaultLoginPage;
std::function<QWidget *()> ModulePageManager::getManagerHomePage = defaultManagerHomePage;
std::function<QWidget *()> ModulePageManager::getHomeContentPage;
std::function<QWidget *()> ModulePageManager::getTumIslemlerPage;
std::function<QWidget *(const ParseObject &)> ModulePageManager::getUserProfileHomePage;
std::function<QWidget *()> ModulePageManager::getUserProfilePageNavPage;
std::function<QWidget *(const QString &)> ModulePageManager::getUserPage;
QStringList ModulePageManager::rightBarItemList;

void ModulePageManager::reset()
{
    getLoginPage = defaultLoginPage;
    getManagerHomePage = defaultManagerHomePage;
    getHomeContentPage = {};
    getTumIslemlerPage = {};
    getUserProfileHomePage = {};
    getUserProfilePageNavPage = {};
    getUserPage = {};
    rightBarItemList.clear();
}
