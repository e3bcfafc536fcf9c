#pragma once

#include "core/module/app_module_models.h"
#include "core/module/ordered_map.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

enum class NavItemType { item };

// One entry of the main-navigation order: `toEnd` entries go after all others.
struct NavShortItem
{
    QString key;
    bool toEnd = false;
    NavItemType type = NavItemType::item;
};

// Merges the modules' main-menu entries, member-profile buttons and app-bar items into one
// order: the keys the application wants first, then every other declaration in module
// registration order, then the keys it wants last. The maps iterate in display order; the
// hidden tests are applied by the views at every build, not here.
class ModuleNavManager
{
public:
    static QList<NavShortItem> navReShort;
    static OrderedMap<QString, AppModuleNavButonModel> mainNavButtonMap;
    static QStringList profileShort;
    static QStringList profileToEnd;
    static QStringList profileToHide;
    static OrderedMap<QString, AppModuleAboneProfileButonModel> profileButtonMap;
    static QStringList appBarShort;
    static QStringList appBarToEnd;
    static QStringList appBarToHide;
    static QStringList appBarItemList;

    // Appends the key to the main-navigation order (no test for duplicates or empty keys).
    static void sortMainNavItem(const QString &key);
    // Appends "yenilikler", marked to stand last.
    static void mainNavToEnd();
    // Appends a non-empty key to the member-profile order (repeats are kept).
    static void sortProfileNavItem(const QString &key);
    // Appends the key to the app-bar order unless it is empty or already there.
    static void sortAppBarItem(const QString &key);

    static void initMainNav();
    static void initProfileButtons();

    // The first declaration with the key, modules in registration order.
    static std::optional<AppModuleNavButonModel> findMainNavButton(const QString &key);
    static std::optional<AppModuleAboneProfileButonModel> findProfileButton(const QString &key);

    // Empties every list and map (tests).
    static void reset();
};
