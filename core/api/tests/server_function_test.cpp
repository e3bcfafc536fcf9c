#include "core/api/api_failover_manager.h"
#include "core/api/internet_checker.h"
#include "core/api/micro_cloud_function.h"
#include "core/api/provider_controller.h"
#include "core/controller/account_service.h"
#include "core/module/run_configuration.h"
#include "tests/support/test_app.h"
#include "tests/support/rest_test.h"
#include "tests/support/test_http_server.h"

#include <gtest/gtest.h>

namespace {

class ServerFunctionTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        useServer(server);
    }
    RestResult call(const QString &name, const QJsonObject &params = {})
    {
        const ProviderController controller;
        return runTask(controller.function(name, params));
    }
    TestHttpServer server;
};

QList<QByteArray> headerNames(const RecordedRequest &r)
{
    QList<QByteArray> names;
    for (const auto &h : r.headers)
        names << h.first.toLower();
    return names;
}

} // namespace

TEST_F(ServerFunctionTest, AddressKeepsAnEmptyTenantSegmentAndEncodesTheName)
{
    const ProviderController c;
    const QString base = server.baseUrl() + "/api";
    EXPECT_EQ(c.getFunctionUrl("otomat-guncelle"), base + "//rest-functions/v2/otomat-guncelle");
    signIn("tok", "1234");
    EXPECT_EQ(c.getFunctionUrl("otomat-guncelle"), base + "/1234/rest-functions/v2/otomat-guncelle");
    EXPECT_EQ(c.getFunctionUrl("a b/c?d"), base + "/1234/rest-functions/v2/a%20b%2Fc%3Fd");
}

TEST_F(ServerFunctionTest, SendsTheThreeHeadersInOrderAndTheParametersAsJson)
{
    server.route("POST", "/api/1234/rest-functions/v2/rapor", TestResponse::json(QJsonObject{{"success", true}}));
    signIn("secret-token", "1234");
    const QJsonObject params{{"a", 1}, {"b", QJsonArray{"x"}}};
    call("rapor", params);

    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest r = server.lastRequest();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.json().toObject(), params);
    EXPECT_EQ(r.header("token"), "secret-token");
    EXPECT_EQ(r.header("x-parse-session-token"), "secret-token");
    EXPECT_EQ(r.header("tenantid"), "1234");
    const QList<QByteArray> names = headerNames(r);
    const qsizetype t = names.indexOf("token");
    ASSERT_GE(t, 0);
    EXPECT_EQ(names.indexOf("x-parse-session-token"), t + 1);
    EXPECT_EQ(names.indexOf("tenantid"), t + 2);
    EXPECT_FALSE(r.hasHeader("x-device-uuid"));
    EXPECT_FALSE(r.hasHeader("x-app-lang-code"));
    EXPECT_FALSE(r.hasHeader("x-tenant-id"));
    EXPECT_FALSE(r.header("user-agent").contains("Sorvanta"));
}

TEST_F(ServerFunctionTest, WithoutAccountTheHeadersAreEmptyTexts)
{
    server.route("POST", "/api//rest-functions/v2/f", TestResponse::json(QJsonObject{{"success", true}}));
    const RestResult r = call("f");
    EXPECT_TRUE(r.success);
    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest req = server.lastRequest();
    for (const QByteArray name : {"token", "x-parse-session-token", "tenantid"}) {
        EXPECT_TRUE(req.hasHeader(name)) << name.constData();
        EXPECT_TRUE(req.header(name).isEmpty()) << name.constData();
    }
}

TEST_F(ServerFunctionTest, OkAnswerKeepsResultAndResultsWithoutRecords)
{
    const QJsonObject result{{"__className", "Otomat"}, {"objectId", "o1"}, {"ad", "A"}};
    const QJsonArray results{QJsonObject{{"__className", "Raf"}, {"objectId", "r1"}}, 5};
    const QJsonObject body{{"success", true}, {"result", result}, {"results", results}};
    server.route("POST", "/api//rest-functions/v2/f", TestResponse::json(body));
    const RestResult r = call("f");
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.result.toObject(), result);
    EXPECT_EQ(r.results, results);
    EXPECT_EQ(r.data.toObject(), body);
    EXPECT_TRUE(r.items.isEmpty());
    EXPECT_FALSE(r.resultObject.has_value());
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_FALSE(r.hasError());
}

TEST_F(ServerFunctionTest, AnswersThatAreNotASuccess)
{
    struct Case
    {
        const char *what;
        TestResponse response;
        QJsonValue error;       // expected error; undefined: none; a text "*": any text
        QJsonValue data;        // expected data; undefined: not checked
    };
    const std::vector<Case> cases = {
        {"success false", TestResponse::json(QJsonObject{{"success", false}, {"result", "x"}}), QJsonValue::Undefined,
         QJsonObject{{"success", false}, {"result", "x"}}},
        {"success not boolean", TestResponse::json(QJsonObject{{"success", "true"}}), "*", QJsonValue::Undefined},
        {"success missing", TestResponse::json(QJsonObject{{"result", 1}}), "*", QJsonValue::Undefined},
        {"results not a list", TestResponse::json(QJsonObject{{"success", true}, {"results", 3}}), "*", QJsonValue::Undefined},
        {"not a JSON map", TestResponse::text("hello"), "*", QJsonValue::Undefined},
        {"201", TestResponse::json(QJsonObject{{"success", true}}, 201), QJsonValue::Undefined, QJsonValue::Undefined},
        {"200 without body", TestResponse::empty(200), QJsonValue::Undefined, QJsonValue::Undefined},
        {"500 with a map", TestResponse::json(QJsonObject{{"message", "bozuk"}, {"code", 7}}, 500),
         QJsonObject{{"message", "bozuk"}, {"code", 7}}, QJsonObject{{"message", "bozuk"}, {"code", 7}}},
        {"401 with text", TestResponse::text("yetkisiz", 401), "yetkisiz", QJsonValue::Undefined},
    };
    TestResponse current;
    server.route("POST", "/api//rest-functions/v2/f", [&](const RecordedRequest &) { return current; });
    for (const Case &c : cases) {
        current = c.response;
        const RestResult r = call("f");
        EXPECT_FALSE(r.success) << c.what;
        EXPECT_EQ(r.statusCode, 0) << c.what;
        EXPECT_TRUE(r.items.isEmpty()) << c.what;
        if (c.error.isUndefined()) {
            EXPECT_FALSE(r.hasError()) << c.what;
        } else if (c.error == QJsonValue("*")) {
            EXPECT_FALSE(r.errorText().isEmpty()) << c.what;
        } else {
            EXPECT_EQ(r.error, c.error) << c.what;
        }
        if (!c.data.isUndefined()) {
            EXPECT_EQ(r.data, c.data) << c.what;
        }
    }
}

TEST_F(ServerFunctionTest, NoAnswerGivesNoErrorAndIsNotRetried)
{
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    const RestResult r = call("f");
    EXPECT_FALSE(r.success);
    EXPECT_FALSE(r.hasError());
    EXPECT_TRUE(r.connectionFailed);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ServerFunctionTest, AlwaysOnThePrimaryBaseAndOutsideFailover)
{
    TestHttpServer secondary;
    secondary.setFallback([](const RecordedRequest &) { return TestResponse::json(QJsonObject{{"success", true}}); });
    RunConfiguration::current().secondaryApiBaseUrl = secondary.baseUrl() + "/api";
    server.route("POST", "/api//rest-functions/v2/f", TestResponse::json(QJsonObject{{"success", true}}));

    // Two connection failures while the internet is reachable move the REST calls over.
    ProbeListener internet;
    RunConfiguration::current().probeTargets = {internet.target()};
    runTask(ApiFailoverManager::instance().reportFailure(true));
    EXPECT_EQ(runTask(ApiFailoverManager::instance().reportFailure(true)), FailoverDecision::switchedToSlave);
    ASSERT_TRUE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_EQ(ApiRequest().getToUrl("search", "user"), secondary.baseUrl() + "/api/user/search");

    EXPECT_TRUE(call("f").success);
    EXPECT_EQ(server.requests().size(), 1);

    // A primary that refuses: the call fails there, is not repeated on the secondary and is not
    // counted by the fail-over manager.
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    const int candidates = ApiFailoverManager::instance().recoveryCandidates();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(call("f").success);
    EXPECT_TRUE(secondary.requests().isEmpty());
    EXPECT_TRUE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_EQ(ApiFailoverManager::instance().recoveryCandidates(), candidates);
    EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 0);
}

TEST_F(ServerFunctionTest, ExecuteGivesTheClientLibraryAnswer)
{
    server.route("POST", "/api//rest-functions/v2/otomat-guncelle",
                 TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"n", 2}}},
                                                {"results", QJsonArray{1, 2}}}));
    MicroCloudFunction fn("otomat-guncelle");
    const ParseResponse ok = runTask(fn.execute(QJsonObject{{"id", "x"}}));
    EXPECT_TRUE(ok.success);
    EXPECT_EQ(ok.statusCode, 0);
    EXPECT_EQ(ok.result.toObject(), (QJsonObject{{"n", 2}}));
    EXPECT_EQ(ok.results, (QJsonArray{1, 2}));
    EXPECT_EQ(ok.count, 0);
    EXPECT_FALSE(ok.error.has_value());
    EXPECT_EQ(server.lastRequest().json().toObject(), (QJsonObject{{"id", "x"}}));
}

TEST_F(ServerFunctionTest, ExecuteMapsTheServerErrorToTheMessage)
{
    struct Case
    {
        const char *what;
        TestResponse response;
        QString message;
    };
    const std::vector<Case> cases = {
        {"map with message", TestResponse::json(QJsonObject{{"message", "bozuk"}, {"code", 141}}, 400), "bozuk"},
        {"map without message", TestResponse::json(QJsonObject{{"code", 141}}, 500), "{\"code\":141}"},
        {"text", TestResponse::text("kötü istek", 400), "kötü istek"},
    };
    MicroCloudFunction fn("f");
    TestResponse current;
    server.route("POST", "/api//rest-functions/v2/f", [&](const RecordedRequest &) { return current; });
    for (const Case &c : cases) {
        current = c.response;
        const ParseResponse r = runTask(fn.execute({}));
        EXPECT_FALSE(r.success) << c.what;
        ASSERT_TRUE(r.error.has_value()) << c.what;
        EXPECT_EQ(r.error->code, -1) << c.what;
        EXPECT_EQ(r.error->message, c.message) << c.what;
        EXPECT_EQ(r.error->type, "OtherCause") << c.what;
    }

    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    const ParseResponse none = runTask(fn.execute({}));
    EXPECT_FALSE(none.success);
    EXPECT_FALSE(none.error.has_value());
}
