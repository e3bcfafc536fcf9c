#include "core/view/zorunlu_sifre_degistir_page.h"

#include "core/controls/message_dialog.h"
#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/model/account/tests/account_test_support.h"
#include "core/module/providers.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "tests/support/rest_test.h"
#include "tests/support/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kChangePath = QStringLiteral("/api/1001/sistem/sifremi-guncelle");
const QString kLoginPath = QStringLiteral("/api/1001/session/login");

const QJsonObject kChanged{{"success", true}, {"result", QJsonObject{}}};
const QJsonObject kSignedIn{
    {"success", true},
    {"result", QJsonObject{{"token", "t2"}, {"staff", QJsonObject{{"objectId", "u1"}, {"username", "ayse"}}}}}};

class ZorunluSifreDegistirPageTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        resetApplication();
        Providers::install({Providers::of<MenuNotifier>(), Providers::of<SelectedPageNotifier>()});
        useServer(server);
        account_test::deleteKeychainList();
        AccountService::setRestartHandler([this](QWidget *context) { restarts << context; });
    }
    void TearDown() override
    {
        page.reset();
        AccountService::setRestartHandler(nullptr);
        account_test::deleteKeychainList();
        resetApplication();
        RestTest::TearDown();
    }

    // The staff user of account 1001 with the given user name, signed in from the saved list or
    // from outside (a remote session).
    static void signInStaff(const QString &username, bool remoteSession = false)
    {
        auto account = account_test::signIn(account_test::account(
            "1001", "u1", "tok", QJsonObject{{"username", username}}));
        account->remoteSession = remoteSession;
    }

    ZorunluSifreDegistirPage *show()
    {
        page = std::make_unique<ZorunluSifreDegistirPage>();
        page->resize(900, 700);
        page->show();
        return page.get();
    }

    void type(const QString &password, const QString &repeat)
    {
        QTest::keyClicks(page->newPasswordInput()->lineEdit(), password);
        QTest::keyClicks(page->repeatInput()->lineEdit(), repeat);
    }

    void press() { QTest::mouseClick(page->saveButton()->frame(), Qt::LeftButton); }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (SToast *toast : ToastHost::of(page->window())->toasts())
            texts << toast->text();
        return texts;
    }

    int requestsTo(const QString &path) const
    {
        int n = 0;
        for (const RecordedRequest &r : server.requests())
            n += r.path == path ? 1 : 0;
        return n;
    }

    TestHttpServer server;
    std::unique_ptr<ZorunluSifreDegistirPage> page;
    QList<QWidget *> restarts;
};

struct FormCase
{
    const char *name;
    QString username;
    QString password;
    QString repeat;
    QString toastKey;  // empty: the form is accepted
};

class FormCheckTest : public ZorunluSifreDegistirPageTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormCheckTest, RefusesBeforeSendingOrSendsTrimmed)
{
    const FormCase &c = GetParam();
    server.route("PATCH", kChangePath, TestResponse::json(kChanged));
    server.route("POST", kLoginPath, TestResponse::json(kSignedIn));
    signInStaff(c.username);
    show();
    type(c.password, c.repeat);
    press();

    if (!c.toastKey.isEmpty()) {
        EXPECT_EQ(toastTexts(), QStringList{Lang::txt(c.toastKey)});
        QTest::qWait(50);
        EXPECT_TRUE(server.requests().isEmpty());
        EXPECT_FALSE(page->isBusy());
        // The fields keep what was typed.
        EXPECT_EQ(page->newPasswordInput()->lineEdit()->text(), c.password);
        EXPECT_EQ(page->repeatInput()->lineEdit()->text(), c.repeat);
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));
    const QJsonObject sent = server.requests().first().json().toObject();
    EXPECT_EQ(sent.value("password").toString(), c.password.trimmed());
    EXPECT_EQ(sent.value("oldPassword").toString(), "1234");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormCheckTest,
    ::testing::Values(FormCase{"EmptyUserName", "", "abcdef", "abcdef", "kullanici_adi_bos_olamaz"},
                      FormCase{"FiveCharacters", "ayse", "abcde", "abcde", "sifre_en_az_6_karakter_olmali"},
                      FormCase{"FiveAfterTrimming", "ayse", "  abcde ", "  abcde ", "sifre_en_az_6_karakter_olmali"},
                      FormCase{"Different", "ayse", "abcdef", "abcdeg", "iki_sifre_ayni_olmali"},
                      FormCase{"SixCharacters", "ayse", "abcdef", "abcdef", ""},
                      FormCase{"DifferOnlyByBlanks", "ayse", " abcdef ", "abcdef", ""}),
    CaseName());

TEST_F(ZorunluSifreDegistirPageTest, SuccessSignsInAgainAndRestartsOnce)
{
    TestResponse slow = TestResponse::json(kChanged);
    slow.delayMs = 300;
    server.route("PATCH", kChangePath, slow);
    server.route("POST", kLoginPath, TestResponse::json(kSignedIn));
    RunConfiguration::current().defaultStaffPassword = "4321";
    signInStaff("ayse");
    show();
    Providers::get<MenuNotifier>()->selectedMenu = "extra";
    type("yeni-sifre", "yeni-sifre");
    press();

    // Busy: a second press sends nothing more and the sign-out cannot be used.
    ASSERT_TRUE(page->isBusy());
    EXPECT_EQ(page->saveButton()->label()->text(), Lang::txt("lutfen_bekleyin"));
    EXPECT_FALSE(page->signOutButton()->isEnabled());
    press();
    page->signOutButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));

    EXPECT_EQ(requestsTo(kChangePath), 1);
    EXPECT_EQ(server.requests().first().body,
              QByteArray(R"({"username":"ayse","password":"yeni-sifre","oldPassword":"4321"})"));
    ASSERT_EQ(requestsTo(kLoginPath), 1);
    const QJsonObject login = server.lastRequest().json().toObject();
    EXPECT_EQ(login.value("email").toString(), "ayse");
    EXPECT_EQ(login.value("password").toString(), "yeni-sifre");

    EXPECT_EQ(restarts, QList<QWidget *>{page.get()});
    EXPECT_EQ(toastTexts(), QStringList{Lang::txt("sifre_guncellendi")});
    EXPECT_EQ(Providers::get<MenuNotifier>()->selectedMenu, "anasayfa");
    ASSERT_NE(AccountService::currentAccount(), nullptr);
    EXPECT_EQ(AccountService::currentAccount()->sessionToken, "t2");
    // Stays busy until the restart replaces it.
    EXPECT_TRUE(page->isBusy());
    // A saved account is saved again with its new session.
    EXPECT_EQ(account_test::describe(account_test::keychainEntries()), QStringList{"1001/u1/t2"});
}

TEST_F(ZorunluSifreDegistirPageTest, RemoteSessionSignsInAgainWithoutSaving)
{
    server.route("PATCH", kChangePath, TestResponse::json(kChanged));
    server.route("POST", kLoginPath, TestResponse::json(kSignedIn));
    signInStaff("ayse", true);
    show();
    type("yeni-sifre", "yeni-sifre");
    press();
    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));

    ASSERT_NE(AccountService::currentAccount(), nullptr);
    EXPECT_TRUE(AccountService::currentAccount()->remoteSession);
    EXPECT_EQ(AccountService::currentAccount()->sessionToken, "t2");
    EXPECT_TRUE(account_test::keychainEntries().isEmpty());
}

struct FailureCase
{
    const char *name;
    bool connectionFails;
};

class ChangeFailureTest : public ZorunluSifreDegistirPageTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ChangeFailureTest, ShowsTheFailureAndAllowsAnotherTry)
{
    server.route("PATCH", kChangePath,
                 TestResponse::json(QJsonObject{{"success", false}, {"message", "Mevcut şifre hatalı."}}, 400));
    if (GetParam().connectionFails) {
        RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
        RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl();
    }
    signInStaff("ayse");
    show();
    LogCapture log;
    type("yeni-sifre", "yeni-sifre");
    press();
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }, 10000));

    const QStringList toasts = toastTexts();
    ASSERT_EQ(toasts.size(), 1);
    if (GetParam().connectionFails)
        EXPECT_FALSE(toasts.first().isEmpty());
    else
        EXPECT_EQ(toasts.first(), "Mevcut şifre hatalı.");
    EXPECT_EQ(requestsTo(kLoginPath), 0);
    EXPECT_TRUE(restarts.isEmpty());
    EXPECT_TRUE(page->signOutButton()->isEnabled());
    EXPECT_EQ(page->saveButton()->label()->text(), Lang::txt("sifremi_degistir"));
    EXPECT_EQ(page->newPasswordInput()->lineEdit()->text(), "yeni-sifre");
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains("yeni-sifre")) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeFailureTest,
                         ::testing::Values(FailureCase{"RefusedWithAMessage", false},
                                           FailureCase{"ConnectionFails", true}),
                         CaseName());

TEST_F(ZorunluSifreDegistirPageTest, FailedReloginTellsTheUserAndSignsOut)
{
    server.route("PATCH", kChangePath, TestResponse::json(kChanged));
    server.route("POST", kLoginPath,
                 TestResponse::json(QJsonObject{{"success", false}, {"message", "Kullanıcı adı veya şifre hatalı."}},
                                    400));
    account_test::putKeychainEntries({account_test::account("1001", "u1", "tok").toJsonText()});
    signInStaff("ayse");
    show();
    type("yeni-sifre", "yeni-sifre");
    press();
    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));

    EXPECT_EQ(toastTexts(), QStringList{Lang::txt("sifre_guncellendi_yeniden_giris")});
    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_EQ(restarts.size(), 1);
    // The account stays saved with its old session.
    EXPECT_EQ(account_test::describe(account_test::keychainEntries()), QStringList{"1001/u1/tok"});
}

TEST_F(ZorunluSifreDegistirPageTest, SignOutButtonLeavesWithoutACall)
{
    signInStaff("ayse");
    show();
    EXPECT_EQ(page->signOutButton()->toolTip(), Lang::txt("oturumu_kapat"));
    EXPECT_TRUE(saveScreenshot(page.get(), QStringLiteral("zorunlu-sifre-degistir")));
    page->signOutButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));
    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ZorunluSifreDegistirPageTest, RightToLeftPutsTheSignOutAtTheStart)
{
    Lang::setLanguage("ar");
    QApplication::setLayoutDirection(Qt::RightToLeft);
    signInStaff("ayse");
    show();
    QTest::qWait(20);
    const QWidget *signOut = page->signOutButton();
    EXPECT_LT(signOut->mapTo(page.get(), QPoint(0, 0)).x(), page->width() / 4);
    EXPECT_EQ(page->findChild<QLabel *>("baslik")->text(), Lang::txt("sifre_degistirme_zorunlu"));
    EXPECT_TRUE(saveScreenshot(page.get(), QStringLiteral("zorunlu-sifre-degistir-arabic")));
    Lang::setLanguage("tr");
}

} // namespace
