#include "core/model/account/account_model.h"
#include "core/model/account/tests/account_test_support.h"
#include "tests/support/test_app.h"
#include "tests/support/rest_test.h"
#include "tests/support/test_http_server.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace account_test;

namespace {

// Records which callbacks the resume called, in order.
struct Recorder
{
    QStringList calls;
    std::optional<std::optional<RestResult>> sessionError;  // outer: called at all
    bool throwInModuleStartup = false;

    SessionResumeCallbacks callbacks()
    {
        SessionResumeCallbacks cb;
        auto note = [this](const char *name) { return [this, name] { calls << QString::fromLatin1(name); }; };
        cb.loading = note("loading");
        cb.sessionError = [this](std::optional<RestResult> r) {
            calls << "sessionError";
            sessionError = std::move(r);
        };
        cb.moduleStartup = [this](RestResult) -> QCoro::Task<> {
            calls << "moduleStartup";
            if (throwInModuleStartup)
                throw std::runtime_error("hook failed");
            co_return;
        };
        cb.passwordChange = note("passwordChange");
        cb.firstStart = note("firstStart");
        cb.adminValidation = note("adminValidation");
        cb.branchValidation = note("branchValidation");
        cb.announcements = note("announcements");
        cb.ready = note("ready");
        return cb;
    }
};

class SessionResumeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        deleteKeychainList();
        useServer(server);
        current = signIn(account("T1", "u1", "stored-token"));
    }
    void TearDown() override { deleteKeychainList(); }

    void answer(const QJsonObject &result)
    {
        server.setFallback([result](const RecordedRequest &) {
            return TestResponse::json(QJsonObject{{"success", true}, {"result", result}});
        });
    }

    static QJsonObject staff(QJsonObject extra = {})
    {
        extra.insert("objectId", "u1");
        extra.insert("username", "ayse");
        return extra;
    }

    void resume() { runTask(AccountModel::setParseCurrentUser(current, recorder.callbacks())); }

    TestHttpServer server;
    std::shared_ptr<AccountModel> current;
    Recorder recorder;
};

TEST_F(SessionResumeTest, AsksTheBackEndToBecomeTheStoredSession)
{
    answer(QJsonObject{{"staff", staff()}});
    resume();
    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest req = server.lastRequest();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/api/T1/session/become");
    const auto items = req.queryItems();
    EXPECT_TRUE(items.contains(QPair<QString, QString>("panel", "sorvantazenit")));
    // No push token while push messaging is off: the bare key.
    EXPECT_TRUE(req.rawQuery.split('&').contains("fbToken"));
    EXPECT_EQ(req.header("x-parse-session-token"), "stored-token");
    EXPECT_EQ(req.header("x-tenant-id"), "T1");
}

TEST_F(SessionResumeTest, RefreshesSavesRunsTheHooksThenReportsReady)
{
    answer(QJsonObject{
        {"companyName", "Demo Kulüp"},
        {"oldHomePage", true},
        {"noBanner", true},
        {"abonelikler", QJsonArray{"abonelik"}},
        {"zenitHomeButtons", QJsonArray{"a"}},
        {"destekErisimiAcik", true},
        {"startupConfig", QJsonArray{QJsonObject{{"code", "coklu_tema"}, {"boolVal", true}}}},
        {"staff", staff({{"isManager", true}})},
    });
    resume();
    EXPECT_EQ(recorder.calls, (QStringList{"loading", "moduleStartup", "ready"}));
    EXPECT_EQ(current->accountName, QString("Demo Kulüp"));
    EXPECT_TRUE(current->oldHomePage);
    EXPECT_TRUE(current->noBanner);
    EXPECT_EQ(current->activeModules, QJsonArray{"abonelik"});
    EXPECT_EQ(current->zenitHomeButtons, QJsonArray{"a"});
    EXPECT_EQ(current->v1HomeButtons, QJsonArray());
    EXPECT_TRUE(current->destekErisimiAcik);
    EXPECT_FALSE(current->destekErisimiKullanilabilir);
    EXPECT_TRUE(current->getConfig("coklu_tema", ConfigType::Bool, false));
    EXPECT_EQ(current->userData.objectId(), "u1");
    EXPECT_TRUE(current->userFlag("isManager"));

    const QStringList saved = keychainEntries();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(AccountModel::fromJsonText(saved.first())->accountName, QString("Demo Kulüp"));
}

struct StepCase
{
    const char *name;
    QJsonObject flags;
    bool adminValidationPassed;
    const char *expected;
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class SessionResumeStep : public SessionResumeTest, public ::testing::WithParamInterface<StepCase>
{};

TEST_P(SessionResumeStep, CallsExactlyTheFirstDueStep)
{
    QJsonObject r = GetParam().flags;
    r.insert("staff", staff());
    answer(r);
    AccountService::setAdminValidationPassed(GetParam().adminValidationPassed);
    resume();
    EXPECT_EQ(recorder.calls, (QStringList{"loading", "moduleStartup", GetParam().expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionResumeStep,
    ::testing::Values(
        StepCase{"passwordChangeBeatsFirstStart", {{"sifreDegistirmeZorunlu", true}, {"ilkKullanimIste", true}}, false, "passwordChange"},
        StepCase{"firstStartBeatsAdmin", {{"ilkKullanimIste", true}, {"needAdminValidate", true}}, false, "firstStart"},
        StepCase{"adminValidation", {{"needAdminValidate", true}, {"needBranchValidate", true}}, false, "adminValidation"},
        StepCase{"adminSkippedThenBranch", {{"needAdminValidate", true}, {"needBranchValidate", true}}, true, "branchValidation"},
        StepCase{"adminSkippedThenAnnouncements", {{"needAdminValidate", true}, {"duyuruVar", true}}, true, "announcements"},
        StepCase{"adminSkippedThenReady", {{"needAdminValidate", true}}, true, "ready"},
        StepCase{"falseFlagsAreReady", {{"sifreDegistirmeZorunlu", false}, {"duyuruVar", QJsonValue::Null}}, false, "ready"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SessionResumeTest, WrongTypedFlagEndsWithSessionErrorAndChangesNothing)
{
    answer(QJsonObject{{"companyName", "Other"}, {"ilkKullanimIste", "yes"}, {"staff", staff()}});
    resume();
    EXPECT_EQ(recorder.calls, (QStringList{"loading", "sessionError"}));
    ASSERT_TRUE(recorder.sessionError.has_value());
    EXPECT_FALSE(recorder.sessionError->has_value());  // called with none
    EXPECT_EQ(current->accountName, QString("Salon T1"));
    EXPECT_FALSE(keychainText().has_value());
}

TEST_F(SessionResumeTest, AnswerWithoutStaffIsAFailure)
{
    answer(QJsonObject{{"companyName", "Other"}});
    resume();
    EXPECT_EQ(recorder.calls, (QStringList{"loading", "sessionError"}));
    EXPECT_FALSE(recorder.sessionError->has_value());
}

TEST_F(SessionResumeTest, RefusedSessionHandsTheResultToTheSessionError)
{
    server.setFallback([](const RecordedRequest &) {
        return TestResponse::json(QJsonObject{{"success", false}, {"message", "session_error"}}, 401);
    });
    resume();
    EXPECT_EQ(recorder.calls, (QStringList{"loading", "sessionError"}));
    ASSERT_TRUE(recorder.sessionError.has_value() && recorder.sessionError->has_value());
    EXPECT_FALSE((*recorder.sessionError)->success);
    EXPECT_EQ((*recorder.sessionError)->errorText(), "session_error");
    EXPECT_FALSE(keychainText().has_value());
}

TEST_F(SessionResumeTest, RemoteSessionIsResumedButNotSaved)
{
    current->remoteSession = true;
    answer(QJsonObject{{"staff", staff()}});
    resume();
    EXPECT_EQ(recorder.calls, (QStringList{"loading", "moduleStartup", "ready"}));
    EXPECT_FALSE(keychainText().has_value());
}

TEST_F(SessionResumeTest, FailingModuleHookIsLoggedAndTheResumeGoesOn)
{
    recorder.throwInModuleStartup = true;
    answer(QJsonObject{{"duyuruVar", true}, {"staff", staff()}});
    resume();
    EXPECT_EQ(recorder.calls, (QStringList{"loading", "moduleStartup", "announcements"}));
}

}  // namespace
