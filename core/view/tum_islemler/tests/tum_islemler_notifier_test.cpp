#include "core/notifier/tum_islemler_notifier.h"
#include "core/view/tum_islemler/tests/tum_islem_fixture.h"
#include "tests/support/test_app.h"

#include <QSettings>
#include <QSignalSpy>

namespace {

QStringList storedFavoriler()
{
    return QSettings().value(TumIslemlerNotifier::kFavoriKey).toStringList();
}

class TumIslemlerNotifierTest : public TumIslemTest
{
};

TEST_F(TumIslemlerNotifierTest, SameGroupCodeFromTwoModulesIsOneGroupTitledByTheFirst)
{
    addTumIslemModule(QStringLiteral("a"))
        .group(QStringLiteral("uye"), QStringLiteral("Üyeler"))
        .islem(QStringLiteral("uye"), QStringLiteral("a1"))
        .islem(QStringLiteral("kasa"), QStringLiteral("a2"));
    addTumIslemModule(QStringLiteral("b"))
        .group(QStringLiteral("uye"), QStringLiteral("Başka başlık"))
        .group(QStringLiteral("kasa"), QStringLiteral("Kasa"))
        .islem(QStringLiteral("uye"), QStringLiteral("b1"))
        .islem(QStringLiteral("yok"), QStringLiteral("b2"));

    TumIslemlerNotifier notifier;
    notifier.fetch();

    ASSERT_EQ(notifier.groups().size(), 2);
    EXPECT_EQ(notifier.groups()[0].code, QStringLiteral("uye"));
    EXPECT_EQ(notifier.groups()[0].title, QStringLiteral("Üyeler"));
    EXPECT_EQ(titlesOf(notifier.groups()[0].islemler), (QStringList{"a1", "b1"}));
    // An operation may join a group another module declared; one without a group is dropped.
    EXPECT_EQ(notifier.groups()[1].code, QStringLiteral("kasa"));
    EXPECT_EQ(titlesOf(notifier.groups()[1].islemler), (QStringList{"a2"}));
    EXPECT_EQ(titlesOf(notifier.islemler()), (QStringList{"a1", "a2", "b1"}));
}

TEST_F(TumIslemlerNotifierTest, HiddenOperationIsNowhereEvenAsStoredFavourite)
{
    addTumIslemModule(QStringLiteral("a"))
        .group(QStringLiteral("g"), QStringLiteral("G"))
        .islem(QStringLiteral("g"), QStringLiteral("gizli_islem"), true)
        .islem(QStringLiteral("g"), QStringLiteral("acik_islem"));
    QSettings().setValue(TumIslemlerNotifier::kFavoriKey, QStringList{"gizli_islem", "acik_islem"});

    TumIslemlerNotifier notifier;
    notifier.fetch();
    notifier.search(QStringLiteral("islem"));

    EXPECT_EQ(titlesOf(notifier.groups()[0].islemler), QStringList{"acik_islem"});
    EXPECT_EQ(titlesOf(notifier.aramaSonuclari()), QStringList{"acik_islem"});
    EXPECT_EQ(titlesOf(notifier.favoriler()), QStringList{"acik_islem"});
    // The key stays a favourite and stays stored: another user may see the operation.
    EXPECT_TRUE(notifier.isFavorite(QStringLiteral("gizli_islem")));
    EXPECT_EQ(storedFavoriler(), (QStringList{"gizli_islem", "acik_islem"}));
}

TEST_F(TumIslemlerNotifierTest, FavouriteAddedTwiceIsStoredOnceAndShownLastUntilReloaded)
{
    addTumIslemModule(QStringLiteral("a"))
        .group(QStringLiteral("g"), QStringLiteral("G"))
        .islem(QStringLiteral("g"), QStringLiteral("birinci"))
        .islem(QStringLiteral("g"), QStringLiteral("ikinci"))
        .islem(QStringLiteral("g"), QStringLiteral("ucuncu"));
    QSettings().setValue(TumIslemlerNotifier::kFavoriKey, QStringList{"ikinci"});
    TumIslemlerNotifier notifier;
    notifier.fetch();
    QSignalSpy changed(&notifier, &TumIslemlerNotifier::changed);

    runTask(notifier.favoriEkle(QStringLiteral("birinci")));
    runTask(notifier.favoriEkle(QStringLiteral("birinci")));

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storedFavoriler(), (QStringList{"ikinci", "birinci"}));
    EXPECT_EQ(titlesOf(notifier.favoriler()), (QStringList{"ikinci", "birinci"}));

    // Opened again, the favourites follow the gathering order, not the order they were added.
    TumIslemlerNotifier reopened;
    reopened.fetch();
    EXPECT_EQ(titlesOf(reopened.favoriler()), (QStringList{"birinci", "ikinci"}));
    EXPECT_EQ(reopened.favoriKeys(), (QStringList{"ikinci", "birinci"}));
}

TEST_F(TumIslemlerNotifierTest, RemovingFavourites)
{
    addTumIslemModule(QStringLiteral("a"))
        .group(QStringLiteral("g"), QStringLiteral("G"))
        .islem(QStringLiteral("g"), QStringLiteral("birinci"))
        .islem(QStringLiteral("g"), QStringLiteral("ikinci"));
    QSettings().setValue(TumIslemlerNotifier::kFavoriKey, QStringList{"birinci", "ikinci"});
    TumIslemlerNotifier notifier;
    notifier.fetch();
    QSignalSpy changed(&notifier, &TumIslemlerNotifier::changed);

    // A key that never was a favourite changes nothing but still writes the list back.
    QSettings().setValue(TumIslemlerNotifier::kFavoriKey, QStringList{"baskasi"});
    runTask(notifier.favoriCikart(QStringLiteral("hic_eklenmedi")));
    EXPECT_EQ(storedFavoriler(), (QStringList{"birinci", "ikinci"}));
    EXPECT_EQ(changed.count(), 1);

    runTask(notifier.favoriCikart(QStringLiteral("birinci")));
    EXPECT_EQ(storedFavoriler(), QStringList{"ikinci"});
    EXPECT_EQ(titlesOf(notifier.favoriler()), QStringList{"ikinci"});
    EXPECT_FALSE(notifier.isFavorite(QStringLiteral("birinci")));
}

TEST_F(TumIslemlerNotifierTest, MissingFavouritesEntryIsAnEmptyList)
{
    addTumIslemModule(QStringLiteral("a")).group(QStringLiteral("g"), QStringLiteral("G")).islem(
        QStringLiteral("g"), QStringLiteral("birinci"));
    TumIslemlerNotifier notifier;
    QSignalSpy changed(&notifier, &TumIslemlerNotifier::changed);
    notifier.fetch();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(notifier.favoriKeys().isEmpty());
    EXPECT_TRUE(notifier.favoriler().isEmpty());
}

struct NormalizeCase
{
    const char *text;
    const char *expected;
};

class NormalizeTest : public ::testing::TestWithParam<NormalizeCase>
{
};

TEST_P(NormalizeTest, FoldsCaseAndTurkishLetters)
{
    EXPECT_EQ(TumIslemlerNotifier::normalize(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, NormalizeTest,
                         ::testing::Values(NormalizeCase{"İşlem Geçmişi", "islem gecmisi"},
                                           NormalizeCase{"ISLEM", "islem"},
                                           NormalizeCase{"IŞIK ışık", "isik isik"},
                                           NormalizeCase{"ÇĞÖÜŞ çğöüş", "cgous cgous"},
                                           NormalizeCase{"Âlî Ûst", "ali ust"},
                                           NormalizeCase{" kasa_raporu ", " kasa_raporu "}));

struct SearchCase
{
    const char *text;
    QStringList expected;
};

class SearchTest : public TumIslemTest, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(SearchTest, MatchesTranslatedTitleOrTitleKey)
{
    // "sifremi_unuttum" is translated as "Şifremi unuttum"; the other two are not keys.
    addTumIslemModule(QStringLiteral("a"))
        .group(QStringLiteral("g"), QStringLiteral("G"))
        .islem(QStringLiteral("g"), QStringLiteral("İşlem Geçmişi"))
        .islem(QStringLiteral("g"), QStringLiteral("sifremi_unuttum"))
        .islem(QStringLiteral("g"), QStringLiteral("kasa_raporu"));
    TumIslemlerNotifier notifier;
    notifier.fetch();
    QSignalSpy changed(&notifier, &TumIslemlerNotifier::changed);

    notifier.search(QString::fromUtf8(GetParam().text));

    EXPECT_EQ(titlesOf(notifier.aramaSonuclari()), GetParam().expected);
    EXPECT_EQ(changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SearchTest,
    ::testing::Values(SearchCase{"islem", {"İşlem Geçmişi"}}, SearchCase{"ISLEM", {"İşlem Geçmişi"}},
                      SearchCase{"GEÇMİŞ", {"İşlem Geçmişi"}},
                      // Blanks are kept: only titles holding the blank match.
                      SearchCase{"sifremi ", {"sifremi_unuttum"}}, SearchCase{"gecmisi ", {}},
                      SearchCase{"kasa_", {"kasa_raporu"}}, SearchCase{"i", {"İşlem Geçmişi", "sifremi_unuttum"}},
                      SearchCase{"   ", {}}, SearchCase{"bulunmayan", {}}));

} // namespace
