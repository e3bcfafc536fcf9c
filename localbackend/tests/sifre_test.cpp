#include "localbackend/tests/backend_fixture.h"

namespace {

const QString kPath = QStringLiteral("/api/1001/sistem/sifremi-guncelle");

class SifreTest : public LocalBackendTest
{
protected:
    // The desk user still has the default password and the account asks for a change.
    void SetUp() override
    {
        LocalBackendTest::SetUp();
        backend().upsertRecord({"_User", "usr_desk", "1001", QJsonObject{{"_password", "1234"}}});
        backend().upsertRecord({"Account", "acc_1001", "1001", QJsonObject{{"sifreDegistirmeZorunlu", true}}});
    }

    static QJsonObject body(const QString &user, const QString &password, const QString &oldPassword)
    {
        return {{"username", user}, {"password", password}, {"oldPassword", oldPassword}};
    }

    bool becomeAsksForChange(const QByteArray &token)
    {
        return call("GET", "/api/1001/session/become", {}, token)
            .body.value("result").toObject().value("sifreDegistirmeZorunlu").toBool();
    }
};

TEST_F(SifreTest, ChangeStoresTheNewPasswordAndClearsTheFlag)
{
    const QByteArray token = signIn("desk", "1234");
    ASSERT_TRUE(becomeAsksForChange(token));

    const Answer answer = call("PATCH", kPath, body("desk", "yeni-sifre", "1234"), token);
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.value("success").toBool());

    EXPECT_FALSE(becomeAsksForChange(token));
    EXPECT_FALSE(signIn("desk", "yeni-sifre").isEmpty());
    // The old password no longer signs in, and the other fields of the user stay.
    EXPECT_EQ(call("POST", "/api/1001/session/login",
                   QJsonObject{{"email", "desk"}, {"password", "1234"}, {"panel", "Sorvanta"}})
                  .status,
              400);
    EXPECT_EQ(backend().store().find("_User", "1001", "usr_desk")->value("username").toString(), "desk");
}

struct RefusalCase
{
    const char *name;
    QString user;
    QString password;
    QString oldPassword;
};

class SifreRefusalTest : public SifreTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SifreRefusalTest, RefusesWithAMessageAndChangesNothing)
{
    const RefusalCase &c = GetParam();
    const QByteArray token = signIn("desk", "1234");
    const Answer answer = call("PATCH", kPath, body(c.user, c.password, c.oldPassword), token);
    EXPECT_EQ(answer.status, 400);
    EXPECT_FALSE(answer.body.value("success").toBool(true));
    EXPECT_FALSE(answer.body.value("message").toString().isEmpty());
    EXPECT_TRUE(becomeAsksForChange(token));
    EXPECT_FALSE(signIn("desk", "1234").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SifreRefusalTest,
                         ::testing::Values(RefusalCase{"WrongOldPassword", "desk", "yeni-sifre", "0000"},
                                           RefusalCase{"AnotherUsersName", "admin", "yeni-sifre", "1234"},
                                           RefusalCase{"EmptyNewPassword", "desk", "", "1234"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SifreTest, NeedsASession)
{
    const Answer answer = call("PATCH", kPath, body("desk", "yeni-sifre", "1234"), "r:unknown");
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.body.value("error").toString(), "session_error");
}

} // namespace
