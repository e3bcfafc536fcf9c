#include "core/lang/lang.h"
#include "tests/support/test_app.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeJson(const QString &path, const QJsonObject &o)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(o).toJson());
}

// Translations from a folder of the test's own, restored to the compiled-in files afterwards.
class LangTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeJson(dir.filePath("tr.json"), QJsonObject{
            {"TL", "TL"},
            {"selam", "Merhaba {ad}, {ad}! {adi} {ad2} ad {}"},
            {"sira", "{} sonra {} sonra {}"},
            {"karisik", "{n} adet, {} ve {}"},
            {"yalniz_tr", "Sadece Türkçe"},
        });
        writeJson(dir.filePath("en.json"), QJsonObject{
            {"TL", "TRY"},
            {"sira", "{} then {} then {}"},
        });
        Lang::setSource(dir.path());
        Lang::setLanguage("tr");
    }
    void TearDown() override
    {
        Lang::setSource(Lang::defaultSource());
        Lang::setLanguage("tr");
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(LangTest, BlankKeyGivesEmptyTextNotTheKey)
{
    for (const QString &key : {QString(), QString(""), QString("   "), QString("\t \n")}) {
        EXPECT_TRUE(Lang::txt(key).isEmpty()) << key.toStdString();
        EXPECT_TRUE(Lang::txt(key, {"a"}, {{"n", "5"}}).isEmpty());
    }
}

TEST_F(LangTest, ParaGivesTheCurrencyTextAndIgnoresArguments)
{
    EXPECT_EQ(Lang::txt("para"), "TL");
    Lang::setLanguage("en");
    EXPECT_EQ(Lang::txt("para", {"x"}, {{"TL", "y"}}), "TRY");
    // Only the exact key; a padded one is an ordinary (missing) key.
    EXPECT_EQ(Lang::txt(" para"), " para");
}

TEST_F(LangTest, NamedArgumentFillsEveryOccurrenceOfExactlyThatName)
{
    EXPECT_EQ(Lang::txt("selam", {}, {{"ad", "5"}}), "Merhaba 5, 5! {adi} {ad2} ad {}");
}

TEST_F(LangTest, NamedFirstThenPositionalInOrder)
{
    EXPECT_EQ(Lang::txt("sira", {"a", "b", "c"}), "a sonra b sonra c");
    EXPECT_EQ(Lang::txt("karisik", {"x", "y"}, {{"n", "3"}}), "3 adet, x ve y");
    // Too few arguments leave the remaining placeholders; extra ones are unused.
    EXPECT_EQ(Lang::txt("sira", {"a"}), "a sonra {} sonra {}");
    EXPECT_EQ(Lang::txt("sira", {"a", "b", "c", "d"}), "a sonra b sonra c");
    // Filled values are not scanned again.
    EXPECT_EQ(Lang::txt("sira", {"{}", "{n}", "z"}, {{"n", "N"}}), "{} sonra {n} sonra z");
}

TEST_F(LangTest, MissingKeyFallsBackToTurkishThenToTheKey)
{
    Lang::setLanguage("en");
    EXPECT_EQ(Lang::txt("sira", {"1", "2", "3"}), "1 then 2 then 3");
    EXPECT_EQ(Lang::txt("yalniz_tr"), "Sadece Türkçe");
    EXPECT_EQ(Lang::txt("hic_yok"), "hic_yok");
    EXPECT_EQ(Lang::txt("hic_{}_yok", {"x"}), "hic_x_yok");
    // A language without a file behaves like one without the key.
    Lang::setLanguage("fa");
    EXPECT_EQ(Lang::language(), "fa");
    EXPECT_EQ(Lang::txt("yalniz_tr"), "Sadece Türkçe");
}

TEST_F(LangTest, FileIsReadOnceAndKept)
{
    Lang::setLanguage("en");
    EXPECT_EQ(Lang::txt("para"), "TRY");
    writeJson(dir.filePath("en.json"), QJsonObject{{"TL", "changed"}});
    Lang::setLanguage("tr");
    Lang::setLanguage("en");
    EXPECT_EQ(Lang::txt("para"), "TRY");
}

TEST_F(LangTest, AreaFoldersAddTheirTextsToTheLanguage)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("rapor"));
    writeJson(dir.filePath("rapor/tr.json"), QJsonObject{{"rapor_anahtari", "Rapor metni"}});
    writeJson(dir.filePath("rapor/en.json"), QJsonObject{{"rapor_anahtari", "Report text"}});
    Lang::setSource(dir.path());
    Lang::setLanguage("tr");
    EXPECT_EQ(Lang::txt("rapor_anahtari"), "Rapor metni");
    EXPECT_EQ(Lang::txt("yalniz_tr"), "Sadece Türkçe");
    Lang::setLanguage("en");
    EXPECT_EQ(Lang::txt("rapor_anahtari"), "Report text");
    EXPECT_EQ(Lang::txt("TL"), "TRY");
}

TEST(LangFiles, EveryLanguageIsAJsonMapOfTextsWithTheSameKeys)
{
    const QString root = Lang::defaultSource();
    QStringList folders{root};
    for (const QString &area : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders << root + "/" + area;
    QSet<QString> allTrKeys;
    QSet<QString> seenTrKeys;
    for (const QString &folder : folders) {
        QSet<QString> trKeys;
        for (const QString code : {"tr", "az", "en", "ru", "ar"}) {
            QFile f(folder + "/" + code + ".json");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << (folder + "/" + code).toStdString();
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
            ASSERT_TRUE(doc.isObject()) << code.toStdString() << " " << error.errorString().toStdString();
            QSet<QString> keys;
            const QJsonObject map = doc.object();
            for (auto it = map.begin(); it != map.end(); ++it) {
                EXPECT_TRUE(it.value().isString() && !it.value().toString().trimmed().isEmpty())
                    << code.toStdString() << ":" << it.key().toStdString();
                keys.insert(it.key());
            }
            if (code == "tr")
                trKeys = keys;
            else
                EXPECT_EQ(keys, trKeys) << (folder + "/" + code).toStdString();
        }
        // A key lives in one file only, so no area silently overrides another's text.
        EXPECT_TRUE((seenTrKeys & trKeys).isEmpty()) << folder.toStdString();
        seenTrKeys |= trKeys;
        allTrKeys |= trKeys;
    }
    EXPECT_TRUE(allTrKeys.contains("TL"));
    EXPECT_TRUE(allTrKeys.contains("islem_basarisiz_oldu"));
}

TEST(LangFiles, CompiledInTranslationsAreUsed)
{
    Lang::setLanguage("tr");
    EXPECT_EQ(Lang::txt("islem_basarisiz_oldu"), "İşlem başarısız oldu");
    Lang::setLanguage("ar");
    EXPECT_EQ(Lang::txt("para"), QString::fromUtf8("ليرة تركية"));
    EXPECT_EQ(Lang::txt("islem_basarisiz_oldu"), QString::fromUtf8("فشلت العملية"));
    Lang::setLanguage("tr");
}
