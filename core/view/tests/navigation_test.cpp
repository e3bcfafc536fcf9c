#include "core/view/left_nav_page.h"
#include "core/view/left_sidebar.h"
#include "core/view/right_bar_widget.h"

#include "core/controller/account_service.h"
#include "core/controls/image_cache.h"
#include "core/controls/s_button.h"
#include "core/init_app.h"
#include "core/mixin/shell_state.h"
#include "core/module/app_module.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/module/theme_manager.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/notifier/web_socket_notifier.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/app_start.h"
#include "core/view/page_stack.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A module with the main-menu entries and all-operations tiles a test gives it.
class NavModule : public AppModule
{
public:
    QString moduleName() const override { return QStringLiteral("navtest"); }
    QList<AppModuleNavButonModel> mainNavButonlari() const override { return nav; }
    QList<AppModuleTumIslemButonModel> tumIslemButtonlari() const override { return tiles; }

    QList<AppModuleNavButonModel> nav;
    QList<AppModuleTumIslemButonModel> tiles;
};

struct EntryOptions
{
    HiddenTest isHidden;
    bool isLabel = false;
    bool isSubParent = false;
};

AppModuleNavButonModel navEntry(const QString &key, EntryOptions options = {})
{
    AppModuleNavButonModel::Options extra;
    if (options.isSubParent)
        extra.isSubParent = true;
    return AppModuleNavButonModel(key, Icons::list, key, options.isHidden, options.isLabel, extra);
}

AppModuleTumIslemButonModel tile(bool hidden)
{
    AppModuleTumIslemButonModel t;
    t.title = QStringLiteral("kasa");
    t.isHidden = [hidden] { return hidden; };
    return t;
}

// Where the pictures go: $SORVANTA_SCREENSHOT_DIR, else screenshots/ beside CMakeCache.txt.
QString picturesFolder()
{
    const QString fromEnv = qEnvironmentVariable("SORVANTA_SCREENSHOT_DIR");
    QDir dir(QCoreApplication::applicationDirPath());
    while (fromEnv.isEmpty() && !QFileInfo::exists(dir.filePath(QStringLiteral("CMakeCache.txt"))) && dir.cdUp()) {
    }
    const QString folder = fromEnv.isEmpty() ? dir.filePath(QStringLiteral("screenshots")) : fromEnv;
    QDir().mkpath(folder);
    return folder;
}

class NavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        Providers::install({Providers::of<MenuNotifier>(), Providers::of<TemplateNotifier>(),
                            Providers::of<ThemeNotifier>(), Providers::of<WebSocketNotifier>(),
                            Providers::of<SelectedPageNotifier>()});
        AppStart::updateCheckDone = false;
    }
    void TearDown() override
    {
        Template::setUrlOpener({});
        resetApplication();
        AppStart::updateCheckDone = false;
    }

    NavModule *addModule(QList<AppModuleNavButonModel> nav, QList<AppModuleTumIslemButonModel> tiles = {})
    {
        auto module = std::make_unique<NavModule>();
        module->nav = std::move(nav);
        module->tiles = std::move(tiles);
        NavModule *raw = module.get();
        ModuleManager::extraModule.push_back(std::move(module));
        ModuleNavManager::initMainNav();
        return raw;
    }

    static MenuNotifier *menu() { return Providers::get<MenuNotifier>(); }
    static TemplateNotifier *layoutState() { return Providers::get<TemplateNotifier>(); }
    static SelectedPageNotifier *selectedPage() { return Providers::get<SelectedPageNotifier>(); }

    static void tap(LeftNavPage &nav, const QString &pageKey)
    {
        LeftNavButton *button = nav.entry(pageKey);
        ASSERT_NE(button, nullptr) << pageKey.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void signIn()
    {
        ParseObject user(QStringLiteral("_User"));
        user.set(QStringLiteral("username"), QStringLiteral("ayse"));
        AccountService::setCurrentAccount(
            std::make_shared<AccountModel>(QStringLiteral("4711"), QDateTime::currentDateTimeUtc(),
                                           QStringLiteral("token"), user));
    }
};

// Left navigation.

TEST_F(NavigationTest, HiddenEntriesTakeNoPlace)
{
    bool hide = true;
    const HiddenTest hidden = [&] { return hide; };
    addModule({navEntry("grup", {.isHidden = hidden, .isLabel = true}), navEntry("a", {.isHidden = hidden}),
               navEntry("b")});
    LeftNavPage nav("columun", false, {});
    EXPECT_EQ(nav.entry("extra-a"), nullptr);
    ASSERT_NE(nav.entry("extra-b"), nullptr);
    EXPECT_EQ(nav.findChild<QWidget *>("navHeading"), nullptr);
    const int withHidden = nav.sizeHint().height();

    // The same navigation without the two declarations is exactly as tall.
    ModuleNavManager::mainNavButtonMap.remove("grup");
    ModuleNavManager::mainNavButtonMap.remove("a");
    nav.rebuild();
    QApplication::processEvents();
    EXPECT_EQ(nav.sizeHint().height(), withHidden);

    // Shown again, they take their place at the next build.
    ModuleNavManager::initMainNav();
    hide = false;
    nav.rebuild();
    QApplication::processEvents();
    EXPECT_NE(nav.entry("extra-a"), nullptr);
    EXPECT_NE(nav.findChild<QWidget *>("navHeading"), nullptr);
    EXPECT_GT(nav.sizeHint().height(), withHidden);
}

TEST_F(NavigationTest, AllOperationsEntryNeedsAVisibleTileElseTheSocialBlockBringsItsOwnDivider)
{
    struct Case
    {
        const char *name;
        QList<AppModuleTumIslemButonModel> tiles;
        bool allOperations;
    };
    const QList<Case> cases{{"no tiles", {}, false},
                            {"only hidden tiles", {tile(true)}, false},
                            {"one visible tile", {tile(true), tile(false)}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModuleManager::extraModule.clear();
        addModule({navEntry("a")}, c.tiles);
        LeftNavPage nav("columun", false, {});
        EXPECT_EQ(nav.entry("ayarlar") != nullptr, c.allOperations);
        QWidget *social = nav.findChild<QWidget *>("socialBlock");
        ASSERT_NE(social, nullptr);
        const auto ownDividers =
            social->parentWidget()->findChildren<QWidget *>("navRule", Qt::FindDirectChildrenOnly);
        EXPECT_EQ(ownDividers.size(), c.allOperations ? 0 : 1);
        // One divider in all: above the all-operations entry or above the social block.
        EXPECT_EQ(nav.findChildren<QWidget *>("navRule").size(), 1);
    }
}

TEST_F(NavigationTest, ChoosingAnEntrySelectsItsPageAndClosesTheNarrowSidebar)
{
    addModule({navEntry("uyeler")});
    ShellState::isMobileLayout = true;
    layoutState()->setLeftNavMobileToogle();  // the sidebar is open
    QStringList chosen;
    LeftNavPage nav("columun", false, [&](const QString &key) { chosen << key; });
    nav.resize(200, 600);
    nav.show();
    LogCapture log;

    tap(nav, "extra-uyeler");
    EXPECT_EQ(chosen, QStringList{"extra-uyeler"});
    EXPECT_EQ(menu()->selectedMenu, "extra-uyeler");
    EXPECT_EQ(selectedPage()->page(), "extra-uyeler");
    EXPECT_TRUE(nav.entry("extra-uyeler")->isSelected());
    EXPECT_FALSE(nav.entry("anasayfa")->isSelected());
    EXPECT_FALSE(layoutState()->leftNavMobile);
    EXPECT_EQ(log.linesStartingWith("🔄 setPageEnable called: "),
              QStringList{"🔄 setPageEnable called: extra-uyeler"});
}

TEST_F(NavigationTest, SubParentOnlyMarksItselfAndKeepsTheNarrowSidebarOpen)
{
    addModule({navEntry("raporlar", {.isSubParent = true}), navEntry("uyeler")});
    ShellState::isTabletLayout = true;
    layoutState()->setLeftNavMobileToogle();
    QSignalSpy layoutChanged(layoutState(), &TemplateNotifier::changed);
    QSignalSpy pageChanged(selectedPage(), &SelectedPageNotifier::changed);
    int chosen = 0;
    LeftNavPage nav("columun", false, [&](const QString &) { ++chosen; });
    nav.resize(200, 600);
    nav.show();

    tap(nav, "extra-raporlar");
    EXPECT_EQ(menu()->selectedMenu, "extra-raporlar");
    EXPECT_TRUE(nav.entry("extra-raporlar")->isSelected());
    EXPECT_EQ(selectedPage()->page(), "anasayfa");
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(layoutState()->leftNavMobile);

    // Selected already: tapping does nothing at all.
    menu()->selectedMenu = "extra-raporlar";
    tap(nav, "extra-raporlar");
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(pageChanged.count(), 0);
    EXPECT_EQ(layoutChanged.count(), 0);
}

TEST_F(NavigationTest, DesktopChoiceNeverTogglesTheMobileNavigation)
{
    addModule({navEntry("uyeler"), navEntry("raporlar", {.isSubParent = true})});
    ShellState::isDesktopLayout = true;
    QSignalSpy layoutChanged(layoutState(), &TemplateNotifier::changed);
    LeftNavPage nav("columun", true, {});
    nav.resize(47, 600);
    nav.show();
    for (const QString key : {"extra-uyeler", "ayarlar", "anasayfa", "extra-raporlar", "anasayfa"})
        if (nav.entry(key))
            tap(nav, key);
    EXPECT_EQ(layoutChanged.count(), 0);
    EXPECT_FALSE(layoutState()->leftNavMobile);
    EXPECT_EQ(selectedPage()->page(), "anasayfa");
}

TEST_F(NavigationTest, BadgesShowWholeNumbersAboveZeroInBothForms)
{
    struct Case
    {
        const char *name;
        std::optional<QString> badge;
        QString shown;  // empty: no badge
    };
    const QList<Case> cases{{"absent", std::nullopt, {}},
                            {"zero", QString("0"), {}},
                            {"twelve", QString("12"), "12"},
                            {"not a number", QString("yeni"), {}}};
    addModule({navEntry("chat")});
    for (const Case &c : cases) {
        for (const bool compact : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (compact ? " compact" : " wide"));
            menu()->badges.clear();
            if (c.badge)
                menu()->setMenuBadge("chat", *c.badge);
            LeftNavPage nav("columun", compact, {});
            LeftNavButton *chat = nav.entry("extra-chat");
            ASSERT_NE(chat, nullptr);
            EXPECT_EQ(chat->label() == nullptr, compact);  // the compact form has no labels
            if (c.shown.isEmpty()) {
                EXPECT_EQ(chat->badge(), nullptr);
                continue;
            }
            ASSERT_NE(chat->badge(), nullptr);
            EXPECT_EQ(chat->badge()->text(), c.shown);
            EXPECT_EQ(chat->badge()->objectName(), "navBadge");
            EXPECT_EQ(chat->badge()->isCompact(), compact);  // circle over the icon, or the pill
        }
    }
}

TEST_F(NavigationTest, SocialButtonsOpenTheConfiguredPages)
{
    RunConfiguration::current().instagramUrl = "http://127.0.0.1:9/instagram";
    RunConfiguration::current().facebookUrl = "http://127.0.0.1:9/facebook";
    QList<QUrl> opened;
    Template::setUrlOpener([&](const QUrl &url) {
        opened << url;
        return false;  // a failure to open is ignored
    });
    addModule({navEntry("a")});
    for (const int width : {200, 47}) {
        LeftNavPage nav("columun", width < 100, {});
        nav.resize(width, 700);
        nav.show();
        QApplication::processEvents();
        for (const QString name : {"social_instagram", "social_facebook"}) {
            QWidget *shown = nullptr;
            for (QWidget *button : nav.findChildren<QWidget *>(name))
                if (button->isVisible())
                    shown = button;
            ASSERT_NE(shown, nullptr) << width;
            QTest::mouseClick(shown, Qt::LeftButton);
        }
    }
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("http://127.0.0.1:9/instagram"), QUrl("http://127.0.0.1:9/facebook"),
                                   QUrl("http://127.0.0.1:9/instagram"), QUrl("http://127.0.0.1:9/facebook")}));
}

TEST_F(NavigationTest, ThemeSwitchRedrawsTheEntriesInTheNewColours)
{
    addModule({navEntry("a")});
    ThemeNotifier *theme = Providers::get<ThemeNotifier>();
    ThemeApplier::attach(theme);
    LeftNavPage nav("columun", false, {});
    nav.show();
    auto iconColor = [&] { return nav.entry("extra-a")->findChild<SIconGlyph *>("navIcon")->color(); };
    const QColor light = iconColor();
    EXPECT_EQ(light, ThemeApplier::customColors().navButtonIcon);

    theme->toggleTheme();
    QApplication::processEvents();
    EXPECT_EQ(iconColor(), ThemeApplier::customColors().navButtonIcon);
    EXPECT_NE(iconColor(), light);
    theme->toggleTheme();
}

// Left sidebar.

TEST_F(NavigationTest, SidebarWidthFollowsTheLayoutClass)
{
    struct Case
    {
        const char *name;
        bool *flag;
        bool mobileNavOpen;
        bool compact;
        int width;
    };
    const QList<Case> cases{{"mobile closed", &ShellState::isMobileLayout, false, false, 0},
                            {"mobile open", &ShellState::isMobileLayout, true, true, 200},
                            {"tablet open", &ShellState::isTabletLayout, true, true, 200},
                            {"desktop compact", &ShellState::isDesktopLayout, false, true, 47},
                            {"desktop wide", &ShellState::isDesktopLayout, false, false, 200}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShellState::isMobileLayout = ShellState::isTabletLayout = ShellState::isDesktopLayout = false;
        *c.flag = true;
        LeftSidebar sidebar(false, {});
        sidebar.apply(c.mobileNavOpen, c.compact);
        EXPECT_EQ(sidebar.width(), c.width);
        if (c.mobileNavOpen) {
            // Open on a narrow layout: full labels, compact user box and account switch.
            EXPECT_FALSE(sidebar.navigation()->compact());
            ASSERT_NE(sidebar.userBox(), nullptr);
            EXPECT_TRUE(sidebar.userBox()->isCompact());
            EXPECT_EQ(sidebar.footer()->findChild<QLabel *>("accountSwitchLabel"), nullptr);
        }
    }
}

TEST_F(NavigationTest, SidebarAnimatesToTheNewWidth)
{
    ShellState::isDesktopLayout = true;
    LeftSidebar sidebar(false, {});
    sidebar.apply(false, true);
    ASSERT_EQ(sidebar.width(), 47);
    sidebar.apply(false, false);
    EXPECT_EQ(sidebar.targetWidth(), 200);
    EXPECT_LT(sidebar.width(), 200);
    EXPECT_TRUE(waitUntil([&] { return sidebar.width() == 200; }, 2000));
    EXPECT_NE(sidebar.footer()->findChild<QLabel *>("accountSwitchLabel"), nullptr);
}

TEST_F(NavigationTest, HoverWidensOnlyOnDesktopAfterTheCurrentEvent)
{
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "tablet");
        ShellState::isTabletLayout = !desktop;
        ShellState::isDesktopLayout = desktop;
        layoutState()->leftNavSmall = true;
        QSignalSpy changed(layoutState(), &TemplateNotifier::changed);
        LeftSidebar sidebar(false, {});
        sidebar.apply(false, true);

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&sidebar, &enter);
        EXPECT_TRUE(layoutState()->leftNavSmall);  // not during the event
        QApplication::processEvents();
        EXPECT_EQ(layoutState()->leftNavSmall, !desktop);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&sidebar, &leave);
        QApplication::processEvents();
        EXPECT_TRUE(layoutState()->leftNavSmall);
        EXPECT_EQ(changed.count(), desktop ? 2 : 0);
    }
}

// A template that draws the sidebar's header and footer and keeps the record it was handed.
class SidebarTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("sidebar-test"); }
    void setTemplate() override {}
    QWidget *solMenuBasligi(QWidget *, const SolMenuBasligi &record) const override
    {
        last = record;
        return new QLabel(QStringLiteral("template header"));
    }
    QWidget *solMenuAlti(QWidget *, const SolMenuBasligi &, const TemplateAction &switchAccount) const override
    {
        accountSwitch = switchAccount;
        auto *footer = new QLabel(QStringLiteral("template footer"));
        footer->setObjectName(QStringLiteral("templateFooter"));
        return footer;
    }
    mutable std::optional<SolMenuBasligi> last;
    mutable TemplateAction accountSwitch;
};

TEST_F(NavigationTest, TemplateHeaderReplacesTheUserBoxAndTemplateFooterTheAccountSwitch)
{
    auto tpl = std::make_shared<SidebarTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    signIn();
    ShellState::isDesktopLayout = true;

    LeftSidebar framed(true, {});
    framed.apply(false, true);
    ASSERT_NE(framed.header(), nullptr);
    EXPECT_EQ(static_cast<QLabel *>(framed.header())->text(), "template header");
    EXPECT_EQ(framed.userBox(), nullptr);
    EXPECT_EQ(framed.footer()->objectName(), "templateFooter");
    EXPECT_EQ(framed.findChild<QWidget *>("accountSwitch"), nullptr);
    ASSERT_TRUE(tpl->last);
    EXPECT_TRUE(tpl->last->compact);
    EXPECT_EQ(tpl->last->displayName, "ayse");   // no name: the user name
    EXPECT_EQ(tpl->last->accountName, "4711");   // no account name: the number
    EXPECT_EQ(tpl->last->logo, "assets/png/zenit-logo-beyaz.png");
    EXPECT_EQ(tpl->last->compactLogo, "assets/png/sorvanta-logo-white.png");
    EXPECT_EQ(tpl->last->webSocket, Providers::get<WebSocketNotifier>());
    Providers::get<WebSocketNotifier>()->setConnected(true);
    EXPECT_TRUE(tpl->last->isConnected());

    // The standard layout has no header: the user box stays; the footer is the template's.
    tpl->last.reset();
    LeftSidebar standard(false, {});
    standard.apply(false, false);
    EXPECT_EQ(standard.header(), nullptr);
    EXPECT_FALSE(tpl->last.has_value());
    EXPECT_NE(standard.userBox(), nullptr);
    EXPECT_EQ(standard.footer()->objectName(), "templateFooter");
}

TEST_F(NavigationTest, AccountSwitchLeavesNoWayBackToTheHomePage)
{
    PageStack navigator;
    ModuleManager::setNavigatorKey(&navigator);
    auto *home = new QWidget;
    auto *homeLayout = new QVBoxLayout(home);
    ShellState::isDesktopLayout = true;
    auto *sidebar = new LeftSidebar(false, {});
    homeLayout->addWidget(sidebar);
    navigator.setRoot(home);
    navigator.resize(800, 600);
    navigator.show();
    auto pushed = navigator.push(new QLabel("page"));
    navigator.setCurrentWidget(home);
    sidebar->apply(false, false);
    signIn();
    menu()->selectedMenu = "extra-uyeler";
    menu()->setMenuBadge("chat", "2");
    selectedPage()->selectPage("extra-uyeler");
    QPointer<QWidget> oldHome(home);

    QWidget *accountSwitch = sidebar->findChild<QWidget *>("accountSwitch");
    ASSERT_NE(accountSwitch, nullptr);
    QTest::mouseClick(accountSwitch, Qt::LeftButton);

    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_TRUE(AppStart::updateCheckDone);
    EXPECT_EQ(menu()->selectedMenu, "anasayfa");
    EXPECT_TRUE(menu()->badges.isEmpty());
    EXPECT_EQ(selectedPage()->page(), "anasayfa");
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_NE(qobject_cast<AppStart *>(navigator.currentWidget()), nullptr);
    EXPECT_FALSE(navigator.maybePop());
    EXPECT_TRUE(waitUntil([&] { return oldHome.isNull(); }));
    EXPECT_TRUE(pushed.isReady());
}

// A module offering the account page by name.
class AccountPageModule : public AppModule
{
public:
    QString moduleName() const override { return QStringLiteral("hesap"); }
    QList<CoreNamedRouter> namedRouterList() const override
    {
        CoreNamedRouter route;
        route.name = QStringLiteral("hesabim");
        route.builder = [](QWidget *) { return new QLabel(QStringLiteral("account page")); };
        return {route};
    }
};

TEST_F(NavigationTest, UserBoxOpensTheAccountPageOnTheHomePageElseOnItsOwnStack)
{
    ModuleManager::extraModule.push_back(std::make_unique<AccountPageModule>());
    runTask(ModuleManager::run(ModuleRunArguments{}));
    ShellState::isDesktopLayout = true;

    // The home page on the outer stack; the sidebar, for the test's sake, on a stack of its own.
    PageStack outer;
    auto *home = new QWidget;
    auto *homeLayout = new QVBoxLayout(home);
    auto *inner = new PageStack;
    homeLayout->addWidget(inner);
    auto *sidebar = new LeftSidebar(false, {});
    inner->setRoot(sidebar);
    outer.setRoot(home);
    outer.resize(900, 700);
    outer.show();
    sidebar->apply(false, false);

    for (const bool withHome : {true, false}) {
        SCOPED_TRACE(withHome ? "home context" : "no home context");
        ShellState::homeContext = withHome ? home : nullptr;
        QTest::mouseClick(sidebar->userBox(), Qt::LeftButton);
        PageStack *expected = withHome ? &outer : inner;
        ASSERT_TRUE(waitUntil([&] { return expected->depth() == 2; }));
        bool shown = false;
        for (const QLabel *label : expected->currentWidget()->findChildren<QLabel *>())
            shown = shown || label->text() == "account page";
        EXPECT_TRUE(shown);
        expected->maybePop();
    }
}

TEST_F(NavigationTest, LosingTheLiveChannelTurnsTheAccountRed)
{
    signIn();
    WebSocketNotifier *channel = Providers::get<WebSocketNotifier>();
    channel->setConnected(true);
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "wide");
        ShellState::isDesktopLayout = true;
        LeftSidebar sidebar(false, {});
        sidebar.apply(false, compact);
        LeftSidebarUserBox *box = sidebar.userBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isCompact(), compact);
        EXPECT_EQ(box->accentColor(), QColor::fromRgba(LeftSidebarUserBox::kConnected));
        if (!compact) {
            EXPECT_EQ(box->accountNumber(), "4711");
            EXPECT_EQ(box->userName(), "ayse");
        }
        channel->setConnected(false);
        EXPECT_EQ(sidebar.userBox(), box);  // nothing else is rebuilt
        EXPECT_EQ(box->accentColor(), QColor::fromRgba(LeftSidebarUserBox::kDisconnected));
        EXPECT_FALSE(box->property("connected").toBool());
        channel->setConnected(true);
        EXPECT_TRUE(box->property("connected").toBool());
    }
}

TEST_F(NavigationTest, BackgroundImageComesFromNetworkAssetsOrFiles)
{
    EXPECT_EQ(LeftSidebar::imageSourceOf("https://127.0.0.1/a.png"), LeftSidebar::ImageSource::network);
    EXPECT_EQ(LeftSidebar::imageSourceOf("http://127.0.0.1/a.png"), LeftSidebar::ImageSource::network);
    EXPECT_EQ(LeftSidebar::imageSourceOf("assets/jpg/norplaze-nt.jpg"), LeftSidebar::ImageSource::asset);
    EXPECT_EQ(LeftSidebar::imageSourceOf("/tmp/httpx.png"), LeftSidebar::ImageSource::file);

    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QString file = TestApp::rootDir() + "/sidebar.png";
    ASSERT_TRUE(picture.save(file));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    TestHttpServer server;
    server.route("GET", "/sidebar.png", TestResponse{200, png, "image/png"});
    ImageCache::open();

    LeftSidebar sidebar(false, {});
    sidebar.showBackgroundImage(file);
    EXPECT_EQ(sidebar.backgroundImage().size(), QSize(8, 4));
    sidebar.showBackgroundImage("assets/jpg/not-in-this-build.jpg");
    EXPECT_TRUE(sidebar.backgroundImage().isNull());
    sidebar.showBackgroundImage(server.baseUrl() + "/sidebar.png");
    EXPECT_TRUE(waitUntil([&] { return !sidebar.backgroundImage().isNull(); }));
    EXPECT_EQ(sidebar.backgroundImage().size(), QSize(8, 4));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(NavigationTest, RightBarShowsOneTabPerItemBuiltWithTheHomeContext)
{
    QWidget home;
    QList<QWidget *> contexts;
    auto item = [&](const QString &key) {
        RightBarItem i;
        i.key = key;
        i.tabBuilder = [key](QWidget *) { return new QLabel(key); };
        i.builder = [&contexts, key](QWidget *context) {
            contexts << context;
            return new QLabel(key + " body");
        };
        return i;
    };
    RightBarWidget bar({item("last_pass"), item("notlar")}, &home);
    bar.resize(250, 500);
    bar.show();
    EXPECT_EQ(bar.count(), 2);
    EXPECT_EQ(contexts, (QList<QWidget *>{&home, &home}));
    EXPECT_EQ(bar.currentIndex(), 0);
    auto labelColor = [&](int index) { return bar.tab(index)->palette().color(QPalette::WindowText); };
    EXPECT_EQ(labelColor(0), QColor(Qt::white));
    EXPECT_EQ(labelColor(1), QColor::fromRgba(RightBarWidget::kIdleLabelColor));
    QTest::mouseClick(bar.tab(1), Qt::LeftButton);
    EXPECT_EQ(bar.currentIndex(), 1);
    EXPECT_EQ(static_cast<QLabel *>(bar.page(1))->text(), "notlar body");
    EXPECT_EQ(labelColor(0), QColor::fromRgba(RightBarWidget::kIdleLabelColor));
}

TEST_F(NavigationTest, PicturesOfTheWideAndCompactNavigation)
{
    addModule({navEntry("uyeler"), navEntry("finans", {.isLabel = true}), navEntry("kasa"), navEntry("chat")},
              {tile(false)});
    menu()->setMenuBadge("chat", "12");
    menu()->selectedMenu = "extra-kasa";
    signIn();
    ShellState::isDesktopLayout = true;
    for (const bool compact : {false, true}) {
        LeftSidebar sidebar(true, {});
        sidebar.apply(false, compact);
        sidebar.resize(sidebar.width(), 720);
        sidebar.show();
        QApplication::processEvents();
        QImage image(sidebar.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        sidebar.render(&image);
        const QString path =
            picturesFolder() + (compact ? "/left_nav_compact.png" : "/left_nav_wide.png");
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }
}

} // namespace
