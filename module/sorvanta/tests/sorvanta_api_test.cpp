#include "module/geciskontrol/api/turnstile_api.h"
#include "module/musteri/api/customer_api.h"
#include "module/sorvanta/api/coach_api.h"
#include "module/sorvanta/api/sorvanta_api.h"
#include "tests/support/rest_test.h"

#include <gtest/gtest.h>

namespace {

class SorvantaApiTest : public SignedInServiceTest<SorvantaApi>
{
protected:
    void SetUp() override
    {
        SignedInServiceTest::SetUp();
        server.setFallback([](const RecordedRequest &) {
            return TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"ok", true}}}});
        });
    }
};

}  // namespace

TEST_F(SorvantaApiTest, MemberCallsGoWhereTheTableSaysWithTheMemberAsOneEncodedSegment)
{
    const std::vector<ServiceCallCase> cases = {
        {"init", [&] { return api.initCreateCustomer("uye_1"); }, "GET",
         "/api/1234/sorvanta-panel/sorvanta/init-user-qr/uye_1", {}},
        {"define", [&] { return api.qrTanimla("hesap_1", std::nullopt, " 250,00 ", "kk", true, false, "uye_1"); },
         "POST", "/api/1234/sorvanta-panel/sorvanta/qr-tanimla/uye_1",
         QJsonObject{{"tahsilEdildi", true}, {"sourceType", "kk"}, {"kasaId", QJsonValue::Null}, {"hesapId", "hesap_1"},
                     {"price", "250,00"}, {"ucretsiz", false}}},
        {"keypad status", [&] { return api.keypadKoduDurum("a/b?c"); }, "GET",
         "/api/1234/sorvanta-panel/sorvanta/keypad-kodu/a%2Fb%3Fc", {}},
        {"keypad create", [&] { return api.keypadKoduOlustur("uye 7", true); }, "POST",
         "/api/1234/sorvanta-panel/sorvanta/keypad-kodu/uye%207", QJsonObject{{"sms", true}}},
        {"sessions", [&] { return api.loadSessions("uye_1"); }, "GET",
         "/api/1234/sorvanta-panel/sorvanta/online-oturumlar/uye_1", {}},
    };
    for (const ServiceCallCase &c : cases) {
        server.clearRequests();
        EXPECT_TRUE(runTask(c.call()).success) << c.what;
        ASSERT_EQ(server.requests().size(), 1) << c.what;
        const RecordedRequest r = server.lastRequest();
        EXPECT_EQ(r.method, c.method) << c.what;
        EXPECT_EQ(r.rawPath, c.rawPath) << c.what;
        EXPECT_EQ(r.rawQuery, "") << c.what;
        if (!c.body.isUndefined()) {
            EXPECT_EQ(r.json(), c.body) << c.what;
        }
    }
}

TEST_F(SorvantaApiTest, TurnstilePassesGoToTheDirectBaseWithTheirCodesAsQueryValues)
{
    const TurnstileApi turnstile;
    runTask(turnstile.turnstilePass("D7", "R1", "S+9"));
    RecordedRequest r = server.lastRequest();
    EXPECT_EQ(r.rawPath, "/1234/sorvanta-mobile/turnstile-pass/D7");
    EXPECT_EQ(r.queryItems(), (QList<QPair<QString, QString>>{{"requestId", "R1"}, {"secureCode", "S+9"}}));

    runTask(turnstile.turnstilePassV1("D/7", "R1", "S9"));
    r = server.lastRequest();
    EXPECT_EQ(r.rawPath, "/1234/sorvanta-mobile/turnstile-pass-v1/D%2F7") << "the device stays one segment";
    EXPECT_EQ(r.query.queryItemValue("to-proxy"), "1");
    EXPECT_EQ(r.query.queryItemValue("requestId"), "R1");
    EXPECT_EQ(r.query.queryItemValue("secureCode"), "S9");
    EXPECT_FALSE(r.rawPath.contains("%3F")) << "the proxy flag is a query item, not an encoded \"?\"";
}

TEST_F(SorvantaApiTest, TheCoachReportAsksWithItsFiveQueryValues)
{
    const CustomerApi customers(QStringLiteral("sorvanta-panel/customer"));
    runTask(customers.getAntronorlerdenMusteriler(R"(["br_merkez"])", "", "all", 30, 60));
    const RecordedRequest r = server.lastRequest();
    EXPECT_EQ(r.path, "/api/1234/sorvanta-panel/customer/antrenorlerden-musteriler");
    QHash<QString, QString> values;
    for (const auto &[key, value] : r.queryItems())
        values.insert(key, value);
    EXPECT_EQ(values, (QHash<QString, QString>{{"limit", "30"}, {"skip", "60"}, {"branch", R"(["br_merkez"])"},
                                               {"coachId", ""}, {"customerType", "all"}}));

    const CoachApi coaches;
    runTask(coaches.getCoachList());
    EXPECT_EQ(server.lastRequest().path, "/api/1234/sorvanta-panel/staff/coach-list");
    EXPECT_EQ(server.lastRequest().rawQuery, "");
}
