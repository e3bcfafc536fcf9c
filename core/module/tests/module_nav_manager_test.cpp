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
            buttons << AppModuleNavButonModel{.title = m_name, .key = key};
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
    addModule(QStringLiteral("abonelik"), {QStringLiteral("abonelik"), QStringLiteral("musteriler")});

    ModuleNavManager::sortMainNavItem(QStringLiteral("abonelik"));
    ModuleNavManager::sortMainNavItem(QStringLiteral("chat"));  // nobody declares it
    ModuleNavManager::sortMainNavItem(QStringLiteral("musteriler"));
    ModuleNavManager::mainNavToEnd();
    ModuleNavManager::initMainNav();

    EXPECT_EQ(ModuleNavManager::mainNavButtonMap.keys(),
              (QStringList{"abonelik", "musteriler", "destek_home", "ekstra", "yenilikler"}));
    // A key declared twice keeps the first module's declaration.
    EXPECT_EQ(ModuleNavManager::mainNavButtonMap.find(QStringLiteral("musteriler"))->title, QStringLiteral("musteri"));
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

    ModuleNavManager::sortProfileNavItem(QStringLiteral("abonelik_paketi"));
    ModuleNavManager::sortProfileNavItem(QString());
    ModuleNavManager::sortProfileNavItem(QStringLiteral("rfid"));
    ModuleNavManager::sortProfileNavItem(QStringLiteral("finans"));
    ModuleNavManager::profileToEnd << QStringLiteral("password") << QStringLiteral("yetki") << QStringLiteral("abone_sil");
    ModuleNavManager::profileToHide << QStringLiteral("rfid") << QStringLiteral("yetki");
    ModuleNavManager::initProfileButtons();

    EXPECT_EQ(ModuleNavManager::profileShort, (QStringList{"abonelik_paketi", "rfid", "finans"}));
    EXPECT_EQ(ModuleNavManager::profileButtonMap.keys(), (QStringList{"abonelik_paketi", "finans", "not", "password"}));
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
