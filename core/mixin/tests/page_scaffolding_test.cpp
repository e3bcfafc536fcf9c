#include "core/controller/account_service.h"
#include "core/controls/branch_selector_widget.h"
#include "core/controls/page_app_bar.h"
#include "core/controls/s_button.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/mixin/page_mixin.h"
#include "core/mixin/sayfa_donusu_yenileme_mixin.h"
#include "core/mixin/sub_page_mixin.h"
#include "core/module/module_manager.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/branch_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/util/list_without.h"
#include "core/util/one_shot_latch.h"
#include "core/view/core_page.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

void signInStaff(const QJsonObject &userFields)
{
    ParseObject user(QStringLiteral("_User"), userFields);
    user.setObjectId(QStringLiteral("staff1"));
    AccountService::setCurrentAccount(
        std::make_shared<AccountModel>(QStringLiteral("100"), QDateTime::currentDateTimeUtc(), QStringLiteral("t"), user));
}

ParseObject branch(const QString &id)
{
    ParseObject record(QStringLiteral("Branch"), QJsonObject{{QStringLiteral("branchName"), id}});
    record.setObjectId(id);
    return record;
}

RestResult success(const QString &name)
{
    RestResult result;
    result.success = true;
    result.data = QJsonObject{{QStringLiteral("name"), name}};
    return result;
}

// Queries that answer only when the test says so, so answers can arrive in any order.
class ScriptedQueries
{
public:
    struct Call
    {
        std::optional<ParseObject> branch;
        std::unique_ptr<OneShotLatch> latch = std::make_unique<OneShotLatch>();
        RestResult result;
    };

    BranchQuery query()
    {
        return [this](std::optional<ParseObject> branch) {
            auto call = std::make_shared<Call>();
            call->branch = std::move(branch);
            calls.push_back(call);
            return wait(call);
        };
    }
    void answer(size_t index, RestResult result)
    {
        calls.at(index)->result = std::move(result);
        calls.at(index)->latch->open();
        QCoreApplication::processEvents();
    }

    std::vector<std::shared_ptr<Call>> calls;

private:
    static QCoro::Task<RestResult> wait(std::shared_ptr<Call> call)
    {
        if (!call->latch->isOpen())
            co_await qCoro(call->latch.get(), &OneShotLatch::opened);
        co_return call->result;
    }
};

// The content shows the answer's "name" and the branch it was built for.
QWidget *nameBody(QWidget *, const std::optional<ParseObject> &branch, const QJsonObject &data)
{
    auto *label = new QLabel(data.value(QStringLiteral("name")).toString() + QLatin1Char('@')
                             + (branch ? branch->objectId() : QStringLiteral("all")));
    label->setObjectName(QStringLiteral("body"));
    return label;
}

QString shownBody(const BranchSelectorWidget *view)
{
    QWidget *shown = view->currentView();
    auto *label = qobject_cast<QLabel *>(shown);
    if (shown && !label)
        label = shown->findChild<QLabel *>(QStringLiteral("body"));
    return label ? label->text() : QString();
}

// A content page answering at once and counting its loads.
class CountingSubPage : public QWidget, public SubPageMixin
{
public:
    QCoro::Task<RestResult> query(std::optional<ParseObject> branch) override
    {
        ++loads;
        co_return success(branch ? branch->objectId() : QStringLiteral("all"));
    }
    QWidget *getBody(QWidget *context, const std::optional<ParseObject> &branch, const QJsonObject &data) override
    {
        return nameBody(context, branch, data);
    }
    bool keepAlive() const override { return keep; }

    int loads = 0;
    bool keep = false;
};

// A module home page with a branch-bound body that reloads on return.
class HomePage : public QWidget, public PageMixin, public SayfaDonusuYenilemeMixin
{
public:
    HomePage(QString module, std::optional<QString> right)
        : SayfaDonusuYenilemeMixin(static_cast<PageMixin &>(*this))
        , m_module(std::move(module))
        , m_right(std::move(right))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(build(this));
        didChangeDependencies(this);
    }
    QString moduleCode() const override { return m_module; }
    QString title() const override { return QStringLiteral("Test Modülü"); }
    std::optional<QString> rightKey() const override { return m_right; }
    QList<QWidget *> getNav(QWidget *) override { return {new QLabel(QStringLiteral("nav"))}; }
    QWidget *getBody(QWidget *, PageKeyPtr key) override
    {
        content = new CountingSubPage;
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(content->build(content, key));
        return content;
    }

    CountingSubPage *content = nullptr;

private:
    QString m_module;
    std::optional<QString> m_right;
};

class PageScaffoldingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        Providers::install({Providers::of<TemplateNotifier>(), Providers::of<BranchNotifier>()});
    }
    void TearDown() override { resetApplication(); }
};

// A shown window of the given width filled by the page.
struct PageWindow
{
    PageWindow(CorePageOptions options, int width, int height = 900)
    {
        window.resize(width, height);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new CorePage(std::move(options));
        layout->addWidget(page);
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    CorePage *page = nullptr;
};

CorePageOptions pageOptions(const QString &module, std::optional<QString> right)
{
    CorePageOptions options;
    options.moduleCode = module;
    options.title = QStringLiteral("Modül");
    options.rightKey = std::move(right);
    options.getNav = [](QWidget *) { return QList<QWidget *>{new QLabel(QStringLiteral("nav"))}; };
    options.getBody = [](QWidget *, PageKeyPtr) { return new QLabel(QStringLiteral("body")); };
    options.pageKey = std::make_shared<PageKey>();
    return options;
}

} // namespace

// ---- Rights ----

TEST_F(PageScaffoldingTest, FrameRightTestShowsNotPermittedViewOnlyWhereTheExactRightIsMissing)
{
    struct Case
    {
        const char *name;
        std::optional<QJsonObject> user;  // nothing: nobody signed in
        QString module;
        std::optional<QString> right;
        bool notPermitted;
    };
    const QJsonObject lacking{{"authorities", QJsonObject{{"crm-other", true}}}};
    const QJsonObject holding{{"authorities", QJsonObject{{"crm-home", true}}}};
    const QJsonObject full{{"authorities", QJsonObject{{"crm-full", true}}}};
    const QList<Case> cases = {
        {"user without crm-home on the crm home", lacking, "crm", QStringLiteral("home"), true},
        {"same user on a home that asks no right", lacking, "abonelik", std::nullopt, false},
        {"user holding crm-home", holding, "crm", QStringLiteral("home"), false},
        {"the whole-module right is not the frame's key", full, "crm", QStringLiteral("home"), true},
        {"manager", QJsonObject{{"isManager", true}}, "crm", QStringLiteral("home"), false},
        {"nobody signed in", std::nullopt, "abonelik", std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AccountService::setCurrentAccount(nullptr);
        if (c.user)
            signInStaff(*c.user);
        CorePage page(pageOptions(c.module, c.right));
        EXPECT_EQ(page.isNotPermitted(), c.notPermitted);
        EXPECT_EQ(page.findChild<QWidget *>(QStringLiteral("yetkisizIslem")) != nullptr, c.notPermitted);
        EXPECT_EQ(page.findChild<QWidget *>(QStringLiteral("corePageMenu")) != nullptr, !c.notPermitted);
    }
}

TEST_F(PageScaffoldingTest, ModuleRightTestAcceptsTheWholeModuleRight)
{
    struct Case
    {
        const char *name;
        std::optional<QJsonObject> user;
        std::optional<QString> key;
        bool notAuthorized;
    };
    const QList<Case> cases = {
        {"nobody signed in", std::nullopt, QStringLiteral("home"), true},
        {"administrator", QJsonObject{{"isAdmin", true}}, QStringLiteral("home"), false},
        {"whole-module right", QJsonObject{{"authorities", QJsonObject{{"crm-full", true}}}}, QStringLiteral("home"), false},
        {"the key itself", QJsonObject{{"authorities", QJsonObject{{"crm-home", true}}}}, QStringLiteral("home"), false},
        {"another module's full right", QJsonObject{{"authorities", QJsonObject{{"finans-full", true}}}},
         QStringLiteral("home"), true},
        {"key set to false", QJsonObject{{"authorities", QJsonObject{{"crm-home", false}}}}, QStringLiteral("home"), true},
        {"absent key", QJsonObject{{"authorities", QJsonObject{}}}, std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AccountService::setCurrentAccount(nullptr);
        if (c.user)
            signInStaff(*c.user);
        HomePage home(QStringLiteral("crm"), std::nullopt);
        EXPECT_EQ(home.isNotAuthorized(c.key), c.notAuthorized);
    }
}

// ---- Spans ----

TEST_F(PageScaffoldingTest, MenuTakesMoreColumnsWhileTheRightBarIsOpenOnNarrowDesktops)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    struct Case
    {
        int windowWidth;
        int pageWidth;
        bool rightBar;
        int menu;
        int body;
    };
    const QList<Case> cases = {
        {1100, 1100, true, 4, 8},   // lg, right bar wide
        {1100, 1100, false, 3, 9},  // lg, right bar closed
        {1250, 1250, true, 3, 9},   // xl, right bar wide
        {1400, 1300, true, 3, 9},   // xl, the page at the limit
        {1400, 1301, true, 2, 10},  // xl, the page wider than 1300
        {1400, 1200, false, 2, 10},
        {900, 900, true, 4, 8},     // md
        {700, 700, false, 4, 8},    // sm
        {500, 500, false, 12, 12},  // xs: the grid's default
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "/" << c.pageWidth << " right bar " << c.rightBar);
        Providers::get<TemplateNotifier>()->rightNav = c.rightBar;
        QWidget window;
        window.resize(c.windowWidth, 900);
        auto *page = new CorePage(pageOptions(QStringLiteral("abonelik"), std::nullopt), &window);
        page->setGeometry(0, 0, c.pageWidth, 900);
        window.show();
        ASSERT_TRUE(page->grid());
        EXPECT_EQ(page->grid()->spanAt(0), c.menu);
        EXPECT_EQ(page->grid()->spanAt(1), c.body);
    }
}

TEST_F(PageScaffoldingTest, OpeningTheRightBarWidensTheMenuColumn)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    PageWindow shown(pageOptions(QStringLiteral("abonelik"), std::nullopt), 1100);
    const CorePage *page = shown.page;
    const QWidget *menu = page->menuColumn();
    const int narrow = menu->width();
    EXPECT_EQ(page->grid()->spanAt(0), 3);

    Providers::get<TemplateNotifier>()->setRightNav(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->grid()->spanAt(0), 4);
    EXPECT_GT(menu->width(), narrow);
    EXPECT_EQ(page->bodyColumn()->x(), menu->width());
}

// ---- Module icon and menu ----

namespace {
class IconModule : public AppModule
{
public:
    IconModule(QString name, QList<std::pair<QString, bool>> entries)
        : m_name(std::move(name))
        , m_entries(std::move(entries))
    {
    }
    QString moduleName() const override { return m_name; }
    QList<AppModuleNavButonModel> mainNavButonlari() const override
    {
        QList<AppModuleNavButonModel> list;
        for (const auto &[icon, heading] : m_entries)
            list << AppModuleNavButonModel(QStringLiteral("t"), Icon::named(icon), icon, {}, heading);
        return list;
    }

private:
    QString m_name;
    QList<std::pair<QString, bool>> m_entries;
};

class MenuTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("menu-test"); }
    void setTemplate() override {}
    QWidget *modulMenusu(QWidget *, const ModulMenuBilgisi &info) const override
    {
        last = info;
        if (!answer)
            return nullptr;
        auto *menu = new QLabel(QStringLiteral("template menu"));
        menu->setObjectName(QStringLiteral("templateMenu"));
        return menu;
    }
    bool answer = true;
    mutable ModulMenuBilgisi last;
};
} // namespace

TEST_F(PageScaffoldingTest, ModuleIconIsTheFirstNonHeadingEntryIcon)
{
    ModuleManager::extraModule.push_back(std::make_unique<IconModule>(
        QStringLiteral("crm"),
        QList<std::pair<QString, bool>>{{"label_icon", true}, {"people", false}, {"event", false}}));
    ModuleManager::extraModule.push_back(std::make_unique<IconModule>(
        QStringLiteral("dolap"), QList<std::pair<QString, bool>>{{"a", true}, {"b", true}}));

    EXPECT_EQ(CorePage::moduleIcon(QStringLiteral("crm")), Icons::people);
    EXPECT_TRUE(CorePage::moduleIcon(QStringLiteral("dolap")).isNull());
    EXPECT_TRUE(CorePage::moduleIcon(QStringLiteral("finans")).isNull());

    // The template's module menu gets the module icon unless the page has its own.
    signInStaff(QJsonObject{{"isAdmin", true}});
    auto tpl = std::make_shared<MenuTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    CorePageOptions options = pageOptions(QStringLiteral("crm"), std::nullopt);
    options.subtitle = QStringLiteral("alt");
    {
        CorePage page(options);
        EXPECT_EQ(tpl->last.ikon, Icons::people);
        EXPECT_EQ(tpl->last.altBaslik, QStringLiteral("alt"));
        EXPECT_EQ(tpl->last.ogeler.size(), 1);
        EXPECT_TRUE(page.menuColumn()->findChild<QLabel *>(QStringLiteral("templateMenu")));
    }
    options.icon = Icons::star;
    {
        CorePage page(options);
        EXPECT_EQ(tpl->last.ikon, Icons::star);
    }
    // A template that declines leaves the classic menu with the title and the entries.
    tpl->answer = false;
    CorePage page(options);
    EXPECT_FALSE(page.findChild<QLabel *>(QStringLiteral("templateMenu")));
    EXPECT_TRUE(page.menuColumn()->findChild<QWidget *>(QStringLiteral("corePageTitle")));
}

TEST_F(PageScaffoldingTest, HomePageSubtitleKeyEndsWithTheSuffix)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    auto tpl = std::make_shared<MenuTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    HomePage home(QStringLiteral("velmarind_bilinmeyen_modul"), std::nullopt);
    // A key without a translation is shown as it is.
    EXPECT_EQ(tpl->last.altBaslik, QStringLiteral("modul_alt_baslik_velmarind_bilinmeyen_modul"));
    EXPECT_EQ(tpl->last.baslik, QStringLiteral("Test Modülü"));
}

// ---- Nav items and `without` ----

TEST_F(PageScaffoldingTest, HiddenNavItemTakesNoRoom)
{
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto fixed = [] {
        auto *w = new QWidget;
        w->setFixedHeight(30);
        return w;
    };
    auto *shown = new CorePageNavItem(QStringLiteral("shown"), [] { return false; }, fixed());
    auto *hidden = new CorePageNavItem(QStringLiteral("hidden"), [] { return true; }, fixed());
    layout->addWidget(shown);
    layout->addWidget(hidden);
    column.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown->height(), 30 + CorePageNavItem::kGap);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(column.sizeHint().height(), 30 + CorePageNavItem::kGap);
}

TEST(ListWithout, KeepsOrderAndHandlesEmptyLists)
{
    const auto sameLength = [](const QString &a, const QString &b) { return a.size() == b.size(); };
    const QStringList items{"a", "bb", "c", "ddd"};
    EXPECT_EQ(without(QStringList(), items, sameLength), QStringList());
    EXPECT_EQ(without(items, QStringList(), sameLength), items);
    EXPECT_EQ(without(items, QStringList{"x"}, sameLength), (QStringList{"bb", "ddd"}));
    const QList<int> numbers{1, 2, 3, 4};
    EXPECT_EQ(without(numbers, QList<QString>{"2", "4"}, [](int n, const QString &s) { return QString::number(n) == s; }),
              (QList<int>{1, 3}));
}

// ---- Branch-bound content ----

TEST_F(PageScaffoldingTest, BranchContentShowsProgressThenContentOrErrorWithRetry)
{
    Providers::get<BranchNotifier>()->setTesis(branch(QStringLiteral("b1")));
    ScriptedQueries script;
    BranchSelectorWidget view(script.query(), nameBody);
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0]->branch->objectId(), QStringLiteral("b1"));
    EXPECT_EQ(view.status(), BranchSelectorWidget::Status::loading);
    EXPECT_EQ(view.currentView()->objectName(), QStringLiteral("branchSelectorLoading"));

    script.answer(0, RestResult::failure(QStringLiteral("sunucu hatası")));
    EXPECT_EQ(view.status(), BranchSelectorWidget::Status::error);
    const auto *text = view.currentView()->findChild<QLabel *>(QStringLiteral("branchSelectorErrorText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("sunucu hatası"));
    auto *retry = view.currentView()->findChild<SButton *>(QStringLiteral("branchSelectorRetry"));
    ASSERT_TRUE(retry && retry->frame());
    EXPECT_EQ(retry->label()->text(), Lang::txt(QStringLiteral("tekrar_dene")));

    QTest::mouseClick(retry->frame(), Qt::LeftButton);
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_EQ(view.status(), BranchSelectorWidget::Status::loading);
    script.answer(1, success(QStringLiteral("ok")));
    EXPECT_EQ(view.status(), BranchSelectorWidget::Status::success);
    EXPECT_EQ(shownBody(&view), QStringLiteral("ok@b1"));
}

TEST_F(PageScaffoldingTest, OnlyTheNewestAnswerIsShown)
{
    ScriptedQueries script;
    BranchSelectorWidget view(script.query(), nameBody);
    Providers::get<BranchNotifier>()->setTesis(branch(QStringLiteral("b2")));
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_FALSE(script.calls[0]->branch.has_value());

    script.answer(1, success(QStringLiteral("new")));
    EXPECT_EQ(shownBody(&view), QStringLiteral("new@b2"));
    // The answer for all branches arrives late and is dropped.
    script.answer(0, success(QStringLiteral("old")));
    EXPECT_EQ(shownBody(&view), QStringLiteral("new@b2"));
    EXPECT_EQ(view.status(), BranchSelectorWidget::Status::success);

    // Choosing the same branch again runs nothing.
    Providers::get<BranchNotifier>()->setTesis(branch(QStringLiteral("b2")));
    EXPECT_EQ(script.calls.size(), 2u);
    // A late failure of an overtaken run does not replace the content either.
    view.refresh();
    Providers::get<BranchNotifier>()->setTesis(std::nullopt);
    ASSERT_EQ(script.calls.size(), 4u);
    script.answer(3, success(QStringLiteral("all")));
    script.answer(2, RestResult::failure(QStringLiteral("late")));
    EXPECT_EQ(shownBody(&view), QStringLiteral("all@all"));
}

TEST_F(PageScaffoldingTest, KeptAliveBodyIsKeyedByBranch)
{
    CountingSubPage page;
    page.keep = true;
    std::unique_ptr<BranchSelectorWidget> view(page.build(&page));
    const auto wrapperKey = [&] {
        const auto *wrapper = qobject_cast<KeepAliveWrapper *>(view->currentView());
        return wrapper ? wrapper->key() : QString();
    };
    EXPECT_EQ(wrapperKey(), QStringLiteral("keepalive_default"));
    Providers::get<BranchNotifier>()->setTesis(branch(QStringLiteral("b7")));
    EXPECT_EQ(wrapperKey(), QStringLiteral("keepalive_b7"));
    EXPECT_EQ(shownBody(view.get()), QStringLiteral("b7@b7"));

    // Without keep-alive the body is shown as built; refresh reloads through the own key.
    page.keep = false;
    page.refresh();
    EXPECT_EQ(page.loads, 3);
    EXPECT_FALSE(qobject_cast<KeepAliveWrapper *>(view->currentView()));
}

// ---- Reload on return ----

TEST_F(PageScaffoldingTest, ReturningToTheHomePageReloadsOnceASecond)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    QDateTime now = QDateTime(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC);
    QStackedWidget stack;
    auto *home = new HomePage(QStringLiteral("crm"), QStringLiteral("home"));
    home->setClock([&] { return now; });
    auto *other = new QLabel(QStringLiteral("other page"));
    stack.addWidget(home);
    stack.addWidget(other);
    stack.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(home->content);
    EXPECT_EQ(home->content->loads, 1);  // the first show is no return

    auto coverAndReturn = [&] {
        stack.setCurrentWidget(other);
        stack.setCurrentWidget(home);
        QCoreApplication::processEvents();
    };
    coverAndReturn();
    EXPECT_EQ(home->content->loads, 2);
    now = now.addMSecs(400);
    coverAndReturn();
    EXPECT_EQ(home->content->loads, 2);  // within a second of the last reload
    now = now.addMSecs(600);
    coverAndReturn();
    EXPECT_EQ(home->content->loads, 3);

    // A stopped page reloads no more.
    home->dispose();
    now = now.addSecs(5);
    coverAndReturn();
    EXPECT_EQ(home->content->loads, 3);
}

TEST_F(PageScaffoldingTest, PageConnectedWhileCoveredReloadsWhenShown)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    QStackedWidget stack;
    auto *other = new QLabel(QStringLiteral("other page"));
    stack.addWidget(other);
    stack.show();
    auto *home = new HomePage(QStringLiteral("crm"), std::nullopt);
    stack.addWidget(home);  // added below the page on top: covered
    home->didChangeDependencies(nullptr);
    home->didChangeDependencies(home);
    EXPECT_TRUE(home->wasHidden());
    stack.setCurrentWidget(home);
    QCoreApplication::processEvents();
    EXPECT_EQ(home->content->loads, 2);
}

// ---- Picture ----

TEST_F(PageScaffoldingTest, ScreenshotOfAModuleHomePageAtDesktopWidth)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    CorePageOptions options = pageOptions(QStringLiteral("abonelik"), std::nullopt);
    options.title = QStringLiteral("Abonelik");
    options.longTitle = QStringLiteral("Üyelikler ve paketler");
    options.getNav = [](QWidget *) {
        QList<QWidget *> entries;
        for (const char *title : {"Aboneler", "Paketler", "Raporlar"}) {
            SButton::Params params;
            params.label = QString::fromUtf8(title);
            params.width = 180;
            params.height = 40;
            entries << new CorePageNavItem(QString::fromUtf8(title), {}, new SButton(params));
        }
        return entries;
    };
    options.getBody = [](QWidget *, PageKeyPtr) {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        PageAppBarOptions bar;
        bar.back = true;
        bar.backTitle = QStringLiteral("Geri");
        for (const char *title : {"Bugün", "Bu hafta", "Bu ay"}) {
            SButton::Params params;
            params.label = QString::fromUtf8(title);
            params.width = 110;
            params.height = 36;
            bar.children << new SButton(params);
        }
        SButton::Params add;
        add.label = QStringLiteral("Yeni");
        add.width = 90;
        add.height = 36;
        bar.rightWidget = new SButton(add);
        bar.rightWidgetFramed = true;
        bar.reload = [] {};
        column->addWidget(new PageAppBar(bar));
        auto *text = new QLabel(QStringLiteral("İçerik"));
        text->setMinimumHeight(300);
        column->addWidget(text);
        return body;
    };
    PageWindow shown(options, 1280, 720);
    ASSERT_TRUE(saveScreenshot(&shown.window, QStringLiteral("core_page_with_app_bar")));
    EXPECT_TRUE(QFileInfo::exists(TestApp::screenshotDir() + QStringLiteral("/core_page_with_app_bar.png")));
}
