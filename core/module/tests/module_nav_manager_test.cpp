#include "core/init_app.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"

#include <gtest/gtest.h>

namespace {
class NavModule : public AppModule
{
public:
    NavModule(QString name, QStringList navKeys, QStringList profileKeys = {})
        : m_name(std::move(name))
        , m_navKeys(std::move(navKeys))
        , m_profileKeys(std::move(profileKeys))
    {
    }
    QString moduleName() const override { return m_name; }
    QList<AppModuleNavButonModel> mainNavButonlari() const override
    {
        QList<AppModuleNavButonModel> buttons;
        for (const QString &key : m_navKeys)
            buttons << AppModuleNavButonModel(m_name, Icon(), key, {}, false);
        return buttons;
    }
    QList<AppModuleAboneProfileButonModel> aboneProfilButtonlari() const override
    {
        QList<AppModuleAboneProfileButonModel> buttons;
        for (const QString &key : m_profileKeys)
            buttons << AppModuleAboneProfileButonModel{.key = key, .title = m_name};
        return buttons;
    }

private:
    QString m_name;
    QStringList m_navKeys;
    QStringList m_profileKeys;
};

void addModule(const QString &name, const QStringList &navKeys, const QStringList &profileKeys = {})
{
    ModuleManager::extraModule.push_back(std::make_unique<NavModule>(name, navKeys, profileKeys));
}

class ModuleNavManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
};

TEST_F(ModuleNavManagerTest, MainNavFollowsTheOrderListThenModulesThenToEnd)
{
    addModule(QStringLiteral("destek"), {QStringLiteral("yenilikler"), QStringLiteral("destek_home")});
    addModule(QStringLiteral("musteri"), {QStringLiteral("musteriler"), QStringLiteral("ekstra")});
    addModule(QStringLiteral("abonelik"),
              {QStringLiteral("abonelik"), QStringLiteral("musteriler"), QStringLiteral("ekstra")});

    ModuleNavManager::sortMainNavItem(QStringLiteral("abonelik"));
    ModuleNavManager::sortMainNavItem(QStringLiteral("chat"));  // nobody declares it
    ModuleNavManager::sortMainNavItem(QStringLiteral("musteriler"));
    ModuleNavManager::mainNavToEnd();
    ModuleNavManager::initMainNav();

    EXPECT_EQ(ModuleNavManager::mainNavButtonMap.keys(),
              (QStringList{"abonelik", "musteriler", "destek_home", "ekstra", "yenilikler"}));
    // A key declared twice keeps the first module's declaration, in the order list or not.
    EXPECT_EQ(ModuleNavManager::mainNavButtonMap.find(QStringLiteral("musteriler"))->title, QStringLiteral("musteri"));
    EXPECT_EQ(ModuleNavManager::mainNavButtonMap.find(QStringLiteral("ekstra"))->title, QStringLiteral("musteri"));
}

TEST_F(ModuleNavManagerTest, MainNavOrderListTakesEveryKeyAsGiven)
{
    addModule(QStringLiteral("a"), {QStringLiteral("b"), QStringLiteral("c")});
    ModuleNavManager::sortMainNavItem(QStringLiteral("c"));
    ModuleNavManager::sortMainNavItem(QString());
    ModuleNavManager::sortMainNavItem(QStringLiteral("c"));
    ModuleNavManager::mainNavToEnd();

    QStringList keys;
    for (const NavShortItem &item : std::as_const(ModuleNavManager::navReShort)) {
        keys << item.key;
        EXPECT_EQ(item.toEnd, item.key == QStringLiteral("yenilikler"));
        EXPECT_EQ(item.type, NavItemType::item);
    }
    EXPECT_EQ(keys, (QStringList{"c", "", "c", "yenilikler"}));

    // A repeated key keeps its first place; an empty key and an undeclared to-end key find nothing.
    ModuleNavManager::initMainNav();
    EXPECT_EQ(ModuleNavManager::mainNavButtonMap.keys(), (QStringList{"c", "b"}));
}

TEST_F(ModuleNavManagerTest, NavigationEntryKeepsItsNamedArguments)
{
    const AppModuleNavButonModel entry(QStringLiteral("ders_takvimi"), Icons::event,
                                       QStringLiteral("takvim"), [] { return true; }, true,
                                       {.isSubParent = true});
    EXPECT_EQ(entry.title, QStringLiteral("ders_takvimi"));
    EXPECT_EQ(entry.icon, Icons::event);
    EXPECT_EQ(entry.key, QStringLiteral("takvim"));
    EXPECT_TRUE(entry.isLabel);
    EXPECT_EQ(entry.isSubParent, true);
    EXPECT_FALSE(entry.getNavPage);
    EXPECT_TRUE(answersHidden(entry.isHidden));

    const AppModuleNavButonModel plain(QStringLiteral("kafe"), Icon(), QStringLiteral("kafe"), {}, false);
    EXPECT_FALSE(plain.isSubParent.has_value());
    EXPECT_FALSE(answersHidden(plain.isHidden));
}

TEST_F(ModuleNavManagerTest, KeyAlsoListedToEndMovesLast)
{
    addModule(QStringLiteral("a"), {QStringLiteral("yenilikler"), QStringLiteral("b"), QStringLiteral("c")});
    ModuleNavManager::sortMainNavItem(QStringLiteral("yenilikler"));
    ModuleNavManager::sortMainNavItem(QStringLiteral("b"));
    ModuleNavManager::mainNavToEnd();
    ModuleNavManager::initMainNav();
    EXPECT_EQ(ModuleNavManager::mainNavButtonMap.keys(), (QStringList{"b", "c", "yenilikler"}));

    // A rebuild gives the same result.
    ModuleNavManager::initMainNav();
    EXPECT_EQ(ModuleNavManager::mainNavButtonMap.keys(), (QStringList{"b", "c", "yenilikler"}));
}

TEST_F(ModuleNavManagerTest, ProfileButtonsFollowTheOrderAndLeaveHiddenKeysOut)
{
    addModule(QStringLiteral("a"), {}, {QStringLiteral("password"), QStringLiteral("finans"), QStringLiteral("rfid")});
    addModule(QStringLiteral("b"), {}, {QStringLiteral("abonelik_paketi"), QStringLiteral("yetki"), QStringLiteral("not")});

    addModule(QStringLiteral("c"), {}, {QStringLiteral("gizli"), QStringLiteral("finans")});

    ModuleNavManager::sortProfileNavItem(QStringLiteral("abonelik_paketi"));
    ModuleNavManager::sortProfileNavItem(QString());
    ModuleNavManager::sortProfileNavItem(QStringLiteral("rfid"));
    ModuleNavManager::sortProfileNavItem(QStringLiteral("finans"));
    ModuleNavManager::sortProfileNavItem(QStringLiteral("abonelik_paketi"));
    ModuleNavManager::profileToEnd << QStringLiteral("password") << QStringLiteral("yetki") << QStringLiteral("abone_sil");
    ModuleNavManager::profileToHide << QStringLiteral("rfid") << QStringLiteral("yetki") << QStringLiteral("gizli");
    ModuleNavManager::initProfileButtons();

    // An empty key is not taken, a repeated one is.
    EXPECT_EQ(ModuleNavManager::profileShort, (QStringList{"abonelik_paketi", "rfid", "finans", "abonelik_paketi"}));
    // Hidden keys stay out of all three passes; a key declared twice keeps the first module's
    // button; an undeclared to-end key is skipped.
    EXPECT_EQ(ModuleNavManager::profileButtonMap.keys(), (QStringList{"abonelik_paketi", "finans", "not", "password"}));
    EXPECT_EQ(ModuleNavManager::profileButtonMap.find(QStringLiteral("finans"))->title, QStringLiteral("a"));
}

TEST_F(ModuleNavManagerTest, AppBarOrderTakesEachKeyOnce)
{
    ModuleNavManager::sortAppBarItem(QStringLiteral("teknikdestek"));
    ModuleNavManager::sortAppBarItem(QStringLiteral("yardim"));
    ModuleNavManager::sortAppBarItem(QStringLiteral("teknikdestek"));
    ModuleNavManager::sortAppBarItem(QString());
    EXPECT_EQ(ModuleNavManager::appBarShort, (QStringList{"teknikdestek", "yardim"}));
}

TEST_F(ModuleNavManagerTest, FindTakesTheFirstDeclarationInModuleOrder)
{
    addModule(QStringLiteral("a"), {QStringLiteral("x")}, {QStringLiteral("p")});
    addModule(QStringLiteral("b"), {QStringLiteral("x")}, {QStringLiteral("p")});
    EXPECT_EQ(ModuleNavManager::findMainNavButton(QStringLiteral("x"))->title, QStringLiteral("a"));
    EXPECT_EQ(ModuleNavManager::findProfileButton(QStringLiteral("p"))->title, QStringLiteral("a"));
    EXPECT_FALSE(ModuleNavManager::findMainNavButton(QStringLiteral("y")).has_value());
}
}
