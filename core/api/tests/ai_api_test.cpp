#include "core/api/ai_api.h"
#include "tests/support/rest_test.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The AI base on the test server; the REST base where nothing listens, so a call that used it
// would fail.
class AiApiTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        RunConfiguration &c = RunConfiguration::current();
        c.apiBaseUrl = TestApp::refusedBaseUrl();
        c.secondaryApiBaseUrl = TestApp::refusedBaseUrl();
        c.aiBaseUrl = server.baseUrl() + QStringLiteral("/ai/api");
        signIn("tok", "1234");
        server.setFallback([](const RecordedRequest &) {
            return TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"ok", 1}}}});
        });
    }
    TestHttpServer server;
    AiApi api;
};

TEST_F(AiApiTest, CallsGoToTheAiBaseWithTheTenant)
{
    const QJsonObject input{{"userId", "uye_1"}};
    const std::vector<ServiceCallCase> cases = {
        {"credit", [&] { return api.credit(); }, "GET", "/ai/api/1234/ai/credit", {}},
        {"skill", [&] { return api.skillInfo("musteri.churn Risk/x"); }, "GET",
         "/ai/api/1234/ai/skill/musteri.churn%20Risk%2Fx", {}},
        {"estimate", [&] { return api.estimate("s.k", input); }, "POST", "/ai/api/1234/ai/estimate",
         QJsonObject{{"skillCode", "s.k"}, {"input", input}}},
        {"run", [&] { return api.run("s.k", input, QStringLiteral("  kısa tut ")); }, "POST", "/ai/api/1234/ai/run",
         QJsonObject{{"skillCode", "s.k"}, {"input", input}, {"extraUserPrompt", "kısa tut"}}},
        {"run, blank note", [&] { return api.run("s.k", input, QStringLiteral(" \t ")); }, "POST",
         "/ai/api/1234/ai/run", QJsonObject{{"skillCode", "s.k"}, {"input", input}}},
        {"calls", [&] { return api.calls(QJsonObject{{"skillCode", "s.k"}, {"limit", "10"}}); }, "GET",
         "/ai/api/1234/ai/calls", {}},
        {"analyses", [&] { return api.analyses(QJsonObject{{"skip", "0"}}); }, "GET", "/ai/api/1234/ai/analyses", {}},
        {"instructions", [&] { return api.talimatlar(); }, "GET", "/ai/api/1234/ai/talimatlar", {}},
        {"save instruction", [&] { return api.talimatKaydet("s.k", "Kısa yaz"); }, "POST", "/ai/api/1234/ai/talimat",
         QJsonObject{{"skillCode", "s.k"}, {"talimat", "Kısa yaz"}, {"aktif", true}}},
        {"delete instruction", [&] { return api.talimatSil("s.k"); }, "DELETE", "/ai/api/1234/ai/talimat/s.k", {}},
        {"example", [&] { return api.talimatOrnek("s.k"); }, "GET", "/ai/api/1234/ai/talimat-ornek/s.k", {}},
    };
    for (const ServiceCallCase &c : cases) {
        server.clearRequests();
        const RestResult result = runTask(c.call());
        EXPECT_TRUE(result.success) << c.what;
        ASSERT_EQ(server.requests().size(), 1) << c.what;
        const RecordedRequest r = server.lastRequest();
        EXPECT_EQ(r.method, c.method) << c.what;
        EXPECT_EQ(r.rawPath, c.rawPath) << c.what;
        EXPECT_EQ(r.header("x-parse-session-token"), "tok") << c.what;
        if (!c.body.isUndefined()) {
            EXPECT_EQ(r.json(), c.body) << c.what;
        }
    }
    server.clearRequests();
    runTask(api.calls(QJsonObject{{"skillCode", "s.k"}, {"userId", "u 1"}, {"limit", "10"}, {"skip", "0"}}));
    EXPECT_EQ(server.lastRequest().query.queryItemValue("userId", QUrl::FullyDecoded), "u 1");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("limit"), "10");
}

TEST_F(AiApiTest, WithoutATenantTheAddressGoesStraightToAi)
{
    AccountService::setCurrentAccount(nullptr);
    EXPECT_EQ(api.aiUrl("credit"), server.baseUrl() + "/ai/api/ai/credit");
    EXPECT_EQ(api.runStream("s", {})->address(), server.baseUrl() + "/ai/api/ai/run-stream");
}

TEST_F(AiApiTest, RunStreamSendsNothingUntilStarted)
{
    std::unique_ptr<AiStreamHandle> handle = api.runStream("s.k", QJsonObject{{"userId", "u"}}, QStringLiteral("  "));
    EXPECT_EQ(handle->address(), server.baseUrl() + "/ai/api/1234/ai/run-stream");
    EXPECT_EQ(handle->body(), (QJsonObject{{"skillCode", "s.k"}, {"input", QJsonObject{{"userId", "u"}}}}));
    EXPECT_EQ(handle->connection(), nullptr);
    QTest::qWait(20);
    EXPECT_TRUE(server.requests().isEmpty());
}

// The AI base stays in place when the REST calls move to the secondary base, while the AI
// calls' connection failures still count towards that move.
TEST_F(AiApiTest, FailoverCountsAiFailuresButNeverMovesTheAiBase)
{
    ManualClock clock;
    ProbeListener internet;
    TestHttpServer secondary;
    ApiFailoverManager::instance().setClock(clock.fn());
    InternetChecker::instance().setClock(clock.fn());
    RunConfiguration &c = RunConfiguration::current();
    c.secondaryApiBaseUrl = secondary.baseUrl() + "/api";
    c.probeTargets = {internet.target()};
    c.aiBaseUrl = TestApp::refusedBaseUrl();

    EXPECT_FALSE(runTask(api.credit()).success);
    const RestResult second = runTask(api.credit());
    EXPECT_FALSE(second.success);
    EXPECT_TRUE(second.connectionFailed);
    EXPECT_TRUE(ApiFailoverManager::instance().isSlaveActive());
    EXPECT_TRUE(secondary.requests().isEmpty());

    c.aiBaseUrl = server.baseUrl() + "/ai/api";
    EXPECT_TRUE(runTask(api.credit()).success);
    EXPECT_EQ(server.lastRequest().path, "/ai/api/1234/ai/credit");
    EXPECT_TRUE(secondary.requests().isEmpty());
}

TEST_F(AiApiTest, RunKeepsTheAnswersWrittenOrder)
{
    server.route("POST", "/ai/api/1234/ai/run",
                 TestResponse::text(R"({"success":true,"result":{"output":{"zeta":1,"alfa":5.0,"orta":"x"}}})"));
    const RestResult result = runTask(api.run("s", {}));
    ASSERT_TRUE(result.success);
    const JsonNode node = aiResultNode(result);
    const JsonNode *output = node.member(u"output");
    ASSERT_TRUE(output);
    QStringList keys;
    for (const JsonNode::Member &m : output->members())
        keys << m.first;
    EXPECT_EQ(keys, (QStringList{"zeta", "alfa", "orta"}));
    EXPECT_EQ(output->member(u"alfa")->numberText(), "5.0");
}

// ---- records ----

TEST(AiRecords, Credit)
{
    std::optional<AiCreditInfo> credit = AiCreditInfo::tryFromJson(QJsonObject{{"balance", 3}, {"unlimited", true}});
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->balance, 3);
    EXPECT_EQ(credit->balanceUsd, 0);
    EXPECT_TRUE(credit->unlimited);

    credit = AiCreditInfo::tryFromJson(QJsonObject{{"balanceUsd", 1.5}, {"unlimited", QJsonValue::Null}});
    ASSERT_TRUE(credit);
    EXPECT_FALSE(credit->unlimited);
    EXPECT_FALSE(AiCreditInfo::tryFromJson(QJsonArray{}));
    EXPECT_FALSE(AiCreditInfo::tryFromJson(QJsonValue::Undefined));

    QString error;
    EXPECT_FALSE(AiCreditInfo::tryFromJson(QJsonObject{{"balance", "3"}}, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(AiCreditInfo::tryFromJson(QJsonObject{{"unlimited", "true"}}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(AiRecords, Estimate)
{
    EXPECT_FALSE(AiEstimateResult::tryFromJson(QJsonObject{{"costUsd", QJsonObject{}}}));
    std::optional<AiEstimateResult> estimate = AiEstimateResult::tryFromJson(
        QJsonObject{{"costUsd", QJsonObject{}}, {"credit", QJsonObject{{"avg", 2}}}, {"model", "m"}});
    ASSERT_TRUE(estimate);
    EXPECT_EQ(estimate->creditMax, 0);
    estimate = AiEstimateResult::tryFromJson(QJsonObject{{"costUsd", QJsonObject{{"max", 0.2}}},
                                                         {"credit", QJsonObject{{"avg", 2}, {"max", 4.5}}},
                                                         {"promptTokens", 1200}});
    ASSERT_TRUE(estimate);
    EXPECT_EQ(estimate->creditMax, 4.5);
    QString error;
    EXPECT_FALSE(AiEstimateResult::tryFromJson(
        QJsonObject{{"costUsd", QJsonObject{}}, {"credit", QJsonObject{}}, {"promptTokens", 1.5}}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(AiRecords, Usage)
{
    EXPECT_EQ(AiUsage::fromJson(QJsonValue::Undefined)->costUsd, 0);
    EXPECT_EQ(AiUsage::fromJson(QJsonObject{{"totalTokens", 10}})->costUsd, 0);
    EXPECT_EQ(AiUsage::fromJson(QJsonObject{{"costUsd", 0.0123}})->costUsd, 0.0123);
    EXPECT_FALSE(AiUsage::fromJson(QJsonObject{{"costUsd", "0.1"}}));
}

TEST(AiRecords, FormFields)
{
    const QJsonArray list{
        QJsonObject{{"key", "donem"}, {"label", "Dönem"}, {"type", "number"}, {"defaultValue", 3}, {"required", true}},
        QJsonObject{{"key", "eksik"}, {"type", "text"}},
        QJsonObject{{"key", 5}, {"label", "Ton"}, {"type", "dropdown"}, {"hint", 7},
                    {"options", QJsonArray{QJsonObject{{"label", "Resmi"}, {"value", "r"}}, QJsonObject{{"value", "x"}},
                                           QJsonObject{{"label", 2}}}}},
        "metin",
    };
    const QList<AiFormField> fields = AiFormField::listFromJson(list);
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields.at(0).key, "donem");
    EXPECT_TRUE(fields.at(0).required);
    EXPECT_EQ(fields.at(0).defaultValue, QJsonValue(3));
    EXPECT_FALSE(fields.at(0).options);
    EXPECT_EQ(fields.at(1).key, "5");
    EXPECT_EQ(fields.at(1).hint, QStringLiteral("7"));
    EXPECT_FALSE(fields.at(1).required);
    ASSERT_TRUE(fields.at(1).options);
    ASSERT_EQ(fields.at(1).options->size(), 2);
    EXPECT_EQ(fields.at(1).options->at(1).label, "2");
    EXPECT_TRUE(fields.at(1).options->at(1).value.isUndefined());

    EXPECT_TRUE(AiFormField::listFromJson(QJsonObject{}).isEmpty());
    QString error;
    EXPECT_TRUE(AiFormField::listFromJson(
                    QJsonArray{QJsonObject{{"key", "a"}, {"label", "A"}, {"type", "number"}, {"min", "0"}}}, &error)
                    .isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

struct PrecheckCase
{
    std::string name;
    QByteArray body;  // the module's answer
    bool credit;
    int history;      // -1: none
    QString badgeDate;
    bool cachedView;
    bool error;
};

class PrecheckTest : public RestTest, public ::testing::WithParamInterface<PrecheckCase>
{
};

TEST_P(PrecheckTest, ReadsTheModulesAnswer)
{
    const PrecheckCase &c = GetParam();
    RestResult answer = ApiRequest::parseAnswer(c.body);
    answer.body = c.body;
    const AiPrecheckResult precheck(answer);
    EXPECT_EQ(precheck.credit.has_value(), c.credit);
    EXPECT_EQ(precheck.history ? int(precheck.history->size()) : -1, c.history);
    EXPECT_EQ(precheck.cachedView.has_value(), c.cachedView);
    EXPECT_EQ(precheck.error().has_value(), c.error);
    if (precheck.cachedView) {
        EXPECT_EQ(precheck.cachedView->date, c.badgeDate);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PrecheckTest,
    ::testing::Values(
        PrecheckCase{"Empty", R"({"success":true,"result":{}})", false, -1, "", false, false},
        PrecheckCase{"Failed", R"({"success":false,"message":"x","result":{"aiData":{"a":1}}})", false, -1, "", false,
                     false},
        PrecheckCase{"Everything",
                     R"({"success":true,"result":{"credit":{"balance":2},"history":["x",{"a":1},{"b":2}],
                         "aiData":{"ozet":"y"},"aiDataAt":"2024-05-01T10:20:00.000Z"}})",
                     true, 2, "2024-05-01", true, false},
        PrecheckCase{"DateWithoutTime", R"({"success":true,"result":{"aiData":{},"aiDataAt":"dün"}})", false, -1,
                     "dün", true, false},
        PrecheckCase{"NoDate", R"({"success":true,"result":{"aiData":{"a":1}}})", false, -1, "", true, false},
        PrecheckCase{"HistoryNotAList", R"({"success":true,"result":{"history":"x","aiData":{}}})", false, -1, "",
                     false, true}),
    CaseName());

TEST(AiRecords, PrecheckKeepsTheStoredResultsWrittenOrder)
{
    const QByteArray body = R"({"success":true,"result":{"aiData":{"son":1,"ilk":2.50}}})";
    RestResult answer = ApiRequest::parseAnswer(body);
    answer.body = body;
    const AiPrecheckResult precheck(answer);
    ASSERT_TRUE(precheck.cachedView);
    ASSERT_EQ(precheck.cachedView->output.members().size(), 2u);
    EXPECT_EQ(precheck.cachedView->output.members().front().first, "son");
    EXPECT_EQ(precheck.cachedView->output.member(u"ilk")->numberText(), "2.5");
}

} // namespace
