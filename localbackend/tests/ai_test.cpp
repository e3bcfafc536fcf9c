#include "localbackend/routes_ai.h"
#include "localbackend/tests/backend_fixture.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {

const QString kAi = QStringLiteral("/ai/api/1001/ai/");
const QString kChurn = QStringLiteral("musteri.churnRiskAnaliz");

// A streamed answer as a client reads it.
struct StreamAnswer
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QList<qint64> arrivals;  // milliseconds from the request to each piece of the body
};

class AiRoutesTest : public LocalBackendTest
{
protected:
    void SetUp() override
    {
        LocalBackendTest::SetUp();
        AiRoutes::resetSwitches();
        token = signIn();
    }
    void TearDown() override { AiRoutes::resetSwitches(); }

    void setMode(const QJsonObject &switches) { ASSERT_EQ(call("POST", "/__test/ai", switches).status, 200); }

    StreamAnswer stream(const QJsonObject &body = QJsonObject{{"skillCode", kChurn},
                                                              {"input", QJsonObject{{"userId", "uye_1"}}}})
    {
        QNetworkRequest request(QUrl(backend().baseUrl() + kAi + "run-stream"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("x-parse-session-token", token);
        request.setRawHeader("Accept", "text/event-stream");
        QElapsedTimer clock;
        clock.start();
        QNetworkReply *reply = m_network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        StreamAnswer answer;
        QObject::connect(reply, &QNetworkReply::readyRead, [&] {
            answer.body += reply->readAll();
            answer.arrivals << clock.elapsed();
        });
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
        answer.body += reply->readAll();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.error = reply->error();
        reply->deleteLater();
        return answer;
    }

    // The events of a stream: "name: data" per block, comments left out.
    static QStringList events(const QByteArray &body)
    {
        QStringList out;
        for (const QString &block : QString::fromUtf8(body).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
            if (block.startsWith(QLatin1Char(':')))
                continue;
            const QStringList lines = block.split(QLatin1Char('\n'));
            out << lines.value(0).mid(7);
        }
        return out;
    }

    QByteArray token;
};

}  // namespace

TEST_F(AiRoutesTest, SkillEstimateAndCreditAnswerTheirShapes)
{
    const Answer skill = call("GET", kAi + "skill/" + kChurn, {}, token);
    ASSERT_EQ(skill.status, 200);
    const QJsonObject info = skill.body.value("result").toObject();
    EXPECT_EQ(info.value("modelHint").toString(), "reasoning");
    EXPECT_EQ(info.value("formFields").toArray().size(), 3);
    EXPECT_FALSE(info.value("displaySystemPrompt").toString().isEmpty());

    const Answer estimate = call("POST", kAi + "estimate", QJsonObject{{"skillCode", kChurn}, {"input", QJsonObject{}}}, token);
    EXPECT_EQ(estimate.body.value("result").toObject().value("credit").toObject().value("max").toDouble(), 2.1);
    EXPECT_EQ(call("GET", kAi + "credit", {}, token).body.value("result").toObject().value("unlimited"), QJsonValue(true));

    setMode(QJsonObject{{"credit", QJsonObject{{"balance", 4}}}});
    EXPECT_EQ(call("GET", kAi + "credit", {}, token).body.value("result").toObject(), (QJsonObject{{"balance", 4}}));

    const Answer unknown = call("GET", kAi + "skill/yok.beceri", {}, token);
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.body.value("error").toString(), "AI_SKILL_NOT_FOUND");
    EXPECT_EQ(call("GET", kAi + "credit").status, 401);
    EXPECT_EQ(call("GET", "/ai/api/1002/ai/credit", {}, token).status, 401);
}

TEST_F(AiRoutesTest, RunsAreKeptAsCallsOfTheHistoryNewestFirst)
{
    const QString history = kAi + "calls?skillCode=" + kChurn + "&userId=uye_1&limit=10&skip=0";
    const QJsonArray before = call("GET", history, {}, token).body.value("result").toObject().value("items").toArray();
    ASSERT_EQ(before.size(), 2);
    EXPECT_EQ(before.at(0).toObject().value("decision").toString(), "cached");
    EXPECT_EQ(before.at(1).toObject().value("createdAt").toString(), "2024-04-12T09:30:00.000Z");

    const Answer run = call("POST", kAi + "run", QJsonObject{{"skillCode", kChurn}, {"input", QJsonObject{{"userId", "uye_1"}}}},
                            token);
    ASSERT_EQ(run.status, 200);
    const QJsonObject result = run.body.value("result").toObject();
    EXPECT_EQ(result.value("output").toObject().value("riskSkoru").toDouble(), 62.5);
    EXPECT_FALSE(result.value("cached").toBool());

    const QJsonArray after = call("GET", history, {}, token).body.value("result").toObject().value("items").toArray();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after.at(0).toObject().value("objectId"), result.value("callLogId"));
    EXPECT_EQ(after.at(0).toObject().value("decision").toString(), "yeni");
    const QJsonArray paged = call("GET", kAi + "calls?skillCode=" + kChurn + "&userId=uye_1&limit=1&skip=1", {}, token)
                                 .body.value("result").toObject().value("items").toArray();
    ASSERT_EQ(paged.size(), 1);
    EXPECT_EQ(paged.at(0), before.at(0));
    EXPECT_EQ(call("GET", kAi + "analyses", {}, token).body.value("result").toObject().value("totalCount").toInt(), 3);
}

TEST_F(AiRoutesTest, InstructionsAreSavedListedAndRemoved)
{
    EXPECT_EQ(call("POST", kAi + "talimat", QJsonObject{{"skillCode", kChurn}, {"talimat", "Kısa yaz"}, {"aktif", true}}, token).status,
              200);
    QJsonArray items = call("GET", kAi + "talimatlar", {}, token).body.value("result").toObject().value("items").toArray();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.at(0).toObject().value("talimat").toString(), "Kısa yaz");
    EXPECT_EQ(call("DELETE", kAi + "talimat/" + kChurn, {}, token).status, 200);
    items = call("GET", kAi + "talimatlar", {}, token).body.value("result").toObject().value("items").toArray();
    EXPECT_TRUE(items.isEmpty());
    EXPECT_FALSE(call("GET", kAi + "talimat-ornek/" + kChurn, {}, token)
                     .body.value("result").toObject().value("talimat").toString().isEmpty());
}

TEST_F(AiRoutesTest, StreamWritesOneBlockAfterAnotherAndEndsWithDone)
{
    const StreamAnswer answer = stream();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.error, QNetworkReply::NoError);
    EXPECT_TRUE(answer.contentType.startsWith("text/event-stream"));
    EXPECT_TRUE(answer.body.endsWith("\n\n"));
    EXPECT_FALSE(answer.body.contains("\r\n"));
    const QStringList names = events(answer.body);
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names.first(), "start");
    EXPECT_EQ(names.last(), "done");
    EXPECT_EQ(names.count("delta"), names.size() - 2);
}

struct StreamModeCase
{
    std::string name;
    QJsonObject switches;
    QString last;  // the last event; empty: none written
    bool broken;   // the connection ends with an error
};

class AiStreamModes : public AiRoutesTest, public ::testing::WithParamInterface<StreamModeCase>
{
};

TEST_P(AiStreamModes, AnswerAsSwitched)
{
    setMode(GetParam().switches);
    const StreamAnswer answer = stream();
    EXPECT_EQ(answer.status, 200);
    const QStringList names = events(answer.body);
    EXPECT_EQ(names.value(names.size() - 1), GetParam().last);
    if (!GetParam().broken) {
        EXPECT_EQ(answer.error, QNetworkReply::NoError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AiStreamModes,
    ::testing::Values(StreamModeCase{"Cached", QJsonObject{{"mode", "cached"}}, "done", false},
                      StreamModeCase{"Error", QJsonObject{{"mode", "error"}, {"code", "AI_PROVIDER_QUOTA"}}, "error", false},
                      StreamModeCase{"ErrorThenReset", QJsonObject{{"mode", "errorReset"}}, "error", true},
                      StreamModeCase{"NoDone", QJsonObject{{"mode", "noDone"}}, "delta", false}),
    [](const auto &info) { return info.param.name; });

TEST_F(AiRoutesTest, CachedStreamStartsCachedAndSendsTheResultAtOnce)
{
    setMode(QJsonObject{{"mode", "cached"}});
    const QByteArray body = stream().body;
    EXPECT_TRUE(body.contains("\"cached\":true"));
    EXPECT_EQ(events(body), (QStringList{"start", "done"}));
}

TEST_F(AiRoutesTest, SlowStreamSpacesItsBlocks)
{
    setMode(QJsonObject{{"mode", "slow"}, {"delayMs", 40}});
    QElapsedTimer clock;
    clock.start();
    const StreamAnswer answer = stream();
    EXPECT_EQ(events(answer.body).last(), "done");
    ASSERT_GE(answer.arrivals.size(), 3);
    EXPECT_GE(answer.arrivals.last() - answer.arrivals.first(), 40 * 2);
}

struct RefusalCase
{
    std::string code;
    int status;
    bool payload;
};

class AiRefusals : public AiRoutesTest, public ::testing::WithParamInterface<RefusalCase>
{
};

// Each error code refuses both kinds of run with its status and the service's body.
TEST_P(AiRefusals, BothRunsAnswerTheCodesStatus)
{
    setMode(QJsonObject{{"mode", "http"}, {"code", QString::fromStdString(GetParam().code)}});
    const StreamAnswer streamed = stream();
    EXPECT_EQ(streamed.status, GetParam().status);
    const QJsonObject body = QJsonDocument::fromJson(streamed.body).object();
    EXPECT_EQ(body.value("error").toString().toStdString(), GetParam().code);
    EXPECT_FALSE(body.value("message").toString().isEmpty());
    EXPECT_EQ(body.contains("payload"), GetParam().payload);

    const Answer single = call("POST", kAi + "run", QJsonObject{{"skillCode", kChurn}, {"input", QJsonObject{}}}, token);
    EXPECT_EQ(single.status, GetParam().status);
    EXPECT_EQ(single.body, body);
}

INSTANTIATE_TEST_SUITE_P(Codes, AiRefusals,
                         ::testing::Values(RefusalCase{"AI_NOT_ENABLED", 403, false},
                                           RefusalCase{"AI_KEY_MISSING", 400, false},
                                           RefusalCase{"AI_KEY_INVALID", 400, false},
                                           RefusalCase{"AI_MODEL_UNAVAILABLE", 503, false},
                                           RefusalCase{"AI_PROVIDER_QUOTA", 429, false},
                                           RefusalCase{"AI_PROVIDER_RATE_LIMIT", 429, false},
                                           RefusalCase{"AI_INSUFFICIENT_CREDIT", 402, true}),
                         [](const auto &info) { return info.param.code; });

TEST_F(AiRoutesTest, NotJsonAnswersATextBodyAndResetRestoresTheNormalRun)
{
    setMode(QJsonObject{{"mode", "notJson"}});
    const StreamAnswer answer = stream();
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.body, "Internal Server Error");
    EXPECT_EQ(call("POST", kAi + "run", QJsonObject{{"skillCode", kChurn}}, token).status, 500);

    call("POST", "/__test/reset");
    EXPECT_EQ(stream().status, 200);
}

TEST_F(AiRoutesTest, OwnAccountDetails)
{
    const Answer answer = call("GET", "/api/1001/sistem/hesabim", {}, token);
    ASSERT_EQ(answer.status, 200);
    const QJsonObject result = answer.body.value("result").toObject();
    EXPECT_EQ(result.value("profile").toObject().value("username").toString(), "admin");
    EXPECT_FALSE(result.value("profile").toObject().contains("_password"));
    EXPECT_EQ(result.value("companyName").toString(), "Sorvanta Demo Spor Kulübü");
    EXPECT_EQ(call("GET", "/api/1001/sistem/hesabim").status, 401);
}
