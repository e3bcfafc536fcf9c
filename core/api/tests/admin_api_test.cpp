#include "core/api/admin_api.h"
#include "tests/support/rest_test.h"

#include <gtest/gtest.h>

namespace {

class AdminApiTest : public SignedInServiceTest<AdminApi>
{
};

} // namespace

TEST_F(AdminApiTest, CallsGoWhereTheTableSays)
{
    const std::vector<ServiceCallCase> cases = {
        {"check", [&] { return api.dogrulamaKontrol(); }, "GET", "/api/1234/admin/dogrula-kontrol", {}},
        {"code request", [&] { return api.sendValidateRequest("+905551112233", "gsm"); }, "POST",
         "/api/1234/admin/dogrula-hazirla", QJsonObject{{"type", "gsm"}, {"keyName", "+905551112233"}}},
        {"code check", [&] { return api.sendValidate("12345", "a@b.c", "email", "u-1"); }, "POST",
         "/api/1234/admin/dogrula",
         QJsonObject{{"uuid", "u-1"}, {"type", "email"}, {"keyName", "a@b.c"}, {"code", "12345"}}},
        {"details", [&] { return api.updateInfo("Ali", "Veli"); }, "POST", "/api/1234/admin/update-info",
         QJsonObject{{"name", "Ali"}, {"surname", "Veli"}}},
        {"cancel", [&] { return api.dogrulamaIptal("usr_1", true); }, "POST", "/api/1234/admin/dogrulama-iptal",
         QJsonObject{{"userId", "usr_1"}, {"yetkiKaldir", true}}},
        {"forgotten request", [&] { return api.sifremiUnuttumTalep("a@b.c", "email"); }, "POST",
         "/custom/sifremi-unuttum", QJsonObject{{"type", "email"}, {"keyName", "a@b.c"}}},
        {"forgotten check", [&] { return api.sifremiUnuttumDogrula("54321", "u-2"); }, "POST",
         "/custom/sifremi-unuttum-dogrula", QJsonObject{{"uuid", "u-2"}, {"code", "54321"}}},
        {"new password", [&] { return api.yeniSifre("1001", "yeni", "t", "usr_1", "ali", "u-3"); }, "POST",
         "/custom/sifremi-unuttum-yeni-sifre",
         QJsonObject{{"token", "t"}, {"accountNo", "1001"}, {"userId", "usr_1"}, {"password", "yeni"},
                     {"username", "ali"}, {"uuid", "u-3"}}},
    };
    server.setFallback([](const RecordedRequest &) {
        return TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"uuid", "x"}, {"expiryDate", 300}}}});
    });
    for (const ServiceCallCase &c : cases) {
        server.clearRequests();
        const RestResult result = runTask(c.call());
        EXPECT_TRUE(result.success) << c.what;
        EXPECT_EQ(result.result.toObject().value("expiryDate"), QJsonValue(300)) << c.what;
        ASSERT_EQ(server.requests().size(), 1) << c.what;
        const RecordedRequest r = server.lastRequest();
        EXPECT_EQ(r.method, c.method) << c.what;
        EXPECT_EQ(r.path, c.rawPath) << c.what;
        EXPECT_EQ(r.rawQuery, "") << c.what;
        if (!c.body.isUndefined()) {
            EXPECT_EQ(r.json(), c.body) << c.what;
        }
    }
}

TEST_F(AdminApiTest, AFailedAnswerComesBackUnchanged)
{
    server.route("POST", "/api/1234/admin/dogrula",
                 TestResponse::json(QJsonObject{{"success", false}, {"message", "Kod hatalı"}}, 400));
    const RestResult r = runTask(api.sendValidate("11111", "+90", "gsm", "u"));
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.errorText(), "Kod hatalı");
}
