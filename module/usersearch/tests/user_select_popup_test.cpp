#include "core/lang/lang.h"
#include "core/mixin/shell_state.h"
#include "core/view/outside_page.h"
#include "core/view/page_stack.h"
#include "core/view/profile/profile_page.h"
#include "module/musteri/musteri_veri_gizleme.h"
#include "module/usersearch/user_select_popup.h"
#include "module/usersearch/usersearch_module.h"
#include "tests/support/signed_in_admin_test.h"
#include "tests/support/member_search_route.h"
#include "tests/support/test_http_server.h"
#include "tests/support/widget_input.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QJsonObject user(const QString &id, QJsonObject fields = {})
{
    fields.insert("__className", "_User");
    fields.insert("objectId", id);
    return fields;
}

class PickerTest : public SignedInAdminTest
{
protected:
    void SetUp() override
    {
        SignedInAdminTest::SetUp();
        useServer(server);
        answerMemberSearch(server, answers, delays);
        window.resize(1280, 800);
        window.show();
    }
    void TearDown() override
    {
        rejectOpenDialogs();
        QSettings().remove(QStringLiteral("userSearch_sonAramaSakla"));
        SignedInAdminTest::TearDown();
    }

    UserSelectPopup *picker(UserSelectPopup::Options options = {})
    {
        auto *face = new QLabel(QStringLiteral("Üye seç"));
        auto *p = new UserSelectPopup(face, [this](const ParseObject &m) { chosen << m; }, options, &window);
        p->setGeometry(10, 10, 120, 40);
        p->show();
        return p;
    }
    static void open(UserSelectPopup *p)
    {
        QTest::mouseClick(p->findChild<QWidget *>(QStringLiteral("userSelectTrigger")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return shownInDialog<QLineEdit>(QStringLiteral("userSearchField")) != nullptr; }));
        QTest::qWait(1);
    }
    static QLineEdit *field() { return shownInDialog<QLineEdit>(QStringLiteral("userSearchField")); }
    static QList<QWidget *> rows()
    {
        QList<QWidget *> shown;
        if (DialogOverlay *overlay = openDialogOverlay()) {
            for (QWidget *row : overlay->findChildren<QWidget *>(QStringLiteral("userSearchRow"))) {
                if (row->isVisible())
                    shown << row;
            }
        }
        return shown;
    }
    QStringList searched() const
    {
        QStringList texts;
        for (const RecordedRequest &r : server.requests())
            texts << r.query.queryItemValue("str", QUrl::FullyDecoded);
        return texts;
    }

    TestHttpServer server;
    QWidget window;
    QHash<QString, QJsonArray> answers;
    QHash<QString, int> delays;
    QList<ParseObject> chosen;
};

TEST_F(PickerTest, SearchCarriesTheExtraParametersAsAMapOrTheBareKeyAndNoEquals)
{
    UserSelectPopup *staff = picker({.extraParams = QJsonObject{{"isStaff", true}}});
    open(staff);
    field()->setText(QStringLiteral("ay"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    const RecordedRequest withMap = server.lastRequest();
    EXPECT_EQ(withMap.path, QStringLiteral("/api/1001/user/search"));
    EXPECT_EQ(withMap.queryItems(),
              (QList<QPair<QString, QString>>{{"extraParams[isStaff]", "true"}, {"str", "ay"}}));
    rejectOpenDialogs();

    UserSelectPopup *plain = picker();
    open(plain);
    field()->setText(QStringLiteral("ay"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
    EXPECT_TRUE(server.lastRequest().rawQuery.split('&').contains(QStringLiteral("extraParams")));
    EXPECT_FALSE(server.lastRequest().rawQuery.contains(QStringLiteral("equals")));
}

TEST_F(PickerTest, TypingSearchesOnce300MsAfterTheLastKey)
{
    open(picker());
    QTest::keyClicks(field(), QStringLiteral("eli"));
    auto *typing = openDialogOverlay()->findChild<QTimer *>(QStringLiteral("userSearchTyping"));
    ASSERT_NE(typing, nullptr);
    EXPECT_TRUE(typing->isActive());
    EXPECT_EQ(typing->interval(), 300);
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    QTest::qWait(350);
    EXPECT_EQ(searched(), QStringList{"eli"});
}

TEST_F(PickerTest, ANumberIsSearchedOnlyWhenSubmitted)
{
    answers.insert("e", {user("u1", {{"uname", "Elif"}})});
    open(picker());
    field()->setText(QStringLiteral("e"));
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    // The first digit clears the list and searches nothing while typing.
    field()->clear();
    QTest::keyClicks(field(), QStringLiteral("555"));
    EXPECT_TRUE(rows().isEmpty());
    QTest::qWait(400);
    EXPECT_EQ(searched(), QStringList{"e"});
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(searched().last(), QStringLiteral("555"));
}

TEST_F(PickerTest, SubmittingOneLetterClearsAndOneDigitSearches)
{
    answers.insert("el", {user("u1", {{"uname", "Elif"}})});
    open(picker());
    field()->setText(QStringLiteral("el"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    {
        const QSignalBlocker quiet(field());
        field()->setText(QStringLiteral("e"));
    }
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_TRUE(rows().isEmpty());
    QTest::qWait(50);
    const qsizetype before = server.requests().size();
    {
        const QSignalBlocker quiet(field());
        field()->setText(QStringLiteral(" 5 "));
    }
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == before + 1; }));
    EXPECT_EQ(searched().last(), QStringLiteral("5"));
}

TEST_F(PickerTest, ReopeningRunsTheRememberedQueryAgainAndTheStoredChoiceOnlyShowsIt)
{
    answers.insert("el", {user("u1", {{"uname", "Elif"}})});
    UserSelectPopup *p = picker();
    open(p);
    field()->setText(QStringLiteral("  el "));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    EXPECT_EQ(p->rememberedQuery(), QStringLiteral("el"));
    QTest::keyClick(openDialogOverlay(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));

    open(p);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    EXPECT_EQ(searched(), (QStringList{"el", "el"}));
    EXPECT_TRUE(field()->text().isEmpty());
    QTest::keyClick(openDialogOverlay(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));

    QSettings().setValue(QStringLiteral("userSearch_sonAramaSakla"), true);
    open(p);
    EXPECT_EQ(field()->text(), QStringLiteral("el"));
    EXPECT_EQ(field()->selectedText(), QStringLiteral("el"));
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(PickerTest, OnlyTheNewestSearchsRowsAreShown)
{
    answers.insert("el", {user("old", {{"uname", "Eski"}})});
    answers.insert("eli", {user("new", {{"uname", "Elif"}})});
    delays.insert("el", 300);
    open(picker());
    field()->setText(QStringLiteral("el"));
    QTest::keyClick(field(), Qt::Key_Return);
    field()->setText(QStringLiteral("eli"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    QTest::qWait(400);
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().first()->findChild<QLabel *>(QStringLiteral("userSearchName"))->text(), QStringLiteral("Elif"));
}

TEST_F(PickerTest, ARowShowsNameCompanyPhoneBalanceBranchAndBadgesInOrder)
{
    answers.insert(
        "ab", {user("c1", {{"uname", "Demir A.Ş."}, {"nameSurname", "Hakan Demir"}, {"isCompany", true},
                           {"gsmNo", "5550001122"}, {"balance", -25},
                           {"branch", QJsonObject{{"__className", "Branch"}, {"branchName", "Merkez"}}}}),
               user("p1", {{"uname", "Mert"}, {"nameSurname", "Gizli Ad"}, {"isStaff", true}, {"isCoach", true}}),
               user("p2", {{"uname", "Ayşe"}, {"balance", "abc"}})});
    open(picker());
    field()->setText(QStringLiteral("ab"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 3; }));
    QWidget *company = rows().at(0);
    EXPECT_EQ(company->findChild<QLabel *>(QStringLiteral("userSearchCompany"))->text(), QStringLiteral("Hakan Demir"));
    EXPECT_EQ(company->findChild<QLabel *>(QStringLiteral("userSearchPhone"))->text(), QStringLiteral("5550001122"));
    EXPECT_EQ(company->findChild<QLabel *>(QStringLiteral("userSearchBalance"))->text(),
              Lang::txt(QStringLiteral("bakiye_alacakli")) + QStringLiteral(" 25,00"));
    EXPECT_EQ(company->findChild<QLabel *>(QStringLiteral("userSearchBranch"))->text(), QStringLiteral("Merkez"));
    EXPECT_NE(company->findChild<QWidget *>(QStringLiteral("badgeCompany")), nullptr);
    QWidget *coach = rows().at(1);
    // A person never shows "nameSurname"; no balance or branch gives no balance line.
    EXPECT_EQ(coach->findChild<QLabel *>(QStringLiteral("userSearchCompany")), nullptr);
    EXPECT_EQ(coach->findChild<QWidget *>(QStringLiteral("userSearchBalanceLine")), nullptr);
    QWidget *staffBadge = coach->findChild<QWidget *>(QStringLiteral("badgeStaff"));
    QWidget *coachBadge = coach->findChild<QWidget *>(QStringLiteral("badgeCoach"));
    ASSERT_TRUE(staffBadge && coachBadge);
    EXPECT_LT(staffBadge->mapTo(coach, QPoint()).x(), coachBadge->mapTo(coach, QPoint()).x());
    EXPECT_EQ(rows().at(2)->findChild<QLabel *>(QStringLiteral("userSearchBalance"))->text(), QStringLiteral("0,00"));
}

TEST_F(PickerTest, APhoneHiddenFromTheOperatorStaysMasked)
{
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"musteri-gsmGizle", true}, {"PanelShow", true}}}});
    answers.insert("ab", {user("p1", {{"uname", "Elif"}, {"gsmNo", "+90 555 000 11 22"}})});
    open(picker());
    field()->setText(QStringLiteral("ab"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    const QString shown = rows().first()->findChild<QLabel *>(QStringLiteral("userSearchPhone"))->text();
    EXPECT_EQ(shown, QStringLiteral("+•• ••• ••• •• ••"));
    EXPECT_TRUE(MusteriVeriGizleme::maskeli(shown));
}

TEST_F(PickerTest, ChoosingARowHandsTheRecordOverAndClosingWithoutOneCallsNothing)
{
    answers.insert("el", {user("u1", {{"uname", "Elif"}, {"extra", 7}})});
    UserSelectPopup *p = picker();
    // Escape, a click beside the dialog and the close mark close it without a choice.
    for (int way = 0; way < 3; ++way) {
        open(p);
        DialogOverlay *overlay = openDialogOverlay();
        if (way == 0)
            QTest::keyClick(overlay, Qt::Key_Escape);
        else if (way == 1)
            QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
        else
            pressControl(shownInDialog<QWidget>(QStringLiteral("userSearchClose")));
        ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; })) << way;
    }
    EXPECT_TRUE(chosen.isEmpty());
    open(p);
    field()->setText(QStringLiteral("el"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    QTest::mouseClick(rows().first(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return chosen.size() == 1; }));
    EXPECT_EQ(chosen.first().objectId(), QStringLiteral("u1"));
    EXPECT_EQ(chosen.first().get(QStringLiteral("extra")).toInt(), 7);
}

TEST_F(PickerTest, UyeSecCompletesWithTheChoiceOrWithNone)
{
    answers.insert("el", {user("u1", {{"uname", "Elif"}})});
    auto dismissed = UserSelectPopup::uyeSec(&window);
    ASSERT_TRUE(waitUntil([] { return field() != nullptr; }));
    EXPECT_EQ(shownInDialog<QLabel>(QStringLiteral("userSearchTitle"))->text(), Lang::txt(QStringLiteral("bir_uye_secin")));
    QTest::keyClick(openDialogOverlay(), Qt::Key_Escape);
    EXPECT_FALSE(runTask(std::move(dismissed)).has_value());

    auto picked = UserSelectPopup::uyeSec(&window);
    ASSERT_TRUE(waitUntil([] { return field() != nullptr; }));
    field()->setText(QStringLiteral("el"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    QTest::mouseClick(rows().first(), Qt::LeftButton);
    const std::optional<ParseObject> member = runTask(std::move(picked));
    ASSERT_TRUE(member.has_value());
    EXPECT_EQ(member->objectId(), QStringLiteral("u1"));
    EXPECT_TRUE(server.lastRequest().rawQuery.split('&').contains(QStringLiteral("extraParams")));
}

struct BalanceCase
{
    const char *name;
    QJsonValue balance;
    const char *label;  // translation key, or "" for none
    const char *amount;
};

class BalanceTextTest : public ::testing::TestWithParam<BalanceCase>
{
};

TEST_P(BalanceTextTest, ByWholeCents)
{
    const BalanceCase &c = GetParam();
    const QString label = QString::fromLatin1(c.label);
    const QString expected = label.isEmpty() ? QString::fromUtf8(c.amount)
                                             : Lang::txt(label) + QLatin1Char(' ') + QString::fromUtf8(c.amount);
    EXPECT_EQ(UserSelectPopup::balanceText(c.balance), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, BalanceTextTest,
    ::testing::Values(BalanceCase{"credit", -25, "bakiye_alacakli", "25,00"},
                      BalanceCase{"fraction", 0.004, "", "0,00"},
                      BalanceCase{"debt", 150, "bakiye_borclu", "150,00"},
                      BalanceCase{"unreadable", QStringLiteral("abc"), "", "0,00"},
                      BalanceCase{"text", QStringLiteral("12.5"), "bakiye_borclu", "12,50"},
                      BalanceCase{"commaText", QStringLiteral("12,5"), "", "0,00"},
                      BalanceCase{"halfCentDebt", -0.005, "bakiye_alacakli", "0,01"}),
    CaseName());

struct MaskCase
{
    const char *name;
    QJsonObject staff;  // empty: nobody signed in
    bool hidden;
};

class MaskTest : public ::testing::TestWithParam<MaskCase>
{
protected:
    void TearDown() override { AccountService::setCurrentAccount(nullptr); }
};

TEST_P(MaskTest, OnlyTheExactTrueEntryHidesAndAdministratorsSeeEverything)
{
    if (GetParam().staff.isEmpty())
        AccountService::setCurrentAccount(nullptr);
    else
        signInStaff(GetParam().staff);
    EXPECT_EQ(MusteriVeriGizleme::gizli(QStringLiteral("gsm")), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Operators, MaskTest,
    ::testing::Values(
        MaskCase{"nobody", {}, false},
        MaskCase{"desk", {{"authorities", QJsonObject{{"musteri-gsmGizle", true}}}}, true},
        MaskCase{"manager", {{"isManager", true}, {"authorities", QJsonObject{{"musteri-gsmGizle", true}}}}, true},
        MaskCase{"admin", {{"isAdmin", true}, {"authorities", QJsonObject{{"musteri-gsmGizle", true}}}}, false},
        MaskCase{"full", {{"authorities", QJsonObject{{"musteri-full", true}}}}, false},
        MaskCase{"text", {{"authorities", QJsonObject{{"musteri-gsmGizle", "true"}}}}, false},
        MaskCase{"otherField", {{"authorities", QJsonObject{{"musteri-epostaGizle", true}}}}, false}),
    CaseName());

class SearchModuleTest : public PickerTest
{
};

TEST_F(SearchModuleTest, DeclaresItsThreeRightsAndItsDescription)
{
    UserSearchModule module;
    EXPECT_EQ(module.moduleName(), QStringLiteral("userSearch"));
    const QList<CoreAuthModel> rights = module.authorizations();
    ASSERT_EQ(rights.size(), 3);
    const QStringList codes{"showAllBranchCustomer", "showBalance", "showCredit"};
    const QStringList names{"rl_show_all_branch_customer", "rl_show_balance", "rl_show_credit"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rights[i].code, codes[i]);
        EXPECT_EQ(rights[i].name, names[i]);
        EXPECT_EQ(rights[i].extraModuleCode, QStringLiteral("musteri"));
        EXPECT_EQ(rights[i].subGropCode, QStringLiteral("musteri_arama"));
        EXPECT_FALSE(rights[i].description.has_value());
    }
    std::unique_ptr<QWidget> description(module.getAuthDescription());
    ASSERT_NE(description, nullptr);
}

TEST_F(SearchModuleTest, TheAppBarBoxIsOfferedWithTheRightAndOpensTheProfile)
{
    UserSearchModule module;
    const QList<AppModuleAppBarButonModel> items = module.appBarItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().key, QStringLiteral("userSearch"));
    EXPECT_FALSE(items.first().isHidden());  // administrators
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"PanelShow", true}}}});
    EXPECT_TRUE(items.first().isHidden());
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"musteri-UserQuery", true}}}});
    EXPECT_FALSE(items.first().isHidden());

    // A desktop window shows the label; a smaller one the symbol alone.
    ShellState::isDesktopLayout = true;
    std::unique_ptr<QWidget> wide(items.first().builder(&window));
    EXPECT_NE(wide->findChild<QLabel *>(QStringLiteral("userSearchBoxLabel")), nullptr);
    ShellState::isDesktopLayout = false;
    std::unique_ptr<QWidget> narrow(items.first().builder(&window));
    EXPECT_EQ(narrow->findChild<QLabel *>(QStringLiteral("userSearchBoxLabel")), nullptr);

    // Choosing a member opens the profile full-screen under the member's name.
    auto *stack = new PageStack(&window);
    stack->setGeometry(0, 0, 1280, 800);
    auto *home = new QWidget;
    stack->setRoot(home);
    stack->show();
    ShellState::isDesktopLayout = true;
    QWidget *box = items.first().builder(home);
    box->setParent(home);
    box->setGeometry(10, 10, 200, 40);
    box->show();
    answers.insert("el", {user("u1", {{"uname", "Elif Demir"}})});
    server.route("GET", "/api/1001/user/u1", TestResponse::json(QJsonObject{{"success", true},
                                                                              {"result", user("u1", {{"uname", "Elif Demir"}})}}));
    open(box->findChild<UserSelectPopup *>());
    field()->setText(QStringLiteral("el"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return rows().size() == 1; }));
    QTest::mouseClick(rows().first(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 2; }));
    auto *page = qobject_cast<OutsidePage *>(stack->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shownTitle(), QStringLiteral("Elif Demir"));
    ASSERT_NE(page->findChild<ProfilePage *>(), nullptr);
    EXPECT_EQ(page->findChild<ProfilePage *>()->memberId(), QStringLiteral("u1"));
}

} // namespace
