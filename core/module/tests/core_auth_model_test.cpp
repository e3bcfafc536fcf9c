#include "core/module/core_auth_model.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {
struct NameCase
{
    const char *code;
    const char *name;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.code;
}

class GeneratedNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(GeneratedNameTest, LabelKeyIsMadeFromTheCode)
{
    const CoreAuthModel auth(QString::fromUtf8(GetParam().code));
    EXPECT_EQ(auth.name, QString::fromUtf8(GetParam().name));
    EXPECT_FALSE(auth.description.has_value());
}

INSTANTIATE_TEST_SUITE_P(Samples, GeneratedNameTest,
                         ::testing::Values(NameCase{"sistemPaketleriDuzenleme", "rl_sistem_paketleri_duzenleme"},
                                           NameCase{"PanelShow", "rl_panel_show"},
                                           NameCase{"ŞubeAç", "rl_sube_ac"},
                                           NameCase{"İptalEt", "rl_iptal_et"},
                                           NameCase{"ABCTest", "rl_abctest"},
                                           NameCase{"home2Page", "rl_home2page"},
                                           NameCase{"st_paket_goruntuleme", "rl_st_paket_goruntuleme"},
                                           NameCase{"ödemeÜcretiIade", "rl_odeme_ucreti_iade"},
                                           NameCase{"kasaIşlem", "rl_kasa_islem"},
                                           NameCase{"açıkHesap", "rl_acik_hesap"},
                                           NameCase{"çekÖde", "rl_cek_ode"},
                                           NameCase{"İŞLEM", "rl_islem"},
                                           NameCase{"kasaİade", "rl_kasa_iade"},
                                           // A capital after "_", "-" or a digit gets no "_".
                                           NameCase{"st_Paket", "rl_st_paket"},
                                           NameCase{"kasa-Hesap", "rl_kasa-hesap"},
                                           NameCase{"kasa2Hesap", "rl_kasa2hesap"},
                                           // Letters outside the two alphabets keep the default
                                           // lower-casing, the word-final sigma included.
                                           NameCase{"ΟΔΟΣ", "rl_οδος"},
                                           NameCase{"ΣΟΦΙΑ", "rl_σοφια"},
                                           NameCase{"ÉtéÅ", "rl_étéå"}));

TEST(CoreAuthModelTest, DescriptionIsDerivedFromTheCodeWhenAsked)
{
    const CoreAuthModel auth(QStringLiteral("kafeHesapKapat"), {.addDescription = true});
    EXPECT_EQ(auth.name, QStringLiteral("rl_kafe_hesap_kapat"));
    EXPECT_EQ(auth.description, QStringLiteral("rl_des_kafe_hesap_kapat"));
}

TEST(CoreAuthModelTest, GivenNameKeepsTheDescriptionFromTheCode)
{
    const CoreAuthModel auth(QStringLiteral("kafeHesapKapat"),
                             {.name = QStringLiteral("ozel_etiket"), .addDescription = true});
    EXPECT_EQ(auth.name, QStringLiteral("ozel_etiket"));
    EXPECT_EQ(auth.description, QStringLiteral("rl_des_kafe_hesap_kapat"));
}

TEST(CoreAuthModelTest, GivenNameWithoutDescriptionHasNone)
{
    const CoreAuthModel auth(QStringLiteral("kafeHesapKapat"), {.name = QStringLiteral("ozel_etiket")});
    EXPECT_FALSE(auth.description.has_value());
    EXPECT_EQ(auth.authGroup, CoreAuthModelGroup::tumu);
    EXPECT_EQ(auth.iconType, CoreAuthIconType::standart);
}
}
