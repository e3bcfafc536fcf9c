#include "core/api/ai_api.h"
#include "core/api/velmarind_hesabim_api.h"
#include "localbackend/routes_ai.h"
#include "localbackend/tests/panel/panel_backend_test.h"

namespace {

// The panel's AI client and own-account client against the back end in the same process.
class AiPanelTest : public PanelBackendTest
{
protected:
    void SetUp() override
    {
        AiRoutes::resetSwitches();
        PanelBackendTest::SetUp();
    }
    void TearDown() override
    {
        AiRoutes::resetSwitches();
        PanelBackendTest::TearDown();
    }

    struct Run
    {
        AiStreamResult result;
        QStringList events;
        int errors = 0;
    };
    Run stream()
    {
        Run run;
        std::unique_ptr<AiStreamHandle> handle =
            AiApi().runStream(QStringLiteral("musteri.churnRiskAnaliz"), QJsonObject{{"userId", "uye_1"}});
        handle->onStart = [&run](const AiStartEvent &e) { run.events << QStringLiteral("start cached=%1").arg(e.cached); };
        handle->onDelta = [&run](const QString &, const QString &) {
            if (run.events.isEmpty() || run.events.last() != QLatin1String("delta"))
                run.events << QStringLiteral("delta");
        };
        handle->onDone = [&run](const AiDoneEvent &e) {
            QStringList keys;
            for (const JsonNode::Member &m : e.writtenOutput.members())
                keys << m.first;
            run.events << QStringLiteral("done ") + keys.join(QLatin1Char(','));
        };
        handle->onError = [&run](const AiErrorEvent &e) {
            ++run.errors;
            run.events << QStringLiteral("error ") + e.code.value_or(QString());
        };
        run.result = runTask(handle->start());
        return run;
    }
};

TEST_F(AiPanelTest, StreamedRunArrivesInTheServicesOrder)
{
    const Run run = stream();
    EXPECT_TRUE(run.result.ok);
    EXPECT_EQ(run.events, (QStringList{"start cached=0", "delta",
                                       "done narrative,riskSkoru,riskSeviyesi,sonGiris,haftalikOrtalama,paketBitisGun,"
                                       "oneriler,odemeDuzenli,uyeSkoru"}));
}

TEST_F(AiPanelTest, ErrorThenResetReportsTheServicesErrorOnce)
{
    AiRoutes::setSwitches(QJsonObject{{"mode", "errorReset"}, {"code", "AI_INSUFFICIENT_CREDIT"}});
    const Run run = stream();
    EXPECT_FALSE(run.result.ok);
    EXPECT_EQ(run.errors, 1);
    ASSERT_TRUE(run.result.error);
    EXPECT_EQ(run.result.error->code, QStringLiteral("AI_INSUFFICIENT_CREDIT"));
    ASSERT_TRUE(run.result.error->creditInfo());
    EXPECT_EQ(run.result.error->creditInfo()->balance, 3);
}

TEST_F(AiPanelTest, RefusedStreamsCarryTheMessageAndCode)
{
    AiRoutes::setSwitches(QJsonObject{{"mode", "http"}, {"code", "AI_NOT_ENABLED"}});
    Run run = stream();
    ASSERT_TRUE(run.result.error);
    EXPECT_EQ(run.result.error->code, QStringLiteral("AI_NOT_ENABLED"));
    EXPECT_EQ(run.result.error->message, QStringLiteral("Yapay zekâ özellikleri bu tesis için açık değil."));

    AiRoutes::setSwitches(QJsonObject{{"mode", "notJson"}});
    run = stream();
    ASSERT_TRUE(run.result.error);
    EXPECT_EQ(run.result.error->message, QStringLiteral("HTTP 500"));
    EXPECT_FALSE(run.result.error->code);
}

TEST_F(AiPanelTest, SingleAnswerAndHistoryReadInTheServicesOrder)
{
    const RestResult run = runTask(AiApi().run(QStringLiteral("diyetisyen.beslenmePlaniOlustur"), QJsonObject{{"userId", "uye_2"}}));
    ASSERT_TRUE(run.success);
    const JsonNode result = aiResultNode(run);
    const JsonNode *output = result.member(u"output");
    ASSERT_TRUE(output);
    EXPECT_EQ(output->members().front().first, "narrative");
    EXPECT_EQ(output->member(u"proteinGram")->numberText(), "120.0");

    const RestResult calls = runTask(AiApi().calls(QJsonObject{{"skillCode", "diyetisyen.beslenmePlaniOlustur"},
                                                               {"userId", "uye_2"}, {"limit", "10"}, {"skip", "0"}}));
    ASSERT_TRUE(calls.success);
    EXPECT_EQ(calls.resultMap().value("items").toArray().size(), 1);
}

TEST_F(AiPanelTest, OwnAccountClientReadsTheDetailsAndTheRefusedChange)
{
    const RestResult details = runTask(VelmarindHesabimApi().getHesapBilgileri());
    ASSERT_TRUE(details.success);
    EXPECT_EQ(details.resultMap().value("profile").toObject().value("username").toString(), "admin");

    LogCapture log;
    const RestResult refused = runTask(VelmarindHesabimApi().sifreGuncelle("yanlis", "yeni-sifre", "admin"));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.errorText(), "Mevcut şifre hatalı.");
}

} // namespace
