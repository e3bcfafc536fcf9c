#include "core/api/provider_controller.h"
#include "core/controller/language_service.h"
#include "core/controller/setting_controller.h"
#include "tests/support/rest_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

QJsonObject answer(const QJsonValue &result, const QJsonArray &results = {})
{
    QJsonObject a{{"success", true}, {"result", result}};
    if (!results.isEmpty())
        a.insert("results", results);
    return a;
}

QList<QByteArray> ourHeaderNames(const RecordedRequest &request)
{
    static const QList<QByteArray> ours{"x-parse-session-token", "x-tenant-id", "x-device-uuid", "x-app-lang-code",
                                        "user-agent"};
    QList<QByteArray> names;
    for (const auto &h : request.headers)
        if (ours.contains(h.first.toLower()))
            names << h.first.toLower();
    return names;
}

class ApiRequestTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        useServer(server);
    }

    TestHttpServer server;
    ApiRequest api;
};

// ---- addresses -------------------------------------------------------------------------------

struct AddressCase
{
    const char *name;
    QString baseSuffix;   // appended to the server's address
    QString accountNo;    // empty: nobody signed in
    QString servicePath;
    QString callPath;
    bool useDirectUrl;
    QString expectedPath;
};

void PrintTo(const AddressCase &c, std::ostream *os)
{
    *os << c.name;
}

class AddressTest : public ApiRequestTest, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_P(AddressTest, RequestArrivesOnTheExpectedPath)
{
    const AddressCase &c = GetParam();
    RunConfiguration::current().apiBaseUrl = server.baseUrl() + c.baseSuffix;
    if (!c.accountNo.isEmpty())
        signIn("token", c.accountNo);
    server.setFallback([](const RecordedRequest &) { return TestResponse::json(QJsonObject{{"success", true}}); });

    RequestOptions options;
    options.useDirectUrl = c.useDirectUrl;
    const RestResult r = runTask(api.get(c.servicePath, c.callPath, {}, options));

    ASSERT_TRUE(r.success) << r.errorText().toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.lastRequest().rawPath, c.expectedPath);
    EXPECT_EQ(api.getToUrl(c.callPath, c.servicePath, std::nullopt, c.useDirectUrl), server.baseUrl() + c.expectedPath);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressTest,
    ::testing::Values(
        AddressCase{"Tenant", "/api", "1234", "user", "search", false, "/api/1234/user/search"},
        AddressCase{"NoTenant", "/api", "", "user", "search", false, "/api/user/search"},
        AddressCase{"EmptyCallPath", "/api", "1234", "user", "", false, "/api/1234/user"},
        AddressCase{"LeadingSlashDropped", "/api", "1234", "user", "/search", false, "/api/1234/user/search"},
        AddressCase{"OnlyOneSlashDropped", "/api", "1234", "user", "//search", false, "/api/1234/user//search"},
        AddressCase{"ServicePathWithSlash", "/api", "1234", "sorvanta-panel/abone", "list", false,
                    "/api/1234/sorvanta-panel/abone/list"},
        AddressCase{"EncodedIdKept", "/api", "1234", "user", "get/a%2Fb", false, "/api/1234/user/get/a%2Fb"},
        AddressCase{"DirectStripsApi", "/api", "1234", "sorvanta-mobile", "x", true, "/1234/sorvanta-mobile/x"},
        AddressCase{"DirectStripsApiSlash", "/api/", "1234", "sorvanta-mobile", "x", true, "/1234/sorvanta-mobile/x"},
        AddressCase{"DirectKeepsApiInTheMiddle", "/api/v2", "1234", "sorvanta-mobile", "x", true,
                    "/api/v2/1234/sorvanta-mobile/x"},
        AddressCase{"DirectWithoutApi", "/base", "", "sorvanta-mobile", "x", true, "/base/sorvanta-mobile/x"}),
    CaseName());

TEST_F(ApiRequestTest, MicroServerUrlReplacesTheBaseForOneCall)
{
    TestHttpServer ai;
    ai.setFallback([](const RecordedRequest &) { return TestResponse::json(QJsonObject{{"success", true}}); });
    signIn("token", "77");
    RequestOptions options;
    options.microServerUrl = ai.baseUrl() + "/ai/api";
    EXPECT_TRUE(runTask(api.post("ai", "run-stream", QJsonObject{{"q", 1}}, options)).success);
    EXPECT_EQ(ai.lastRequest().rawPath, "/ai/api/77/ai/run-stream");
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(api.toUrl("x", "ai", ai.baseUrl()), ai.baseUrl() + "/77/ai/x");
}

TEST_F(ApiRequestTest, CustomFunctionHasNoTenantAndCutsOnlyAFinalApi)
{
    signIn("token", "1234");
    server.route("POST", "/custom/sifremi-unuttum", TestResponse::json(QJsonObject{{"success", true}}));
    const RestResult r = runTask(api.customPost("sifremi-unuttum", QJsonObject{{"email", "a@b.c"}}));
    EXPECT_TRUE(r.success);
    EXPECT_EQ(server.lastRequest().method, "POST");
    EXPECT_EQ(server.lastRequest().json().toObject(), (QJsonObject{{"email", "a@b.c"}}));

    RunConfiguration::current().apiBaseUrl = "https://h.example/api/";
    EXPECT_EQ(api.getToCustomUrl("f"), "https://h.example/api//custom/f");
    RunConfiguration::current().apiBaseUrl = "https://h.example/v1/api";
    EXPECT_EQ(api.getToCustomUrl("f"), "https://h.example/v1/custom/f");
}

struct WsCase
{
    QString base;
    QString expected;
};

TEST(WebsocketAddress, FromThePrimaryBase)
{
    const QList<WsCase> cases{
        {"https://api.example.test/api", "wss://api.example.test/ws-client-server"},
        {"http://127.0.0.1:8780/api", "ws://127.0.0.1:8780/ws-client-server"},
        {"https://api.example.test:443/api/?x=1", "wss://api.example.test:443/ws-client-server"},
        {"http://host.test/deep/path/api", "ws://host.test/ws-client-server"},
    };
    ProviderController pc;
    for (const WsCase &c : cases) {
        RunConfiguration::current().apiBaseUrl = c.base;
        EXPECT_EQ(pc.getWsServerUrl(), c.expected) << c.base.toStdString();
    }
}

// ---- headers ------------------------------------------------------------------------------------

TEST_F(ApiRequestTest, HeadersOfASignedInAccountInOrder)
{
    signIn("tok-123", "1234");
    LanguageService::setCurrentLanguage("en");
    server.route("GET", "/api/1234/user/me", TestResponse::json(QJsonObject{{"success", true}}));
    runTask(api.get("user", "me"));

    const RecordedRequest req = server.lastRequest();
    EXPECT_EQ(ourHeaderNames(req),
              (QList<QByteArray>{"x-parse-session-token", "x-tenant-id", "x-device-uuid", "x-app-lang-code", "user-agent"}));
    EXPECT_EQ(req.header("x-parse-session-token"), "tok-123");
    EXPECT_EQ(req.header("x-tenant-id"), "1234");
    EXPECT_EQ(req.header("x-device-uuid"), "test-device");
    EXPECT_EQ(req.header("x-app-lang-code"), "en");

    const QString agent = QString::fromUtf8(req.header("User-Agent"));
    const QRegularExpression form(
        R"(^Mozilla/5\.0 \(X11; Linux (\d+)_(\d+)_(\d+)\) AppleWebKit/537\.36 \(KHTML, like Gecko\) Sorvanta/3\.0$)");
    const auto match = form.match(agent);
    ASSERT_TRUE(match.hasMatch()) << agent.toStdString();
    EXPECT_EQ(match.captured(1), QSysInfo::kernelVersion().section('.', 0, 0));
    EXPECT_EQ(runTask(api.getUserAgent()), agent);
}

TEST_F(ApiRequestTest, HeadersWithoutAnAccountAreSentEmpty)
{
    server.route("GET", "/api/user/search", TestResponse::json(QJsonObject{{"success", true}}));
    runTask(api.get("user", "search"));
    const RecordedRequest req = server.lastRequest();
    EXPECT_EQ(ourHeaderNames(req),
              (QList<QByteArray>{"x-parse-session-token", "x-tenant-id", "x-device-uuid", "x-app-lang-code", "user-agent"}));
    EXPECT_TRUE(req.hasHeader("x-parse-session-token"));
    EXPECT_EQ(req.header("x-parse-session-token"), "");
    EXPECT_EQ(req.header("x-tenant-id"), "");
    EXPECT_EQ(req.header("x-app-lang-code"), "tr");
}

TEST_F(ApiRequestTest, RemoteHeadersLeaveOutTheSession)
{
    signIn("tok-123", "1234");
    const HeaderList headers = runTask(api.getRemoteHeaders());
    QList<QByteArray> names;
    for (const auto &h : headers)
        names << h.first;
    EXPECT_EQ(names, (QList<QByteArray>{"x-tenant-id", "x-device-uuid", "User-Agent"}));
    EXPECT_EQ(headers.at(0).second, "1234");

    const HeaderList all = runTask(api.getHeaders());
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all.at(0), (QPair<QByteArray, QByteArray>{"x-parse-session-token", "tok-123"}));
}

// ---- verbs and bodies ---------------------------------------------------------------------------------

TEST_F(ApiRequestTest, EachVerbSendsItsMethodBodyAndQuery)
{
    server.setFallback([](const RecordedRequest &) { return TestResponse::json(QJsonObject{{"success", true}}); });
    const QJsonObject body{{"name", "Ayşe"}, {"n", 3}};

    struct VerbCase
    {
        QByteArray method;
        std::function<QCoro::Task<RestResult>()> call;
        bool hasBody;
        QString query;
    };
    const QList<VerbCase> cases{
        {"GET", [&] { return api.get("s", "c", QJsonObject{{"a", "1"}}); }, false, "a=1"},
        {"POST", [&] { return api.post("s", "c", body); }, true, ""},
        {"POST", [&] { return api.post("s", "c"); }, false, ""},
        {"PUT", [&] { return api.put("s", "c", body); }, true, ""},
        {"PATCH", [&] { return api.patch("s", "c", body); }, true, ""},
        {"DELETE", [&] { return api.del("s", "c", QJsonObject{{"id", "x y"}}); }, false, "id=x%20y"},
    };
    for (const VerbCase &c : cases) {
        server.clearRequests();
        const RestResult r = runTask(c.call());
        EXPECT_TRUE(r.success) << c.method.constData();
        ASSERT_EQ(server.requests().size(), 1);
        const RecordedRequest req = server.lastRequest();
        EXPECT_EQ(req.method, c.method);
        EXPECT_EQ(req.path, "/api/s/c");
        EXPECT_EQ(req.rawQuery, c.query) << c.method.constData();
        if (c.hasBody) {
            EXPECT_EQ(req.json().toObject(), body) << c.method.constData();
            EXPECT_EQ(req.header("Content-Type"), "application/json");
        } else {
            EXPECT_TRUE(req.body.isEmpty()) << c.method.constData();
            EXPECT_FALSE(req.hasHeader("Content-Type")) << c.method.constData();
        }
    }
}

TEST_F(ApiRequestTest, QueryValuesAreEncodedAsQueryComponents)
{
    server.setFallback([](const RecordedRequest &) { return TestResponse::json(QJsonObject{{"success", true}}); });
    const QJsonObject query{
        {"phone", "+90 555 111 22 33"},
        {"q", "a&b=c#d"},
        {"filter", QJsonObject{{"status", "active"}, {"min", 2}}},
        {"ids", QJsonArray{1, 2.5, "x"}},
        {"nested", QJsonArray{QJsonObject{{"k", "v"}}, QJsonArray{true}}},
        {"none", QJsonValue::Null},
        {"empty", QJsonArray{}},
        {"ş", "ğ"},
    };
    runTask(api.get("s", "c", query));
    const RecordedRequest req = server.lastRequest();

    QList<QPair<QString, QString>> items = req.queryItems();
    std::sort(items.begin(), items.end());
    QList<QPair<QString, QString>> expected{
        {"phone", "+90 555 111 22 33"}, {"q", "a&b=c#d"},   {"filter[status]", "active"}, {"filter[min]", "2"},
        {"ids", "1"},                   {"ids", "2.5"},     {"ids", "x"},                 {"nested[0][k]", "v"},
        {"nested[1]", "true"},          {"none", ""},       {"ş", "ğ"},
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items, expected);

    const QStringList raw = req.rawQuery.split('&');
    EXPECT_TRUE(raw.contains("phone=%2B90%20555%20111%2022%2033")) << req.rawQuery.toStdString();
    EXPECT_TRUE(raw.contains("none")) << "null gives the bare key";
    EXPECT_FALSE(req.rawQuery.contains("empty"));
}

// ---- answers ------------------------------------------------------------------------------------

TEST_F(ApiRequestTest, ResultsBecomeRecordsWhenTheyCarryAClassName)
{
    const QJsonArray results{QJsonObject{{"__className", "Uye"}, {"objectId", "a"}, {"ad", "Ali"}},
                             QJsonObject{{"objectId", "b"}},
                             QJsonObject{{"__className", "Uye"}, {"objectId", "c"}}};
    server.route("GET", "/api/uye/list",
                 TestResponse::json(answer(QJsonObject{{"__className", "Sayfa"}, {"objectId", "p"}}, results)));
    const RestResult r = runTask(api.get("uye", "list"));

    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(r.results.size(), 3);
    ASSERT_EQ(r.items.size(), 2);
    EXPECT_EQ(r.items.at(0).objectId(), "a");
    EXPECT_EQ(r.items.at(0).getString("ad"), "Ali");
    EXPECT_EQ(r.items.at(1).objectId(), "c");
    ASSERT_TRUE(r.resultObject.has_value());
    EXPECT_EQ(r.resultObject->className(), "Sayfa");
    EXPECT_EQ(r.data.toObject().value("results").toArray(), results);
}

TEST(ParseAnswer, ResultShapes)
{
    RestResult r = ApiRequest::parseAnswer(R"({"success":true,"result":{"a":1}})");
    EXPECT_FALSE(r.resultObject.has_value());
    EXPECT_EQ(r.result, QJsonValue(QJsonObject{{"a", 1}}));

    r = ApiRequest::parseAnswer(R"({"success":false,"result":[1,"x"]})");
    EXPECT_FALSE(r.success);
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(r.result, QJsonValue(QJsonArray{1, "x"}));

    r = ApiRequest::parseAnswer(R"({"success":true,"result":null,"results":null})");
    EXPECT_EQ(r.result, QJsonValue(QJsonObject()));
    EXPECT_TRUE(r.results.isEmpty());

    r = ApiRequest::parseAnswer(R"({"success":true,"results":[1,"x",{"__className":5},{"__className":"A"}]})");
    EXPECT_EQ(r.results.size(), 4);
    ASSERT_EQ(r.items.size(), 1);
    EXPECT_EQ(r.items.at(0).className(), "A");
}

struct RefusalTextCase
{
    const char *name;
    QByteArray body;
    QJsonValue error;  // undefined: none
};

void PrintTo(const RefusalTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class RefusalTextTest : public ::testing::TestWithParam<RefusalTextCase>
{
};

// A refusal inside a 200 answer carries the server's own text, so a caller can show it.
TEST_P(RefusalTextTest, SuccessFalseCarriesTheServersText)
{
    const RestResult r = ApiRequest::parseAnswer(GetParam().body);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.hasError(), !GetParam().error.isUndefined());
    if (r.hasError()) {
        EXPECT_EQ(r.error, GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RefusalTextTest,
    ::testing::Values(
        RefusalTextCase{"Message", R"({"success":false,"message":"Mevcut şifre hatalı.","error":"E1"})",
                        "Mevcut şifre hatalı."},
        RefusalTextCase{"BlankMessage", R"({"success":false,"message":"  ","error":"E1"})", "E1"},
        RefusalTextCase{"NullMessage", R"({"success":false,"message":null,"error":{"code":7}})", "{\"code\":7}"},
        RefusalTextCase{"Neither", R"({"success":false,"result":{}})", QJsonValue::Undefined},
        RefusalTextCase{"Success", R"({"success":true,"message":"tamam"})", QJsonValue::Undefined}),
    CaseName());

struct MalformedCase
{
    const char *name;
    QByteArray body;
};

void PrintTo(const MalformedCase &c, std::ostream *os)
{
    *os << c.name;
}

class MalformedAnswerTest : public ApiRequestTest, public ::testing::WithParamInterface<MalformedCase>
{
};

TEST_P(MalformedAnswerTest, GivesAFailedResultWithAnError)
{
    TestResponse response = TestResponse::text(GetParam().body);
    response.contentType = "application/json";
    server.route("GET", "/api/s/c", response);
    const RestResult r = runTask(api.get("s", "c"));
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.hasError());
    EXPECT_FALSE(r.errorText().isEmpty());
    EXPECT_FALSE(r.connectionFailed);
    EXPECT_TRUE(r.items.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, MalformedAnswerTest,
                         ::testing::Values(MalformedCase{"NotJson", "<html>oops</html>"},
                                           MalformedCase{"List", "[1,2]"},
                                           MalformedCase{"NoSuccess", R"({"result":{}})"},
                                           MalformedCase{"TextSuccess", R"({"success":"true"})"},
                                           MalformedCase{"ResultsNotAList", R"({"success":true,"results":{"a":1}})"}),
                         CaseName());

struct StatusCase
{
    const char *name;
    TestResponse response;
    bool expectError;
    QString error;
    int statusCode;
};

void PrintTo(const StatusCase &c, std::ostream *os)
{
    *os << c.name;
}

class StatusTest : public ApiRequestTest, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(StatusTest, StatusAndErrorFollowTheAnswer)
{
    const StatusCase &c = GetParam();
    server.route("GET", "/api/s/c", c.response);
    const RestResult r = runTask(api.get("s", "c"));
    EXPECT_FALSE(r.success);
    EXPECT_FALSE(r.connectionFailed);
    EXPECT_EQ(r.statusCode, c.statusCode);
    EXPECT_EQ(r.hasError(), c.expectError);
    if (c.expectError) {
        EXPECT_EQ(r.errorText(), c.error);
    }
    EXPECT_EQ(ApiFailoverManager::instance().isSlaveActive(), false);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusTest,
    ::testing::Values(
        StatusCase{"Created", TestResponse::json(QJsonObject{{"success", true}}, 201), false, {}, 201},
        StatusCase{"NoContent", TestResponse::empty(204), false, {}, 204},
        StatusCase{"OkWithoutBody", TestResponse::empty(200), false, {}, 200},
        StatusCase{"Message", TestResponse::json(QJsonObject{{"message", "Oturum geçersiz"}}, 401), true,
                   "Oturum geçersiz", 0},
        StatusCase{"BlankMessageUsesError",
                   TestResponse::json(QJsonObject{{"message", "  "}, {"error", "session_error"}}, 500), true,
                   "session_error", 0},
        StatusCase{"ErrorAsText", TestResponse::json(QJsonObject{{"error", 42}}, 500), true, "42", 0},
        StatusCase{"TextBody", TestResponse::text("Sunucu hatası", 500), true, "Sunucu hatası", 0},
        StatusCase{"EmptyMap", TestResponse::json(QJsonObject{}, 500), true, "Bilinmeyen bir hata oluştu.", 0},
        StatusCase{"EmptyBody", TestResponse::empty(503), true, "Bilinmeyen bir hata oluştu.", 0}),
    CaseName());

TEST_F(ApiRequestTest, FailedAnswerKeepsItsBodyInData)
{
    server.route("POST", "/api/s/c",
                 TestResponse::json(QJsonObject{{"message", "Onay gerekli"}, {"errorCode", "CONFIRM"}}, 409));
    const RestResult r = runTask(api.post("s", "c", QJsonObject{}));
    EXPECT_EQ(r.errorText(), "Onay gerekli");
    EXPECT_EQ(r.data.toObject().value("errorCode").toString(), "CONFIRM");
}

// ---- transport failures ------------------------------------------------------------------------------

TEST_F(ApiRequestTest, EachClockGivesItsOwnMessage)
{
    // Receive: the server takes the request and never answers.
    TestResponse silent;
    silent.neverAnswer = true;
    server.route("GET", "/api/s/slow", silent);
    RequestOptions options;
    options.receiveTimeoutMs = 200;
    RestResult r = runTask(api.get("s", "slow", {}, options));
    EXPECT_EQ(r.errorText(), "İstek Yakalama Süresi Doldu");
    EXPECT_FALSE(r.connectionFailed);
    EXPECT_EQ(r.statusCode, 0);

    // Send: the peer accepts the connection and never reads, so a large body cannot go out.
    NonReadingSink sink;
    ASSERT_TRUE(sink.isListening());
    options = {};
    options.microServerUrl = sink.url("/api");
    options.sendTimeoutMs = 300;
    r = runTask(api.post("s", "upload", QJsonObject{{"blob", QString(8 * 1024 * 1024, 'x')}}, options));
    EXPECT_EQ(r.errorText(), "İstek Gönderim Süresi Doldu");
    EXPECT_FALSE(r.connectionFailed);

    // Connect: the handshake never completes. A connection failure asks the internet check first.
    ProbeListener internet;
    RunConfiguration::current().probeTargets = {internet.target()};
    HangingListener hanging;
    options = {};
    options.microServerUrl = hanging.baseUrl();
    options.connectTimeoutMs = 300;
    r = runTask(api.get("s", "c", {}, options));
    EXPECT_EQ(r.errorText(), "Bağlantı Süresi Doldu");
    EXPECT_TRUE(r.connectionFailed);
    EXPECT_EQ(ApiFailoverManager::instance().consecutiveFailures(), 1);
}

TEST_F(ApiRequestTest, RefusedConnectionWithInternetGivesTheClientsMessage)
{
    ProbeListener internet;
    RunConfiguration::current().probeTargets = {internet.target()};
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    const RestResult r = runTask(api.get("s", "c"));
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.connectionFailed);
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_TRUE(r.errorText().contains("refused", Qt::CaseInsensitive)) << r.errorText().toStdString();
}

TEST_F(ApiRequestTest, UnusableAddressFailsBeforeTheClientWithoutAReport)
{
    ProbeListener internet;
    RunConfiguration::current().probeTargets = {internet.target()};
    for (const QString &base : {QStringLiteral("ftp://127.0.0.1/api"), QString()}) {
        LogCapture log;
        RequestOptions options;
        options.microServerUrl = base;
        const RestResult r = runTask(api.get("s", "c", {}, options));
        EXPECT_EQ(r.errorText(), "Bağlantı Başarısız Oldu!");
        EXPECT_FALSE(r.connectionFailed);
        EXPECT_EQ(log.linesStartingWith("Unexpected Error: ").size(), 1);
    }
    EXPECT_EQ(internet.accepted(), 0);
}

TEST_F(ApiRequestTest, FailureLinesNeverCarryBodiesOrTokens)
{
    signIn("secret-token", "1234");
    server.route("POST", "/api/1234/s/c", TestResponse::json(QJsonObject{{"message", "Ayşe Yılmaz bulunamadı"}}, 404));
    LogCapture log;
    const RestResult r = runTask(api.post("s", "c", QJsonObject{{"password", "hunter2"}}));
    EXPECT_EQ(r.errorText(), "Ayşe Yılmaz bulunamadı");
    const QString all = log.lines().join('\n');
    EXPECT_TRUE(all.contains("Bad Response: 404"));
    EXPECT_FALSE(all.contains("secret-token"));
    EXPECT_FALSE(all.contains("hunter2"));
    EXPECT_FALSE(all.contains("Ayşe"));
}

// ---- records --------------------------------------------------------------------------------------------

TEST(ParseRecords, ToParseObjectAndItemsList)
{
    EXPECT_FALSE(ProviderController::toParseObject(QJsonObject{{"objectId", "x"}}).has_value());
    const auto record = ProviderController::toParseObject(QJsonObject{{"__className", "A"}, {"objectId", "x"}});
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->className(), "A");

    const QList<ParseObject> list = ProviderController::toParseItemsList(
        QJsonArray{QJsonObject{{"__className", "A"}, {"objectId", "1"}}, QJsonObject{{"objectId", "2"}}, 5,
                   QJsonObject{{"__className", "B"}, {"objectId", "3"}}});
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).objectId(), "1");
    EXPECT_EQ(list.at(1).className(), "B");
}

} // namespace
