#include "core/api/account_provider.h"
#include "core/controller/account_service.h"
#include "core/controller/language_service.h"
#include "core/model/account/tests/account_test_support.h"
#include "tests/support/rest_test.h"

#include <QJsonArray>

using namespace account_test;

namespace {

QJsonObject signInAnswer(const QString &token, const QString &staffId)
{
    return {{"success", true},
            {"result", QJsonObject{{"token", token},
                                   {"staff", QJsonObject{{"objectId", staffId}, {"username", "ayse"}}}}}};
}

class AccountProviderTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        useServer(server);
        deleteKeychainList();
    }
    void TearDown() override
    {
        deleteKeychainList();
        RestTest::TearDown();
    }

    TestHttpServer server;
    AccountProvider provider;
};

// ---- sign-in ----------------------------------------------------------------------------------

TEST_F(AccountProviderTest, LoginPostsTheOrderedBodyOnTheTenantsSessionPath)
{
    server.route("POST", "/api/1001/session/login", TestResponse::json(signInAnswer("new-token", "u1")));
    LogCapture log;

    const LoginOutcome outcome = runTask(provider.login("Salon", "1001", "ayse@x.com", "hunter2"));

    ASSERT_TRUE(outcome.ok());
    const RecordedRequest request = server.lastRequest();
    EXPECT_EQ(request.path, "/api/1001/session/login");
    EXPECT_EQ(topLevelKeys(request.body), (QStringList{"email", "password", "panel"}));
    EXPECT_EQ(request.json().toObject(),
              (QJsonObject{{"email", "ayse@x.com"}, {"password", "hunter2"}, {"panel", "Sorvanta"}}));

    const auto current = AccountService::currentAccount();
    ASSERT_EQ(current, outcome.account);
    EXPECT_EQ(current->accountNo, "1001");
    EXPECT_EQ(current->sessionToken, "new-token");
    EXPECT_EQ(current->userData.className(), "_User");
    EXPECT_EQ(current->userData.objectId(), "u1");
    EXPECT_EQ(current->accountName, "Salon");
    EXPECT_FALSE(current->remoteSession);
    EXPECT_EQ(AccountService::currentTenant(), "1001");
    EXPECT_EQ(describe(keychainEntries()), QStringList{"1001/u1/new-token"});
    // Neither the password nor the token reaches the log.
    const QString all = log.lines().join('\n');
    EXPECT_FALSE(all.contains("hunter2"));
    EXPECT_FALSE(all.contains("new-token"));
}

TEST_F(AccountProviderTest, SigningInToASavedAccountMovesItToTheEndWithTheNewToken)
{
    putKeychainEntries({account("1001", "u1", "old").toJsonText(), "not json", account("2002", "u9").toJsonText(),
                        account("1001", "u2").toJsonText()});
    server.route("POST", "/api/1001/session/login", TestResponse::json(signInAnswer("fresh", "u1")));

    ASSERT_TRUE(runTask(provider.login("", "1001", "u", "p")).ok());

    EXPECT_EQ(describe(keychainEntries()), (QStringList{"2002/u9/tok", "1001/u2/tok", "1001/u1/fresh"}));
}

struct RefusalCase
{
    const char *name;
    TestResponse response;
    std::optional<QString> error;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoginRefusalTest : public AccountProviderTest, public ::testing::WithParamInterface<RefusalCase>
{};

TEST_P(LoginRefusalTest, FailsWithTheTextAndKeepsOnlyTheTenant)
{
    const QStringList saved{account("3003", "u3").toJsonText()};
    putKeychainEntries(saved);
    server.route("POST", "/api/1001/session/login", GetParam().response);

    const LoginOutcome outcome = runTask(provider.login("", "1001", "u", "p"));

    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error, GetParam().error);
    EXPECT_EQ(AccountService::currentTenant(), "1001");
    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_EQ(keychainEntries(), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LoginRefusalTest,
    ::testing::Values(
        RefusalCase{"RefusedWithoutText", TestResponse::json(QJsonObject{{"success", false}}), std::nullopt},
        RefusalCase{"ErrorStatus", TestResponse::json(QJsonObject{{"message", "Kullanıcı yok"}}, 401),
                    QStringLiteral("Kullanıcı yok")},
        RefusalCase{"TokenNotText",
                    TestResponse::json(QJsonObject{{"success", true},
                                                   {"result", QJsonObject{{"token", 5},
                                                                          {"staff", QJsonObject{{"objectId", "u"}}}}}}),
                    QStringLiteral("The sign-in answer's \"token\" is not a text")},
        RefusalCase{"StaffNotMap",
                    TestResponse::json(QJsonObject{{"success", true},
                                                   {"result", QJsonObject{{"token", "t"}, {"staff", "x"}}}}),
                    QStringLiteral("The sign-in answer's \"staff\" is not a map")}),
    CaseName());

TEST_F(AccountProviderTest, ReloginUsesTheCurrentAccountsNumberAndMayStayUnsaved)
{
    const QStringList saved{account("1001", "u1", "old").toJsonText(), account("2002", "u2").toJsonText()};
    putKeychainEntries(saved);
    account_test::signIn(account("1001", "u1", "old"));
    server.route("POST", "/api/1001/session/login", TestResponse::json(signInAnswer("again", "u1")));

    LoginOutcome outcome = runTask(provider.relogin("Salon", "1001", "u", "p", true));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(server.lastRequest().path, "/api/1001/session/login");
    EXPECT_EQ(topLevelKeys(server.lastRequest().body), (QStringList{"email", "password", "panel"}));
    EXPECT_TRUE(AccountService::currentAccount()->remoteSession);
    EXPECT_EQ(AccountService::currentAccount()->sessionToken, "again");
    EXPECT_EQ(keychainEntries(), saved);

    outcome = runTask(AccountService::relogin("Salon", "1001", "u", "p", false));
    ASSERT_TRUE(outcome.ok());
    EXPECT_FALSE(AccountService::currentAccount()->remoteSession);
    EXPECT_EQ(describe(keychainEntries()), (QStringList{"2002/u2/tok", "1001/u1/again"}));
}

TEST_F(AccountProviderTest, ServiceLoginGoesThroughANewProvider)
{
    server.route("POST", "/api/7007/session/login", TestResponse::json(signInAnswer("t7", "u7")));
    const LoginOutcome outcome = runTask(AccountService::login("", "7007", "u", "p"));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(AccountService::currentAccount()->sessionToken, "t7");
}

// ---- sign-out ---------------------------------------------------------------------------------

TEST_F(AccountProviderTest, LogoutDescribesTheSignedOutAccountNotTheCurrentOne)
{
    LanguageService::setCurrentLanguage("en");
    server.route("POST", "/api/2002/session/logout",
                 TestResponse::json(QJsonObject{{"success", true}, {"result", "ok"}}));

    const RestResult r = runTask(provider.logout(account("2002", "u2", "their-token")));

    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.result.toString(), "ok");
    const RecordedRequest request = server.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.body.isEmpty());
    EXPECT_TRUE(request.rawQuery.isEmpty());
    EXPECT_EQ(request.header("x-parse-session-token"), "their-token");
    EXPECT_EQ(request.header("x-tenant-id"), "2002");
    EXPECT_EQ(request.header("x-device-uuid"), "test-device");
    EXPECT_EQ(request.header("x-app-lang-code"), "en");

    const auto headers = runTask(provider.getLogoutHeaders(account("2002", "u2", "their-token")));
    QList<QByteArray> names;
    for (const auto &h : headers)
        names << h.first;
    EXPECT_EQ(names, (QList<QByteArray>{"x-parse-session-token", "x-tenant-id", "x-device-uuid", "x-app-lang-code",
                                        "User-Agent"}));
    EXPECT_EQ(request.header("user-agent"), headers.last().second);
}

TEST_F(AccountProviderTest, LogoutOfAnUnknownSessionGivesTheBadResponseWithoutStatus)
{
    server.route("POST", "/api/2002/session/logout",
                 TestResponse::json(QJsonObject{{"error", "invalid session"}, {"message", "not read"}}, 401));
    LogCapture log;
    const RestResult r = runTask(provider.logout(account("2002", "u2", "their-token")));
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.errorText(), "invalid session");
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_FALSE(r.connectionFailed);
    EXPECT_EQ(log.linesStartingWith("Bad Response: 401").size(), 1);
    EXPECT_FALSE(log.lines().join('\n').contains("their-token"));
}

TEST_F(AccountProviderTest, LogoutClocksAndRefusalCountAsConnectionFailures)
{
    // No fail-over is asked: the internet check would otherwise probe.
    ProbeListener internet;
    RunConfiguration::current().probeTargets = {internet.target()};

    TestResponse silent;
    silent.neverAnswer = true;
    server.route("POST", "/api/2002/session/logout", silent);
    provider.logoutTimeouts.receiveMs = 200;
    RestResult r = runTask(provider.logout(account("2002", "u2")));
    EXPECT_EQ(r.errorText(), "İstek Yakalama Süresi Doldu");
    EXPECT_TRUE(r.connectionFailed);
    EXPECT_EQ(r.statusCode, 0);

    HangingListener hanging;
    RunConfiguration::current().apiBaseUrl = hanging.baseUrl();
    provider.logoutTimeouts.connectMs = 300;
    r = runTask(provider.logout(account("2002", "u2")));
    EXPECT_EQ(r.errorText(), "Bağlantı Süresi Doldu");
    EXPECT_TRUE(r.connectionFailed);

    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    r = runTask(provider.logout(account("2002", "u2")));
    EXPECT_TRUE(r.connectionFailed);
    EXPECT_TRUE(r.errorText().contains("refused", Qt::CaseInsensitive)) << r.errorText().toStdString();

    EXPECT_EQ(internet.accepted(), 0);
    EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 0);
}

struct LogoutFailureCase
{
    const char *name;
    TransportErrorKind kind;
    QByteArray body;
    QString error;
    bool connectionFailed;
    QString logPrefix;  // empty: no line
};

void PrintTo(const LogoutFailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class LogoutFailureTest : public ::testing::TestWithParam<LogoutFailureCase>
{};

TEST_P(LogoutFailureTest, KindGivesItsErrorMarkAndLine)
{
    const LogoutFailureCase &c = GetParam();
    HttpOutcome outcome;
    outcome.kind = c.kind;
    outcome.message = "client says no";
    outcome.status = c.kind == TransportErrorKind::BadResponse ? 500 : 0;
    outcome.body = c.body;
    LogCapture log;

    const RestResult r = AccountProvider::logoutResult(outcome);

    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.errorText(), c.error);
    EXPECT_EQ(r.connectionFailed, c.connectionFailed);
    EXPECT_EQ(r.statusCode, 0);
    if (c.logPrefix.isEmpty())
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    else
        EXPECT_EQ(log.linesStartingWith(c.logPrefix).size(), 1) << log.lines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LogoutFailureTest,
    ::testing::Values(
        LogoutFailureCase{"ConnectTimeout", TransportErrorKind::ConnectionTimeout, {}, "Bağlantı Süresi Doldu", true,
                          "Connection Timeout: client says no"},
        LogoutFailureCase{"SendTimeout", TransportErrorKind::SendTimeout, {}, "İstek Gönderim Süresi Doldu", true,
                          "Send Timeout: client says no"},
        LogoutFailureCase{"ReceiveTimeout", TransportErrorKind::ReceiveTimeout, {}, "İstek Yakalama Süresi Doldu", true,
                          "Receive Timeout: client says no"},
        LogoutFailureCase{"BadResponseMessageIsNotRead", TransportErrorKind::BadResponse,
                          R"({"message":"m"})", "Bilinmeyen bir hata oluştu.", false, "Bad Response: 500"},
        LogoutFailureCase{"BadResponseErrorMap", TransportErrorKind::BadResponse, R"({"error":{"code":1}})",
                          R"({"code":1})", false, "Error Data: "},
        LogoutFailureCase{"BadResponseText", TransportErrorKind::BadResponse, "Gateway down", "Gateway down", false,
                          "Bad Response: 500"},
        LogoutFailureCase{"Cancelled", TransportErrorKind::Cancelled, {}, "İstek İptal Edildi", false,
                          "Request Cancelled: client says no"},
        LogoutFailureCase{"ConnectionError", TransportErrorKind::ConnectionError, {}, "client says no", true, {}},
        LogoutFailureCase{"BadCertificate", TransportErrorKind::BadCertificate, {}, "client says no", false,
                          "Unknown Error: client says no"},
        LogoutFailureCase{"Other", TransportErrorKind::Unknown, {}, "client says no", false,
                          "Unknown Error: client says no"}),
    CaseName());

TEST(LogoutAnswer, AnswerWithoutBodyKeepsItsStatus)
{
    HttpOutcome outcome;
    outcome.status = 204;
    const RestResult r = AccountProvider::logoutResult(outcome);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.statusCode, 204);
}

}  // namespace
