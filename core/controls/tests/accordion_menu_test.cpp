#include "core/controls/accordion_menu.h"
#include "core/controls/s_page_nav_button.h"

#include "core/controller/yardim_controller.h"
#include "core/init_app.h"
#include "core/mixin/shell_state.h"
#include "core/module/theme_manager.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A template that draws navigation groups and rows itself and keeps what it was handed.
class NavTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("nav-test"); }
    void setTemplate() override {}
    QWidget *navGrubu(QWidget *, const NavGrubu &group) const override
    {
        groups << group;
        return new QLabel(QStringLiteral("group"));
    }
    QWidget *navSatiri(QWidget *, const NavSatiri &row) const override
    {
        rows << row;
        return drawRows ? new QLabel(row.baslik) : nullptr;
    }
    bool drawRows = false;
    mutable QList<NavGrubu> groups;
    mutable QList<NavSatiri> rows;
};

class AccordionMenuTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override
    {
        resetApplication();
        ShellState::reset();
    }

    static AccordionMenuItem item(const QString &title, bool hidden = false,
                                  std::function<void(QWidget *)> onTap = {})
    {
        return AccordionMenuItem{title, Icons::list, std::move(onTap),
                                 [hidden] { return hidden; }};
    }
};

struct HiddenCase
{
    const char *name;
    AccordionMenuOptions options;
};

TEST_F(AccordionMenuTest, AllEntriesHiddenDrawsNothing)
{
    const QList<HiddenCase> cases{{"foldable", {}},
                                  {"initially open", {.initiallyOpen = true}},
                                  {"always open", {.alwaysOpen = true}}};
    for (const HiddenCase &c : cases) {
        SCOPED_TRACE(c.name);
        AccordionMenu menu("Raporlar", Icons::folder, Icons::folder_open, {item("A", true), item("B", true)}, c.options);
        EXPECT_TRUE(menu.shownButtons().isEmpty());
        EXPECT_EQ(menu.heading(), nullptr);
        EXPECT_TRUE(menu.findChildren<SPageNavButton *>().isEmpty());
        EXPECT_EQ(menu.sizeHint().height(), 0);
    }
}

TEST_F(AccordionMenuTest, AlwaysOpenShowsItsEntriesWithoutHeadingWhateverItDeclares)
{
    AccordionMenu menu("Raporlar", Icons::folder, Icons::folder_open, {item("A"), item("B", true), item("C")},
                       {.initiallyOpen = false, .alwaysOpen = true});
    EXPECT_TRUE(menu.notifier()->isOpen);
    EXPECT_EQ(menu.heading(), nullptr);
    QStringList titles;
    for (QWidget *button : menu.shownButtons())
        titles << static_cast<SPageNavButton *>(button)->title();
    EXPECT_EQ(titles, (QStringList{"A", "C"}));
}

TEST_F(AccordionMenuTest, HeadingFoldsAndUnfoldsTheEntries)
{
    AccordionMenu menu("Raporlar", Icons::folder, Icons::folder_open, {item("A"), item("B")});
    menu.show();
    ASSERT_NE(menu.heading(), nullptr);
    EXPECT_FALSE(menu.notifier()->isOpen);
    EXPECT_TRUE(menu.shownButtons().isEmpty());
    EXPECT_EQ(static_cast<SPageNavButtonBase *>(menu.heading())->icon(), Icons::folder);

    QTest::mouseClick(menu.heading(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return menu.shownButtons().size() == 2; }));
    EXPECT_EQ(static_cast<SPageNavButtonBase *>(menu.heading())->icon(), Icons::folder_open);
    EXPECT_EQ(static_cast<SPageNavButtonBase *>(menu.heading())->look(), SPageNavLook::secondary);

    QTest::mouseClick(menu.heading(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return menu.shownButtons().isEmpty(); }));
}

TEST_F(AccordionMenuTest, ActionRunsWithTheHelpCodeOfItsTitlePendingUntilTheCurrentWorkIsDone)
{
    YardimController::registerPages({{"uye_listesi", "Üye Listesi", "Üyeler", "uye"}});
    std::optional<QString> seen;
    QWidget *seenContext = nullptr;
    AccordionMenu menu("Üyeler", Icons::people, Icons::people, {item("Üye Listesi", false, [&](QWidget *context) {
                           seen = ShellState::pendingHelpCode;
                           seenContext = context;
                       })},
                       {.initiallyOpen = true});
    menu.show();
    ASSERT_EQ(menu.shownButtons().size(), 1);

    QTest::mouseClick(menu.shownButtons().first(), Qt::LeftButton);
    EXPECT_EQ(seen, QString("uye_listesi"));
    EXPECT_EQ(seenContext, &menu);
    // Still pending right after the action, so a page it opens at once can take it.
    EXPECT_EQ(ShellState::pendingHelpCode, QString("uye_listesi"));
    QApplication::processEvents();
    EXPECT_EQ(ShellState::pendingHelpCode, std::nullopt);
}

TEST_F(AccordionMenuTest, AFailingActionStillDropsTheHelpCodeAndPassesTheErrorOn)
{
    YardimController::registerPages({{"kasa", "Kasa", "Kasa", "finans"}});
    EXPECT_THROW(AccordionMenu::runWithHelp(nullptr, [](QWidget *) { throw std::runtime_error("x"); }, "Kasa"),
                 std::runtime_error);
    EXPECT_EQ(ShellState::pendingHelpCode, QString("kasa"));
    QApplication::processEvents();
    EXPECT_EQ(ShellState::pendingHelpCode, std::nullopt);
}

TEST_F(AccordionMenuTest, ActiveTemplateGetsTheVisibleGroupToDraw)
{
    auto tpl = std::make_shared<NavTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    AccordionMenu menu("Raporlar", Icons::folder, Icons::folder_open, {item("A"), item("B", true), item("C")},
                       {.initiallyOpen = true});
    ASSERT_EQ(tpl->groups.size(), 1);
    const NavGrubu &group = tpl->groups.first();
    EXPECT_EQ(group.baslik, "Raporlar");
    EXPECT_EQ(group.ikon, Icons::folder);
    EXPECT_TRUE(group.katlanabilir);
    EXPECT_TRUE(group.acik);
    ASSERT_EQ(group.ogeler.size(), 2);
    EXPECT_EQ(group.ogeler[1].baslik, "C");
    EXPECT_EQ(group.satirlar.size(), 2);
    ASSERT_NE(menu.templateWidget(), nullptr);
    EXPECT_EQ(menu.heading(), nullptr);

    // Nothing visible: the template is not asked.
    AccordionMenu empty("Bos", Icons::folder, Icons::folder_open, {item("A", true)}, {.alwaysOpen = true});
    EXPECT_EQ(tpl->groups.size(), 1);
}

TEST_F(AccordionMenuTest, NavButtonsOfferTheirRowToTheTemplateFirst)
{
    auto tpl = std::make_shared<NavTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    int taps = 0;
    SPageNavButton plain("Liste", Icons::list, [&](bool, const QString &) { ++taps; }, Icons::chevron_right);
    SPageNavButtonActive active("Secili", Icons::star, {});
    SPageNavButtonSecondary secondary("Baslik", Icons::folder, {}, true);
    ASSERT_EQ(tpl->rows.size(), 3);
    EXPECT_EQ(tpl->rows[0].tur, NavSatirTuru::normal);
    EXPECT_EQ(tpl->rows[0].sagIkon, Icons::chevron_right);
    EXPECT_TRUE(static_cast<bool>(tpl->rows[0].onTap));
    EXPECT_FALSE(tpl->rows[0].kalin);
    EXPECT_EQ(tpl->rows[1].tur, NavSatirTuru::aktif);
    EXPECT_EQ(tpl->rows[2].tur, NavSatirTuru::eylem);
    EXPECT_TRUE(tpl->rows[2].kalin);
    EXPECT_FALSE(static_cast<bool>(tpl->rows[2].onTap));
    // No answer: the button draws and taps itself.
    EXPECT_EQ(plain.templateWidget(), nullptr);
    plain.show();
    QTest::mouseClick(&plain, Qt::LeftButton);
    EXPECT_EQ(taps, 1);

    tpl->drawRows = true;
    SPageNavButton drawn("Liste", Icons::list, [&](bool, const QString &) { ++taps; });
    ASSERT_NE(drawn.templateWidget(), nullptr);
    EXPECT_EQ(static_cast<QLabel *>(drawn.templateWidget())->text(), "Liste");
}

} // namespace
