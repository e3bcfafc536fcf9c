#include "localbackend/tests/backend_fixture.h"

#include <QJsonArray>

namespace {

const QString kUnread = QStringLiteral("/api/1001/sistem/okunmayan-duyurular");
const QString kRead = QStringLiteral("/api/1001/sistem/duyuru-okundu");
const QString kPrepare = QStringLiteral("/api/1001/sistem/ilk-kullanim-hazirla");
const QString kBecome = QStringLiteral("/api/1001/session/become");

QStringList ids(const QJsonArray &results)
{
    QStringList out;
    for (const QJsonValue &v : results)
        out << v.toObject().value("objectId").toString();
    return out;
}

class SistemRoutesTest : public LocalBackendTest
{
protected:
    void setAccountFlag(const QString &flag)
    {
        const Answer answer = call("POST", "/__test/record",
                                   QJsonObject{{"className", "Account"}, {"objectId", "acc_1001"}, {"tenant", "1001"},
                                               {"fields", QJsonObject{{flag, true}}}});
        ASSERT_EQ(answer.status, 200);
    }
    bool becomeFlag(const QByteArray &token, const QString &flag)
    {
        return call("GET", kBecome, {}, token).body.value("result").toObject().value(flag).toBool();
    }
};

}  // namespace

TEST_F(SistemRoutesTest, UnreadAnnouncementsAreRecordsAndReadMarksArePerUser)
{
    const QByteArray admin = signIn();
    const QByteArray desk = signIn("desk", "desk123");
    setAccountFlag("duyuruVar");
    ASSERT_TRUE(becomeFlag(admin, "duyuruVar"));

    const Answer first = call("GET", kUnread, {}, admin);
    ASSERT_EQ(first.status, 200);
    const QJsonArray results = first.body.value("results").toArray();
    QStringList seeded = ids(results);
    seeded.sort();
    EXPECT_EQ(seeded, (QStringList{"duyuru_bakim", "duyuru_hosgeldin"}));
    ASSERT_EQ(results.size(), 2);
    for (const QJsonValue &v : results) {
        EXPECT_EQ(v.toObject().value("__className").toString(), "SistemDuyuru");
        EXPECT_FALSE(v.toObject().contains("_okuyanlar"));
    }
    const QString firstId = results[0].toObject().value("objectId").toString();
    const QString secondId = results[1].toObject().value("objectId").toString();

    EXPECT_EQ(call("POST", kRead, QJsonObject{{"id", firstId}}, admin).status, 200);
    EXPECT_EQ(ids(call("GET", kUnread, {}, admin).body.value("results").toArray()), QStringList{secondId});
    EXPECT_TRUE(becomeFlag(admin, "duyuruVar"));  // one still unread
    EXPECT_EQ(call("GET", kUnread, {}, desk).body.value("results").toArray().size(), 2);

    EXPECT_EQ(call("POST", kRead, QJsonObject{{"id", secondId}}, admin).status, 200);
    EXPECT_TRUE(call("GET", kUnread, {}, admin).body.value("results").toArray().isEmpty());
    EXPECT_FALSE(becomeFlag(admin, "duyuruVar"));

    EXPECT_EQ(call("POST", kRead, QJsonObject{{"id", "yok"}}, admin).status, 404);
    EXPECT_EQ(call("GET", kUnread, {}, QByteArray("r:bilinmeyen")).status, 401);
}

TEST_F(SistemRoutesTest, FirstUsePreparationClearsTheStepFlag)
{
    const QByteArray token = signIn();
    setAccountFlag("ilkKullanimIste");
    ASSERT_TRUE(becomeFlag(token, "ilkKullanimIste"));
    const Answer answer = call("POST", kPrepare, QJsonObject{}, token);
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.value("success").toBool());
    EXPECT_FALSE(becomeFlag(token, "ilkKullanimIste"));
    // The other account data stays.
    EXPECT_EQ(call("GET", kBecome, {}, token).body.value("result").toObject().value("companyName").toString(),
              "Sorvanta Demo Spor Kulübü");
}
