#include "core/controller/account_service.h"
#include "core/controller/fb_token_controller.h"
#include "core/controller/push_messaging_platform.h"
#include "core/module/run_configuration.h"
#include "tests/support/test_app.h"
#include "tests/support/test_http_server.h"

#include <gtest/gtest.h>

namespace {
class FixedTokenPlatform : public PushMessagingPlatform
{
public:
    QString token;
    bool hasStartedApp() override { return true; }
    QCoro::Task<TokenAnswer> deviceToken() override { co_return TokenAnswer{token, {}}; }
    QString logScreenView(const QString &, const QString &) override { return {}; }
    void setUserProperty(const QString &, const std::optional<QString> &) override {}
};
}

TEST(FbTokenReport, NewTokenIsPostedOnceWhileTheServerAccepts)
{
    FixedTokenPlatform platform;
    PushMessagingPlatform::setInstance(&platform);
    RunConfiguration::current().pushDisabled = false;
    TestHttpServer server;
    RunConfiguration::current().apiBaseUrl = server.baseUrl() + "/api";
    RunConfiguration::current().secondaryApiBaseUrl = server.baseUrl() + "/api";
    AccountService::setCurrentAccount(std::make_shared<AccountModel>(
        "1234", QDateTime::currentDateTimeUtc(), "session-token", ParseObject("_User")));
    bool accept = false;
    server.route("POST", "/api/1234/session/fb-token", [&](const RecordedRequest &) {
        return TestResponse::json(QJsonObject{{"success", accept}});
    });

    platform.token = "report-1";
    runTask(FbTokenController::sunucuyaBildir(QString("presented")));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.lastRequest().json().toObject(), (QJsonObject{{"fbToken", "report-1"}}));

    // Refused: not remembered, so the next resume reports it again.
    accept = true;
    runTask(FbTokenController::sunucuyaBildir(QString("presented")));
    EXPECT_EQ(server.requests().size(), 2);
    // Accepted: the same token is not reported a third time.
    runTask(FbTokenController::sunucuyaBildir(QString("presented")));
    EXPECT_EQ(server.requests().size(), 2);
    PushMessagingPlatform::setInstance(nullptr);
}
