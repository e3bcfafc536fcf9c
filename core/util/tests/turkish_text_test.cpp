#include "core/util/turkish_text.h"

#include <gtest/gtest.h>

TEST(TurkishSearchKey, FoldsOnlyTheIFormsBeforeLowerCasing)
{
    struct Case
    {
        const char *in;
        const char *key;
    };
    for (const Case &c : {Case{"İstanbul", "istanbul"}, Case{"ISTANBUL", "istanbul"}, Case{"ırmak", "irmak"},
                          Case{"IRMAK", "irmak"}, Case{"Şişli", "şişli"}, Case{"ÇĞÖÜ", "çğöü"},
                          Case{"Élan", "élan"}, Case{"", ""}}) {
        EXPECT_EQ(turkishSearchKey(QString::fromUtf8(c.in)), QString::fromUtf8(c.key)) << c.in;
    }
}

TEST(TurkishSearchKey, ContainsMatchesAcrossTheIFormsButNotOtherTurkishLetters)
{
    struct Case
    {
        const char *text;
        const char *needle;
        bool found;
    };
    for (const Case &c : {Case{"İstanbul", "ISTANBUL", true}, Case{"İstanbul", "istanbul", true},
                          Case{"Istanbul", "İSTANBUL", true}, Case{"Irmak", "ırmak", true},
                          Case{"Irmak", "IRMAK", true}, Case{"Şişli", "sisli", false},
                          Case{"Şişli", "ŞİŞLİ", true}, Case{"Göztepe", "goztepe", false},
                          Case{"Çankaya", "çank", true}, Case{"Kadıköy", "kadik", true}}) {
        EXPECT_EQ(turkishContains(QString::fromUtf8(c.text), QString::fromUtf8(c.needle)), c.found)
            << c.text << " / " << c.needle;
    }
}
