#include "core/module/module_page_manager.h"

#include "core/view/custom_hesaplar_page.h"
#include "core/view/manager_home_page.h"
#include "core/view/profile/core_profile_home_page.h"
#include "core/view/profile/core_profile_nav_page.h"
#include "core/view/profile/core_profile_page.h"

namespace {
QWidget *defaultLoginPage()
{
    return new CustomHesaplarPage;
}

QWidget *defaultManagerHomePage()
{
    return new ManagerHomePage;
}

QWidget *defaultProfileHomePage(const ParseObject &member)
{
    return new CoreProfileHomePage(member);
}

QWidget *defaultProfileNavPage()
{
    return new CoreProfileNavPage;
}

QWidget *defaultUserPage(const QString &memberId)
{
    return new CoreProfilePage(memberId);
}
}

std::function<QWidget *()> ModulePageManager::getLoginPage = defaultLoginPage;
std::function<QWidget *()> ModulePageManager::getManagerHomePage = defaultManagerHomePage;
std::function<QWidget *()> ModulePageManager::getHomeContentPage;
std::function<QWidget *()> ModulePageManager::getTumIslemlerPage;
std::function<QWidget *(const ParseObject &)> ModulePageManager::getUserProfileHomePage = defaultProfileHomePage;
std::function<QWidget *()> ModulePageManager::getUserProfilePageNavPage = defaultProfileNavPage;
std::function<QWidget *(const QString &)> ModulePageManager::getUserPage = defaultUserPage;
QStringList ModulePageManager::rightBarItemList;

void ModulePageManager::reset()
{
    getLoginPage = defaultLoginPage;
    getManagerHomePage = defaultManagerHomePage;
    getHomeContentPage = {};
    getTumIslemlerPage = {};
    getUserProfileHomePage = defaultProfileHomePage;
    getUserProfilePageNavPage = defaultProfileNavPage;
    getUserPage = defaultUserPage;
    rightBarItemList.clear();
}
