#include "localbackend/demo_data.h"
#include "localbackend/record_store.h"
#include "localbackend/tests/backend_fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

TEST(RecordStoreTest, FirstOpeningSeedsTheDemoClubAndLaterOnesReuseTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("club.sqlite");
    QString token;
    {
        RecordStore store;
        ASSERT_TRUE(store.open(path)) << store.errorText().toStdString();
        EXPECT_TRUE(store.seeded());
        EXPECT_EQ(store.select("Branch", "1001").size(), 2);
        // Members are users without a sign-in; the staff are the users with one.
        const QList<QJsonObject> users = store.select("_User", "1001");
        QList<QJsonObject> members;
        QList<QJsonObject> staff;
        for (const QJsonObject &u : users)
            (u.contains("_password") ? staff : members).append(u);
        EXPECT_GE(members.size(), 3);
        ASSERT_EQ(staff.size(), 2);
        EXPECT_TRUE(std::any_of(staff.begin(), staff.end(), [](const QJsonObject &u) {
            return !u.value("isAdmin").toBool() && u.value("authorities").isObject();
        }));
        store.insert({"Uye", "uye_new", "1001", QJsonObject{{"name", "Yeni"}}});
        token = store.createSession("1001", "usr_desk");
    }
    RecordStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_FALSE(again.seeded());
    const std::optional<QJsonObject> kept = again.find("Uye", "1001", "uye_new");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value("name").toString(), "Yeni");
    EXPECT_TRUE(kept->value("createdAt").toString().endsWith('Z'));
    // Writing it again changes its fields, not its creation time.
    again.insert({"Uye", "uye_new", "1001", QJsonObject{{"name", "Yine"}}});
    const std::optional<QJsonObject> rewritten = again.find("Uye", "1001", "uye_new");
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->value("name").toString(), "Yine");
    EXPECT_EQ(rewritten->value("createdAt"), kept->value("createdAt"));
    const std::optional<StoredSession> session = again.session(token);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->userId, "usr_desk");
    again.removeSession(token);
    EXPECT_FALSE(again.session(token));
}

// A data file as an earlier start left it: without the records the statement removes, and with
// one record changed since.
void writeOlderFile(const QString &path, const char *removal, const DemoRecord &changed)
{
    RecordStore store;
    ASSERT_TRUE(store.open(path));
    QSqlQuery q(QSqlDatabase::database(store.connectionName()));
    ASSERT_TRUE(q.exec(QString::fromLatin1(removal)));
    store.insert(changed);
}

TEST(RecordStoreTest, AnOlderFileGainsNewDemoRecordsAndKeepsItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("club.sqlite");
    // As if the file came from before the new club was added, and its owner was renamed.
    writeOlderFile(path, "DELETE FROM records WHERE tenant = '1002'",
                   {"_User", "usr_admin", "1001", QJsonObject{{"username", "admin"}, {"name", "Değişti"}}});
    RecordStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_FALSE(again.seeded());
    EXPECT_TRUE(again.find("Account", "1002", "acc_1002"));
    EXPECT_TRUE(again.find("_User", "1002", "usr_yeni"));
    EXPECT_EQ(again.find("_User", "1001", "usr_admin")->value("name").toString(), "Değişti");
}

TEST(RecordStoreTest, AFileFromBeforeTheLargerDemoReportGainsItsNewSales)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("club.sqlite");
    // As the file was when the demo report had six sales; one of them changed since.
    writeOlderFile(path,
                   "DELETE FROM records WHERE class_name = 'DemoSatis' AND object_id NOT IN "
                   "('ds_1', 'ds_2', 'ds_3', 'ds_4', 'ds_5', 'ds_6')",
                   {"DemoSatis", "ds_1", "1001", QJsonObject{{"aciklama", "Değişti"}}});
    RecordStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.select("DemoSatis", "1001").size(), 125);
    EXPECT_TRUE(again.find("DemoSatis", "1001", "ds_125"));
    EXPECT_EQ(again.find("DemoSatis", "1001", "ds_1")->value("aciklama").toString(), "Değişti");
}

TEST(RecordStoreTest, UnwritableFileIsReported)
{
    RecordStore store;
    EXPECT_FALSE(store.open("/proc/no-such-folder/club.sqlite"));
    EXPECT_FALSE(store.errorText().isEmpty());
}

TEST(DemoDataTest, CredentialsComeFromTheStaffRecords)
{
    const QList<DemoCredential> logins = DemoData::credentials();
    ASSERT_EQ(logins.size(), 3);
    EXPECT_EQ(logins.at(0).role, "administrator");
    EXPECT_EQ(logins.at(1).role, "desk");
    EXPECT_EQ(logins.at(0).accountNo, "1001");
    EXPECT_EQ(logins.at(1).accountNo, "1001");
    // The newly opened club, whose owner still has the default staff password.
    EXPECT_EQ(logins.at(2).accountNo, "1002");
    EXPECT_EQ(logins.at(2).password, "1234");
}

TEST(RouteMatchTest, SegmentsMatchOneByOne)
{
    EXPECT_EQ(matchRoute("/api/{tenant}/user/{id}", "/api/1001/user/u1"),
              (QHash<QString, QString>{{"tenant", "1001"}, {"id", "u1"}}));
    EXPECT_EQ(matchRoute("/api/{tenant}/rest-functions/v2/{name}", "/api//rest-functions/v2/f"),
              (QHash<QString, QString>{{"tenant", ""}, {"name", "f"}}));
    EXPECT_FALSE(matchRoute("/api/{tenant}/user/{id}", "/api/1001/user/u1/extra"));
    EXPECT_FALSE(matchRoute("/api/{tenant}/user/search", "/api/1001/staff/search"));
}

TEST_F(LocalBackendTest, ExistingFileIsServedAfterRestart)
{
    const QByteArray token = signIn("desk", "desk123");
    m_backend.reset();
    m_backend = std::make_unique<LocalBackend>();
    ASSERT_TRUE(m_backend->start(dataFile(), 0));
    EXPECT_FALSE(m_backend->store().seeded());
    EXPECT_EQ(call("GET", "/api/1001/session/become", {}, token).status, 200);
}

TEST_F(LocalBackendTest, TwoInstancesOnOneFileShareSessions)
{
    // The panel's secondary base can be a second instance on the same file: a session opened on
    // one is known to the other, as fail-over expects.
    LocalBackend secondary;
    ASSERT_TRUE(secondary.start(dataFile(), 0));
    EXPECT_NE(secondary.port(), backend().port());
    const QByteArray token = signIn();
    EXPECT_EQ(callOn(secondary, "GET", "/api/1001/user/usr_desk", {}, token).status, 200);
    EXPECT_EQ(callOn(secondary, "POST", "/api/1001/session/logout", {}, token).status, 200);
    EXPECT_EQ(call("GET", "/api/1001/user/usr_desk", {}, token).status, 401);
}

} // namespace
