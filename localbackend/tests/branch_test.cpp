#include "localbackend/tests/backend_fixture.h"

#include <QJsonArray>

namespace {

class BranchRoutesTest : public LocalBackendTest
{
};

}  // namespace

TEST_F(BranchRoutesTest, TheBranchListAnswersTheTenantsBranchRecordsWithTheirNames)
{
    const Answer answer = call("GET", QStringLiteral("/api/1001/branch"), {}, signIn());
    ASSERT_EQ(answer.status, 200);
    QStringList names;
    for (const QJsonValue &value : answer.body.value("results").toArray()) {
        const QJsonObject record = value.toObject();
        EXPECT_EQ(record.value("__className").toString(), QStringLiteral("Branch"));
        names << record.value("objectId").toString() + ":" + record.value("branchName").toString();
    }
    EXPECT_EQ(names, (QStringList{"br_kadikoy:Kadıköy Şube", "br_merkez:Merkez Şube"}));

    // Without a session nothing is answered.
    EXPECT_EQ(call("GET", QStringLiteral("/api/1001/branch")).status, 401);
}

TEST_F(BranchRoutesTest, ARecordStoredWithoutABranchNameAnswersItsName)
{
    ASSERT_EQ(call("POST", "/__test/record",
                   QJsonObject{{"className", "Branch"}, {"objectId", "br_eski"}, {"tenant", "1001"},
                               {"fields", QJsonObject{{"name", "Eski Şube"}}}})
                  .status,
              200);
    const Answer answer = call("GET", QStringLiteral("/api/1001/branch"), {}, signIn());
    QStringList names;
    for (const QJsonValue &value : answer.body.value("results").toArray())
        names << value.toObject().value("branchName").toString();
    EXPECT_TRUE(names.contains(QStringLiteral("Eski Şube")));
}
