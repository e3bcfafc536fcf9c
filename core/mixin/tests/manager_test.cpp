#include "core/mixin/manager.h"

#include "core/controller/yardim_controller.h"
#include "core/controls/yardim_kapsam.h"
#include "core/lang/lang.h"
#include "core/mixin/shell_state.h"
#include "core/module/app_module.h"
#include "core/module/module_manager.h"
#include "core/notifier/profile_nav_notifier.h"
#include "core/view/outside_page.h"
#include "core/view/page_stack.h"
#include "tests/support/sign_in.h"
#include "tests/support/test_app.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window holding a root stack, and inside its root page a page area with its own stack, as
// the manager home page has it.
struct Shell
{
    Shell(int width)
    {
        window.resize(width, 700);
        root = new PageStack(&window);
        root->setGeometry(0, 0, width, 700);
        home = new QWidget;
        root->setRoot(home);
        area = new PageStack(home);
        area->setGeometry(0, 0, width, 700);
        caller = new QWidget;
        area->setRoot(caller);
        window.show();
        ShellState::homeContext = home;
    }
    QWidget window;
    PageStack *root;
    QWidget *home;
    PageStack *area;
    QWidget *caller;
};

OutsidePage *topOutsidePage(PageStack *stack)
{
    return qobject_cast<OutsidePage *>(stack->currentWidget());
}

class PagesModule : public AppModule
{
public:
    QString moduleName() const override { return QStringLiteral("pages"); }
    QList<CoreNamedRouter> namedRouterList() const override { return routes; }
    QList<CoreNamedRouter> routes;
};

CoreNamedRouter route(const QString &name)
{
    CoreNamedRouter r;
    r.name = name;
    r.title = QStringLiteral("Rapor");
    r.builder = [](QWidget *) { return new QLabel(QStringLiteral("named")); };
    return r;
}

class ManagerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ModuleManager::reset();
        ShellState::reset();
        YardimController::reset();
        YardimKapsam::resetStack();
    }
    PagesModule *addModule()
    {
        auto module = std::make_unique<PagesModule>();
        PagesModule *raw = module.get();
        ModuleManager::extraModule.push_back(std::move(module));
        return raw;
    }
};

TEST(PageStackTest, PushCompletesWithThePopResult)
{
    PageStack stack;
    stack.setRoot(new QWidget);
    auto *page = new QWidget;
    auto task = stack.push(page);
    EXPECT_EQ(stack.currentWidget(), page);
    EXPECT_TRUE(PageStack::pop(page, 42));
    EXPECT_EQ(runTask(std::move(task)).toInt(), 42);
    EXPECT_EQ(stack.depth(), 1);
    EXPECT_FALSE(stack.maybePop());  // the root stays
}

TEST(PageStackTest, ClosingALowerPageClosesThoseAboveWithNothing)
{
    PageStack stack;
    stack.setRoot(new QWidget);
    auto *lower = new QWidget;
    auto *upper = new QWidget;
    auto lowerTask = stack.push(lower);
    auto upperTask = stack.push(upper);
    EXPECT_TRUE(stack.popPage(lower, QStringLiteral("done")));
    EXPECT_FALSE(runTask(std::move(upperTask)).isValid());
    EXPECT_EQ(runTask(std::move(lowerTask)).toString(), QStringLiteral("done"));
    EXPECT_EQ(stack.depth(), 1);
}

TEST(PageStackTest, TearingTheStackDownCompletesOpenPagesWithNothing)
{
    auto *stack = new PageStack;
    stack->setRoot(new QWidget);
    bool completed = false;
    QVariant result = QStringLiteral("unset");
    auto waiter = [&]() -> QCoro::Task<> {
        result = co_await stack->push(new QWidget);
        completed = true;
    };
    auto task = waiter();
    delete stack;
    EXPECT_TRUE(waitUntil([&] { return completed; }));
    EXPECT_FALSE(result.isValid());
}

TEST_F(ManagerTest, HeaderHeightFollowsTheLeftNavigationMode)
{
    Shell shell(1280);
    auto first = Manager::openExtrenalPage(new QLabel(QStringLiteral("a")), shell.caller, {.title = QStringLiteral("A")});
    EXPECT_EQ(ShellState::sharedHeaderHeight, 60);
    ASSERT_NE(topOutsidePage(shell.area), nullptr);
    EXPECT_EQ(topOutsidePage(shell.area)->header()->height(), 60);

    QSettings().setValue(QStringLiteral("norplaze_left_nav_mode"), false);
    auto second = Manager::openExtrenalPage(new QLabel(QStringLiteral("b")), shell.caller, {});
    EXPECT_EQ(ShellState::sharedHeaderHeight, 50);
    std::unique_ptr<QWidget> bar(Manager::getAppBar(shell.caller, {}, QStringLiteral("x")));
    EXPECT_EQ(bar->height(), 50);
}

TEST_F(ManagerTest, NoAppBarLeavesTheHeaderOutAndTheHeaderClosesWithoutResult)
{
    Shell shell(1280);
    auto plain = Manager::openExtrenalPage(new QLabel, shell.caller, {.title = QStringLiteral("T"), .noAppBar = true});
    EXPECT_EQ(topOutsidePage(shell.area)->header(), nullptr);
    shell.area->maybePop(7);
    EXPECT_EQ(runTask(std::move(plain)).toInt(), 7);

    auto framed = Manager::openExtrenalPage(new QLabel, shell.caller, {.title = QStringLiteral("T")});
    OutsidePage *page = topOutsidePage(shell.area);
    ASSERT_NE(page->header(), nullptr);
    EXPECT_EQ(page->shownTitle(), QStringLiteral("T"));
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("headerClose")), Qt::LeftButton);
    EXPECT_FALSE(runTask(std::move(framed)).isValid());
    EXPECT_EQ(shell.area->depth(), 1);
}

TEST_F(ManagerTest, ProfileTitleFollowsTheMembersCurrentName)
{
    Shell shell(1280);
    auto task = Manager::openExtrenalPage(new QLabel, shell.caller,
                                          {.title = QStringLiteral("Profil"), .profilUserId = QStringLiteral("m1")});
    OutsidePage *page = topOutsidePage(shell.area);
    EXPECT_EQ(page->shownTitle(), QStringLiteral("Profil"));
    ProfileNavNotifier::guncelAdlar().setValue({{QStringLiteral("m2"), QStringLiteral("Başkası")}});
    EXPECT_EQ(page->shownTitle(), QStringLiteral("Profil"));
    ProfileNavNotifier::guncelAdlar().setValue({{QStringLiteral("m1"), QStringLiteral("Ayşe Kaya")}});
    EXPECT_EQ(page->shownTitle(), QStringLiteral("Ayşe Kaya"));
    ProfileNavNotifier::guncelAdlar().setValue({});
}

TEST_F(ManagerTest, NarrowWindowsPushOnTheHomesStackWideOnesOnTheCallers)
{
    {
        Shell narrow(767);
        auto task = Manager::openExtrenalPage(new QLabel, narrow.caller, {});
        EXPECT_EQ(narrow.root->depth(), 2);
        EXPECT_EQ(narrow.area->depth(), 1);
    }
    {
        Shell wide(768);
        auto task = Manager::openExtrenalPage(new QLabel, wide.caller, {});
        EXPECT_EQ(wide.root->depth(), 1);
        EXPECT_EQ(wide.area->depth(), 2);
    }
}

TEST_F(ManagerTest, PendingHelpCodeIsTakenAtOnceAndWrapsThePage)
{
    Shell shell(1280);
    ShellState::pendingHelpCode = QStringLiteral("uye_listesi");
    auto task = Manager::openExtrenalPage(new QLabel, shell.caller, {.title = QStringLiteral("Üyeler")});
    EXPECT_FALSE(ShellState::pendingHelpCode.has_value());
    auto *scope = qobject_cast<YardimKapsam *>(topOutsidePage(shell.area)->page());
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->code(), QStringLiteral("uye_listesi"));

    // Without a pending code the title is looked up; unknown titles get no help scope.
    YardimController::registerPages({{QStringLiteral("kasa"), QStringLiteral("Kasa İşlemleri"), QStringLiteral("d"), {}}});
    auto byTitle = Manager::openExtrenalPage(new QLabel, shell.caller, {.title = QStringLiteral("kasa işlemleri ")});
    ASSERT_NE(qobject_cast<YardimKapsam *>(topOutsidePage(shell.area)->page()), nullptr);
    auto none = Manager::openExtrenalPage(new QLabel, shell.caller, {.title = QStringLiteral("Başka")});
    EXPECT_EQ(qobject_cast<YardimKapsam *>(topOutsidePage(shell.area)->page()), nullptr);
}

TEST_F(ManagerTest, NamedRoutes)
{
    Shell shell(1280);
    PagesModule *module = addModule();
    CoreNamedRouter bare = route(QStringLiteral("bare"));
    bare.noAppBar = true;
    CoreNamedRouter hidden = route(QStringLiteral("hidden"));
    hidden.isHidden = [] { return true; };
    CoreNamedRouter action = route(QStringLiteral("action"));
    int actions = 0;
    action.openAction = [&actions](QWidget *) -> QCoro::Task<> {
        ++actions;
        co_return;
    };
    module->routes = {bare, hidden, action, route(QStringLiteral("rapor"))};
    ModuleManager::buildIndexes();

    // The route's noAppBar wins over the caller's.
    auto bareTask = Manager::openNamedPage(shell.caller, QStringLiteral("bare"), std::nullopt, false);
    EXPECT_EQ(topOutsidePage(shell.area)->header(), nullptr);
    shell.area->popUntilRoot();

    EXPECT_FALSE(runTask(Manager::openNamedPage(shell.caller, QStringLiteral("hidden"))).isValid());
    EXPECT_FALSE(runTask(Manager::openNamedPage(shell.caller, QStringLiteral("unknown"))).isValid());
    EXPECT_FALSE(runTask(Manager::openNamedPage(shell.caller, QStringLiteral("action"))).isValid());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(shell.area->depth(), 1);

    auto titled = Manager::openNamedPage(shell.caller, QStringLiteral("rapor"));
    OutsidePage *page = topOutsidePage(shell.area);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shownTitle(), QStringLiteral("Rapor"));
    auto *scope = qobject_cast<YardimKapsam *>(page->page());
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->code(), QStringLiteral("rapor"));
}

TEST_F(ManagerTest, ProfilePageUsesTheOverrideWhenItAnswers)
{
    Shell shell(1280);
    ShellState::profilePageOverride = [](const QString &id) { return new QLabel(QStringLiteral("classic ") + id); };
    auto task = Manager::openProfilePage(shell.caller, QStringLiteral("m9"), QStringLiteral("Üye"));
    OutsidePage *page = topOutsidePage(shell.area);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->header(), nullptr);
    EXPECT_EQ(qobject_cast<QLabel *>(page->page())->text(), QStringLiteral("classic m9"));
}

TEST_F(ManagerTest, YetkiliTakesExactKeysOnly)
{
    Manager manager;
    EXPECT_FALSE(manager.yetkili({QStringLiteral("crm-rapor")}));
    EXPECT_FALSE(manager.requiredRights().has_value());  // no account: nothing remembered

    signInStaff({{QStringLiteral("isManager"), true}});
    EXPECT_TRUE(manager.yetkili({}));

    signInStaff({{QStringLiteral("authorities"), QJsonObject{{QStringLiteral("crm-full"), true},
                                                             {QStringLiteral("crm-liste"), true}}}});
    EXPECT_TRUE(manager.yetkili({QStringLiteral(" crm-liste ")}));
    EXPECT_FALSE(manager.yetkili({QStringLiteral("crm-rapor")}));
    ASSERT_TRUE(manager.requiredRights().has_value());

    std::unique_ptr<QWidget> view(manager.getPage(nullptr, new QLabel(QStringLiteral("body")), true));
    const QList<QLabel *> listed = view->findChildren<QLabel *>(QStringLiteral("gerekliYetki"));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first()->text(), Lang::txt(QStringLiteral("crm-rapor")));
    EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("yetkinizBulunmuyor"))->text(),
              Lang::txt(QStringLiteral("yetkiniz_bulunmuyor")));

    std::unique_ptr<QWidget> page(manager.getPage(nullptr, new QLabel(QStringLiteral("body")), false));
    auto *scroll = qobject_cast<QScrollArea *>(page.get());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(qobject_cast<QLabel *>(scroll->widget())->text(), QStringLiteral("body"));
}

TEST(ManagerMoneyTest, TurkishGroupingWithTwoDecimals)
{
    EXPECT_EQ(Manager::toMoney(std::nullopt), QStringLiteral("0"));
    EXPECT_EQ(Manager::toMoney(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(Manager::toMoney(-0.456), QStringLiteral("-0,46"));
}

}
