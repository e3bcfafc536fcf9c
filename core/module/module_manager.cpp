#include "core/module/module_manager.h"

#include "core/controller/language_service.h"

#include "core/theme/theme_applier.h"

#include "core/controller/setting_controller.h"
#include "core/init_app.h"
#include "core/module/module_nav_manager.h"
#include "core/module/module_page_manager.h"
#include "core/module/ordered_map.h"
#include "core/module/run_configuration.h"
#include "core/view/tum_islemler/core_tum_islemler_page.h"
// The administration and branch modules belong to the framework's own set: the registry puts
// them ahead of whatever the application registers.
#include "module/branch/branch_module.h"
#include "module/velmarind/velmarind_module.h"

#include <QDebug>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>

std::vector<std::unique_ptr<AppModule>> ModuleManager::extraModule;
QHash<QString, BannerCache> ModuleManager::bannerItems;
QString ModuleManager::appTitle;
LogoAssets ModuleManager::logoAssets;

namespace {
using IndexedFunction = decltype(DynamicFunctionModel::function);

OrderedMap<QString, CoreNamedRouter> g_namedPages;
OrderedMap<QString, IndexedFunction> g_functions;
std::optional<bool> g_customerMode;
QPointer<QStackedWidget> g_navigator;

// Every module's items in module order then declaration order, without the hidden ones.
template<typename T>
QList<T> collectVisible(QList<T> (AppModule::*getter)() const)
{
    QList<T> collected;
    for (const auto &module : ModuleManager::extraModule) {
        for (const T &item : (module.get()->*getter)()) {
            if (!answersHidden(item.isHidden))
                collected.append(item);
        }
    }
    return collected;
}

// A selection list picks items key by key: for each key, every item with that key, in order.
template<typename T>
QList<T> selectByKeys(const QList<T> &items, const QStringList &keys)
{
    if (keys.isEmpty())
        return items;
    QList<T> selected;
    for (const QString &key : keys) {
        for (const T &item : items) {
            if (item.key == key)
                selected.append(item);
        }
    }
    return selected;
}

QString flagText(std::optional<bool> value)
{
    if (!value)
        return QStringLiteral("null");
    return *value ? QStringLiteral("true") : QStringLiteral("false");
}
}

QCoro::Task<> ModuleManager::run(ModuleRunArguments arguments)
{
    RunConfiguration &config = RunConfiguration::current();
    config.failoverEnabled = arguments.failover.value_or(true);
    // No push messaging or analytics service ever starts in this program.
    config.pushDisabled = true;
    config.productName = QStringLiteral("Sorvanta");
    config.panelId = QStringLiteral("sorvantazenit");
    config.appVersion = 107.6;

    extraModule.insert(extraModule.begin(), std::make_unique<VelmarindModule>());
    extraModule.insert(extraModule.begin() + 1, std::make_unique<BranchModule>());

    for (const auto &module : extraModule) {
        const auto it = arguments.moduleOrders.constFind(module->moduleName());
        if (it != arguments.moduleOrders.cend())
            module->setModuleOrder(*it);
    }

    if (arguments.loginPage)
        ModulePageManager::getLoginPage = arguments.loginPage;
    if (arguments.managerHomePage)
        ModulePageManager::getManagerHomePage = arguments.managerHomePage;
    if (arguments.homeContentPage)
        ModulePageManager::getHomeContentPage = arguments.homeContentPage;
    if (arguments.userProfileHomePage)
        ModulePageManager::getUserProfileHomePage = arguments.userProfileHomePage;
    // The framework's own all-operations page, unless the application set another.
    if (!ModulePageManager::getTumIslemlerPage)
        ModulePageManager::getTumIslemlerPage = [] { return new CoreTumIslemlerPage; };

    const RunConfiguration deployed = RunConfiguration::fromDeploymentSettings();
    config.apiBaseUrl = arguments.apiBaseUrl.value_or(deployed.apiBaseUrl);
    config.aiBaseUrl = arguments.aiBaseUrl.value_or(deployed.aiBaseUrl);
    config.accountListKey = QStringLiteral("sorvanta_zenit_accountList");
    appTitle = QStringLiteral("Sorvanta");
    // Every logo set shows its white logo in both looks.
    const auto sameOnBothLooks = [](const QString &path) { return LogoAssetPair{path, path}; };
    logoAssets = LogoAssets{sameOnBothLooks(QStringLiteral("assets/png/logo-beyaz.png")),
                            sameOnBothLooks(QStringLiteral("assets/png/studio-logo-beyaz.png")),
                            sameOnBothLooks(QStringLiteral("assets/png/zenit-logo-beyaz.png"))};

    config.secondaryApiBaseUrl = config.failoverEnabled ? deployed.secondaryApiBaseUrl : config.apiBaseUrl;
    config.probeTargets = deployed.probeTargets;
    config.keychainService = deployed.keychainService;
    config.mediaServerUrl = deployed.mediaServerUrl;
    config.bannerServiceUrl = deployed.bannerServiceUrl;
    config.instagramUrl = deployed.instagramUrl;
    config.facebookUrl = deployed.facebookUrl;
    config.whatsAppChatUrl = deployed.whatsAppChatUrl;
    config.lockerServerHost = deployed.lockerServerHost;
    config.vendingServerHost = deployed.vendingServerHost;
    config.defaultStaffPassword = deployed.defaultStaffPassword;

    SettingController::langList.clear();
    for (const QLocale &locale : std::as_const(arguments.supportedLocales))
        SettingController::langList.append(LanguageService::languageCode(locale));

    buildIndexes();

    co_await initApp(std::move(arguments.templates), std::move(arguments.initFunction), QVariant(),
                     std::move(arguments.supportedLocales));
}

void ModuleManager::buildIndexes()
{
    g_functions.clear();
    for (const auto &module : extraModule) {
        for (const DynamicFunctionModel &f : module->dynamicFunctions())
            g_functions.insert(f.name, f.function);
    }
    g_namedPages.clear();
    for (const auto &module : extraModule) {
        for (const CoreNamedRouter &route : module->namedRouterList())
            g_namedPages.insert(route.name, route);
    }
}

AppModule *ModuleManager::getModuleFromName(const QString &name)
{
    for (const auto &module : extraModule) {
        if (module->moduleName() == name)
            return module.get();
    }
    return nullptr;
}

std::optional<CoreNamedRouter> ModuleManager::getNamedPage(const QString &name)
{
    const CoreNamedRouter *route = g_namedPages.find(name);
    if (!route || answersHidden(route->isHidden))
        return std::nullopt;
    return *route;
}

std::optional<CoreNamedRouter> ModuleManager::getNamedPageWithOutAuth(const QString &name)
{
    return g_namedPages.value(name);
}

QStringList ModuleManager::namedPageNames()
{
    return g_namedPages.keys();
}

bool ModuleManager::issetFunction(const QString &name)
{
    return g_functions.contains(name);
}

QCoro::Task<QVariant> ModuleManager::execFunction(QWidget *context, QString name, QVariantMap arguments)
{
    const IndexedFunction *found = g_functions.find(name);
    if (!found || !*found)
        co_return QVariant();
    // A copy stays alive in this frame while the function runs.
    const IndexedFunction function = *found;
    co_return co_await function(context, std::move(arguments));
}

QList<QWidget *> ModuleManager::getHookWidgets(QWidget *context, const QString &name, const QVariantMap &data,
                                               const HookCallback &callback)
{
    QList<QWidget *> widgets;
    for (const auto &module : extraModule) {
        for (const HookWidgetModel &hook : module->hookWidgets()) {
            if (answersHidden(hook.isHidden) || hook.name != name || !hook.builder)
                continue;
            widgets.append(hook.builder(context, data, callback));
        }
    }
    return widgets;
}

QVariantList ModuleManager::getHookItems(QWidget *context, const QString &name)
{
    QVariantList items;
    for (const auto &module : extraModule) {
        for (const HookItemModel &hook : module->hookItems()) {
            if (answersHidden(hook.isHidden) || hook.name != name || !hook.builder)
                continue;
            items.append(hook.builder(context, QVariant()));
        }
    }
    return items;
}

QList<RightBarItem> ModuleManager::getRightBar()
{
    return selectByKeys(collectVisible(&AppModule::rightBarItems), ModulePageManager::rightBarItemList);
}

bool ModuleManager::issetRightBar()
{
    for (const auto &module : extraModule) {
        for (const RightBarItem &item : module->rightBarItems()) {
            if (!answersHidden(item.isHidden))
                return true;
        }
    }
    return false;
}

QList<AppModuleAppBarButonModel> ModuleManager::getAppBatItems()
{
    const QList<AppModuleAppBarButonModel> collected = collectVisible(&AppModule::appBarItems);
    const QStringList &order = ModuleNavManager::appBarShort;
    const QStringList &toEnd = ModuleNavManager::appBarToEnd;
    const QStringList &hidden = ModuleNavManager::appBarToHide;
    QList<AppModuleAppBarButonModel> ordered;
    if (order.isEmpty() && toEnd.isEmpty() && hidden.isEmpty()) {
        ordered = collected;
    } else {
        QList<bool> placed(collected.size(), false);
        const auto appendWithKey = [&](const QString &key) {
            for (qsizetype i = 0; i < collected.size(); ++i) {
                if (!placed[i] && collected[i].key == key) {
                    placed[i] = true;
                    ordered.append(collected[i]);
                }
            }
        };
        for (const QString &key : order) {
            if (!key.isEmpty() && !hidden.contains(key))
                appendWithKey(key);
        }
        for (qsizetype i = 0; i < collected.size(); ++i) {
            if (placed[i])
                continue;
            const QString &key = collected[i].key;
            if (key.isEmpty()) {
                placed[i] = true;
                ordered.append(collected[i]);
            } else if (hidden.contains(key) || toEnd.contains(key)) {
                continue;
            } else {
                placed[i] = true;
                ordered.append(collected[i]);
            }
        }
        for (const QString &key : toEnd) {
            if (!key.isEmpty() && !hidden.contains(key))
                appendWithKey(key);
        }
    }

    return selectByKeys(ordered, ModuleNavManager::appBarItemList);
}

std::optional<bool> ModuleManager::isCustomerMode()
{
    return g_customerMode;
}

void ModuleManager::setIsCustomerMode(std::optional<bool> value)
{
    if (value == g_customerMode)
        return;
    g_customerMode = value;
    isCustomerModeNotifier()->setValue(value);
    qInfo().noquote() << QStringLiteral("ModuleManager.isCustomerMode changed to: ") + flagText(value);
}

OptionalFlagNotifier *ModuleManager::isCustomerModeNotifier()
{
    // Never destroyed: it must not outlive the application object at process exit.
    static auto *notifier = new OptionalFlagNotifier;
    return notifier;
}

QStackedWidget *ModuleManager::navigatorKey()
{
    return g_navigator.data();
}

void ModuleManager::setNavigatorKey(QStackedWidget *navigator)
{
    g_navigator = navigator;
}

void ModuleManager::reset()
{
    extraModule.clear();
    bannerItems.clear();
    appTitle.clear();
    logoAssets = LogoAssets();
    g_namedPages.clear();
    g_functions.clear();
    g_customerMode.reset();
    {
        const QSignalBlocker blocker(isCustomerModeNotifier());
        isCustomerModeNotifier()->setValue(std::nullopt);
    }
    g_navigator = nullptr;
    ModuleNavManager::reset();
    ModulePageManager::reset();
}

ColorScheme ModuleManager::getColors(QWidget *)
{
    return ThemeApplier::colors();
}

TextTheme ModuleManager::getTextTheme(QWidget *)
{
    return ThemeApplier::textTheme();
}

std::optional<CustomColors> ModuleManager::getCustomColors(QWidget *)
{
    return ThemeApplier::customColors();
}
