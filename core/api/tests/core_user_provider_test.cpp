#include "core/api/core_user_provider.h"
#include "tests/support/rest_test.h"

#include <gtest/gtest.h>

namespace {

class CoreUserProviderTest : public SignedInServiceTest<CoreUserProvider>
{
protected:
    CoreUserProvider &provider = api;
};

const QJsonObject kUsers{
    {"success", true},
    {"results", QJsonArray{QJsonObject{{"__className", "_User"}, {"objectId", "u1"}, {"nameSurname", "A"}},
                           QJsonObject{{"objectId", "plain"}},
                           QJsonObject{{"__className", "_User"}, {"objectId", "u2"}}}},
};

} // namespace

TEST_F(CoreUserProviderTest, SearchSendsAnEmptyTextAndTheBareExtraParamsKey)
{
    server.route("GET", "/api/1234/user/search", TestResponse::json(kUsers));
    const QList<ParseObject> users = runTask(provider.searchUser(""));
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].objectId(), "u1");
    EXPECT_EQ(users[1].objectId(), "u2");

    const RecordedRequest r = server.lastRequest();
    EXPECT_EQ(r.method, "GET");
    const QStringList parts = r.rawQuery.split('&');
    EXPECT_TRUE(parts.contains("str=")) << r.rawQuery.toStdString();
    EXPECT_TRUE(parts.contains("extraParams")) << r.rawQuery.toStdString();
    EXPECT_FALSE(r.rawQuery.contains("equals")) << r.rawQuery.toStdString();
}

TEST_F(CoreUserProviderTest, SearchPassesExtraParamsAndGivesNothingOnFailure)
{
    server.route("GET", "/api/1234/user/search", TestResponse::json(QJsonObject{{"message", "x"}}, 500));
    const QList<ParseObject> users = runTask(provider.searchUser("ali veli", QJsonObject{{"rol", "egitmen"}}));
    EXPECT_TRUE(users.isEmpty());
    const QList<QPair<QString, QString>> items = server.lastRequest().queryItems();
    EXPECT_TRUE(items.contains(qMakePair(QString("str"), QString("ali veli"))));
    EXPECT_TRUE(items.contains(qMakePair(QString("extraParams[rol]"), QString("egitmen"))));

    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl();
    EXPECT_TRUE(runTask(provider.searchUser("x")).isEmpty());
}

TEST_F(CoreUserProviderTest, CallsGoWhereTheTableSays)
{
    struct Case
    {
        const char *what;
        std::function<QCoro::Task<RestResult>()> call;
        QByteArray method;
        QString rawPath;
        QString rawQuery;
        QJsonValue body;  // undefined: no body expected
    };
    const std::vector<Case> cases = {
        {"user by id", [&] { return provider.getUserWithId("a/b c"); }, "GET", "/api/1234/user/a%2Fb%20c", "", {}},
        {"staff of a branch", [&] { return provider.getReportStaffList(QString("b1")); }, "GET",
         "/api/1234/staff/rapor-personel-listesi", "branch=b1", {}},
        {"staff of every branch", [&] { return provider.getReportStaffList(std::nullopt); }, "GET",
         "/api/1234/staff/rapor-personel-listesi", "branch", {}},
        {"password", [&] { return provider.updateUsernamePassword("u 1", "ali", "gizli"); }, "PATCH",
         "/api/1234/user/password-update/u%201", "", QJsonObject{{"username", "ali"}, {"password", "gizli"}}},
        {"roles", [&] { return provider.getUserRolesWithId("u1"); }, "GET", "/api/1234/user/role/u1", "", {}},
        {"role change", [&] { return provider.userRole("admin", "ekle", "u/1"); }, "PATCH",
         "/api/1234/sistem/yetki-guncelle/u%2F1", "", QJsonObject{{"role", "admin"}, {"type", "ekle"}}},
    };
    server.setFallback([](const RecordedRequest &) {
        return TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"ok", 1}}}});
    });
    for (const Case &c : cases) {
        server.clearRequests();
        const RestResult result = runTask(c.call());
        EXPECT_TRUE(result.success) << c.what;
        EXPECT_EQ(result.result.toObject(), (QJsonObject{{"ok", 1}})) << c.what;
        ASSERT_EQ(server.requests().size(), 1) << c.what;
        const RecordedRequest r = server.lastRequest();
        EXPECT_EQ(r.method, c.method) << c.what;
        EXPECT_EQ(r.rawPath, c.rawPath) << c.what;
        EXPECT_EQ(r.rawQuery, c.rawQuery) << c.what;
        if (!c.body.isUndefined()) {
            EXPECT_EQ(r.json(), c.body) << c.what;
        }
    }
}
