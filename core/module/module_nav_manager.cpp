#include "core/module/module_nav_manager.h"

#include "core/module/module_manager.h"

#include <QSet>

QList<NavShortItem> ModuleNavManager::navReShort;
OrderedMap<QString, AppModuleNavButonModel> ModuleNavManager::mainNavButtonMap;
QStringList ModuleNavManager::profileShort;
QStringList ModuleNavManager::profileToEnd;
QStringList ModuleNavManager::profileToHide;
OrderedMap<QString, AppModuleAboneProfileButonModel> ModuleNavManager::profileButtonMap;
QStringList ModuleNavManager::appBarShort;
QStringList ModuleNavManager::appBarToEnd;
QStringList ModuleNavManager::appBarToHide;
QStringList ModuleNavManager::appBarItemList;

void ModuleNavManager::sortMainNavItem(const QString &key)
{
    navReShort.append(NavShortItem{key, false});
}

void ModuleNavManager::mainNavToEnd()
{
    navReShort.append(NavShortItem{QStringLiteral("yenilikler"), true});
}

void ModuleNavManager::sortProfileNavItem(const QString &key)
{
    if (!key.isEmpty())
        profileShort.append(key);
}

void ModuleNavManager::sortAppBarItem(const QString &key)
{
    if (!key.isEmpty() && !appBarShort.contains(key))
        appBarShort.append(key);
}

void ModuleNavManager::initMainNav()
{
    mainNavButtonMap.clear();
    QSet<QString> placed;
    QList<NavShortItem> toEnd;
    for (const NavShortItem &item : std::as_const(navReShort)) {
        if (item.toEnd) {
            toEnd.append(item);
            continue;
        }
        if (const auto found = findMainNavButton(item.key)) {
            placed.insert(item.key);
            mainNavButtonMap.insert(item.key, *found);
        }
    }
    for (const auto &module : ModuleManager::extraModule) {
        for (const AppModuleNavButonModel &button : module->mainNavButonlari()) {
            if (placed.contains(button.key))
                continue;
            placed.insert(button.key);
            mainNavButtonMap.insert(button.key, button);
        }
    }
    for (const NavShortItem &item : std::as_const(toEnd)) {
        if (const auto found = findMainNavButton(item.key)) {
            mainNavButtonMap.remove(item.key);
            mainNavButtonMap.insert(item.key, *found);
            placed.insert(item.key);
        }
    }
}

void ModuleNavManager::initProfileButtons()
{
    profileButtonMap.clear();
    QSet<QString> placed;
    for (const QString &key : std::as_const(profileShort)) {
        if (profileToHide.contains(key))
            continue;
        if (const auto found = findProfileButton(key)) {
            placed.insert(key);
            profileButtonMap.insert(key, *found);
        }
    }
    for (const auto &module : ModuleManager::extraModule) {
        for (const AppModuleAboneProfileButonModel &button : module->aboneProfilButtonlari()) {
            if (placed.contains(button.key) || profileToHide.contains(button.key))
                continue;
            placed.insert(button.key);
            profileButtonMap.insert(button.key, button);
        }
    }
    for (const QString &key : std::as_const(profileToEnd)) {
        if (profileToHide.contains(key))
            continue;
        if (const auto found = findProfileButton(key)) {
            profileButtonMap.remove(key);
            profileButtonMap.insert(key, *found);
            placed.insert(key);
        }
    }
}

namespace {
template<typename T>
std::optional<T> findFirst(QList<T> (AppModule::*getter)() const, const QString &key)
{
    for (const auto &module : ModuleManager::extraModule) {
        for (const T &button : (module.get()->*getter)()) {
            if (button.key == key)
                return button;
        }
    }
    return std::nullopt;
}
}

std::optional<AppModuleNavButonModel> ModuleNavManager::findMainNavButton(const QString &key)
{
    return findFirst(&AppModule::mainNavButonlari, key);
}

std::optional<AppModuleAboneProfileButonModel> ModuleNavManager::findProfileButton(const QString &key)
{
    return findFirst(&AppModule::aboneProfilButtonlari, key);
}

void ModuleNavManager::reset()
{
    navReShort.clear();
    mainNavButtonMap.clear();
    profileShort.clear();
    profileToEnd.clear();
    profileToHide.clear();
    profileButtonMap.clear();
    appBarShort.clear();
    appBarToEnd.clear();
    appBarToHide.clear();
    appBarItemList.clear();
}
