#include "core/controls/accordion_menu.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/mixin/shell_state.h"
#include "module/sorvanta/sorvanta_module.h"
#include "module/sorvanta/view/profile/user_oturumlar_page.h"
#include "module/sorvanta/view/profile/user_qr_page.h"
#include "tests/support/sign_in.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QJsonObject rights(const QStringList &keys)
{
    QJsonObject map;
    for (const QString &key : keys)
        map.insert(key, true);
    return QJsonObject{{"authorities", map}};
}

QStringList shownHeaders(const SorvantaModule &module)
{
    QStringList keys;
    for (const AppModuleNavButonModel &header : module.mainNavButonlari()) {
        if (!answersHidden(header.isHidden))
            keys << header.key;
    }
    return keys;
}

ParseObject member(const QJsonObject &fields = {})
{
    QJsonObject all = fields;
    all.insert("objectId", "uye_1");
    return ParseObject(QStringLiteral("_User"), all);
}

// Every text key the module's declarations show, looked up as the panel looks them up: the
// permission editor's labels, descriptions and sub-groups, the navigation's section titles and the
// profile's tab buttons ("n_" + title).
QStringList declaredKeys(const SorvantaModule &module)
{
    QStringList keys;
    for (const CoreAuthModel &permission : module.authorizations()) {
        keys << permission.name;
        if (permission.description)
            keys << *permission.description;
        if (permission.subGropCode)
            keys << *permission.subGropCode;
    }
    for (const AppModuleNavButonModel &header : module.mainNavButonlari())
        keys << header.title;
    for (const AppModuleAboneProfileButonModel &button : module.aboneProfilButtonlari())
        keys << QStringLiteral("n_") + button.title;
    return keys;
}

class SorvantaModuleTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
    SorvantaModule module;
};

}  // namespace

TEST_F(SorvantaModuleTest, FivePermissionsWithTheirNamesGroupsAndMemberSubGroup)
{
    EXPECT_EQ(module.moduleName(), "sorvanta");
    const QList<CoreAuthModel> permissions = module.authorizations();
    QStringList codes;
    QStringList names;
    for (const CoreAuthModel &p : permissions) {
        codes << p.code;
        names << p.name;
        EXPECT_FALSE(p.description.has_value());
    }
    EXPECT_EQ(codes, (QStringList{"st_user_mobile_add_premium", "keypadKodu", "profileAktifOturumlar",
                                  "antrenorlerdenMusteriler", "rfidKartHareketleri"}));
    EXPECT_EQ(names, (QStringList{"rl_st_user_mobile_add_premium", "rl_keypad_kodu", "rl_profile_aktif_oturumlar",
                                  "rl_antrenorlerden_musteriler", "rl_rfid_kart_hareketleri"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(permissions.at(i).extraModuleCode, QString("musteri"));
        EXPECT_EQ(permissions.at(i).subGropCode, QString("musteri_goruntuleme_ekleme_duzenleme"));
        EXPECT_EQ(permissions.at(i).authGroup, CoreAuthModelGroup::tumu);
    }
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(permissions.at(i).extraModuleCode.has_value());
        EXPECT_EQ(permissions.at(i).authGroup, CoreAuthModelGroup::gelismis);
    }
    for (const CoreAuthModel &p : permissions)
        EXPECT_NE(Lang::txt(p.name), p.name) << "translated: " << p.name.toStdString();
    EXPECT_TRUE(module.tumIslemButtonGrubu().isEmpty());
    EXPECT_TRUE(module.tumIslemButtonlari().isEmpty());
}

TEST_F(SorvantaModuleTest, TheHeadersComeInTheModulesOrderAsSectionTitles)
{
    QStringList keys;
    QStringList titles;
    for (const AppModuleNavButonModel &header : module.mainNavButonlari()) {
        EXPECT_TRUE(header.isLabel);
        EXPECT_FALSE(header.getNavPage);
        keys << header.key;
        titles << header.title;
    }
    EXPECT_EQ(keys, (QStringList{"otomat_market_label", "diger_label", "diger_branslar_label", "zenit_label",
                                 "sistem_label"}));
    EXPECT_EQ(titles, (QStringList{"sicak_satis", "diger", "diger_branslar", "zenit", "sistem"}));
}

struct HeaderCase
{
    std::string name;
    QJsonObject user;
    QStringList shown;
};

class HeaderVisibilityTest : public SorvantaModuleTest, public ::testing::WithParamInterface<HeaderCase>
{
};

TEST_P(HeaderVisibilityTest, EachHeaderFollowsTheRightsOfItsGroup)
{
    signInStaff(GetParam().user);
    EXPECT_EQ(shownHeaders(module), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Users, HeaderVisibilityTest,
    ::testing::Values(
        HeaderCase{"administrator", QJsonObject{{"isAdmin", true}},
                   {"otomat_market_label", "diger_label", "diger_branslar_label", "zenit_label", "sistem_label"}},
        HeaderCase{"managerWithoutRights", QJsonObject{{"isManager", true}},
                   {"otomat_market_label", "diger_label", "diger_branslar_label", "zenit_label", "sistem_label"}},
        HeaderCase{"cafeOnly", rights({"kafe-kafeSatis"}), {"otomat_market_label", "sistem_label"}},
        HeaderCase{"stockHome", rights({"stock-stockHome"}), {"otomat_market_label", "sistem_label"}},
        HeaderCase{"nothing", rights({"musteri-home"}), {"sistem_label"}},
        HeaderCase{"padel", rights({"padel-home"}), {"diger_branslar_label", "sistem_label"}},
        HeaderCase{"sms", rights({"sms-home"}), {"diger_label", "sistem_label"}},
        HeaderCase{"chat", rights({"sorvantaChat-liveChat"}), {"zenit_label", "sistem_label"}},
        HeaderCase{"refusedKeyStaysRefused", QJsonObject{{"authorities", QJsonObject{{"crm-home", false}}}},
                   {"sistem_label"}}),
    [](const auto &info) { return info.param.name; });

TEST_F(SorvantaModuleTest, NobodySignedInSeesOnlyTheSystemHeader)
{
    EXPECT_EQ(shownHeaders(module), QStringList{"sistem_label"});
}

struct QrButtonCase
{
    std::string name;
    QJsonObject user;
    QJsonObject member;
    bool hidden;
};

class QrButtonTest : public SorvantaModuleTest, public ::testing::WithParamInterface<QrButtonCase>
{
};

TEST_P(QrButtonTest, TheQrTabIsForPermittedUsersAndOrdinaryMembers)
{
    signInStaff(GetParam().user);
    const AppModuleAboneProfileButonModel qr = module.aboneProfilButtonlari().first();
    EXPECT_EQ(qr.isHidden(member(GetParam().member)), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Members, QrButtonTest,
    ::testing::Values(QrButtonCase{"adminOrdinaryMember", QJsonObject{{"isAdmin", true}}, {}, false},
                      QrButtonCase{"adminCoach", QJsonObject{{"isAdmin", true}}, {{"isCoach", true}}, true},
                      QrButtonCase{"adminStaff", QJsonObject{{"isAdmin", true}}, {{"isStaff", true}}, true},
                      QrButtonCase{"adminDietician", QJsonObject{{"isAdmin", true}}, {{"isDietician", true}}, true},
                      QrButtonCase{"adminAdministrator", QJsonObject{{"isAdmin", true}}, {{"isAdmin", true}}, true},
                      QrButtonCase{"coachFlagAsText", QJsonObject{{"isAdmin", true}}, {{"isCoach", "true"}}, false},
                      QrButtonCase{"permitted", rights({"sorvanta-st_user_mobile_add_premium"}), {}, false},
                      QrButtonCase{"wholeModule", rights({"sorvanta-full"}), {}, false},
                      QrButtonCase{"notPermitted", rights({"sorvanta-keypadKodu"}), {}, true}),
    [](const auto &info) { return info.param.name; });

TEST_F(SorvantaModuleTest, ProfileButtonsBuildTheirSectionsForTheMember)
{
    const QList<AppModuleAboneProfileButonModel> buttons = module.aboneProfilButtonlari();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(0).key, "user_qr");
    EXPECT_EQ(buttons.at(0).title, "user_qr");
    EXPECT_EQ(buttons.at(0).icon, Icon(Icons::qr_code));
    EXPECT_EQ(buttons.at(1).key, "user_online_oturumlar");
    EXPECT_EQ(buttons.at(1).icon, Icon(Icons::devices));

    signInStaff(rights({"sorvanta-st_user_mobile_add_premium"}));
    EXPECT_TRUE(buttons.at(1).isHidden(member()));
    signInStaff(rights({"sorvanta-profileAktifOturumlar"}));
    EXPECT_FALSE(buttons.at(1).isHidden(member()));

    std::unique_ptr<QWidget> qr(buttons.at(0).builder(nullptr, member()));
    EXPECT_NE(qobject_cast<UserQrPage *>(qr.get()), nullptr);
    std::unique_ptr<QWidget> sessions(buttons.at(1).builder(nullptr, member()));
    EXPECT_NE(qobject_cast<UserOturumlarPage *>(sessions.get()), nullptr);
}

TEST_F(SorvantaModuleTest, TheCodeReaderIsNeverShownAndNewMemberNeedsOneOfTwoRights)
{
    const QList<AppModuleAppBarButonModel> items = module.appBarItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).key, "appbarKodOku");
    EXPECT_EQ(items.at(1).key, "appbarYeniKayit");
    const QList<std::pair<QJsonObject, bool>> cases{
        {QJsonObject{{"isAdmin", true}}, false},
        {rights({"musteri-st_user_add"}), false},
        {rights({"musteri-musteriEkle"}), false},
        {rights({"sorvanta-full"}), true},
        {QJsonObject(), true},
    };
    for (const auto &[user, hidden] : cases) {
        signInStaff(user);
        EXPECT_TRUE(items.at(0).isHidden());
        EXPECT_EQ(items.at(1).isHidden(), hidden) << QJsonDocument(user).toJson().toStdString();
    }
}

TEST_F(SorvantaModuleTest, TheReportEntryJoinsTheMemberReportsAccordionForPermittedUsers)
{
    const QList<HookItemModel> hooks = module.hookItems();
    ASSERT_EQ(hooks.size(), 1);
    EXPECT_EQ(hooks.first().name, "musteri-rapor-buton-accordion");
    EXPECT_FALSE(answersHidden(hooks.first().isHidden));
    const QVariant built = hooks.first().builder(nullptr, QVariant());
    ASSERT_TRUE(built.canConvert<AccordionMenuItem>());
    const AccordionMenuItem item = built.value<AccordionMenuItem>();
    EXPECT_EQ(item.title, Lang::txt("antrenorlerden_musteriler"));
    EXPECT_EQ(item.icon, Icon(Icons::recent_actors));
    signInStaff(rights({"sorvanta-keypadKodu"}));
    EXPECT_TRUE(item.isHidden());
    signInStaff(rights({"sorvanta-antrenorlerdenMusteriler"}));
    EXPECT_FALSE(item.isHidden());
}

TEST_F(SorvantaModuleTest, TheWebViewRouteShowsTheQrSectionUnderTheProfileButtonsRight)
{
    const QList<WebViewRouter> routes = module.webViewRouters();
    ASSERT_EQ(routes.size(), 1);
    const WebViewRouter &route = routes.first();
    EXPECT_EQ(route.name, "userqr");
    signInStaff(rights({"musteri-home"}));
    EXPECT_TRUE(route.isHidden());
    signInStaff(rights({"sorvanta-st_user_mobile_add_premium"}));
    EXPECT_FALSE(route.isHidden());
    std::unique_ptr<QWidget> page(route.builder(nullptr, QJsonObject{{"user", QJsonObject{{"objectId", "uye_1"}}}}));
    EXPECT_NE(qobject_cast<UserQrPage *>(page.get()), nullptr);
    std::unique_ptr<QWidget> staff(
        route.builder(nullptr, QJsonObject{{"user", QJsonObject{{"objectId", "p1"}, {"isStaff", true}}}}));
    EXPECT_EQ(staff, nullptr);
}

// The files of every language hold the same keys (the translation files' own test), so a key
// that resolves in each language is translated in each.
class DeclaredKeysTest : public SorvantaModuleTest, public ::testing::WithParamInterface<const char *>
{
protected:
    void TearDown() override
    {
        Lang::setLanguage(QStringLiteral("tr"));
        SorvantaModuleTest::TearDown();
    }
};

TEST_P(DeclaredKeysTest, EveryKeyTheModuleShowsIsTranslated)
{
    Lang::setLanguage(QString::fromLatin1(GetParam()));
    const QStringList keys = declaredKeys(module);
    EXPECT_TRUE(keys.contains("n_user_qr"));
    EXPECT_TRUE(keys.contains("musteri_goruntuleme_ekleme_duzenleme"));
    for (const QString &key : keys)
        EXPECT_NE(Lang::txt(key), key) << key.toStdString();

    // The report entry and the new-member button carry their texts already translated.
    const AccordionMenuItem item = module.hookItems().first().builder(nullptr, QVariant()).value<AccordionMenuItem>();
    EXPECT_NE(item.title, "antrenorlerden_musteriler");
    ShellState::isDesktopLayout = true;
    std::unique_ptr<QWidget> newMember(module.appBarItems().at(1).builder(nullptr));
    auto *button = qobject_cast<QPushButton *>(newMember.get());
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->text(), "yeni_kayit");
}

INSTANTIATE_TEST_SUITE_P(Languages, DeclaredKeysTest, ::testing::Values("tr", "en", "az", "ru", "ar"),
                         [](const auto &info) { return std::string(info.param); });
