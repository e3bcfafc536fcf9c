#include "localbackend/demo_data.h"
#include "localbackend/routes_uye.h"
#include "localbackend/tests/backend_fixture.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {

QStringList ids(const Answer &answer)
{
    QStringList out;
    for (const QJsonValue &user : answer.body.value("results").toArray())
        out << user.toObject().value("objectId").toString();
    return out;
}

TEST_F(LocalBackendTest, MemberSearchFoldsTurkishLettersOverTheLabelsFields)
{
    const QByteArray token = signIn();
    const QList<std::pair<QString, QStringList>> cases{
        {"str=%C5%9Fahin", {"uye_4"}},                 // "şahin" finds "Şahin"
        {"str=SAHIN", {"uye_4"}},                      // and so does the plain form
        {"str=ipek", {"uye_5"}},                       // "İpek" with a dotted capital
        {"str=%2B905551234567", {"uye_5"}},            // a phone number with its "+"
        {"str=1003", {"uye_4"}},                       // a file number
        {"str=demir%20yap%C4%B1", {"uye_sirket"}},     // a company name
    };
    for (const auto &[query, expected] : cases)
        EXPECT_EQ(ids(call("GET", "/api/1001/user/search?" + query, {}, token)), expected) << query.toStdString();
    // Staff only when the picker asks for staff.
    EXPECT_EQ(ids(call("GET", "/api/1001/user/search?str=mert&extraParams%5BisStaff%5D=true", {}, token)),
              QStringList{"uye_antrenor"});
    EXPECT_EQ(ids(call("GET", "/api/1001/user/search?str=elif&extraParams%5BisStaff%5D=true", {}, token)), QStringList());
}

TEST_F(LocalBackendTest, DemoMembersCarryWhatThePickerReadsAndAreNoSignIns)
{
    const QByteArray token = signIn();
    const Answer answer = call("GET", "/api/1001/user/search?str=", {}, token);
    QHash<QString, QJsonObject> byId;
    for (const QJsonValue &user : answer.body.value("results").toArray())
        byId.insert(user.toObject().value("objectId").toString(), user.toObject());
    EXPECT_EQ(byId.value("uye_1").value("balance").toDouble(), -25);
    EXPECT_EQ(byId.value("uye_2").value("balance").toDouble(), 0.004);
    EXPECT_EQ(byId.value("uye_3").value("balance").toDouble(), 150);
    EXPECT_EQ(byId.value("uye_4").value("balance").toString(), "abc");
    EXPECT_FALSE(byId.value("uye_5").contains("balance"));
    EXPECT_EQ(byId.value("uye_1").value("branch").toObject().value("branchName").toString(), "Merkez Şube");
    EXPECT_FALSE(byId.value("uye_1").value("avatarUrl").toString().isEmpty());
    EXPECT_TRUE(byId.value("uye_antrenor").value("isStaff").toBool() && byId.value("uye_antrenor").value("isCoach").toBool());
    EXPECT_TRUE(byId.value("uye_sirket").value("isCompany").toBool());
    EXPECT_TRUE(byId.value("uye_tedarikci").value("isTedarikci").toBool());
    EXPECT_FALSE(byId.value("uye_tedarikci").contains("isCustomer"));
    for (const QJsonObject &user : std::as_const(byId))
        EXPECT_FALSE(user.contains("_password"));
    for (const DemoCredential &credential : DemoData::credentials())
        EXPECT_FALSE(credential.username.isEmpty());
    EXPECT_EQ(DemoData::credentials().size(), 3);
    EXPECT_EQ(UyeRoutes::foldKey(QStringLiteral("İĞÜŞÖÇIı")), QStringLiteral("igusocii"));
}

TEST_F(LocalBackendTest, ASearchRuleDelaysTheAnswerForOneTextOnly)
{
    const QByteArray token = signIn();
    call("POST", "/__test/rule",
         QJsonObject{{"path", "/api/1001/user/search"}, {"query", QJsonObject{{"str", "el"}}}, {"delayMs", 400}});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ids(call("GET", "/api/1001/user/search?str=can", {}, token)), QStringList{"uye_2"});
    EXPECT_LT(clock.elapsed(), 350);
    clock.restart();
    EXPECT_EQ(ids(call("GET", "/api/1001/user/search?str=el", {}, token)).first(), "uye_1");
    EXPECT_GE(clock.elapsed(), 380);
}

TEST_F(LocalBackendTest, AvatarUploadGivesTheMemberAPhotoAndAnswersAStoredFile)
{
    const QByteArray token = signIn();
    const Answer upload = call("POST", "/api/1001/musteri/update-avatar/uye_3", {}, token);
    ASSERT_EQ(upload.status, 200);
    EXPECT_EQ(upload.body.value("result").toObject().value("__className").toString(), "Storage");
    const Answer member = call("GET", "/api/1001/user/uye_3", {}, token);
    EXPECT_EQ(member.body.value("result").toObject().value("avatarUrl").toString(),
              upload.body.value("result").toObject().value("fileName").toString());
    EXPECT_EQ(call("POST", "/api/1001/musteri/update-avatar/yok", {}, token).status, 404);
    EXPECT_EQ(call("POST", "/api/1001/musteri/update-avatar/uye_3").status, 401);
}

} // namespace
