#include "core/api/core_user_provider.h"
#include "core/api/provider_controller.h"
#include "localbackend/local_backend.h"
#include "tests/support/rest_test.h"

#include <QTemporaryDir>

namespace {

class PanelClientTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        ASSERT_TRUE(m_backend.start(m_dir.filePath(QStringLiteral("club.sqlite")), 0));
        RunConfiguration::current().apiBaseUrl = m_backend.baseUrl() + QStringLiteral("/api");
        RunConfiguration::current().secondaryApiBaseUrl = RunConfiguration::current().apiBaseUrl;
    }

    // Signs in as the sign-in page does (no account current yet) and makes the account current.
    QString signInThroughPanel(const QString &user, const QString &password)
    {
        const RestResult result = runTask(ApiRequest().post(
            QStringLiteral("1001/session"), QStringLiteral("/login"),
            QJsonObject{{"email", user}, {"password", password}, {"panel", "Sorvanta"}}));
        EXPECT_TRUE(result.success) << result.errorText().toStdString();
        const QString token = result.result.toObject().value("token").toString();
        signIn(token, QStringLiteral("1001"));
        return token;
    }

    QTemporaryDir m_dir;
    LocalBackend m_backend;
};

TEST_F(PanelClientTest, RefusedSignInCarriesTheMessageThePageShows)
{
    const RestResult result = runTask(ApiRequest().post(
        QStringLiteral("1001/session"), QStringLiteral("/login"),
        QJsonObject{{"email", "admin"}, {"password", "wrong"}, {"panel", "Sorvanta"}}));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errorText(), QStringLiteral("Kullanıcı adı veya şifre hatalı."));
}

TEST_F(PanelClientTest, SessionResumeAndUserCallsAnswerInTheClientsForm)
{
    signInThroughPanel(QStringLiteral("desk"), QStringLiteral("desk123"));

    const RestResult become = runTask(ApiRequest().get(
        QStringLiteral("session"), QStringLiteral("become"),
        QJsonObject{{"panel", "sorvantazenit"}, {"fbToken", QJsonValue::Null}}));
    ASSERT_TRUE(become.success);
    EXPECT_EQ(become.result.toObject().value("staff").toObject().value("objectId").toString(), "usr_desk");

    const RestResult user = runTask(CoreUserProvider().getUserWithId(QStringLiteral("usr_admin")));
    ASSERT_TRUE(user.resultObject);
    EXPECT_EQ(user.resultObject->className(), QStringLiteral("_User"));

    const QList<ParseObject> found = runTask(CoreUserProvider().searchUser(QStringLiteral("kaya")));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().toJson().value("username").toString(), "desk");

    // The request log shows the addresses the panel built, tenant first.
    QStringList paths;
    for (const RequestLogEntry &entry : m_backend.requestLog())
        paths.append(entry.path);
    EXPECT_EQ(paths, (QStringList{"/api/1001/session/login", "/api/1001/session/become", "/api/1001/user/usr_admin",
                                  "/api/1001/user/search"}));
}

TEST_F(PanelClientTest, UnknownSessionReachesThePanelAsSessionError)
{
    signIn(QStringLiteral("r:forgotten"), QStringLiteral("1001"));
    const RestResult result = runTask(ApiRequest().get(QStringLiteral("session"), QStringLiteral("become")));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errorText(), QStringLiteral("session_error"));
    EXPECT_EQ(result.statusCode, 0);
}

TEST_F(PanelClientTest, NamedFunctionsAnswerThePanelsFunctionCall)
{
    m_backend.addFunction(QStringLiteral("yankila"),
                          [](const BackendCall &call) { return okResult(QJsonObject{{"got", call.body}}); });
    signInThroughPanel(QStringLiteral("admin"), QStringLiteral("admin123"));
    const RestResult result = runTask(ProviderController().function(QStringLiteral("yankila"), QJsonObject{{"n", 3}}));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.result.toObject().value("got").toObject().value("n").toInt(), 3);
}

} // namespace
