#include "localbackend/tests/backend_fixture.h"

#include <QJsonArray>

namespace {

const QJsonObject kSessionError{{"success", false}, {"error", "session_error"}};

struct LoginCase
{
    const char *name;
    QString path;
    QString user;
    QString password;
    int status;
    QString staffId;  // empty when refused
};

class LoginTest : public LocalBackendTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginTest, AnswersTokenAndStaffOrRefuses)
{
    const LoginCase &c = GetParam();
    const Answer answer = call("POST", c.path, QJsonObject{{"email", c.user}, {"password", c.password}, {"panel", "Sorvanta"}});
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body.value("success").toBool(), !c.staffId.isEmpty());
    if (c.staffId.isEmpty()) {
        // The panel shows the answer's message when a sign-in is refused.
        EXPECT_FALSE(answer.body.value("message").toString().isEmpty());
        return;
    }
    const QJsonObject result = answer.body.value("result").toObject();
    EXPECT_TRUE(result.value("token").toString().startsWith("r:"));
    const QJsonObject staff = result.value("staff").toObject();
    EXPECT_EQ(staff.value("__className").toString(), "_User");
    EXPECT_EQ(staff.value("objectId").toString(), c.staffId);
    EXPECT_FALSE(staff.contains("_password"));
    EXPECT_TRUE(staff.value("authorities").isObject());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginTest,
    ::testing::Values(
        LoginCase{"admin", "/api/1001/session/login", "admin", "admin123", 200, "usr_admin"},
        LoginCase{"by_email_any_case", "/api/1001/session/login", "DESK@demo.local", "desk123", 200, "usr_desk"},
        LoginCase{"with_current_account_in_front", "/api/1001/1001/session/login", "desk", "desk123", 200, "usr_desk"},
        LoginCase{"wrong_password", "/api/1001/session/login", "admin", "nope", 400, ""},
        LoginCase{"unknown_user", "/api/1001/session/login", "ghost", "admin123", 400, ""},
        LoginCase{"unknown_account", "/api/9999/session/login", "admin", "admin123", 404, ""}),
    [](const auto &info) { return std::string(info.param.name); });

struct GuardedCase
{
    const char *name;
    QByteArray method;
    QString path;
};

class SessionGuardTest : public LocalBackendTest, public ::testing::WithParamInterface<GuardedCase> {};

TEST_P(SessionGuardTest, UnknownTokenOrOtherTenantGetsSessionError)
{
    const GuardedCase &c = GetParam();
    for (const QByteArray &token : {QByteArray("r:unknown"), QByteArray("")}) {
        const Answer answer = call(c.method, c.path, {}, token);
        EXPECT_EQ(answer.status, 401);
        EXPECT_EQ(answer.body, kSessionError);
    }
    // A real session of tenant 1001 does not open tenant 2002.
    QString otherTenant = c.path;
    otherTenant.replace("/1001/", "/2002/");
    const Answer answer = call(c.method, otherTenant, {}, signIn());
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.body, kSessionError);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SessionGuardTest,
    ::testing::Values(GuardedCase{"become", "GET", "/api/1001/session/become?panel=sorvantazenit&fbToken"},
                      GuardedCase{"logout", "POST", "/api/1001/session/logout"},
                      GuardedCase{"user_by_id", "GET", "/api/1001/user/usr_admin"},
                      GuardedCase{"user_search", "GET", "/api/1001/user/search?str=a"},
                      GuardedCase{"server_function", "POST", "/api/1001/rest-functions/v2/anything"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LocalBackendTest, BecomeAnswersConfigurationFlagsAndStaff)
{
    const Answer answer = call("GET", "/api/1001/session/become?panel=sorvantazenit&fbToken", {}, signIn("desk", "desk123"));
    ASSERT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.value("success").toBool());
    const QJsonObject result = answer.body.value("result").toObject();
    EXPECT_EQ(result.value("companyName").toString(), "Sorvanta Demo Spor Kulübü");
    for (const char *flag : {"needAdminValidate", "duyuruVar", "needBranchValidate", "ilkKullanimIste", "sifreDegistirmeZorunlu"})
        EXPECT_TRUE(result.value(flag).isBool()) << flag;
    const QJsonArray config = result.value("startupConfig").toArray();
    ASSERT_FALSE(config.isEmpty());
    for (const QJsonValue &entry : config)
        EXPECT_TRUE(entry.toObject().value("code").isString());
    for (const char *list : {"abonelikler", "zenitHomeButtons", "v1HomeButtons", "appBarKisayollar"})
        EXPECT_TRUE(result.value(list).isArray()) << list;
    const QJsonObject staff = result.value("staff").toObject();
    EXPECT_EQ(staff.value("__className").toString(), "_User");
    EXPECT_EQ(staff.value("objectId").toString(), "usr_desk");
    EXPECT_TRUE(staff.value("authorities").toObject().value("PanelShow").toBool());
    EXPECT_FALSE(result.contains("accountNo"));
}

TEST_F(LocalBackendTest, LogoutEndsTheSessionOnly)
{
    const QByteArray ended = signIn();
    const QByteArray kept = signIn();
    // The sign-out form with the current account's number in front.
    const Answer out = call("POST", "/api/1001/1001/session/logout", {}, ended);
    EXPECT_EQ(out.status, 200);
    EXPECT_TRUE(out.body.value("success").toBool());
    EXPECT_EQ(call("GET", "/api/1001/session/become", {}, ended).body, kSessionError);
    EXPECT_EQ(call("GET", "/api/1001/session/become", {}, kept).status, 200);
    // Signing out again: the back end no longer knows the session.
    EXPECT_EQ(call("POST", "/api/1001/session/logout", {}, ended).status, 401);
}

TEST_F(LocalBackendTest, HealthAnswersOutsideApiWithoutSession)
{
    const Answer answer = call("GET", "/health");
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.value("success").toBool());
    EXPECT_EQ(call("GET", "/api/health").status, 404);
}

TEST_F(LocalBackendTest, UserByIdAnswersTheRecordOrNotFound)
{
    const QByteArray token = signIn("desk", "desk123");
    const Answer found = call("GET", "/api/1001/user/usr_admin", {}, token);
    ASSERT_EQ(found.status, 200);
    const QJsonObject user = found.body.value("result").toObject();
    EXPECT_EQ(user.value("__className").toString(), "_User");
    EXPECT_EQ(user.value("username").toString(), "admin");
    EXPECT_TRUE(user.value("isAdmin").toBool());
    EXPECT_EQ(user.value("branch").toObject().value("__className").toString(), "Branch");
    EXPECT_FALSE(user.contains("_password"));

    const Answer missing = call("GET", "/api/1001/user/usr_nobody", {}, token);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.body.value("success").toBool());
}

TEST_F(LocalBackendTest, UserSearchMatchesNamesAndAddresses)
{
    const QByteArray token = signIn();
    const QList<std::pair<QString, QStringList>> cases{
        {"str=desk&extraParams", {"usr_desk"}},
        {"str=KAYA", {"usr_desk"}},
        {"str=demo.local", {"usr_admin", "usr_desk"}},
        // An empty text finds every user: the staff and the demo members.
        {"str=&extraParams", {"usr_admin", "usr_desk", "uye_1", "uye_2", "uye_3", "uye_4", "uye_5", "uye_6",
                              "uye_antrenor", "uye_sirket", "uye_tedarikci"}},
        {"str=Ay%C5%9Fe", {"usr_admin"}},
        {"str=zzz", {}},
    };
    for (const auto &[query, ids] : cases) {
        const Answer answer = call("GET", "/api/1001/user/search?" + query, {}, token);
        ASSERT_EQ(answer.status, 200) << query.toStdString();
        QStringList found;
        for (const QJsonValue &user : answer.body.value("results").toArray()) {
            EXPECT_EQ(user.toObject().value("__className").toString(), "_User");
            found.append(user.toObject().value("objectId").toString());
        }
        EXPECT_EQ(found, ids) << query.toStdString();
    }
}

TEST_F(LocalBackendTest, NamedFunctionsAnswerFromTheirTable)
{
    backend().addFunction("yankila", [](const BackendCall &c) {
        return okResult(QJsonObject{{"got", c.body}, {"tenant", c.session->tenant}});
    });
    const QByteArray token = signIn();
    const Answer answer = call("POST", "/api/1001/rest-functions/v2/yankila", QJsonObject{{"a", 1}}, token);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body.value("result").toObject(),
              (QJsonObject{{"got", QJsonObject{{"a", 1}}}, {"tenant", "1001"}}));
    EXPECT_EQ(call("POST", "/api/1001/rest-functions/v2/yok", {}, token).status, 404);
    // Without an account the tenant segment is empty; such a call has no session to use.
    EXPECT_EQ(call("POST", "/api//rest-functions/v2/yankila", {}, token).body, kSessionError);
}

TEST_F(LocalBackendTest, UnknownPathsAndMethodsAreNotFound)
{
    const QByteArray token = signIn();
    EXPECT_EQ(call("GET", "/api/1001/nothing/here", {}, token).status, 404);
    EXPECT_EQ(call("DELETE", "/api/1001/user/usr_admin", {}, token).status, 404);
}

} // namespace
