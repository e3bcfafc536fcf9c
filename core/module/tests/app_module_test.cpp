#include "core/controller/account_service.h"
#include "core/module/app_module.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>

namespace {
class SalesModule : public AppModule
{
public:
    QString moduleName() const override { return QStringLiteral("abonelik"); }
};

void signIn(const QJsonObject &userFields)
{
    AccountService::setCurrentAccount(std::make_shared<AccountModel>(
        QStringLiteral("1001"), QDateTime::currentDateTimeUtc(), QStringLiteral("token"),
        ParseObject(QStringLiteral("_User"), userFields)));
}

struct AuthCase
{
    const char *label;
    bool signedIn;
    QJsonObject user;
    const char *key;
    bool notAuthorized;
};

void PrintTo(const AuthCase &c, std::ostream *os)
{
    *os << c.label;
}

class IsNotAuthorizedTest : public ::testing::TestWithParam<AuthCase>
{
};

TEST_P(IsNotAuthorizedTest, AnswersFromTheSignedInStaffUser)
{
    const AuthCase &c = GetParam();
    if (c.signedIn)
        signIn(c.user);
    SalesModule module;
    EXPECT_EQ(module.isNotAuthorized(QString::fromLatin1(c.key)), c.notAuthorized) << c.label;
}

const QJsonObject kRights{{QStringLiteral("abonelik-st_paket_goruntuleme"), true},
                          {QStringLiteral("abonelik-iptal"), false},
                          {QStringLiteral("finans-full"), true}};

INSTANTIATE_TEST_SUITE_P(
    Cases, IsNotAuthorizedTest,
    ::testing::Values(
        AuthCase{"signed out", false, {}, "st_paket_goruntuleme", true},
        AuthCase{"administrator without rights", true, {{QStringLiteral("isAdmin"), true}}, "anything", false},
        AuthCase{"administrator whose map refuses the key", true,
                 {{QStringLiteral("isAdmin"), true}, {QStringLiteral("authorities"), kRights}}, "iptal", false},
        AuthCase{"manager whose map refuses the key", true,
                 {{QStringLiteral("isManager"), true}, {QStringLiteral("authorities"), kRights}}, "iptal", false},
        AuthCase{"whole-module right over a refused key", true,
                 {{QStringLiteral("authorities"),
                   QJsonObject{{QStringLiteral("abonelik-full"), true}, {QStringLiteral("abonelik-iptal"), false}}}},
                 "iptal", false},
        AuthCase{"manager with an empty rights map", true,
                 {{QStringLiteral("isManager"), true}, {QStringLiteral("authorities"), QJsonObject()}}, "anything",
                 false},
        AuthCase{"whole-module right", true,
                 {{QStringLiteral("authorities"), QJsonObject{{QStringLiteral("abonelik-full"), true}}}}, "anything",
                 false},
        AuthCase{"granted key", true, {{QStringLiteral("authorities"), kRights}}, "st_paket_goruntuleme", false},
        AuthCase{"key stored false", true, {{QStringLiteral("authorities"), kRights}}, "iptal", true},
        AuthCase{"another module's full right", true, {{QStringLiteral("authorities"), kRights}}, "rapor", true},
        AuthCase{"no rights map", true, {{QStringLiteral("isStaff"), true}}, "st_paket_goruntuleme", true},
        AuthCase{"right stored as text", true,
                 {{QStringLiteral("authorities"), QJsonObject{{QStringLiteral("abonelik-rapor"), "true"}}}}, "rapor",
                 true}));

TEST(AppModuleTest, ModuleThatOverridesNothingContributesNothing)
{
    AppModule module;
    EXPECT_EQ(module.moduleName(), QString());
    EXPECT_TRUE(module.tumIslemButtonGrubu().isEmpty());
    EXPECT_TRUE(module.tumIslemButtonlari().isEmpty());
    EXPECT_TRUE(module.mainNavButonlari().isEmpty());
    EXPECT_TRUE(module.rightBarItems().isEmpty());
    EXPECT_TRUE(module.appBarItems().isEmpty());
    EXPECT_TRUE(module.aboneProfilButtonlari().isEmpty());
    EXPECT_FALSE(module.authEditorHidden());
    EXPECT_TRUE(module.authorizations().isEmpty());
    EXPECT_TRUE(module.staffAuthorizations().isEmpty());
    EXPECT_TRUE(module.namedRouterList().isEmpty());
    EXPECT_TRUE(module.hookWidgets().isEmpty());
    EXPECT_TRUE(module.hookItems().isEmpty());
    EXPECT_TRUE(module.dynamicFunctions().isEmpty());
    EXPECT_TRUE(module.webViewRouters().isEmpty());
    EXPECT_FALSE(module.moduleOrder().has_value());
    EXPECT_TRUE(module.sistemAyarSayfasi().isEmpty());
    EXPECT_TRUE(module.otomatikGorevSayfasi().isEmpty());
    EXPECT_TRUE(module.getProviders().isEmpty());
    EXPECT_EQ(module.getAuthDescription(), nullptr);
    // The start-up hooks complete at once.
    EXPECT_TRUE(module.startUpFunctionSync(nullptr, RestResult()).isReady());
    EXPECT_TRUE(module.startUpFunctionAsync(nullptr).isReady());
}
}
