#include "core/controller/account_service.h"
#include "core/model/account/tests/account_test_support.h"
#include "tests/support/test_app.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace account_test;

namespace {

class AccountServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        deleteKeychainList();
        AccountService::setRestartHandler(nullptr);
    }
    void TearDown() override { deleteKeychainList(); }
};

// --- permissions, role by role ---

struct RoleCase
{
    const char *name;
    std::optional<QJsonObject> staff;  // none: nobody signed in
    // expected answers
    bool yetkiliEmpty;
    bool yetkiliHeld;        // [{abonelik: showUserPackPrice}]
    bool yetkiliOther;       // [{kasa: sil}, {crm: gor}]
    bool hataWithoutKey;     // yetkiHatasi("abonelik")
    bool hataHeld;           // yetkiHatasi("abonelik", "showUserPackPrice")
    bool hataOther;          // yetkiHatasi("kasa", "sil")
    bool bugunFinans;
    bool authorizedNoCode;   // isModuleAuthorized(none, "kasa")
    bool authorizedHeld;     // isModuleAuthorized("showUserPackPrice", "abonelik")
    bool authorizedOther;    // isModuleAuthorized("sil", "kasa")
    bool panelShow;
};

void PrintTo(const RoleCase &c, std::ostream *os)
{
    *os << c.name;
}

const QJsonObject kRights{{"abonelik-showUserPackPrice", true},
                          {"finans-sadeceBugunFinansKayitlari", true},
                          {"kasa-sil", false},
                          {"PanelShow", true}};

class Permissions : public AccountServiceTest, public ::testing::WithParamInterface<RoleCase>
{};

TEST_P(Permissions, AnswerAsTheRoleAllows)
{
    const RoleCase &c = GetParam();
    std::shared_ptr<AccountModel> current;
    if (c.staff)
        current = signIn(account("T1", "u1", "tok", *c.staff));

    const YetkiMap held{{"abonelik", QString("showUserPackPrice")}};
    EXPECT_EQ(AccountService::yetkili({}), c.yetkiliEmpty);
    EXPECT_EQ(AccountService::yetkili({held}), c.yetkiliHeld);
    EXPECT_EQ(AccountService::yetkili({{{"kasa", QString("sil")}}, {{"crm", QString("gor")}}}), c.yetkiliOther);
    EXPECT_EQ(AccountService::yetkiHatasi("abonelik"), c.hataWithoutKey);
    EXPECT_EQ(AccountService::yetkiHatasi("abonelik", QString("showUserPackPrice")), c.hataHeld);
    EXPECT_EQ(AccountService::yetkiHatasi("kasa", QString("sil")), c.hataOther);
    EXPECT_EQ(AccountService::sadeceBugunFinans(), c.bugunFinans);
    if (current) {
        EXPECT_EQ(current->isModuleAuthorized(std::nullopt, QString("kasa")), c.authorizedNoCode);
        EXPECT_EQ(current->isModuleAuthorized(QString("showUserPackPrice"), QString("abonelik")), c.authorizedHeld);
        EXPECT_EQ(current->isModuleAuthorized(QString("sil"), QString("kasa")), c.authorizedOther);
        EXPECT_EQ(current->isPanelShow(), c.panelShow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roles, Permissions,
    ::testing::Values(
        //        name            staff                                                        yE     yH     yO     hNo    hH     hO     bugun  aNo   aH     aO     panel
        RoleCase{"noAccount", std::nullopt, false, false, false, true, true, true, true, false, false, false, false},
        RoleCase{"admin", QJsonObject{{"isAdmin", true}}, true, true, true, false, false, false, false, true, true, true, true},
        RoleCase{"manager", QJsonObject{{"isManager", true}}, false, true, true, false, false, false, true, true, true, true, true},
        RoleCase{"staffWithRights", QJsonObject{{"authorities", kRights}}, false, true, false, false, false, true, true, true, true, false, true},
        RoleCase{"staffWithoutAuthorities", QJsonObject{{"isStaff", true}}, false, false, false, false, true, true, false, true, false, false, false},
        RoleCase{"staffWithAdminRight", QJsonObject{{"authorities", QJsonObject{{"Admin", true}, {"PanelShow", false}}}},
                 false, false, false, false, true, true, false, true, false, false, true},
        // Rights that are not booleans count as not held.
        RoleCase{"wrongTypedRights", QJsonObject{{"isAdmin", "true"}, {"authorities", QJsonObject{{"abonelik-showUserPackPrice", "1"}, {"PanelShow", 1}}}},
                 false, false, false, false, true, true, false, true, false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccountServiceTest, ManagerPassesYetkiliWithAnyPairAndFailsWithNone)
{
    signIn(account("T1", "u1", "tok", {{"isManager", true}}));
    EXPECT_TRUE(AccountService::yetkili({{{"hicbir", QString("sey")}}}));
    EXPECT_TRUE(AccountService::yetkili({{{"hicbir", std::nullopt}}}));
    EXPECT_FALSE(AccountService::yetkili({YetkiMap()}));
}

TEST_F(AccountServiceTest, ModuleAuthorizedWithoutModuleUsesTheCodeAlone)
{
    auto current = signIn(account("T1", "u1", "tok", {{"authorities", QJsonObject{{"UserQuery", true}}}}));
    EXPECT_TRUE(current->isModuleAuthorized(QString("UserQuery")));
    EXPECT_FALSE(current->isModuleAuthorized(QString("showAllCustomer")));
    EXPECT_TRUE(AccountService::yetkili({{{"finans", QString("sadeceBugunFinansKayitlari")}, {"abonelik", std::nullopt}}}));
}

// --- user questions ---

TEST_F(AccountServiceTest, QuestionsWithoutAccountAnswerTheirDefaults)
{
    EXPECT_FALSE(AccountService::isAccountLogged());
    EXPECT_FALSE(AccountService::isAdmin());
    EXPECT_FALSE(AccountService::isManager());
    EXPECT_FALSE(AccountService::isCashier());
    EXPECT_FALSE(AccountService::isStaff());
    EXPECT_EQ(AccountService::getId(), "");
    EXPECT_EQ(AccountService::getUsername(), "");
    EXPECT_EQ(AccountService::getBranchId(), "");
    EXPECT_FALSE(AccountService::getStaffBranch().has_value());
    EXPECT_FALSE(AccountService::getAvatarUrl().has_value());
    EXPECT_EQ(AccountService::getContryCode(), "TR");
    EXPECT_FALSE(AccountService::issetRole());
}

TEST_F(AccountServiceTest, QuestionsReadTheStaffUser)
{
    signIn(account("T1", "u1", "tok",
                   {{"username", "ayse"},
                    {"isCashier", true},
                    {"branchId", "b7"},
                    {"branch", QJsonObject{{"__className", "Branch"}, {"objectId", "b7"}, {"name", "Merkez"}}},
                    {"avatarUrl", "http://127.0.0.1/a.png"},
                    {"authorities", QJsonObject{{"st_user_remove", true}}}}));
    EXPECT_TRUE(AccountService::isAccountLogged());
    EXPECT_FALSE(AccountService::isAdmin());
    EXPECT_TRUE(AccountService::isCashier());
    EXPECT_EQ(AccountService::getId(), "u1");
    EXPECT_EQ(AccountService::getUsername(), "ayse");
    EXPECT_EQ(AccountService::getBranchId(), "b7");
    ASSERT_TRUE(AccountService::getStaffBranch().has_value());
    EXPECT_EQ(AccountService::getStaffBranch()->getString("name"), "Merkez");
    EXPECT_EQ(AccountService::getAvatarUrl(), QString("http://127.0.0.1/a.png"));
    EXPECT_EQ(AccountService::getContryCode(), "TR");
    EXPECT_TRUE(AccountService::issetRole());
}

TEST_F(AccountServiceTest, WrongTypedUserFieldsAnswerTheDefault)
{
    signIn(account("T1", "u1", "tok", {{"username", 12}, {"isStaff", "yes"}, {"authorities", QJsonArray{"st_user_remove"}}}));
    EXPECT_EQ(AccountService::getUsername(), "");
    EXPECT_FALSE(AccountService::isStaff());
    EXPECT_FALSE(AccountService::issetRole());
}

TEST_F(AccountServiceTest, RemoteUserRolesReadTheGivenRecord)
{
    const ParseObject other = staffUser("x", {{"authorities", QJsonObject{{"crm-gor", true}, {"crm-sil", false}}}});
    EXPECT_TRUE(AccountService::issetRemoteUserRole(other, "crm-gor"));
    EXPECT_FALSE(AccountService::issetRemoteUserRole(other, "crm-sil"));
    EXPECT_FALSE(AccountService::issetRemoteUserRole(staffUser("y"), "crm-gor"));
    EXPECT_TRUE(AccountService::issetRemoteUserRoleMultiple(other, {"crm-sil", "  crm-gor "}));
    EXPECT_FALSE(AccountService::issetRemoteUserRoleMultiple(other, {"crm-sil", "kasa-gor"}));
    EXPECT_FALSE(AccountService::issetRemoteUserRoleMultiple(other, {}));
}

// --- actions ---

TEST_F(AccountServiceTest, ClearAccountRemovesDuplicatesAndUndecodableEntries)
{
    putKeychainEntries({account("T1", "a").toJsonText(), account("T2", "b").toJsonText(), "[1]",
                        account("T1", "a", "older").toJsonText(), account("T1", "c").toJsonText()});
    signIn(account("T1", "a"));
    runTask(AccountService::clearAccount(account("T1", "a")));
    EXPECT_EQ(describe(keychainEntries()), (QStringList{"T2/b/tok", "T1/c/tok"}));
    EXPECT_FALSE(AccountService::isAccountLogged());
}

TEST_F(AccountServiceTest, LogoutKeepsTheSavedListAndTheTenant)
{
    putKeychainEntries({account("T1", "a").toJsonText()});
    signIn(account("T1", "a"));
    AccountService::setCurrentTenant(QString("T1"));
    runTask(AccountService::logout());
    EXPECT_FALSE(AccountService::isAccountLogged());
    EXPECT_EQ(AccountService::currentTenant(), QString("T1"));
    EXPECT_EQ(describe(keychainEntries()), (QStringList{"T1/a/tok"}));
}

TEST_F(AccountServiceTest, RemoteLoginMakesAnUnsavedCurrentAccount)
{
    AccountService::setCurrentTenant(QString("T0"));
    ASSERT_TRUE(AccountService::remoteLogin(QJsonObject{
        {"accountNo", "T5"}, {"sessionToken", "remote-token"}, {"accountName", "Uzak"}, {"objectId", "u5"}, {"isAdmin", true}}));
    const auto current = AccountService::currentAccount();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->accountNo, "T5");
    EXPECT_EQ(current->sessionToken, "remote-token");
    EXPECT_EQ(current->accountName, QString("Uzak"));
    EXPECT_TRUE(current->remoteSession);
    EXPECT_EQ(current->userData.className(), "_User");
    EXPECT_EQ(current->userData.objectId(), "u5");
    EXPECT_TRUE(AccountService::isAdmin());
    EXPECT_EQ(AccountService::currentTenant(), QString("T0"));

    runTask(current->saveConfig());
    EXPECT_FALSE(keychainText().has_value());
}

TEST_F(AccountServiceTest, RemoteLoginWithoutTokenChangesNothing)
{
    EXPECT_FALSE(AccountService::remoteLogin(QJsonObject{{"accountNo", "T5"}, {"objectId", "u5"}}));
    EXPECT_FALSE(AccountService::remoteLogin(QJsonObject{{"accountNo", 5}, {"sessionToken", "t"}}));
    EXPECT_FALSE(AccountService::isAccountLogged());
}

TEST_F(AccountServiceTest, RefreshAccountRestartsThroughTheInstalledHandler)
{
    AccountService::refreshAccount(nullptr);  // nothing installed yet: no effect

    QWidget page;
    QWidget *restartedFrom = nullptr;
    int restarts = 0;
    AccountService::setRestartHandler([&](QWidget *context) {
        restartedFrom = context;
        ++restarts;
    });
    AccountService::refreshAccount(&page);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(restartedFrom, &page);
}

}  // namespace
