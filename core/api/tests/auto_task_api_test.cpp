#include "core/api/auto_task_api.h"
#include "tests/support/rest_test.h"

#include <gtest/gtest.h>

namespace {

class AutoTaskApiTest : public SignedInServiceTest<AutoTaskApi>
{
protected:
    void SetUp() override
    {
        SignedInServiceTest::SetUp();
        server.setFallback([](const RecordedRequest &) {
            return TestResponse::json(QJsonObject{{"success", true}, {"results", QJsonArray{}}});
        });
    }
};

} // namespace

TEST_F(AutoTaskApiTest, CallsGoWhereTheTableSays)
{
    const std::vector<ServiceCallCase> cases = {
        {"list", [&] { return api.otomatikGorevler(); }, "GET", "/api/1234/autotask/otomatik-gorev", {}},
        {"run", [&] { return api.otomatikGorevCalistir("aimudur.tur"); }, "POST",
         "/api/1234/autotask/otomatik-gorev/calistir", QJsonObject{{"taskCode", "aimudur.tur"}}},
        {"switch", [&] { return api.otomatikGorevToggle("aimudur.tur", true); }, "POST",
         "/api/1234/autotask/otomatik-gorev/toggle", QJsonObject{{"taskCode", "aimudur.tur"}, {"enabled", true}}},
        {"save", [&] { return api.otomatikGorevToggle("x.y", false, QJsonObject{{"gun", 3}, {"aktif", false}}); },
         "POST", "/api/1234/autotask/otomatik-gorev/toggle",
         QJsonObject{{"taskCode", "x.y"}, {"enabled", false}, {"params", QJsonObject{{"gun", 3}, {"aktif", false}}}}},
    };
    for (const ServiceCallCase &c : cases) {
        server.clearRequests();
        EXPECT_TRUE(runTask(c.call()).success) << c.what;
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

TEST_F(AutoTaskApiTest, HistoryAsksForThirtyRunsOfTheTask)
{
    runTask(api.otomatikGorevGecmis("ravavazez.dersHatirlatma"));
    const RecordedRequest r = server.lastRequest();
    EXPECT_EQ(r.path, "/api/1234/autotask/otomatik-gorev/gecmis");
    EXPECT_EQ(r.query.queryItemValue("taskCode"), "ravavazez.dersHatirlatma");
    EXPECT_EQ(r.query.queryItemValue("limit"), "30");
    EXPECT_EQ(r.queryItems().size(), 2);
}

TEST_F(AutoTaskApiTest, TheLogTakesTheCallersQueryUnchanged)
{
    runTask(api.loglar(QJsonObject{{"limit", 50}, {"skip", 100}, {"startDate", "2025-01-01T00:00:00.000Z"},
                                   {"endDate", ""}}));
    const RecordedRequest r = server.lastRequest();
    EXPECT_EQ(r.path, "/api/1234/autotask/loglar");
    EXPECT_EQ(r.query.queryItemValue("limit"), "50");
    EXPECT_EQ(r.query.queryItemValue("skip"), "100");
    EXPECT_EQ(r.query.queryItemValue("startDate", QUrl::FullyDecoded), "2025-01-01T00:00:00.000Z");
    EXPECT_TRUE(r.query.hasQueryItem("endDate"));
    EXPECT_EQ(r.queryItems().size(), 4);
}

TEST_F(AutoTaskApiTest, AFailedCallComesBackWithTheServersMessage)
{
    server.route("POST", "/api/1234/autotask/otomatik-gorev/calistir",
                 TestResponse::json(QJsonObject{{"success", false}, {"message", "Görev zaten çalışıyor"}}, 409));
    const RestResult r = runTask(api.otomatikGorevCalistir("a.b"));
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.errorText(), "Görev zaten çalışıyor");
}
