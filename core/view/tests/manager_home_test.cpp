#include "core/view/manager_home_page.h"

#include "core/controller/language_service.h"
#include "core/mixin/shell_state.h"
#include "core/module/app_module.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/module_page_manager.h"
#include "core/module/providers.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/template.h"
#include "core/controls/s_page_nav_button.h"
#include "core/view/kaydirma_ipucu.h"
#include "core/view/left_sidebar.h"
#include "core/view/page_stack.h"
#include "core/view/right_bar_widget.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ShellModule : public AppModule
{
public:
    QString moduleName() const override { return QStringLiteral("shell"); }
    QList<AppModuleNavButonModel> mainNavButonlari() const override { return nav; }
    QList<RightBarItem> rightBarItems() const override { return right; }
    QList<AppModuleAppBarButonModel> appBarItems() const override { return appBar; }
    QList<AppModuleNavButonModel> nav;
    QList<RightBarItem> right;
    QList<AppModuleAppBarButonModel> appBar;
};

class ManagerHomeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Providers::install({Providers::of<MenuNotifier>(), Providers::of<TemplateNotifier>(),
                            Providers::of<SelectedPageNotifier>()});
        auto module = std::make_unique<ShellModule>();
        m_module = module.get();
        ModuleManager::extraModule.push_back(std::move(module));
        m_module->nav = {AppModuleNavButonModel(QStringLiteral("uyeler"), Icons::people, QStringLiteral("uye"),
                                                {}, false,
                                                {.getNavPage = [](QWidget *) {
                                                     return new QLabel(QStringLiteral("üye sayfası"));
                                                 }}),
                         AppModuleNavButonModel(QStringLiteral("bos"), Icons::block, QStringLiteral("bos"),
                                                {}, false)};
    }
    void TearDown() override
    {
        m_window.reset();
        ModuleManager::reset();
        Providers::reset();
        ShellState::reset();
        LanguageService::setCurrentLanguage(QStringLiteral("tr"));
    }

    void withRightBar()
    {
        m_module->right = {RightBarItem{QStringLiteral("last_pass"), [](QWidget *) { return new QLabel("tab"); },
                                        [](QWidget *) { return new QLabel("content"); }, {}}};
    }

    // The home page in a window of the given width, on a root stack as the frame has it.
    ManagerHomePage *open(int width)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(width, 720);
        auto *root = new PageStack(m_window.get());
        root->setGeometry(0, 0, width, 720);
        auto *home = new ManagerHomePage;
        root->setRoot(home);
        m_window->show();
        QCoreApplication::processEvents();
        return home;
    }

    void resizeWindow(int width)
    {
        m_window->resize(width, 720);
        m_window->findChild<PageStack *>()->setGeometry(0, 0, width, 720);
        QCoreApplication::processEvents();
    }

    TemplateNotifier *layout() { return Providers::get<TemplateNotifier>(); }
    SelectedPageNotifier *selected() { return Providers::get<SelectedPageNotifier>(); }

    ShellModule *m_module = nullptr;
    std::unique_ptr<QWidget> m_window;
};

struct WidthCase
{
    int width;
    bool mobile;
    bool tablet;
    bool desktop;
};

class LayoutClassTest : public ManagerHomeTest, public ::testing::WithParamInterface<WidthCase>
{
};

TEST_P(LayoutClassTest, WindowWidthChoosesTheLayout)
{
    const WidthCase c = GetParam();
    ManagerHomePage *home = open(c.width);
    EXPECT_EQ(ShellState::isMobileLayout, c.mobile);
    EXPECT_EQ(ShellState::isTabletLayout, c.tablet);
    EXPECT_EQ(ShellState::isDesktopLayout, c.desktop);
    EXPECT_EQ(ShellState::homeContext.data(), home);
    // Desktop keeps room for the compact sidebar; narrow layouts give the page the full width.
    EXPECT_EQ(home->pageArea()->x(), c.desktop ? 47 : 0);
    EXPECT_EQ(home->sidebar()->isVisible(), c.desktop);
    EXPECT_EQ(home->findChild<QPushButton *>(QStringLiteral("appBarMenu")) != nullptr, !c.desktop);
    EXPECT_EQ(home->findChild<QWidget *>(QStringLiteral("appBarLogo")) != nullptr, c.desktop);
}

INSTANTIATE_TEST_SUITE_P(Widths, LayoutClassTest,
                         ::testing::Values(WidthCase{767, true, false, false}, WidthCase{768, false, true, false},
                                           WidthCase{991, false, true, false}, WidthCase{992, false, false, true}));

TEST_F(ManagerHomeTest, RightToLeftMirrorsTheShell)
{
    LanguageService::setCurrentLanguage(QStringLiteral("ar"));
    withRightBar();
    layout()->rightNav = true;
    ManagerHomePage *home = open(1280);
    EXPECT_EQ(home->layoutDirection(), Qt::RightToLeft);
    // The page row keeps clear of the sidebar on the right; the right bar sits at its left end.
    EXPECT_EQ(home->pageArea()->geometry().right(), 1280 - 47 - 1);
    EXPECT_EQ(home->pageArea()->x(), 250);
    ASSERT_NE(home->rightBar(), nullptr);
    EXPECT_EQ(home->rightBar()->x(), 0);
    EXPECT_EQ(home->sidebar()->geometry().right(), 1279);
}

TEST_F(ManagerHomeTest, GoingMobileClosesTheRightBarOnce)
{
    withRightBar();
    layout()->rightNav = true;
    ManagerHomePage *home = open(1280);
    ASSERT_NE(home->rightBar(), nullptr);
    EXPECT_EQ(home->rightBar()->width(), 250);

    resizeWindow(700);
    EXPECT_TRUE(waitUntil([&] { return !layout()->rightNav; }));
    EXPECT_EQ(home->rightBar(), nullptr);
    EXPECT_EQ(QSettings().value(QStringLiteral("right_bar")), QVariant(false));

    resizeWindow(1280);
    QTest::qWait(20);
    EXPECT_FALSE(layout()->rightNav);
    // The toggle in the app bar opens it again.
    auto *toggle = home->findChild<QWidget *>(QStringLiteral("rightBarToggle"));
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    EXPECT_TRUE(layout()->rightNav);
    ASSERT_NE(home->rightBar(), nullptr);
}

TEST_F(ManagerHomeTest, NoRightBarItemsMeansNoToggleAndNoBar)
{
    QSettings().setValue(QStringLiteral("right_bar"), true);
    layout()->rightNav = true;
    ManagerHomePage *home = open(1280);
    EXPECT_EQ(home->findChild<QWidget *>(QStringLiteral("rightBarToggle")), nullptr);
    EXPECT_EQ(home->rightBar(), nullptr);
    EXPECT_EQ(home->pageArea()->width(), 1280 - 47);
}

TEST_F(ManagerHomeTest, PageKeysResolveToPages)
{
    ModulePageManager::getHomeContentPage = [] { return new QLabel(QStringLiteral("ön büro")); };
    struct Case
    {
        QString key;
        QString text;  // empty: the warning panel
    };
    const Case cases[] = {{QStringLiteral("anasayfa"), QStringLiteral("ön büro")},
                          {QStringLiteral("extra-uye"), QStringLiteral("üye sayfası")},
                          {QStringLiteral("extra-bos"), {}},
                          {QStringLiteral("ayarlar"), {}},
                          {QStringLiteral("extra-yok"), {}}};
    QWidget context;
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> page(ManagerHomePage::getPageContent(&context, c.key));
        auto *label = qobject_cast<QLabel *>(page.get());
        if (c.text.isEmpty()) {
            EXPECT_EQ(page->objectName(), QStringLiteral("pageWarning")) << c.key.toStdString();
        } else {
            ASSERT_NE(label, nullptr) << c.key.toStdString();
            EXPECT_EQ(label->text(), c.text);
        }
    }
}

TEST_F(ManagerHomeTest, PagesStackInThePageAreaAndCloseTogether)
{
    ManagerHomePage *home = open(1280);
    EXPECT_EQ(home->currentContentIdentity(), QStringLiteral("anasayfa#0"));
    auto first = home->pageArea()->push(new QLabel(QStringLiteral("1")));
    auto second = home->pageArea()->push(new QLabel(QStringLiteral("2")));
    EXPECT_EQ(home->pageArea()->depth(), 3);
    home->closeOldCurrentState();
    EXPECT_EQ(home->pageArea()->depth(), 1);
    EXPECT_FALSE(runTask(std::move(second)).isValid());
    EXPECT_FALSE(runTask(std::move(first)).isValid());
}

TEST_F(ManagerHomeTest, ChoosingTheSelectedEntryAgainBuildsAFreshPage)
{
    ManagerHomePage *home = open(1280);
    selected()->selectPage(QStringLiteral("extra-uye"));
    EXPECT_TRUE(waitUntil([&] { return home->currentContentIdentity() == QStringLiteral("extra-uye#0"); }));
    QPointer<QWidget> first = home->currentContent();
    ASSERT_NE(qobject_cast<QLabel *>(first.data()), nullptr);

    selected()->selectPage(QStringLiteral("extra-uye"));
    EXPECT_EQ(home->currentContentIdentity(), QStringLiteral("extra-uye#1"));
    EXPECT_NE(home->currentContent(), first.data());
    EXPECT_TRUE(waitUntil([&] { return first.isNull(); }));
}

TEST_F(ManagerHomeTest, ChoosingAnEntryClosesThePagesStackedInThePageArea)
{
    ModuleNavManager::initMainNav();
    ManagerHomePage *home = open(1280);
    auto stacked = home->pageArea()->push(new QLabel(QStringLiteral("açık sayfa")));
    auto *entry = home->findChild<STappable *>(QStringLiteral("navEntry_extra-uye"));
    ASSERT_NE(entry, nullptr);
    entry->tap();
    EXPECT_EQ(home->pageArea()->depth(), 1);
    EXPECT_FALSE(runTask(std::move(stacked)).isValid());
    EXPECT_TRUE(waitUntil([&] { return home->currentContentIdentity() == QStringLiteral("extra-uye#0"); }));
    EXPECT_EQ(Providers::get<MenuNotifier>()->selectedMenu, QStringLiteral("extra-uye"));
    // Desktop never toggles the narrow-layout navigation.
    EXPECT_FALSE(layout()->leftNavMobile);
}

TEST_F(ManagerHomeTest, MenuButtonOpensTheSidebarOnNarrowWindows)
{
    ManagerHomePage *home = open(800);
    EXPECT_FALSE(home->sidebar()->isVisible());
    QTest::mouseClick(home->findChild<QPushButton *>(QStringLiteral("appBarMenu")), Qt::LeftButton);
    EXPECT_TRUE(layout()->leftNavMobile);
    EXPECT_TRUE(home->sidebar()->isVisible());
    EXPECT_EQ(home->sidebar()->x(), 0);
    EXPECT_EQ(home->sidebar()->y(), 55);
}

TEST_F(ManagerHomeTest, AppBarItemsScrollWithEdgeHints)
{
    for (int i = 0; i < 12; ++i) {
        m_module->appBar.append({QStringLiteral("item%1").arg(i), [i](QWidget *) {
                                     auto *item = new QLabel(QStringLiteral("Öğe %1").arg(i));
                                     item->setFixedWidth(120);
                                     return item;
                                 }, {}});
    }
    ManagerHomePage *home = open(1280);
    KaydirmaIpucu *hint = home->appBarItems();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(waitUntil([&] { return hint->canScrollForward(); }));
    EXPECT_FALSE(hint->canScrollBack());
    EXPECT_TRUE(hint->endStrip()->isVisible());
    EXPECT_FALSE(hint->startStrip()->isVisible());

    QScrollBar *bar = hint->horizontalScrollBar();
    const int step = int(0.7 * hint->viewport()->width());
    QTest::mouseClick(hint->endStrip(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return bar->value() == std::min(step, bar->maximum()); }));
    EXPECT_TRUE(hint->canScrollBack());
    for (int i = 0; i < 10 && hint->canScrollForward(); ++i) {
        QTest::mouseClick(hint->endStrip(), Qt::LeftButton);
        QTest::qWait(300);
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_FALSE(hint->endStrip()->isVisible());
}

TEST_F(ManagerHomeTest, ItemsThatFitShowNoHints)
{
    m_module->appBar = {{QStringLiteral("one"), [](QWidget *) { return new QLabel(QStringLiteral("Tek")); }, {}}};
    ManagerHomePage *home = open(1280);
    QTest::qWait(10);
    EXPECT_FALSE(home->appBarItems()->canScrollBack());
    EXPECT_FALSE(home->appBarItems()->canScrollForward());
}

}
