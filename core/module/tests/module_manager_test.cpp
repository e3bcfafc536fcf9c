#include "core/controller/setting_controller.h"
#include "core/init_app.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/module_page_manager.h"
#include "core/module/run_configuration.h"
#include "module/branch/branch_module.h"
#include "module/velmarind/velmarind_module.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <ostream>

namespace {
// A module whose declarations the test sets.
class FakeModule : public AppModule
{
public:
    explicit FakeModule(QString name)
        : m_name(std::move(name))
    {
    }
    QString moduleName() const override { return m_name; }
    QList<CoreNamedRouter> namedRouterList() const override { return routes; }
    QList<DynamicFunctionModel> dynamicFunctions() const override { return functions; }
    QList<HookWidgetModel> hookWidgets() const override { return hooks; }
    QList<RightBarItem> rightBarItems() const override { return rightBar; }
    QList<AppModuleAppBarButonModel> appBarItems() const override { return appBar; }
    QList<HookItemModel> hookItems() const override { return items; }

    QList<CoreNamedRouter> routes;
    QList<DynamicFunctionModel> functions;
    QList<HookWidgetModel> hooks;
    QList<HookItemModel> items;
    QList<RightBarItem> rightBar;
    QList<AppModuleAppBarButonModel> appBar;

private:
    QString m_name;
};

FakeModule *addModule(const QString &name)
{
    auto module = std::make_unique<FakeModule>(name);
    FakeModule *raw = module.get();
    ModuleManager::extraModule.push_back(std::move(module));
    return raw;
}

CoreNamedRouter route(const QString &name, const QString &title, bool hidden = false)
{
    CoreNamedRouter r;
    r.name = name;
    r.title = title;
    r.isHidden = [hidden] { return hidden; };
    return r;
}

AppModuleAppBarButonModel appBarItem(const QString &key, bool hidden = false)
{
    return AppModuleAppBarButonModel{key, {}, [hidden] { return hidden; }};
}

QStringList keysOf(const QList<AppModuleAppBarButonModel> &items)
{
    QStringList keys;
    for (const auto &item : items)
        keys << item.key;
    return keys;
}

DynamicFunctionModel function(const QString &name, const QString &answer)
{
    return DynamicFunctionModel{name, [answer](QWidget *, QVariantMap) -> QCoro::Task<QVariant> {
                                    co_return QVariant(answer);
                                }};
}

QStringList keysOf(const QList<RightBarItem> &items)
{
    QStringList keys;
    for (const auto &item : items)
        keys << item.key;
    return keys;
}

QStringList namesOfModules()
{
    QStringList names;
    for (const auto &m : ModuleManager::extraModule)
        names << m->moduleName();
    return names;
}


class ModuleManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }

    static ModuleRunArguments plainRun()
    {
        ModuleRunArguments args;
        args.supportedLocales = {QLocale(QStringLiteral("tr")), QLocale(QStringLiteral("iw")),
                                 QLocale(QStringLiteral("ar"))};
        return args;
    }
};

TEST_F(ModuleManagerTest, RunPutsTheFrameworkModulesAheadAndNumbersModulesFromTheTable)
{
    addModule(QStringLiteral("musteri"));
    addModule(QStringLiteral("sms"));
    auto args = plainRun();
    args.moduleOrders = {{QStringLiteral("musteri"), 1}, {QStringLiteral("branch"), 7}};
    runTask(ModuleManager::run(std::move(args)));

    EXPECT_EQ(namesOfModules(), (QStringList{"velmarind", "branch", "musteri", "sms"}));
    EXPECT_NE(dynamic_cast<VelmarindModule *>(ModuleManager::extraModule[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<BranchModule *>(ModuleManager::extraModule[1].get()), nullptr);
    EXPECT_EQ(ModuleManager::getModuleFromName(QStringLiteral("musteri"))->moduleOrder(), 1);
    EXPECT_EQ(ModuleManager::getModule<BranchModule>()->moduleOrder(), 7);
    EXPECT_FALSE(ModuleManager::getModuleFromName(QStringLiteral("sms"))->moduleOrder().has_value());
    EXPECT_EQ(ModuleManager::getModuleFromName(QStringLiteral("yok")), nullptr);
}

TEST_F(ModuleManagerTest, RunStoresTheRunConfigurationAndLanguageList)
{
    auto args = plainRun();
    args.apiBaseUrl = QStringLiteral("http://127.0.0.1:9001/api");
    args.aiBaseUrl = QStringLiteral("http://127.0.0.1:9002/api");
    args.failover = false;
    runTask(ModuleManager::run(std::move(args)));

    const RunConfiguration &c = RunConfiguration::current();
    EXPECT_FALSE(c.failoverEnabled);
    EXPECT_EQ(c.apiBaseUrl, QStringLiteral("http://127.0.0.1:9001/api"));
    EXPECT_EQ(c.secondaryApiBaseUrl, c.apiBaseUrl);
    EXPECT_EQ(c.aiBaseUrl, QStringLiteral("http://127.0.0.1:9002/api"));
    EXPECT_TRUE(c.pushDisabled);
    EXPECT_EQ(c.productName, QStringLiteral("Sorvanta"));
    EXPECT_EQ(c.panelId, QStringLiteral("sorvantazenit"));
    EXPECT_DOUBLE_EQ(c.appVersion, 107.6);
    EXPECT_EQ(c.accountListKey, QStringLiteral("sorvanta_zenit_accountList"));
    EXPECT_EQ(ModuleManager::appTitle, QStringLiteral("Sorvanta"));
    const LogoAssets &logos = ModuleManager::logoAssets;
    for (const auto &[set, path] : {std::pair{&logos.standard, "assets/png/logo-beyaz.png"},
                                    std::pair{&logos.studio, "assets/png/studio-logo-beyaz.png"},
                                    std::pair{&logos.zenit, "assets/png/zenit-logo-beyaz.png"}}) {
        EXPECT_EQ(set->light, QString::fromLatin1(path));
        EXPECT_EQ(set->dark, QString::fromLatin1(path));
    }
    // Withdrawn codes are replaced: "iw" is Hebrew.
    EXPECT_EQ(SettingController::langList, (QStringList{"tr", "he", "ar"}));
}

TEST_F(ModuleManagerTest, RunWithoutAddressesTakesTheDeploymentSettings)
{
    const RunConfiguration before = RunConfiguration::current();
    const QString media = SettingController::mediaServerUrl;
    auto restore = qScopeGuard([before, media] {
        RunConfiguration::current() = before;
        SettingController::mediaServerUrl = media;
    });
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("[api]\nprimary=http://127.0.0.1:9101/api\nsecondary=http://127.0.0.1:9102/api\n"
               "ai=http://127.0.0.1:9103/api\n[media]\nurl=http://127.0.0.1:9104/storage\n"
               "[banner]\nurl=http://127.0.0.1:9105/banner/liste\n"
               "[social]\ninstagram=http://127.0.0.1:9106/i\nfacebook=http://127.0.0.1:9106/f\n"
               "whatsapp=http://127.0.0.1:9106/w\n[qr]\nlockerHost=dolap.test\nvendingHost=otomat.test\n"
               "[account]\ndefaultStaffPassword=9876\n");
    file.close();
    qputenv("SORVANTA_CONFIG", file.fileName().toUtf8());
    runTask(ModuleManager::run(plainRun()));
    qunsetenv("SORVANTA_CONFIG");

    const RunConfiguration &c = RunConfiguration::current();
    EXPECT_TRUE(c.failoverEnabled);
    EXPECT_EQ(c.apiBaseUrl, QStringLiteral("http://127.0.0.1:9101/api"));
    EXPECT_EQ(c.secondaryApiBaseUrl, QStringLiteral("http://127.0.0.1:9102/api"));
    EXPECT_EQ(c.aiBaseUrl, QStringLiteral("http://127.0.0.1:9103/api"));
    // Every other outside address of the file is in force too; the media address reaches the
    // picture addresses at start-up.
    EXPECT_EQ(c.mediaServerUrl, QStringLiteral("http://127.0.0.1:9104/storage"));
    EXPECT_EQ(SettingController::mediaServerUrl, QStringLiteral("http://127.0.0.1:9104/storage"));
    EXPECT_EQ(c.bannerServiceUrl, QStringLiteral("http://127.0.0.1:9105/banner/liste"));
    EXPECT_EQ(c.instagramUrl, QStringLiteral("http://127.0.0.1:9106/i"));
    EXPECT_EQ(c.facebookUrl, QStringLiteral("http://127.0.0.1:9106/f"));
    EXPECT_EQ(c.whatsAppChatUrl, QStringLiteral("http://127.0.0.1:9106/w"));
    EXPECT_EQ(c.lockerServerHost, QStringLiteral("dolap.test"));
    EXPECT_EQ(c.vendingServerHost, QStringLiteral("otomat.test"));
    EXPECT_EQ(c.defaultStaffPassword, QStringLiteral("9876"));
}

TEST_F(ModuleManagerTest, RunSetsOnlyTheGivenPageFactories)
{
    ModulePageManager::getLoginPage = [] { return new QLabel(QStringLiteral("default login")); };
    auto args = plainRun();
    args.managerHomePage = [] { return new QLabel(QStringLiteral("manager")); };
    runTask(ModuleManager::run(std::move(args)));

    ASSERT_TRUE(ModulePageManager::getLoginPage);
    std::unique_ptr<QWidget> login(ModulePageManager::getLoginPage());
    EXPECT_EQ(qobject_cast<QLabel *>(login.get())->text(), QStringLiteral("default login"));
    std::unique_ptr<QWidget> home(ModulePageManager::getManagerHomePage());
    EXPECT_EQ(qobject_cast<QLabel *>(home.get())->text(), QStringLiteral("manager"));
}

TEST_F(ModuleManagerTest, RouteDeclaredTwiceResolvesToTheLaterModuleAtTheFirstPosition)
{
    addModule(QStringLiteral("a"))->routes = {route(QStringLiteral("kasiyerler"), QStringLiteral("first")),
                                              route(QStringLiteral("raporlar"), QStringLiteral("a"))};
    addModule(QStringLiteral("b"))->routes = {route(QStringLiteral("urunler"), QStringLiteral("b")),
                                              route(QStringLiteral("kasiyerler"), QStringLiteral("second"))};
    runTask(ModuleManager::run(plainRun()));

    // After the administration console's own AI pages, which it registers ahead of every module.
    EXPECT_EQ(ModuleManager::namedPageNames(), (QStringList{"velmarind_ai_ayarlari", "velmarind_ai_openai_kurulum",
                                                            "kasiyerler", "raporlar", "urunler"}));
    EXPECT_EQ(ModuleManager::getNamedPage(QStringLiteral("kasiyerler"))->title, QStringLiteral("second"));
}

TEST_F(ModuleManagerTest, FunctionDeclaredTwiceRunsTheLaterModulesFunction)
{
    addModule(QStringLiteral("a"))->functions = {function(QStringLiteral("order"), QStringLiteral("a"))};
    addModule(QStringLiteral("b"))->functions = {function(QStringLiteral("leadshow"), QStringLiteral("b")),
                                                 function(QStringLiteral("order"), QStringLiteral("b"))};
    runTask(ModuleManager::run(plainRun()));

    EXPECT_EQ(runTask(ModuleManager::execFunction(nullptr, QStringLiteral("order"), {})).toString(), QStringLiteral("b"));
    EXPECT_EQ(runTask(ModuleManager::execFunction(nullptr, QStringLiteral("leadshow"), {})).toString(),
              QStringLiteral("b"));
}

TEST_F(ModuleManagerTest, IndexesAndRunSettingsAreReadyBeforeTheInitialisationRuns)
{
    FakeModule *m = addModule(QStringLiteral("a"));
    m->routes = {route(QStringLiteral("kasiyerler"), QStringLiteral("k"))};
    m->functions = {function(QStringLiteral("order"), QStringLiteral("o"))};

    bool routeSeen = false;
    bool functionSeen = false;
    QStringList languages;
    QString title;
    auto args = plainRun();
    args.initFunction = [&]() -> QCoro::Task<> {
        routeSeen = ModuleManager::getNamedPage(QStringLiteral("kasiyerler")).has_value();
        functionSeen = ModuleManager::issetFunction(QStringLiteral("order"));
        languages = SettingController::langList;
        title = ModuleManager::appTitle;
        co_return;
    };
    runTask(ModuleManager::run(std::move(args)));

    EXPECT_TRUE(routeSeen);
    EXPECT_TRUE(functionSeen);
    EXPECT_EQ(languages, (QStringList{"tr", "he", "ar"}));
    EXPECT_EQ(title, QStringLiteral("Sorvanta"));
}

TEST_F(ModuleManagerTest, ModuleAddedAfterRunIsWalkedButNotIndexed)
{
    runTask(ModuleManager::run(plainRun()));
    FakeModule *late = addModule(QStringLiteral("sonra"));
    late->routes = {route(QStringLiteral("gec"), QStringLiteral("g"))};
    late->functions = {function(QStringLiteral("gec-fonksiyon"), QStringLiteral("x"))};
    late->rightBar = {RightBarItem{QStringLiteral("not"), {}, {}, {}}};

    EXPECT_FALSE(ModuleManager::getNamedPageWithOutAuth(QStringLiteral("gec")).has_value());
    EXPECT_FALSE(ModuleManager::issetFunction(QStringLiteral("gec-fonksiyon")));
    EXPECT_EQ(ModuleManager::getModuleFromName(QStringLiteral("sonra")), late);
    EXPECT_EQ(keysOf(ModuleManager::getRightBar()), QStringList{QStringLiteral("not")});
}

TEST_F(ModuleManagerTest, ModuleThatDeclaresNothingAddsNothingAnywhere)
{
    ModuleManager::extraModule.push_back(std::make_unique<AppModule>());
    runTask(ModuleManager::run(plainRun()));

    EXPECT_EQ(ModuleManager::extraModule.size(), 3u);
    EXPECT_EQ(ModuleManager::getModuleFromName(QString()), ModuleManager::extraModule[2].get());
    EXPECT_EQ(ModuleManager::namedPageNames(), (QStringList{"velmarind_ai_ayarlari", "velmarind_ai_openai_kurulum"}));
    EXPECT_TRUE(ModuleManager::getHookWidgets(nullptr, QStringLiteral("musteriprofile"), {}, {}).isEmpty());
    EXPECT_TRUE(ModuleManager::getHookItems(nullptr, QStringLiteral("finans-satis-buton-accordion")).isEmpty());
    EXPECT_TRUE(ModuleManager::getRightBar().isEmpty());
    EXPECT_FALSE(ModuleManager::issetRightBar());
    // Only the branch module's chooser stands in the app bar.
    EXPECT_EQ(keysOf(ModuleManager::getAppBatItems()), QStringList{QStringLiteral("branchSelector")});
    EXPECT_TRUE(ModuleNavManager::mainNavButtonMap.isEmpty());
    EXPECT_TRUE(ModuleNavManager::profileButtonMap.isEmpty());
}

TEST_F(ModuleManagerTest, HiddenTestsAreAskedAtEveryRead)
{
    bool hidden = true;
    CoreNamedRouter r = route(QStringLiteral("rapor"), QStringLiteral("r"));
    r.isHidden = [&hidden] { return hidden; };
    FakeModule *m = addModule(QStringLiteral("a"));
    m->routes = {r};
    m->rightBar = {RightBarItem{QStringLiteral("not"), {}, {}, [&hidden] { return hidden; }}};
    runTask(ModuleManager::run(plainRun()));

    EXPECT_FALSE(ModuleManager::getNamedPage(QStringLiteral("rapor")).has_value());
    EXPECT_FALSE(ModuleManager::issetRightBar());
    hidden = false;
    EXPECT_TRUE(ModuleManager::getNamedPage(QStringLiteral("rapor")).has_value());
    EXPECT_TRUE(ModuleManager::issetRightBar());
}

TEST_F(ModuleManagerTest, HiddenRouteIsOnlyFoundWithoutTheTest)
{
    addModule(QStringLiteral("a"))->routes = {route(QStringLiteral("gizli"), QStringLiteral("g"), true)};
    runTask(ModuleManager::run(plainRun()));

    EXPECT_FALSE(ModuleManager::getNamedPage(QStringLiteral("gizli")).has_value());
    EXPECT_FALSE(ModuleManager::getNamedPage(QStringLiteral("yok")).has_value());
    ASSERT_TRUE(ModuleManager::getNamedPageWithOutAuth(QStringLiteral("gizli")).has_value());
    EXPECT_EQ(ModuleManager::getNamedPageWithOutAuth(QStringLiteral("gizli"))->title, QStringLiteral("g"));
}

TEST_F(ModuleManagerTest, FunctionsAreCalledByNameWithTheirArguments)
{
    FakeModule *m = addModule(QStringLiteral("stock"));
    m->functions = {DynamicFunctionModel{
        QStringLiteral("open-stock"), [](QWidget *, QVariantMap args) -> QCoro::Task<QVariant> {
            co_return QVariant(QStringLiteral("opened %1").arg(args.value(QStringLiteral("stockId")).toString()));
        }}};
    runTask(ModuleManager::run(plainRun()));

    EXPECT_TRUE(ModuleManager::issetFunction(QStringLiteral("open-stock")));
    EXPECT_FALSE(ModuleManager::issetFunction(QStringLiteral("add-stock")));
    const QVariant result = runTask(ModuleManager::execFunction(
        nullptr, QStringLiteral("open-stock"), QVariantMap{{QStringLiteral("stockId"), QStringLiteral("s1")}}));
    EXPECT_EQ(result.toString(), QStringLiteral("opened s1"));
    EXPECT_FALSE(runTask(ModuleManager::execFunction(nullptr, QStringLiteral("add-stock"), {})).isValid());
}

TEST_F(ModuleManagerTest, HookWidgetsAreBuiltInModuleOrderSkippingHiddenOnes)
{
    const auto hook = [](const QString &name, const QString &text, bool hidden) {
        return HookWidgetModel{name, [hidden] { return hidden; },
                               [text](QWidget *, const QVariantMap &data, HookCallback) {
                                   return new QLabel(text + data.value(QStringLiteral("userId")).toString());
                               }};
    };
    addModule(QStringLiteral("a"))->hooks = {hook(QStringLiteral("musteriprofile"), QStringLiteral("a:"), false),
                                             hook(QStringLiteral("baska"), QStringLiteral("x:"), false)};
    addModule(QStringLiteral("b"))->hooks = {hook(QStringLiteral("musteriprofile"), QStringLiteral("gizli:"), true),
                                             hook(QStringLiteral("musteriprofile"), QStringLiteral("b:"), false)};

    const QList<QWidget *> widgets = ModuleManager::getHookWidgets(
        nullptr, QStringLiteral("musteriprofile"), {{QStringLiteral("userId"), QStringLiteral("u7")}}, {});
    QStringList texts;
    for (QWidget *w : widgets) {
        texts << qobject_cast<QLabel *>(w)->text();
        delete w;
    }
    EXPECT_EQ(texts, (QStringList{"a:u7", "b:u7"}));
}

TEST_F(ModuleManagerTest, HookItemsAreBuiltInModuleOrderWithoutDataSkippingHiddenOnes)
{
    const auto item = [](const QString &name, const QString &text, bool hidden) {
        return HookItemModel{name, [hidden] { return hidden; }, [text](QWidget *, const QVariant &data) {
                                 // The registry hands no data to menu items.
                                 return QVariant(data.isValid() ? QStringLiteral("data") : text);
                             }};
    };
    const QString sales = QStringLiteral("finans-satis-buton-accordion");
    addModule(QStringLiteral("a"))->items = {item(sales, QStringLiteral("a1"), false),
                                             item(QStringLiteral("finans-rapor-buton-accordion"), QStringLiteral("r"), false),
                                             item(sales, QStringLiteral("a2"), true)};
    addModule(QStringLiteral("b"))->items = {item(sales, QStringLiteral("b1"), false)};

    QStringList texts;
    for (const QVariant &v : ModuleManager::getHookItems(nullptr, sales))
        texts << v.toString();
    EXPECT_EQ(texts, (QStringList{"a1", "b1"}));
    EXPECT_TRUE(ModuleManager::getHookItems(nullptr, QStringLiteral("musteri-rapor-buton-accordion")).isEmpty());
}

TEST_F(ModuleManagerTest, RightBarFollowsTheSelectionListWhenGiven)
{
    const auto item = [](const QString &key, bool hidden) { return RightBarItem{key, {}, {}, [hidden] { return hidden; }}; };
    addModule(QStringLiteral("a"))->rightBar = {item(QStringLiteral("last_pass"), false), item(QStringLiteral("x"), true)};
    addModule(QStringLiteral("b"))->rightBar = {item(QStringLiteral("notlar"), false)};

    QStringList keys;
    for (const auto &i : ModuleManager::getRightBar())
        keys << i.key;
    EXPECT_EQ(keys, (QStringList{"last_pass", "notlar"}));
    EXPECT_TRUE(ModuleManager::issetRightBar());

    ModulePageManager::rightBarItemList = {QStringLiteral("notlar"), QStringLiteral("x"), QStringLiteral("last_pass")};
    EXPECT_EQ(keysOf(ModuleManager::getRightBar()), (QStringList{"notlar", "last_pass"}));

    // The selection decides what is shown, not whether there is a right bar.
    ModulePageManager::rightBarItemList = {QStringLiteral("yok")};
    EXPECT_TRUE(ModuleManager::getRightBar().isEmpty());
    EXPECT_TRUE(ModuleManager::issetRightBar());
}

TEST_F(ModuleManagerTest, RightBarIsNotSetWhenEveryItemIsHidden)
{
    addModule(QStringLiteral("a"))->rightBar = {RightBarItem{QStringLiteral("last_pass"), {}, {}, [] { return true; }}};
    EXPECT_FALSE(ModuleManager::issetRightBar());
    EXPECT_TRUE(ModuleManager::getRightBar().isEmpty());
}

struct AppBarCase
{
    const char *label;
    QStringList order;
    QStringList toEnd;
    QStringList hidden;
    QStringList selection;
    QStringList expected;
};

void PrintTo(const AppBarCase &c, std::ostream *os)
{
    *os << c.label;
}

class AppBarOrderTest : public ModuleManagerTest, public ::testing::WithParamInterface<AppBarCase>
{
};

TEST_P(AppBarOrderTest, ItemsFollowTheOrderToEndHiddenAndSelectionLists)
{
    addModule(QStringLiteral("a"))->appBar = {appBarItem(QStringLiteral("son")), appBarItem(QStringLiteral("gizli")),
                                              appBarItem(QString()), appBarItem(QStringLiteral("diger")),
                                              appBarItem(QStringLiteral("yardim"))};
    addModule(QStringLiteral("b"))->appBar = {appBarItem(QStringLiteral("yardim")),
                                              appBarItem(QStringLiteral("saklanan"), true),
                                              appBarItem(QStringLiteral("teknikdestek"))};
    const AppBarCase &c = GetParam();
    for (const QString &key : c.order)
        ModuleNavManager::sortAppBarItem(key);
    ModuleNavManager::appBarToEnd = c.toEnd;
    ModuleNavManager::appBarToHide = c.hidden;
    ModuleNavManager::appBarItemList = c.selection;

    EXPECT_EQ(keysOf(ModuleManager::getAppBatItems()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AppBarOrderTest,
    ::testing::Values(
        AppBarCase{"no list: module order, hidden items left out", {}, {}, {}, {},
                   {"son", "gizli", "", "diger", "yardim", "yardim", "teknikdestek"}},
        AppBarCase{"order list first, every item of a key together", {"teknikdestek", "yardim"}, {}, {}, {},
                   {"teknikdestek", "yardim", "yardim", "son", "gizli", "", "diger"}},
        AppBarCase{"to-end last, hidden dropped, empty key kept",
                   {"teknikdestek", "yardim"}, {"son"}, {"gizli", ""}, {},
                   {"teknikdestek", "yardim", "yardim", "", "diger", "son"}},
        AppBarCase{"an ordered key that is hidden is dropped", {"gizli", "diger"}, {}, {"gizli"}, {},
                   {"diger", "son", "", "yardim", "yardim", "teknikdestek"}},
        AppBarCase{"a to-end key that is hidden is dropped", {}, {"son", "gizli"}, {"gizli"}, {},
                   {"", "diger", "yardim", "yardim", "teknikdestek", "son"}},
        AppBarCase{"an ordered key stays in front even when also to-end", {"son"}, {"son"}, {}, {},
                   {"son", "gizli", "", "diger", "yardim", "yardim", "teknikdestek"}},
        AppBarCase{"hidden list alone", {}, {}, {"yardim"}, {}, {"son", "gizli", "", "diger", "teknikdestek"}},
        AppBarCase{"an empty to-end key moves nothing", {}, {""}, {}, {},
                   {"son", "gizli", "", "diger", "yardim", "yardim", "teknikdestek"}},
        AppBarCase{"selection picks from the ordered items", {"teknikdestek", "yardim"}, {"son"}, {"gizli", ""},
                   {"son", "yok", "teknikdestek", "gizli"}, {"son", "teknikdestek"}},
        AppBarCase{"selection alone", {}, {}, {}, {"yardim"}, {"yardim", "yardim"}}));

TEST_F(ModuleManagerTest, CustomerModeLogsAndNotifiesOnlyOnChange)
{
    int notified = 0;
    QObject::connect(ModuleManager::isCustomerModeNotifier(), &OptionalFlagNotifier::changed,
                     [&notified] { ++notified; });
    LogCapture log;
    ModuleManager::setIsCustomerMode(true);
    ModuleManager::setIsCustomerMode(true);
    ModuleManager::setIsCustomerMode(false);
    ModuleManager::setIsCustomerMode(false);

    EXPECT_EQ(log.lines(), (QStringList{"ModuleManager.isCustomerMode changed to: true",
                                        "ModuleManager.isCustomerMode changed to: false"}));
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(ModuleManager::isCustomerModeNotifier()->value(), false);
    EXPECT_EQ(ModuleManager::isCustomerMode(), false);
    QObject::disconnect(ModuleManager::isCustomerModeNotifier(), nullptr, nullptr, nullptr);
}

struct ExpiryCase
{
    const char *label;
    qint64 ageMs;
    bool expired;
};

void PrintTo(const ExpiryCase &c, std::ostream *os)
{
    *os << c.label;
}

class BannerCacheExpiryTest : public ::testing::TestWithParam<ExpiryCase>
{
};

TEST_P(BannerCacheExpiryTest, EntryLivesHalfAnHour)
{
    const QDateTime made(QDate(2024, 3, 30), QTime(23, 50));
    const BannerCache entry(QStringLiteral("home"), QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("image")}}},
                            made);
    EXPECT_EQ(entry.isExpired(made.addMSecs(GetParam().ageMs)), GetParam().expired) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(Ages, BannerCacheExpiryTest,
                         ::testing::Values(ExpiryCase{"new", 0, false}, ExpiryCase{"one second short", 1799000, false},
                                           ExpiryCase{"exactly the lifetime", 1800000, false},
                                           ExpiryCase{"just past the lifetime", 1800001, true},
                                           ExpiryCase{"a day later", 86400000, true}));
}
