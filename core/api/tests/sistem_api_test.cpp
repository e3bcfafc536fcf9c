#include "core/api/sistem_api.h"
#include "tests/support/rest_test.h"

#include <gtest/gtest.h>

namespace {

class SistemApiTest : public SignedInServiceTest<SistemApi>
{
};

} // namespace

TEST_F(SistemApiTest, CallsGoWhereTheTableSaysWithTheSessionHeaders)
{
    const std::vector<ServiceCallCase> cases = {
        {"unread", [&] { return api.okunmayanDuyuruAl(); }, "GET", "/api/1234/sistem/okunmayan-duyurular", {}},
        {"read mark", [&] { return api.duyuruOkundu("d 1"); }, "POST", "/api/1234/sistem/duyuru-okundu",
         QJsonObject{{"id", "d 1"}}},
        {"first use", [&] { return api.sistemHazirla(); }, "POST", "/api/1234/sistem/ilk-kullanim-hazirla",
         QJsonObject()},
    };
    server.setFallback([](const RecordedRequest &) { return TestResponse::json(QJsonObject{{"success", true}}); });
    for (const ServiceCallCase &c : cases) {
        server.clearRequests();
        EXPECT_TRUE(runTask(c.call()).success) << c.what;
        ASSERT_EQ(server.requests().size(), 1) << c.what;
        const RecordedRequest r = server.lastRequest();
        EXPECT_EQ(r.method, c.method) << c.what;
        EXPECT_EQ(r.rawPath, c.rawPath) << c.what;
        EXPECT_EQ(r.rawQuery, "") << c.what;
        EXPECT_EQ(r.header("x-parse-session-token"), "tok") << c.what;
        if (!c.body.isUndefined()) {
            EXPECT_EQ(r.json(), c.body) << c.what;
        }
    }
}

TEST_F(SistemApiTest, UnreadAnnouncementsAreTheRecordsOfTheAnswer)
{
    server.route("GET", "/api/1234/sistem/okunmayan-duyurular",
                 TestResponse::json(QJsonObject{
                     {"success", true},
                     {"results", QJsonArray{QJsonObject{{"__className", "SistemDuyuru"}, {"objectId", "d1"}, {"title", "A"}},
                                            QJsonObject{{"objectId", "noclass"}}}}}));
    const RestResult result = runTask(api.okunmayanDuyuruAl());
    ASSERT_TRUE(result.success);
    ASSERT_EQ(result.items.size(), 1);
    EXPECT_EQ(result.items[0].objectId(), "d1");
}

TEST_F(SistemApiTest, FailuresComeBackAsResults)
{
    server.route("POST", "/api/1234/sistem/ilk-kullanim-hazirla",
                 TestResponse::json(QJsonObject{{"message", "Hazırlanamadı"}}, 400));
    const RestResult refused = runTask(api.sistemHazirla());
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.errorText(), "Hazırlanamadı");

    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl();
    const RestResult failed = runTask(api.duyuruOkundu("d1"));
    EXPECT_FALSE(failed.success);
    EXPECT_TRUE(failed.connectionFailed);
}
