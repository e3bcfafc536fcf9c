#include "core/controls/s_page_nav_button.h"
#include "core/mixin/manager.h"
#include "core/mixin/shell_state.h"
#include "core/module/app_module.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/module_page_manager.h"
#include "core/notifier/profile_nav_notifier.h"
#include "core/controller/yardim_controller.h"
#include "core/controls/yardim_kapsam.h"
#include "core/lang/lang.h"
#include "core/view/hesabim_destek_erisimi.h"
#include "core/view/outside_page.h"
#include "core/view/page_stack.h"
#include "core/view/profile/core_profile_home_page.h"
#include "core/view/profile/core_profile_nav_page.h"
#include "core/view/profile/core_profile_page.h"
#include "core/view/profile/profile_page.h"
#include "tests/support/applied_theme.h"
#include "tests/support/screenshots.h"
#include "tests/support/signed_in_admin_test.h"
#include "tests/support/test_http_server.h"
#include "tests/support/widget_input.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QJsonObject member(const QString &id, QJsonObject fields = {})
{
    fields.insert("__className", "_User");
    fields.insert("objectId", id);
    if (!fields.contains("uname"))
        fields.insert("uname", "Elif Demir");
    if (!fields.contains("nameSurname"))
        fields.insert("nameSurname", fields.value("uname"));
    return fields;
}

TestResponse answer(const QJsonObject &record, int delayMs = 0)
{
    TestResponse r = TestResponse::json(QJsonObject{{"success", true}, {"result", record}});
    r.delayMs = delayMs;
    return r;
}

// A module with four profile tabs: one supplier tab, one a supplier may not see, one hidden for
// companies, and one whose page carries the member's name.
class TabsModule : public AppModule
{
public:
    QString moduleName() const override { return QStringLiteral("sekmeler"); }
    QList<AppModuleAboneProfileButonModel> aboneProfilButtonlari() const override
    {
        auto page = [](const QString &text) {
            return [text](QWidget *, const ParseObject &m) {
                auto *label = new QLabel(text + QLatin1Char(':') + m.getString(QStringLiteral("uname")));
                label->setObjectName(QStringLiteral("tabPage"));
                return label;
            };
        };
        return {
            {QStringLiteral("finans"), QStringLiteral("finans"), Icons::payments, page(QStringLiteral("finans")), {}},
            {QStringLiteral("abonelik_paketi"), QStringLiteral("abonelik_paketi"), Icons::receipt,
             page(QStringLiteral("paket")), {}},
            {QStringLiteral("user_onaylanan_sozlesmeler"), QStringLiteral("sozlesmeler"), Icons::description,
             page(QStringLiteral("sozlesme")),
             [](const ParseObject &m) { return m.get(QStringLiteral("isCompany")).toBool(); }},
        };
    }
};

class ProfileShellTest : public SignedInAdminTest
{
protected:
    void SetUp() override
    {
        SignedInAdminTest::SetUp();
        useServer(server);
        ModuleManager::extraModule.push_back(std::make_unique<TabsModule>());
        ModuleManager::buildIndexes();
        ModuleNavManager::initProfileButtons();
    }
    void TearDown() override
    {
        ProfileNavNotifier::guncelAdlar().setValue({});
        SignedInAdminTest::TearDown();
    }

    // A window of the width holding a profile for the member.
    CoreProfilePage *open(int width, const QString &id, std::optional<QString> firstTab = std::nullopt)
    {
        window = std::make_unique<QWidget>();
        window->resize(width, 800);
        auto *page = new CoreProfilePage(id, firstTab, window.get());
        page->setGeometry(0, 0, width, 800);
        window->show();
        return page;
    }
    static ProfileContent *content(CoreProfilePage *page) { return page->findChild<ProfileContent *>(); }
    static bool shows(CoreProfilePage *page, const QString &what)
    {
        return waitUntil([&] { return content(page)->shown() == what; });
    }
    template<typename T>
    static T *shownChild(QWidget *root, const QString &name = {})
    {
        for (T *child : root->findChildren<T *>(name)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    TestHttpServer server;
    std::unique_ptr<QWidget> window;
};

TEST_F(ProfileShellTest, LoadsTheMemberWithOneGetAndListsTheTabsAfterHome)
{
    server.route("GET", "/api/1001/user/m1", answer(member("m1")));
    CoreProfilePage *page = open(1280, QStringLiteral("m1"));
    EXPECT_EQ(content(page)->shown(), QStringLiteral("loading"));
    ASSERT_TRUE(shows(page, QStringLiteral("wide")));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.lastRequest().rawQuery, QString());
    // The home tab first and marked; then the module's tabs in the profile order.
    auto *home = shownChild<SPageNavButtonActive>(page, QStringLiteral("profileTab_home"));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->title(), QStringLiteral("Ana Sayfa"));
    QStringList tabs;
    for (SPageNavButtonBase *button : page->findChildren<SPageNavButtonBase *>()) {
        if (button->isVisible())
            tabs << button->objectName();
    }
    EXPECT_EQ(tabs, (QStringList{"profileTab_home", "profileTab_finans", "profileTab_abonelik_paketi",
                                 "profileTab_user_onaylanan_sozlesmeler"}));
    // The home tab shows the profile home, the default placeholder.
    EXPECT_NE(shownChild<CoreProfileHomePage>(page), nullptr);
}

TEST_F(ProfileShellTest, FailureShowsTheMessageAndTekrarDeneLoadsAgain)
{
    bool failing = true;
    server.route("GET", "/api/1001/user/m1", [&](const RecordedRequest &) {
        return failing ? TestResponse::json(QJsonObject{{"message", "Sunucu hatası"}}, 500) : answer(member("m1"));
    });
    CoreProfilePage *page = open(1280, QStringLiteral("m1"));
    ASSERT_TRUE(shows(page, QStringLiteral("error")));
    auto *text = shownChild<QLabel>(page, QStringLiteral("profileErrorText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Bir hata oluştu: Sunucu hatası"));
    auto *retry = shownChild<QPushButton>(page, QStringLiteral("profileRetry"));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), QStringLiteral("Tekrar Dene"));
    failing = false;
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(shows(page, QStringLiteral("wide")));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ProfileShellTest, UnknownTabShowsBilinmeyenAlan)
{
    server.route("GET", "/api/1001/user/m1", answer(member("m1")));
    CoreProfilePage *page = open(1280, QStringLiteral("m1"), QStringLiteral("yok_boyle_sekme"));
    ASSERT_TRUE(shows(page, QStringLiteral("wide")));
    auto *unknown = shownChild<QLabel>(page, QStringLiteral("bilinmeyenAlan"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->text(), QStringLiteral("Bilinmeyen Alan"));
}

struct FirstTabCase
{
    const char *name;
    int width;
    bool tabShown;
};

class FirstTabTest : public ProfileShellTest, public ::testing::WithParamInterface<FirstTabCase>
{
};

TEST_P(FirstTabTest, OpensAtTheTabOnWideWindowsAndMarksItOnMobileOnes)
{
    server.route("GET", "/api/1001/user/m1", answer(member("m1")));
    CoreProfilePage *page = open(GetParam().width, QStringLiteral("m1"), QStringLiteral("user_onaylanan_sozlesmeler"));
    ASSERT_TRUE(shows(page, GetParam().tabShown ? QStringLiteral("wide") : QStringLiteral("mobile")));
    auto *tab = shownChild<QLabel>(page, QStringLiteral("tabPage"));
    EXPECT_EQ(tab != nullptr, GetParam().tabShown);
    if (tab) {
        EXPECT_EQ(tab->text(), QStringLiteral("sozlesme:Elif Demir"));
    }
    // The tab's button is marked either way; on a mobile view the home button keeps its normal form.
    EXPECT_NE(shownChild<SPageNavButtonActive>(page, QStringLiteral("profileTab_user_onaylanan_sozlesmeler")), nullptr);
    EXPECT_EQ(shownChild<SPageNavButtonActive>(page, QStringLiteral("profileTab_home")), nullptr);
}

// 991 is a mobile view for the profile (though a tablet layout for the home page).
INSTANTIATE_TEST_SUITE_P(Widths, FirstTabTest,
                         ::testing::Values(FirstTabCase{"w991", 991, false}, FirstTabCase{"w992", 992, true}),
                         CaseName());

TEST_F(ProfileShellTest, OnMobileATabButtonChangesPageTwiceAndOpensTheTabFullScreen)
{
    server.route("GET", "/api/1001/user/m1", answer(member("m1")));
    CoreProfilePage *page = open(800, QStringLiteral("m1"));
    ASSERT_TRUE(shows(page, QStringLiteral("mobile")));
    QSignalSpy changes(page->state(), &ProfileNavNotifier::changed);
    auto *finans = shownChild<SPageNavButton>(page, QStringLiteral("profileTab_finans"));
    ASSERT_NE(finans, nullptr);
    finans->tap();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(page->state()->currentPage(), QStringLiteral("finans"));
    EXPECT_EQ(page->state()->mobilePage(), QStringLiteral("finans"));
    ASSERT_TRUE(shows(page, QStringLiteral("mobileTab")));
    auto *title = shownChild<QLabel>(page, QStringLiteral("defaultAppBarTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("n_finans"));
    auto *tab = shownChild<QLabel>(page, QStringLiteral("tabPage"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->text(), QStringLiteral("finans:Elif Demir"));
    // Closing keeps the chosen tab marked.
    pressControl(shownChild<QWidget>(page, QStringLiteral("profileMobileClose")));
    ASSERT_TRUE(shows(page, QStringLiteral("mobile")));
    EXPECT_EQ(page->state()->currentPage(), QStringLiteral("finans"));
    EXPECT_NE(shownChild<SPageNavButtonActive>(page, QStringLiteral("profileTab_finans")), nullptr);
}

TEST_F(ProfileShellTest, TheTabPageIsBuiltAnewOnlyWhenItsIdentityOrRecordChanges)
{
    server.route("GET", "/api/1001/user/m1", answer(member("m1")));
    CoreProfilePage *page = open(1280, QStringLiteral("m1"), QStringLiteral("finans"));
    ASSERT_TRUE(shows(page, QStringLiteral("wide")));
    auto *sub = shownChild<ProfileSubPage>(page);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->identity(), QStringLiteral("profile_page_finans__m1"));
    QPointer<QWidget> built = sub->page();
    emit page->state()->changed();
    EXPECT_EQ(sub->page(), built.data());
    page->state()->changePage(QStringLiteral("abonelik_paketi"));
    EXPECT_EQ(sub->identity(), QStringLiteral("profile_page_abonelik_paketi_abonelik_paketi_m1"));
    EXPECT_NE(sub->page(), built.data());
}

TEST_F(ProfileShellTest, SupplierOnlyRecordsSeeOnlyTheSupplierTabs)
{
    server.route("GET", "/api/1001/user/s1", answer(member("s1", {{"isTedarikci", true}})));
    server.route("GET", "/api/1001/user/s2", answer(member("s2", {{"isTedarikci", true}, {"isCustomer", true}})));
    CoreProfilePage *only = open(1280, QStringLiteral("s1"));
    ASSERT_TRUE(shows(only, QStringLiteral("wide")));
    EXPECT_NE(shownChild<QWidget>(only, QStringLiteral("profileTab_finans")), nullptr);
    EXPECT_EQ(shownChild<QWidget>(only, QStringLiteral("profileTab_abonelik_paketi")), nullptr);
    EXPECT_TRUE(CoreProfileNavPage::yalnizTedarikci(only->state()->userData()));
    EXPECT_EQ(CoreProfileNavPage::tedarikciSekmeleri().size(), 15);

    CoreProfilePage *both = open(1280, QStringLiteral("s2"));
    ASSERT_TRUE(shows(both, QStringLiteral("wide")));
    EXPECT_NE(shownChild<QWidget>(both, QStringLiteral("profileTab_abonelik_paketi")), nullptr);
    EXPECT_FALSE(CoreProfileNavPage::yalnizTedarikci(both->state()->userData()));
}

TEST_F(ProfileShellTest, HiddenTabsAreLeftOutForTheMemberShown)
{
    server.route("GET", "/api/1001/user/c1", answer(member("c1", {{"isCompany", true}, {"companyName", "Demir A.Ş."}})));
    CoreProfilePage *page = open(1280, QStringLiteral("c1"));
    ASSERT_TRUE(shows(page, QStringLiteral("wide")));
    EXPECT_EQ(shownChild<QWidget>(page, QStringLiteral("profileTab_user_onaylanan_sozlesmeler")), nullptr);
    EXPECT_NE(shownChild<QWidget>(page, QStringLiteral("profileTab_finans")), nullptr);
}

TEST_F(ProfileShellTest, TheSupportAccountShowsOnlyTheSupportPanel)
{
    server.route("GET", "/api/1001/user/d1", answer(member("d1", {{"username", "  ZyltuyxnanmrFW "}})));
    CoreProfilePage *page = open(1280, QStringLiteral("d1"));
    ASSERT_TRUE(shows(page, QStringLiteral("support")));
    auto *panel = shownChild<HesabimDestekErisimi>(page);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->profilFormu());
    EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("destekProfilAciklama"))->text(),
              Lang::txt(QStringLiteral("destek_profil_aciklama")));
    EXPECT_EQ(shownChild<CoreProfileNavPage>(page), nullptr);
}

TEST_F(ProfileShellTest, AnAnswerOvertakenOrForAnotherMemberIsDropped)
{
    server.route("GET", "/api/1001/user/m1", answer(member("m1", {{"uname", "Eski"}}), 300));
    server.route("GET", "/api/1001/user/m2", answer(member("m2", {{"uname", "Yeni"}})));
    CoreProfilePage *page = open(1280, QStringLiteral("m1"));
    ProfileNavNotifier *state = page->state();
    auto second = state->fetchUserData(QStringLiteral("m2"));
    runTask(std::move(second));
    EXPECT_EQ(state->userData().objectId(), QStringLiteral("m2"));
    // The first member's answer arrives late and changes nothing.
    QTest::qWait(350);
    EXPECT_EQ(state->userData().getString(QStringLiteral("uname")), QStringLiteral("Yeni"));
    EXPECT_FALSE(state->isLoading());
    // A quiet reload for a member no longer shown is ignored too.
    runTask(state->fetchUserData(QStringLiteral("m1"), true));
    EXPECT_EQ(state->userData().objectId(), QStringLiteral("m2"));
}

TEST_F(ProfileShellTest, AQuietReloadRetitlesEveryOpenHeaderOfTheMember)
{
    QString name = QStringLiteral("Elif Demir");
    server.route("GET", "/api/1001/user/m1", [&](const RecordedRequest &) {
        return answer(member("m1", {{"nameSurname", name}}));
    });
    QWidget frame;
    frame.resize(1280, 800);
    auto *stack = new PageStack(&frame);
    stack->setGeometry(0, 0, 1280, 800);
    auto *root = new QWidget;
    stack->setRoot(root);
    frame.show();
    auto first = Manager::openExtrenalPage(new ProfilePage(QStringLiteral("m1")), root,
                                           {.title = QStringLiteral("Elif"), .profilUserId = QStringLiteral("m1")});
    auto *firstPage = qobject_cast<OutsidePage *>(stack->currentWidget());
    auto second = Manager::openExtrenalPage(new ProfilePage(QStringLiteral("m1")), firstPage,
                                            {.title = QStringLiteral("Elif"), .profilUserId = QStringLiteral("m1")});
    auto *secondPage = qobject_cast<OutsidePage *>(stack->currentWidget());
    ASSERT_NE(firstPage, secondPage);
    ASSERT_TRUE(waitUntil([&] { return secondPage->shownTitle() == QStringLiteral("Elif Demir"); }));
    EXPECT_EQ(firstPage->shownTitle(), QStringLiteral("Elif Demir"));

    name = QStringLiteral("Elif Demir Kaya");
    ProfileNavNotifier *state = secondPage->findChild<CoreProfilePage *>()->state();
    const int before = int(server.requests().size());
    runTask(state->fetchUserData(QStringLiteral("m1"), true));
    EXPECT_EQ(server.requests().size(), before + 1);
    EXPECT_EQ(firstPage->shownTitle(), QStringLiteral("Elif Demir Kaya"));
    EXPECT_EQ(secondPage->shownTitle(), QStringLiteral("Elif Demir Kaya"));
    // A company is named by its company name.
    ParseObject company(QStringLiteral("_User"), {{"isCompany", true}, {"companyName", "Demir A.Ş."}, {"nameSurname", "X"}});
    EXPECT_EQ(ProfileNavNotifier::displayName(company), QStringLiteral("Demir A.Ş."));
}

TEST_F(ProfileShellTest, TheMenuRecordCarriesAgeAndGenderOnlyForPersons)
{
    const QString birthday = QDate::currentDate().addYears(-30).toString(Qt::ISODate);
    server.route("GET", "/api/1001/user/p1",
                 answer(member("p1", {{"birthday", QJsonObject{{"__type", "Date"}, {"iso", birthday + "T00:00:00.000Z"}}},
                                      {"isWoman", true},
                                      {"title", "Koç"},
                                      {"branch", QJsonObject{{"__className", "Branch"}, {"objectId", "b1"},
                                                             {"branchName", "Merkez Şube"}}}})));
    server.route("GET", "/api/1001/user/c1",
                 answer(member("c1", {{"isCompany", true}, {"isTedarikci", true}, {"birthday", birthday}})));
    CoreProfilePage *person = open(1280, QStringLiteral("p1"));
    ASSERT_TRUE(shows(person, QStringLiteral("wide")));
    auto *nav = person->findChild<CoreProfileNavPage *>();
    ProfilMenuBilgisi info = nav->profilMenuBilgisi();
    qDeleteAll(info.buttons);
    EXPECT_EQ(info.name, QStringLiteral("Elif Demir"));
    EXPECT_EQ(info.branchName, QStringLiteral("Merkez Şube"));
    EXPECT_EQ(info.title, QStringLiteral("Koç"));
    EXPECT_TRUE(info.age.has_value());
    EXPECT_GE(*info.age, 29);
    EXPECT_EQ(info.isWoman, true);
    EXPECT_FALSE(info.isSupplier);

    CoreProfilePage *company = open(1280, QStringLiteral("c1"));
    ASSERT_TRUE(shows(company, QStringLiteral("wide")));
    info = company->findChild<CoreProfileNavPage *>()->profilMenuBilgisi();
    // Home, a gap, the supplier tab and its gap.
    EXPECT_EQ(info.buttons.size(), 4);
    qDeleteAll(info.buttons);
    EXPECT_FALSE(info.age.has_value());
    EXPECT_FALSE(info.isWoman.has_value());
    EXPECT_FALSE(info.branchName.has_value());
    EXPECT_TRUE(info.isSupplier);
    EXPECT_FALSE(info.statusKey.has_value());
    EXPECT_EQ(shownChild<QWidget>(company, QStringLiteral("profileAge")), nullptr);
    EXPECT_EQ(shownChild<QWidget>(company, QStringLiteral("profileGender")), nullptr);
}

TEST_F(ProfileShellTest, ProfilePageShowsWhatTheUserPageFactoryMakes)
{
    server.route("GET", "/api/1001/user/m1", answer(member("m1")));
    ProfilePage standard(QStringLiteral("m1"));
    EXPECT_NE(qobject_cast<CoreProfilePage *>(standard.page()), nullptr);
    ModulePageManager::getUserPage = [](const QString &id) { return new QLabel(QStringLiteral("klasik ") + id); };
    ProfilePage classic(QStringLiteral("m7"));
    EXPECT_EQ(qobject_cast<QLabel *>(classic.page())->text(), QStringLiteral("klasik m7"));
}

} // namespace

namespace {

// The profile under the standard and the modern template, and right to left.
class ProfilePictureTest : public ProfileShellTest, public ::testing::WithParamInterface<std::pair<const char *, bool>>
{
};

TEST_P(ProfilePictureTest, NavigationAndTab)
{
    const auto [templateName, rtl] = GetParam();
    AppliedTheme theme(QString::fromLatin1(templateName), false);
    if (rtl)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    server.route("GET", "/api/1001/user/m1",
                 answer(member("m1", {{"isWoman", true},
                                      {"title", "Koç"},
                                      {"branch", QJsonObject{{"__className", "Branch"}, {"objectId", "b1"},
                                                             {"branchName", "Merkez Şube"}}}})));
    CoreProfilePage *page = open(1280, QStringLiteral("m1"), QStringLiteral("finans"));
    ASSERT_TRUE(shows(page, QStringLiteral("wide")));
    QTest::qWait(50);
    const QString name = QStringLiteral("profile-%1%2").arg(QString::fromLatin1(templateName), rtl ? QStringLiteral("-rtl") : QString());
    EXPECT_TRUE(saveScreenshot(window.get(), name));
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(Looks, ProfilePictureTest,
                         ::testing::Values(std::make_pair("standart", false), std::make_pair("modern", false),
                                           std::make_pair("standart", true), std::make_pair("modern", true)),
                         [](const auto &info) {
                             return std::string(info.param.first) + (info.param.second ? "Rtl" : "Ltr");
                         });

} // namespace

namespace {

TEST_F(ProfileShellTest, SwitchingToModernAtRunTimeRedrawsTheMenuAndBackRestoresIt)
{
    AppliedTheme theme(QStringLiteral("standart"), false);
    server.route("GET", "/api/1001/user/m1", answer(member("m1")));
    CoreProfilePage *page = open(1280, QStringLiteral("m1"));
    ASSERT_TRUE(shows(page, QStringLiteral("wide")));
    auto *nav = page->findChild<CoreProfileNavPage *>();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->templateWidget(), nullptr);
    theme.notifier().applyTemplate(QStringLiteral("modern"));
    ASSERT_TRUE(waitUntil([&] { return nav->templateWidget() != nullptr; }));
    EXPECT_NE(nav->templateWidget()->findChild<QWidget *>(QStringLiteral("modernProfilMenusu")), nullptr);
    theme.notifier().applyTemplate(QStringLiteral("standart"));
    ASSERT_TRUE(waitUntil([&] { return nav->templateWidget() == nullptr; }));
    EXPECT_NE(shownChild<QWidget>(page, QStringLiteral("profileNavCard")), nullptr);
}

TEST_F(ProfileShellTest, ATabWithHelpStandsInItsHelpScope)
{
    YardimController::registerPages({{QStringLiteral("profile_finans"), QStringLiteral("Finans"),
                                      QStringLiteral("Üyenin hesabı"), QStringLiteral("finans")}});
    server.route("GET", "/api/1001/user/m1", answer(member("m1")));
    CoreProfilePage *page = open(1280, QStringLiteral("m1"), QStringLiteral("finans"));
    ASSERT_TRUE(shows(page, QStringLiteral("wide")));
    auto *scope = qobject_cast<YardimKapsam *>(shownChild<ProfileSubPage>(page)->page());
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->code(), QStringLiteral("profile_finans"));
    page->state()->changePage(QStringLiteral("abonelik_paketi"));
    EXPECT_EQ(qobject_cast<YardimKapsam *>(shownChild<ProfileSubPage>(page)->page()), nullptr);
}

} // namespace
