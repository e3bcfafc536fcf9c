#include "core/controller/saved_account_store.h"
#include "core/model/account/tests/account_test_support.h"
#include "tests/support/test_app.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace account_test;

namespace {

const QString kListKey = QStringLiteral("sorvanta_zenit_accountList");

class SavedAccountStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { deleteKeychainList(); }
    void TearDown() override { deleteKeychainList(); }
};

TEST_F(SavedAccountStoreTest, NothingStoredReadsAsAnEmptyList)
{
    const auto list = runTask(SavedAccountStore::read());
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->isEmpty());
}

TEST_F(SavedAccountStoreTest, WritesOneKeychainItemAndReadsItBack)
{
    const QStringList entries{account("T1", "a").toJsonText(), "{\"odd\":\"çğış\"}", account("T2", "b").toJsonText()};
    ASSERT_TRUE(runTask(SavedAccountStore::write(entries)));

    // One item under the list key, a JSON array of the entry texts; nothing in the preferences.
    const auto raw = keychainText();
    ASSERT_TRUE(raw.has_value());
    EXPECT_TRUE(QJsonDocument::fromJson(raw->toUtf8()).isArray());
    EXPECT_FALSE(QSettings().contains(kListKey));

    EXPECT_EQ(runTask(SavedAccountStore::read()), entries);
}

struct PreferenceListCase
{
    const char *name;
    QVariant stored;
    int expectedEntries;
};

void PrintTo(const PreferenceListCase &c, std::ostream *os)
{
    *os << c.name;
}

class SavedAccountStoreMigration : public SavedAccountStoreTest, public ::testing::WithParamInterface<PreferenceListCase>
{};

TEST_P(SavedAccountStoreMigration, ListInThePreferencesMovesToTheKeychain)
{
    QSettings().setValue(kListKey, GetParam().stored);
    QSettings().sync();

    const auto list = runTask(SavedAccountStore::read());
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), GetParam().expectedEntries);
    EXPECT_EQ(keychainEntries(), *list);
    QSettings settings;
    settings.sync();
    EXPECT_FALSE(settings.contains(kListKey));

    // The second read comes from the keychain alone.
    EXPECT_EQ(runTask(SavedAccountStore::read()), list);
}

const QString kEntryA = account("T1", "a").toJsonText();
const QString kEntryB = account("T2", "b").toJsonText();

INSTANTIATE_TEST_SUITE_P(
    Forms, SavedAccountStoreMigration,
    ::testing::Values(
        PreferenceListCase{"stringList", QVariant(QStringList{kEntryA, kEntryB}), 2},
        PreferenceListCase{"jsonText", QVariant(QString::fromUtf8(QJsonDocument(QJsonArray{kEntryA, kEntryB}).toJson())), 2},
        PreferenceListCase{"singleEntryText", QVariant(kEntryA), 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SavedAccountStoreTest, KeychainListWinsOverALeftoverInThePreferences)
{
    putKeychainEntries({kEntryA});
    QSettings().setValue(kListKey, QStringList{kEntryB});
    EXPECT_EQ(runTask(SavedAccountStore::read()), QStringList{kEntryA});
}

TEST_F(SavedAccountStoreTest, SignInMovesTheAccountToTheEndWithItsNewToken)
{
    putKeychainEntries({account("T1", "a").toJsonText(), "garbage", account("T2", "b").toJsonText(),
                        account("T3", "c").toJsonText()});
    ASSERT_TRUE(runTask(SavedAccountStore::appendOrMoveToEnd(account("T1", "a", "fresh"))));
    EXPECT_EQ(describe(keychainEntries()), (QStringList{"T2/b/tok", "T3/c/tok", "T1/a/fresh"}));

    ASSERT_TRUE(runTask(SavedAccountStore::appendOrMoveToEnd(account("T4", "d"))));
    EXPECT_EQ(describe(keychainEntries()), (QStringList{"T2/b/tok", "T3/c/tok", "T1/a/fresh", "T4/d/tok"}));
}

TEST_F(SavedAccountStoreTest, ReplaceInPlaceOnlyTouchesTheFirstMatch)
{
    putKeychainEntries({account("T1", "a", "one").toJsonText(), account("T1", "a", "two").toJsonText()});
    ASSERT_TRUE(runTask(SavedAccountStore::replaceOrAppend(account("T1", "a", "three"))));
    EXPECT_EQ(describe(keychainEntries()), (QStringList{"T1/a/three", "T1/a/two"}));
}

}  // namespace
