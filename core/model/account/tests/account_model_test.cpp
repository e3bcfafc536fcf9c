#include "core/model/account/account_model.h"
#include "core/model/account/tests/account_test_support.h"
#include "tests/support/test_app.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace account_test;

namespace {

class AccountModelTest : public ::testing::Test
{
protected:
    void SetUp() override { deleteKeychainList(); }
    void TearDown() override { deleteKeychainList(); }
};

AccountModel fullAccount()
{
    QJsonObject fields{
        {"createdAt", QJsonObject{{"__type", "Date"}, {"iso", "2024-03-01T10:00:00.000Z"}}},
        {"updatedAt", "2024-03-02T11:00:00Z"},
        {"username", "ayse"},
        {"isAdmin", false},
        {"authorities", QJsonObject{{"finans-x", true}}},
    };
    AccountModel a("T1", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 123)), "session-1", staffUser("u1", fields),
                   QString("Salon"), QJsonArray{"abonelik", "finans"}, false, QString("0123456789abcdef0123456789abcdef"),
                   true);
    return a;
}

TEST_F(AccountModelTest, RecordKeysAreWrittenInTheRecordOrder)
{
    const QString text = fullAccount().toJsonText();
    EXPECT_EQ(topLevelKeys(text.toUtf8()),
              (QStringList{"sessionToken", "accountNo", "accountName", "userData", "lockPasswordEnable", "lockPassword",
                           "autoSleepMode", "activeModules", "createdAt"}));

    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(json.value("createdAt").toString(), "2024-05-06T07:08:09.123");  // local time, no zone
    EXPECT_EQ(json.value("lockPassword").toString(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(json, fullAccount().toJson());
}

TEST_F(AccountModelTest, UserDataIsInTheClientLibraryForm)
{
    const QByteArray text = AccountModel::userDataJsonText(fullAccount().userData);
    const QStringList keys = topLevelKeys(text);
    ASSERT_GE(keys.size(), 4);
    EXPECT_EQ(keys.mid(0, 4), (QStringList{"className", "objectId", "createdAt", "updatedAt"}));
    EXPECT_EQ(QSet<QString>(keys.begin() + 4, keys.end()), (QSet<QString>{"username", "isAdmin", "authorities"}));

    const QJsonObject json = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(json.value("className").toString(), "_User");
    EXPECT_EQ(json.value("objectId").toString(), "u1");
    EXPECT_EQ(json.value("createdAt").toString(), "2024-03-01T10:00:00.000Z");
    EXPECT_EQ(json.value("updatedAt").toString(), "2024-03-02T11:00:00.000Z");
}

TEST_F(AccountModelTest, RecordRoundTripKeepsEverySavedField)
{
    const AccountModel original = fullAccount();
    const auto back = AccountModel::fromJsonText(original.toJsonText());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sessionToken, "session-1");
    EXPECT_EQ(back->accountNo, "T1");
    EXPECT_EQ(back->accountName, QString("Salon"));
    EXPECT_EQ(back->lockPasswordEnable, true);
    EXPECT_EQ(back->lockPassword, original.lockPassword);
    EXPECT_EQ(back->autoSleepMode, false);
    EXPECT_EQ(back->activeModules, original.activeModules);
    EXPECT_EQ(back->createdAt, original.createdAt);
    EXPECT_EQ(back->userData.className(), "_User");
    EXPECT_EQ(back->userData.objectId(), "u1");
    EXPECT_EQ(back->userData.getDate("createdAt"), original.userData.getDate("createdAt"));
    EXPECT_EQ(back->get("username").toString(), "ayse");
    // Written again, the text is the same.
    EXPECT_EQ(back->toJsonText(), original.toJsonText());
}

TEST_F(AccountModelTest, OptionalKeysMayBeNullOrAbsent)
{
    AccountModel bare("T2", QDateTime(QDate(2024, 1, 1), QTime(0, 0)), "t", staffUser("u2"));
    const QJsonObject json = bare.toJson();
    for (const char *key : {"accountName", "lockPasswordEnable", "lockPassword", "autoSleepMode", "activeModules"})
        EXPECT_TRUE(json.value(key).isNull()) << key;
    const auto back = AccountModel::fromJson(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->accountName.has_value());
    EXPECT_FALSE(back->lockPassword.has_value());

    QJsonObject minimal{{"sessionToken", "t"}, {"accountNo", "T2"}, {"createdAt", "2024-01-01T00:00:00.000"},
                        {"userData", QJsonObject{{"className", "_User"}, {"objectId", "u2"}}}};
    EXPECT_TRUE(AccountModel::fromJson(minimal).has_value());
}

struct BadRecordCase
{
    const char *name;
    const char *key;
    QJsonValue value;  // undefined removes the key
};

void PrintTo(const BadRecordCase &c, std::ostream *os)
{
    *os << c.name;
}

class AccountModelBadRecord : public AccountModelTest, public ::testing::WithParamInterface<BadRecordCase>
{};

TEST_P(AccountModelBadRecord, FailsWithoutAnAccount)
{
    QJsonObject json = fullAccount().toJson();
    if (GetParam().value.isUndefined())
        json.remove(GetParam().key);
    else
        json.insert(GetParam().key, GetParam().value);
    EXPECT_FALSE(AccountModel::fromJson(json).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountModelBadRecord,
    ::testing::Values(BadRecordCase{"noSessionToken", "sessionToken", QJsonValue::Undefined},
                      BadRecordCase{"nullAccountNo", "accountNo", QJsonValue::Null},
                      BadRecordCase{"numericAccountNo", "accountNo", 42},
                      BadRecordCase{"noCreatedAt", "createdAt", QJsonValue::Undefined},
                      BadRecordCase{"unreadableCreatedAt", "createdAt", "yesterday"},
                      BadRecordCase{"userDataText", "userData", "u1"},
                      BadRecordCase{"numericObjectId", "userData", QJsonObject{{"objectId", 7}}},
                      BadRecordCase{"numericAccountName", "accountName", 3},
                      BadRecordCase{"textLockEnable", "lockPasswordEnable", "true"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccountModelTest, UndecodableTextGivesNoAccount)
{
    EXPECT_FALSE(AccountModel::fromJsonText("not json").has_value());
    EXPECT_FALSE(AccountModel::fromJsonText("[1,2]").has_value());
}

// --- configuration ---

TEST_F(AccountModelTest, LaterConfigEntryWinsAndEntriesWithoutCodeAreSkipped)
{
    const QJsonObject map = AccountModel::buildStartupConfigMap(QJsonArray{
        QJsonObject{{"code", "coklu_tema"}, {"boolVal", true}},
        QJsonObject{{"stringVal", "orphan"}},
        QJsonObject{{"code", QJsonValue::Null}, {"stringVal", "null code"}},
        QJsonObject{{"code", "panel_only_mode"}, {"stringVal", "kasa"}},
        QJsonObject{{"code", "coklu_tema"}, {"boolVal", false}},
    });
    EXPECT_EQ(map.keys(), (QStringList{"coklu_tema", "panel_only_mode"}));

    AccountModel a = fullAccount();
    a.config = map;
    EXPECT_FALSE(a.getConfig("coklu_tema", ConfigType::Bool, true));
    EXPECT_EQ(a.getConfig("panel_only_mode", ConfigType::String, "standart"), "kasa");
}

TEST_F(AccountModelTest, GetConfigAnswersTheDefaultWhenMissingNullOrOfAnotherType)
{
    AccountModel a = fullAccount();
    a.config = AccountModel::buildStartupConfigMap(QJsonArray{
        QJsonObject{{"code", "limit"}, {"numberVal", 12}},
        QJsonObject{{"code", "ratio"}, {"numberVal", 2.5}},
        QJsonObject{{"code", "empty"}, {"stringVal", QJsonValue::Null}},
        QJsonObject{{"code", "flag"}, {"boolVal", "yes"}},
        QJsonObject{{"code", "since"}, {"dateVal", "2024-02-03T04:05:06.000Z"}},
        QJsonObject{{"code", "olcumData"}, {"stringVal", "boy,kilo"}},
    });

    EXPECT_EQ(a.getConfig("panel_only_mode", ConfigType::String, "standart"), "standart");  // missing code
    EXPECT_EQ(a.getConfig("empty", ConfigType::String, "dflt"), "dflt");                    // null value
    EXPECT_EQ(a.getConfig("limit", ConfigType::String, "dflt"), "dflt");                    // no stringVal
    EXPECT_TRUE(a.getConfig("flag", ConfigType::Bool, true));                               // text asked as bool
    EXPECT_FALSE(a.getConfig("flag", ConfigType::Bool, false));
    EXPECT_EQ(a.getConfig("limit", ConfigType::Number, 0), 12);
    EXPECT_EQ(a.getConfig("ratio", ConfigType::Number, 0), 0);                             // 2.5 is no int
    EXPECT_DOUBLE_EQ(a.getConfig("ratio", ConfigType::Number, 0.0), 2.5);
    EXPECT_EQ(a.getConfig("since", ConfigType::Date, QDateTime()),
              QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6), Qt::UTC));
    EXPECT_EQ(a.getConfig("olcumData", ConfigType::String, QString()), "boy,kilo");
}

TEST_F(AccountModelTest, NoStartupConfigLeavesEveryDefault)
{
    AccountModel a = fullAccount();
    a.config = AccountModel::buildStartupConfigMap({});
    EXPECT_TRUE(a.config.isEmpty());
    EXPECT_EQ(a.getConfig("panel_only_mode", ConfigType::String, "standart"), "standart");
    EXPECT_FALSE(a.getConfig("coklu_tema", ConfigType::Bool, false));
    EXPECT_EQ(a.getConfig("profileButtonData", ConfigType::String, QString()), QString());
}

// --- saving ---

TEST_F(AccountModelTest, SaveConfigReplacesTheEntryInItsPlace)
{
    putKeychainEntries({account("T1", "a").toJsonText(), account("T2", "b").toJsonText(), "{broken",
                        account("T3", "c").toJsonText()});
    AccountModel again = account("T2", "b", "new-token");
    runTask(again.saveConfig());
    EXPECT_EQ(describe(keychainEntries()), (QStringList{"T1/a/tok", "T2/b/new-token", "?", "T3/c/tok"}));
    EXPECT_EQ(keychainEntries().at(2), "{broken");  // an undecodable entry stays as it was
}

TEST_F(AccountModelTest, SaveConfigAppendsAnAccountNotYetSaved)
{
    putKeychainEntries({account("T1", "a").toJsonText()});
    // Same tenant, another staff user: another account.
    runTask(account("T1", "z", "z-token").saveConfig());
    EXPECT_EQ(describe(keychainEntries()), (QStringList{"T1/a/tok", "T1/z/z-token"}));
}

TEST_F(AccountModelTest, RemoteSessionIsNeverSaved)
{
    AccountModel remote = account("T9", "r");
    remote.remoteSession = true;
    runTask(remote.saveConfig());
    EXPECT_FALSE(keychainText().has_value());
}

}  // namespace
