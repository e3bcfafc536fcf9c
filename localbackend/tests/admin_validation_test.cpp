#include "localbackend/routes_admin.h"
#include "localbackend/tests/backend_fixture.h"

#include <QDateTime>

namespace {

class AdminValidationRoutesTest : public LocalBackendTest
{
protected:
    void needValidation(bool need)
    {
        const QJsonObject account = *backend().store().find("Account", "1001", "acc_1001");
        QJsonObject fields = account;
        for (const char *key : {"objectId", "createdAt", "updatedAt"})
            fields.remove(key);
        fields.insert("needAdminValidate", need);
        backend().store().insert({"Account", "acc_1001", "1001", fields});
    }

    QJsonObject stored(const QString &uuid)
    {
        return backend().store().find(admin_routes::kValidationClass, "1001", uuid).value_or(QJsonObject());
    }

    QJsonObject requestCode(const QByteArray &token, const QString &type = "gsm", const QString &key = "+905551112233")
    {
        const Answer a = call("POST", "/api/1001/admin/dogrula-hazirla", {{"type", type}, {"keyName", key}}, token);
        EXPECT_EQ(a.status, 200);
        return a.body.value("result").toObject();
    }

    Answer check(const QByteArray &token, const QString &uuid, const QString &code,
                 const QString &key = "+905551112233")
    {
        return call("POST", "/api/1001/admin/dogrula",
                    {{"uuid", uuid}, {"type", "gsm"}, {"keyName", key}, {"code", code}}, token);
    }

    bool becomeAsks(const QByteArray &token)
    {
        const Answer a = call("GET", "/api/1001/session/become", {}, token);
        return a.body.value("result").toObject().value("needAdminValidate").toBool();
    }
};

} // namespace

TEST_F(AdminValidationRoutesTest, EveryCallNeedsASession)
{
    for (const auto &[method, path] : std::vector<std::pair<QByteArray, QString>>{
             {"GET", "/api/1001/admin/dogrula-kontrol"},
             {"POST", "/api/1001/admin/dogrula-hazirla"},
             {"POST", "/api/1001/admin/dogrula"},
             {"POST", "/api/1001/admin/update-info"}}) {
        const Answer a = call(method, path, {}, "unknown");
        EXPECT_EQ(a.status, 401) << path.toStdString();
        EXPECT_EQ(a.body.value("error").toString(), "session_error") << path.toStdString();
    }
}

TEST_F(AdminValidationRoutesTest, TheCheckAnswersStatusOneOnlyWhenNothingIsPending)
{
    const QByteArray token = signIn();
    EXPECT_EQ(call("GET", "/api/1001/admin/dogrula-kontrol", {}, token).body.value("result").toObject().value("status"),
              QJsonValue(1));
    needValidation(true);
    EXPECT_EQ(call("GET", "/api/1001/admin/dogrula-kontrol", {}, token).body.value("result").toObject().value("status"),
              QJsonValue(0));
}

TEST_F(AdminValidationRoutesTest, ACorrectCodeClearsTheStepForTheNextResume)
{
    const QByteArray token = signIn();
    needValidation(true);
    ASSERT_TRUE(becomeAsks(token));
    const QJsonObject answer = requestCode(token);
    EXPECT_EQ(answer.value("expiryDate").toInt(), admin_routes::kCodeValiditySeconds);
    const QString uuid = answer.value("uuid").toString();
    const QString code = stored(uuid).value("_code").toString();
    ASSERT_EQ(code.size(), 5);

    const QString wrong = code == "11111" ? "22222" : "11111";
    const Answer refused = check(token, uuid, wrong);
    EXPECT_EQ(refused.status, 400);
    EXPECT_FALSE(refused.body.value("message").toString().isEmpty());
    EXPECT_TRUE(becomeAsks(token));

    // Another target than the one the code went to is refused as well.
    EXPECT_EQ(check(token, uuid, code, "+905550000000").status, 400);

    const Answer accepted = check(token, uuid, code);
    EXPECT_EQ(accepted.status, 200);
    EXPECT_TRUE(accepted.body.value("success").toBool());
    EXPECT_FALSE(becomeAsks(token));
    // A code works once.
    EXPECT_EQ(check(token, uuid, code).status, 400);
}

TEST_F(AdminValidationRoutesTest, AnExpiredCodeIsRefused)
{
    const QByteArray token = signIn();
    needValidation(true);
    const QString uuid = requestCode(token, "email", "a@b.c").value("uuid").toString();
    QJsonObject record = stored(uuid);
    const QString code = record.value("_code").toString();
    for (const char *key : {"objectId", "createdAt", "updatedAt"})
        record.remove(key);
    record.insert("_expiresAt", double(QDateTime::currentMSecsSinceEpoch() - 1000));
    backend().store().insert({admin_routes::kValidationClass, uuid, "1001", record});
    const Answer a = call("POST", "/api/1001/admin/dogrula",
                          {{"uuid", uuid}, {"type", "email"}, {"keyName", "a@b.c"}, {"code", code}}, token);
    EXPECT_EQ(a.status, 400);
    EXPECT_TRUE(becomeAsks(token));
}

TEST_F(AdminValidationRoutesTest, RequestsWithoutATargetAreRefused)
{
    const QByteArray token = signIn();
    for (const QJsonObject &body : {QJsonObject{{"type", "gsm"}, {"keyName", " "}},
                                    QJsonObject{{"type", "fax"}, {"keyName", "1"}}}) {
        EXPECT_EQ(call("POST", "/api/1001/admin/dogrula-hazirla", body, token).status, 400);
    }
}

TEST_F(AdminValidationRoutesTest, UpdateInfoWritesTheNamesOfTheSignedInUser)
{
    const QByteArray token = signIn();
    EXPECT_EQ(call("POST", "/api/1001/admin/update-info", {{"name", "Ali"}, {"surname", ""}}, token).status, 400);
    const Answer a = call("POST", "/api/1001/admin/update-info", {{"name", " Ali "}, {"surname", "Veli"}}, token);
    EXPECT_EQ(a.status, 200);
    const QJsonObject user = *backend().store().find("_User", "1001", "usr_admin");
    EXPECT_EQ(user.value("name").toString(), "Ali");
    EXPECT_EQ(user.value("surname").toString(), "Veli");
    EXPECT_EQ(user.value("_password").toString(), "admin123");
}
