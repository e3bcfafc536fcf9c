#pragma once

#include "core/module/app_module.h"
#include "core/module/app_template.h"
#include "core/module/banner_cache.h"
#include "core/module/optional_flag_notifier.h"
#include "core/theme/theme_data.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QStackedWidget;
class QWidget;

// What the process entry hands to ModuleManager::run, in the order the entry lists them.
struct ModuleRunArguments
{
    QList<std::shared_ptr<AppTemplate>> templates;
    std::optional<QString> aiBaseUrl;   // none: the deployment setting
    std::optional<QString> apiBaseUrl;  // none: the deployment setting
    std::optional<bool> failover;       // none: on
    std::function<QWidget *()> homeContentPage;
    std::function<QWidget *()> loginPage;
    std::function<QWidget *()> managerHomePage;
    std::function<QWidget *(const ParseObject &member)> userProfileHomePage;
    QHash<QString, int> moduleOrders;   // module name -> order number
    std::function<QCoro::Task<>()> initFunction;
    QList<QLocale> supportedLocales;
};

// The light and the dark look of one logo.
struct LogoAssetPair
{
    QString light;
    QString dark;
};

// The logo sets the panel draws.
struct LogoAssets
{
    LogoAssetPair standard;
    LogoAssetPair studio;
    LogoAssetPair zenit;
};

// The registry of the application: the registered modules in registration order, the indexes
// of named pages and of functions offered by name, and the questions other parts ask about the
// modules. Everything is static and lives for the whole run.
class ModuleManager
{
public:
    // The registered modules; every walk over the modules follows this order.
    static std::vector<std::unique_ptr<AppModule>> extraModule;

    // The navigation banners' cache, under the tenant number, "-" and the banner code. Kept for
    // the whole run, across sign-outs.
    static QHash<QString, BannerCache> bannerItems;

    // The window title of the root view and the logo assets; set by run.
    static QString appTitle;
    static LogoAssets logoAssets;

    // Completes the registration (run configuration, the two framework modules ahead, order
    // numbers, page factories, language list, indexes) and then awaits the initialisation.
    static QCoro::Task<> run(ModuleRunArguments arguments);

    // The first registered module of type T, or nullptr.
    template<typename T>
    static T *getModule()
    {
        for (const auto &module : extraModule) {
            if (auto *found = dynamic_cast<T *>(module.get()))
                return found;
        }
        return nullptr;
    }
    static AppModule *getModuleFromName(const QString &name);

    // The named page, or none when it is unknown or its hidden test answers true.
    static std::optional<CoreNamedRouter> getNamedPage(const QString &name);
    // The named page without the hidden test.
    static std::optional<CoreNamedRouter> getNamedPageWithOutAuth(const QString &name);
    // The route names of the named-page index, in index order.
    static QStringList namedPageNames();

    static bool issetFunction(const QString &name);
    // The indexed function's result; a null value when the name is not indexed.
    static QCoro::Task<QVariant> execFunction(QWidget *context, QString name, QVariantMap arguments);

    static QList<QWidget *> getHookWidgets(QWidget *context, const QString &name, const QVariantMap &data,
                                           const HookCallback &callback);
    static QVariantList getHookItems(QWidget *context, const QString &name);
    static QList<RightBarItem> getRightBar();
    static bool issetRightBar();
    static QList<AppModuleAppBarButonModel> getAppBatItems();

    static std::optional<bool> isCustomerMode();
    // Stores a changed value, updates the notifier and logs the change; an equal value does nothing.
    static void setIsCustomerMode(std::optional<bool> value);
    static OptionalFlagNotifier *isCustomerModeNotifier();

    // The page stack of the main window; nullptr before the application frame exists.
    static QStackedWidget *navigatorKey();

    // The colour scheme, text theme and colour set of the theme in force (the context is
    // accepted for the callers' sake: the whole application shares one theme).
    static ColorScheme getColors(QWidget *context = nullptr);
    static TextTheme getTextTheme(QWidget *context = nullptr);
    static std::optional<CustomColors> getCustomColors(QWidget *context = nullptr);
    static void setNavigatorKey(QStackedWidget *navigator);

    // Forgets the modules, indexes, navigation lists, page factories, banner cache, title, logos
    // and customer mode (tests).
    static void reset();

    // Builds the named-page and function indexes from the registered modules; run does it, and
    // tests that register modules by hand.
    static void buildIndexes();
};
