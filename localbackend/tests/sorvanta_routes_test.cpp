#include "localbackend/tests/backend_fixture.h"

#include <QJsonArray>

namespace {

const QString kDesk = QStringLiteral("/api/1001/sorvanta-panel/sorvanta/");

class SorvantaRoutesTest : public LocalBackendTest
{
protected:
    void SetUp() override
    {
        LocalBackendTest::SetUp();
        token = signIn();
    }
    Answer get(const QString &path) { return call("GET", path, {}, token); }
    Answer post(const QString &path, const QJsonObject &body) { return call("POST", path, body, token); }
    QJsonObject result(const Answer &answer) { return answer.body.value("result").toObject(); }

    QByteArray token;
};

}  // namespace

TEST_F(SorvantaRoutesTest, TheQrSectionKnowsPremiumMembersProductsAndLookups)
{
    const QJsonObject premium = result(get(kDesk + "init-user-qr/uye_1"));
    EXPECT_EQ(premium.value("user").toObject().value("isPremium"), QJsonValue(true));
    EXPECT_EQ(premium.value("qrCount"), QJsonValue(25));
    EXPECT_EQ(premium.value("product").toObject().value("productPrice"), QJsonValue(250));
    EXPECT_EQ(premium.value("kasalar").toArray().size(), 2);
    EXPECT_EQ(premium.value("kasalar").toArray().first().toObject().value("__className"), QJsonValue("Kasa"));
    EXPECT_EQ(premium.value("bankalar").toArray().size(), 3);
    EXPECT_EQ(premium.value("hesaplar").toArray().size(), 2);

    const QJsonObject ordinary = result(get(kDesk + "init-user-qr/uye_2"));
    EXPECT_EQ(ordinary.value("user").toObject().value("isPremium"), QJsonValue(false));
    EXPECT_EQ(ordinary.value("qrTanimlamalari").toArray().size(), 3);
    EXPECT_EQ(ordinary.value("qrTanimlamalari").toArray().first().toObject().value("source"), QJsonValue("keypad_sms_hata"));

    const QJsonObject otherBranch = result(get(kDesk + "init-user-qr/uye_4"));
    EXPECT_FALSE(otherBranch.contains("product"));
    EXPECT_FALSE(otherBranch.value("branch").toObject().contains("qrProduct"));
    EXPECT_EQ(get(kDesk + "init-user-qr/yok").status, 404);
}

TEST_F(SorvantaRoutesTest, ADefinitionUsesARightOnlyForOrdinaryMembersAndChecksThePaymentSource)
{
    const QJsonObject cash{{"tahsilEdildi", true}, {"sourceType", "nakit"}, {"kasaId", "kasa_01"},
                           {"hesapId", QJsonValue::Null}, {"price", "250,00"}, {"ucretsiz", false}};
    const Answer defined = post(kDesk + "qr-tanimla/uye_2", cash);
    ASSERT_EQ(defined.status, 200);
    EXPECT_TRUE(result(defined).value("qr").toString().startsWith("SVQR-"));
    EXPECT_EQ(result(get(kDesk + "init-user-qr/uye_2")).value("qrCount"), QJsonValue(24));
    EXPECT_EQ(result(get(kDesk + "init-user-qr/uye_2")).value("qrTanimlamalari").toArray().size(), 4);

    QJsonObject unknownDesk = cash;
    unknownDesk.insert("kasaId", "kasa_yok");
    EXPECT_EQ(post(kDesk + "qr-tanimla/uye_2", unknownDesk).status, 400);

    ASSERT_EQ(post(kDesk + "qr-tanimla/uye_1", QJsonObject{{"tahsilEdildi", false}, {"sourceType", "nakit"}}).status, 200);
    EXPECT_EQ(result(get(kDesk + "init-user-qr/uye_1")).value("qrCount"), QJsonValue(24)) << "premium costs no right";
    EXPECT_EQ(post(kDesk + "qr-tanimla/uye_4", cash).status, 400) << "the branch has no QR product";
}

TEST_F(SorvantaRoutesTest, AKeypadCodeIsMadeOnceShownAndLoggedWithoutTheCode)
{
    EXPECT_EQ(result(get(kDesk + "keypad-kodu/uye_1")),
              (QJsonObject{{"aktif", true}, {"kodVar", false}, {"gsmVar", true}}));
    EXPECT_EQ(result(get(kDesk + "keypad-kodu/uye_3")),
              (QJsonObject{{"aktif", true}, {"kodVar", true}, {"gsmVar", false}}));
    const QJsonObject made = result(post(kDesk + "keypad-kodu/uye_1", QJsonObject{{"sms", true}}));
    EXPECT_EQ(made.value("kod").toString().size(), 6);
    EXPECT_EQ(made.value("sms"), QJsonValue("gonderildi"));
    EXPECT_EQ(result(get(kDesk + "keypad-kodu/uye_1")).value("kodVar"), QJsonValue(true));
    EXPECT_EQ(result(post(kDesk + "keypad-kodu/uye_3", QJsonObject{{"sms", true}})).value("sms"), QJsonValue("gsm_yok"));
    EXPECT_FALSE(result(post(kDesk + "keypad-kodu/uye_3", QJsonObject{{"sms", false}})).contains("sms"));
    const QJsonArray log = result(get(kDesk + "init-user-qr/uye_1")).value("qrTanimlamalari").toArray();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first().toObject().value("source"), QJsonValue("keypad_sms"));
    EXPECT_EQ(log.first().toObject().value("qrCode"), QJsonValue(""));
}

TEST_F(SorvantaRoutesTest, SessionsCoachesAndTheMembersPerCoachReport)
{
    const Answer sessions = get(kDesk + "online-oturumlar/uye_1");
    EXPECT_EQ(sessions.body.value("results").toArray().size(), 2);
    EXPECT_TRUE(get(kDesk + "online-oturumlar/uye_2").body.value("results").toArray().isEmpty());
    EXPECT_EQ(get("/api/1001/sorvanta-panel/staff/coach-list").body.value("results").toArray().size(), 2);

    const QString report = QStringLiteral("/api/1001/sorvanta-panel/customer/antrenorlerden-musteriler?limit=30&skip=0");
    auto ids = [&](const QString &query) {
        QStringList found;
        for (const QJsonValue &row : result(get(report + query)).value("items").toArray())
            found << row.toObject().value("objectId").toString();
        return found;
    };
    EXPECT_EQ(ids("&branch=&coachId=&customerType=all"), (QStringList{"uye_4", "uye_2", "uye_1", "uye_3"}));
    EXPECT_EQ(ids("&branch=&coachId=koc_deniz&customerType=all"), (QStringList{"uye_1", "uye_3"}));
    EXPECT_EQ(ids("&branch=&coachId=&customerType=potansiyel"), (QStringList{"uye_4", "uye_3"}));
    EXPECT_EQ(ids("&branch=%5B%22br_kadikoy%22%5D&coachId=&customerType=musteri"), QStringList{});
    EXPECT_EQ(result(get(report + "&customerType=all")).value("totalCount"), QJsonValue(4));
}

TEST_F(SorvantaRoutesTest, ATurnstilePassNeedsAKnownDeviceOfItsGenerationAndItsCodes)
{
    EXPECT_EQ(get("/1001/sorvanta-mobile/turnstile-pass/turnike_giris?requestId=R1&secureCode=S9").status, 200);
    EXPECT_EQ(get("/1001/sorvanta-mobile/turnstile-pass/turnike_giris?requestId=R1&secureCode=X").status, 400);
    EXPECT_EQ(get("/1001/sorvanta-mobile/turnstile-pass/turnike_eski?requestId=R1&secureCode=S9").status, 404);
    EXPECT_EQ(get("/1001/sorvanta-mobile/turnstile-pass-v1/turnike_eski?requestId=R1&secureCode=S9").status, 400)
        << "the first generation goes through the proxy";
    const Answer v1 = get("/1001/sorvanta-mobile/turnstile-pass-v1/turnike_eski?requestId=R1&secureCode=S9&to-proxy=1");
    EXPECT_EQ(v1.status, 200);
    EXPECT_TRUE(result(v1).value("message").toString().contains("Yan Kapı"));
}

TEST_F(SorvantaRoutesTest, AutomaticTasksAnswerTheirStateRunsAndHistory)
{
    const QJsonArray tasks = get("/api/1001/autotask/otomatik-gorev").body.value("results").toArray();
    ASSERT_EQ(tasks.size(), 6);
    const QJsonObject switched{{"taskCode", "aimudur.tur"}, {"enabled", false}};
    EXPECT_EQ(post("/api/1001/autotask/otomatik-gorev/toggle", switched).status, 200);
    EXPECT_EQ(post("/api/1001/autotask/otomatik-gorev/toggle", QJsonObject{{"taskCode", "sistem.yedekleme"}, {"enabled", false}}).status,
              403);
    EXPECT_EQ(post("/api/1001/autotask/otomatik-gorev/calistir", QJsonObject{{"taskCode", "musteri.dogumGunu"}}).status, 409);
    EXPECT_EQ(post("/api/1001/autotask/otomatik-gorev/calistir", QJsonObject{{"taskCode", "abonelik.bitisHatirlatma"}}).status,
              400);
    ASSERT_EQ(post("/api/1001/autotask/otomatik-gorev/calistir", QJsonObject{{"taskCode", "aimudur.tur"}}).status, 200);
    const QJsonArray runs =
        get("/api/1001/autotask/otomatik-gorev/gecmis?taskCode=aimudur.tur&limit=2").body.value("results").toArray();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs.first().toObject().value("trigger"), QJsonValue("manual"));
    EXPECT_EQ(runs.at(1).toObject().value("durationMs"), QJsonValue(1234));
    const QJsonObject log = result(get("/api/1001/autotask/loglar?limit=3&skip=0"));
    EXPECT_EQ(log.value("totalCount"), QJsonValue(5));
    EXPECT_EQ(log.value("items").toArray().size(), 3);
}
