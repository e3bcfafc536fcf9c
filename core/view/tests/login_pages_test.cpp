#include "core/view/custom_hesaplar_page.h"
#include "core/view/custom_login_page.h"

#include "core/controls/message_dialog.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_text_input.h"
#include "core/controller/language_service.h"
#include "core/controller/setting_controller.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/model/account/tests/account_test_support.h"
#include "core/module/module_page_manager.h"
#include "core/module/providers.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/view/page_stack.h"
#include "tests/support/widget_input.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoroSignal>
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace account_test;

namespace {

QString md5(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

AccountModel savedAccount(const QString &accountNo, const QString &objectId, std::optional<bool> locked = std::nullopt,
                          const QString &code = {})
{
    AccountModel a = account(accountNo, objectId, QStringLiteral("tok"),
                             {{QStringLiteral("nameSurname"), QStringLiteral("Ayşe Yılmaz ") + objectId},
                              {QStringLiteral("username"), QStringLiteral("ayse.") + objectId}});
    a.lockPasswordEnable = locked;
    if (!code.isEmpty())
        a.lockPassword = md5(code.toUtf8());
    return a;
}

void seed(const QList<AccountModel> &accounts, const QStringList &extra = {})
{
    QStringList entries;
    for (const AccountModel &a : accounts)
        entries << a.toJsonText();
    putKeychainEntries(entries + extra);
}

// Presses a control of the button family (or a plain button) as the user would.
void tap(QWidget *control)
{
    ASSERT_NE(control, nullptr);
    pressControl(control);
}

QDialog *openDialog(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->objectName() == name && dialog->isVisible())
            return dialog;
    return nullptr;
}

QStringList toastTexts(QWidget *page)
{
    QStringList texts;
    for (SToast *toast : ToastHost::of(page->window())->toasts())
        texts << toast->text();
    return texts;
}

class LoginPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        languages = SettingController::langList;
        Providers::install({Providers::of<MenuNotifier>(), Providers::of<SelectedPageNotifier>()});
        deleteKeychainList();
        CustomHesaplarPage::autoLoginTried = false;
        CustomHesaplarPage::disconnectStep = [this] { ++disconnects; };
        CustomHesaplarPage::signOutCall = [this](AccountModel a) -> QCoro::Task<RestResult> {
            signedOut << a.accountNo;
            co_return RestResult::failure(QStringLiteral("kapalı"));
        };
        AccountService::setRestartHandler([this](QWidget *context) { restarts << context; });
    }

    void TearDown() override
    {
        rejectOpenDialogs();
        stack.reset();
        QTest::qWait(0);
        CustomHesaplarPage::resetCalls();
        CustomLoginPage::resetCalls();
        CustomHesaplarPage::autoLoginTried = false;
        AccountService::setRestartHandler(nullptr);
        deleteKeychainList();
        SettingController::langList = languages;
        Lang::setLanguage(QStringLiteral("tr"));
        QApplication::setLayoutDirection(Qt::LeftToRight);
        resetApplication();
    }

    // The saved-accounts page as the root of a shown page stack, once it has read the list
    // (or has opened an account by itself).
    CustomHesaplarPage *showAccountsPage()
    {
        stack = std::make_unique<PageStack>();
        auto *page = new CustomHesaplarPage;
        stack->setRoot(page);
        stack->resize(1100, 900);
        stack->show();
        EXPECT_TRUE(waitUntil([&] { return !page->isLoading() || !restarts.isEmpty(); }, 10000));
        return page;
    }

    static QList<QWidget *> cards(QWidget *page)
    {
        QList<QWidget *> out;
        for (QWidget *w : page->findChildren<QWidget *>(QStringLiteral("hesapKarti")))
            if (w->isVisibleTo(page))
                out << w;
        return out;
    }

    static QString cardLine(QWidget *card, const QString &name)
    {
        auto *label = card->findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<none>");
    }

    CustomLoginPage *openSignInFrom(CustomHesaplarPage *page)
    {
        tap(page->findChild<SButton *>(QStringLiteral("hesapEkle")));
        EXPECT_TRUE(waitUntil([&] { return stack->depth() == 2; }));
        auto *login = qobject_cast<CustomLoginPage *>(stack->currentWidget());
        EXPECT_NE(login, nullptr);
        return login;
    }

    int disconnects = 0;
    QStringList languages;
    QStringList signedOut;
    QList<QPointer<QWidget>> restarts;
    std::unique_ptr<PageStack> stack;
};

TEST_F(LoginPagesTest, ListsTheSavedAccountsInStoredOrderAndKeepsUnreadableEntries)
{
    seed({savedAccount("T1", "a"), savedAccount("T2", "b", true, "1234")}, {QStringLiteral("{bozuk")});
    AccountService::setAdminValidationPassed(true);
    CustomHesaplarPage *page = showAccountsPage();

    EXPECT_FALSE(AccountService::adminValidationPassed());
    EXPECT_TRUE(restarts.isEmpty());
    const QList<QWidget *> shown = cards(page);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(cardLine(shown[0], "hesapAdi"), QStringLiteral("Salon T1"));
    EXPECT_EQ(cardLine(shown[0], "tesis_kodu"), Lang::txt("tesis_kodu") + QStringLiteral(": T1"));
    EXPECT_EQ(cardLine(shown[0], "ad_soyad"), Lang::txt("ad_soyad") + QStringLiteral(": Ayşe Yılmaz a"));
    EXPECT_EQ(cardLine(shown[0], "kullanici_adi"), Lang::txt("kullanici_adi") + QStringLiteral(": ayse.a"));
    EXPECT_EQ(cardLine(shown[1], "hesapAdi"), QStringLiteral("Salon T2"));
    // Only the locked account shows the lock.
    EXPECT_EQ(shown[0]->findChild<QWidget *>(QStringLiteral("kilit")), nullptr);
    EXPECT_NE(shown[1]->findChild<QWidget *>(QStringLiteral("kilit")), nullptr);
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("hesapYok")), nullptr);
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("versiyon"))->text(), Lang::txt("versiyon") + ": 107.6");
    // The unreadable entry is left where it was.
    EXPECT_EQ(keychainEntries().size(), 3);
    EXPECT_TRUE(saveScreenshot(stack.get(), QStringLiteral("login-saved-accounts")));
}

TEST_F(LoginPagesTest, WithoutSavedAccountsAddOpensTheSignInPageAndBackReturns)
{
    CustomHesaplarPage *page = showAccountsPage();
    EXPECT_TRUE(cards(page).isEmpty());
    ASSERT_NE(page->findChild<QLabel *>(QStringLiteral("hesapYok")), nullptr);

    CustomLoginPage *login = openSignInFrom(page);
    ASSERT_NE(login, nullptr);
    QTest::qWait(20);
    EXPECT_TRUE(saveScreenshot(stack.get(), QStringLiteral("login-sign-in")));

    login->findChild<QPushButton *>(QStringLiteral("geri"))->click();
    EXPECT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
    EXPECT_EQ(stack->currentWidget(), page);
    EXPECT_TRUE(restarts.isEmpty());
    EXPECT_FALSE(AccountService::isAccountLogged());
}

// The page's own background shows through the scroll areas of both pages: neither the area, its
// viewport nor its content paints over it.
TEST_F(LoginPagesTest, BothPagesLetThePageBackgroundThroughTheirScrollAreas)
{
    CustomHesaplarPage *page = showAccountsPage();
    CustomLoginPage *login = openSignInFrom(page);
    ASSERT_NE(login, nullptr);
    for (QWidget *shown : {static_cast<QWidget *>(page), static_cast<QWidget *>(login)}) {
        auto *area = shown->findChild<QScrollArea *>();
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->autoFillBackground());
        EXPECT_FALSE(area->viewport()->autoFillBackground());
        ASSERT_NE(area->widget(), nullptr);
        EXPECT_FALSE(area->widget()->autoFillBackground());
    }
}

TEST_F(LoginPagesTest, IsTheDefaultLoginPage)
{
    ModulePageManager::reset();
    ASSERT_TRUE(ModulePageManager::getLoginPage);
    std::unique_ptr<QWidget> page(ModulePageManager::getLoginPage());
    EXPECT_NE(qobject_cast<CustomHesaplarPage *>(page.get()), nullptr);
}

TEST_F(LoginPagesTest, TheLanguageChooserSwitchesTheLanguageAndRedraws)
{
    seed({savedAccount("T1", "a"), savedAccount("T2", "b")});
    CustomHesaplarPage *page = showAccountsPage();
    auto *chooser = page->findChild<QComboBox *>(QStringLiteral("dilSecimi"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->count(), languages.size());
    EXPECT_EQ(chooser->currentData().toString(), QStringLiteral("tr"));
    EXPECT_TRUE(chooser->currentText().endsWith(QStringLiteral(" TR")));

    const int arabic = chooser->findData(QStringLiteral("ar"));
    ASSERT_GE(arabic, 0);
    chooser->setCurrentIndex(arabic);
    emit chooser->activated(arabic);
    ASSERT_TRUE(waitUntil([&] { return page->layoutDirection() == Qt::RightToLeft; }));
    EXPECT_EQ(LanguageService::currentLanguage(), QStringLiteral("ar"));
    EXPECT_EQ(QSettings().value(QStringLiteral("selected_language")).toString(), QStringLiteral("ar"));
    // Redrawn in the new language, the cards laid out from the right.
    EXPECT_EQ(cardLine(cards(page).at(0), "tesis_kodu"), Lang::txt("tesis_kodu") + QStringLiteral(": T1"));
    EXPECT_EQ(Lang::language(), QStringLiteral("ar"));
    EXPECT_EQ(cards(page).at(0)->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(cards(page).at(0)->findChild<QLabel *>(QStringLiteral("hesapAdi"))->alignment() & Qt::AlignRight);
    auto *chosen = page->findChild<QComboBox *>(QStringLiteral("dilSecimi"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->currentData().toString(), QStringLiteral("ar"));
    QTest::qWait(20);
    EXPECT_TRUE(saveScreenshot(stack.get(), QStringLiteral("login-saved-accounts-arabic")));

    // With a single configured language there is nothing to choose.
    SettingController::langList = {QStringLiteral("tr")};
    CustomHesaplarPage *single = showAccountsPage();
    EXPECT_EQ(single->findChild<QComboBox *>(QStringLiteral("dilSecimi")), nullptr);
}

struct AutoOpenCase
{
    const char *name;
    QList<AccountModel> accounts;
    bool opens;
};

void PrintTo(const AutoOpenCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoginAutoOpenTest : public LoginPagesTest, public ::testing::WithParamInterface<AutoOpenCase>
{};

TEST_P(LoginAutoOpenTest, OpensByItselfOnlyALoneUnlockedAccount)
{
    seed(GetParam().accounts);
    Providers::get<MenuNotifier>()->selectedMenu = QStringLiteral("raporlar");
    CustomHesaplarPage *page = showAccountsPage();
    QTest::qWait(20);

    if (GetParam().opens) {
        ASSERT_EQ(restarts.size(), 1);
        EXPECT_EQ(restarts.first().data(), page);
        ASSERT_TRUE(AccountService::isAccountLogged());
        EXPECT_EQ(AccountService::accountNo(), QStringLiteral("T1"));
        EXPECT_EQ(AccountService::currentTenant(), QStringLiteral("T1"));
        EXPECT_EQ(Providers::get<MenuNotifier>()->selectedMenu, QStringLiteral("anasayfa"));
        // The list is not shown while the panel restarts.
        EXPECT_TRUE(page->isLoading());
    } else {
        EXPECT_TRUE(restarts.isEmpty());
        EXPECT_FALSE(AccountService::isAccountLogged());
        EXPECT_EQ(cards(page).size(), GetParam().accounts.size());
    }
    EXPECT_TRUE(CustomHesaplarPage::autoLoginTried);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginAutoOpenTest,
    ::testing::Values(AutoOpenCase{"loneWithoutLockFlag", {savedAccount("T1", "a")}, true},
                      AutoOpenCase{"loneUnlocked", {savedAccount("T1", "a", false, "1234")}, true},
                      AutoOpenCase{"loneLocked", {savedAccount("T1", "a", true, "1234")}, false},
                      AutoOpenCase{"two", {savedAccount("T1", "a"), savedAccount("T2", "b")}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoginPagesTest, OpensByItselfAtMostOncePerRun)
{
    seed({savedAccount("T1", "a")});
    showAccountsPage();
    ASSERT_EQ(restarts.size(), 1);

    // Back on the page after signing out: the list shows, nothing opens.
    AccountService::setCurrentAccount(nullptr);
    CustomHesaplarPage *again = showAccountsPage();
    ASSERT_TRUE(waitUntil([&] { return !again->isLoading(); }));
    QTest::qWait(20);
    EXPECT_EQ(restarts.size(), 1);
    EXPECT_EQ(cards(again).size(), 1);
    EXPECT_FALSE(AccountService::isAccountLogged());
}

TEST_F(LoginPagesTest, ClosesTheLiveChannelEachTimeItShowsNotOnPainting)
{
    CustomHesaplarPage *page = showAccountsPage();
    EXPECT_EQ(disconnects, 1);
    page->repaint();
    stack->repaint();
    EXPECT_EQ(disconnects, 1);

    CustomLoginPage *login = openSignInFrom(page);
    ASSERT_NE(login, nullptr);
    login->findChild<QPushButton *>(QStringLiteral("geri"))->click();
    EXPECT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
    EXPECT_EQ(disconnects, 2);
}

struct LockCase
{
    const char *name;
    const char *typed;  // nullptr: the dialog's close button
    bool opens;
};

void PrintTo(const LockCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoginLockTest : public LoginPagesTest, public ::testing::WithParamInterface<LockCase>
{};

TEST_P(LoginLockTest, ALockedAccountOpensOnlyWithItsCode)
{
    seed({savedAccount("T1", "a"), savedAccount("T2", "b", true, "4321")});
    CustomHesaplarPage *page = showAccountsPage();
    tap(cards(page).at(1)->findChild<SButton *>(QStringLiteral("girisYap")));
    QDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog(QStringLiteral("hesapGuvenlikKoduDialog"))) != nullptr; }));
    auto *field = dialog->findChild<STextInput *>(QStringLiteral("kilitKodu"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
    // A quarter of the 1100-pixel window.
    EXPECT_EQ(dialog->width(), 275);
    if (std::string(GetParam().name) == "right") {
        EXPECT_TRUE(saveScreenshot(dialog, QStringLiteral("login-lock-code")));
    }

    if (GetParam().typed) {
        QTest::keyClicks(field->lineEdit(), QString::fromUtf8(GetParam().typed));
        // Enter in the field does nothing.
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(dialog->isVisible());
        tap(dialog->findChild<SButtonGrandient *>(QStringLiteral("girisYap")));
    } else {
        dialog->findChild<QPushButton *>(QStringLiteral("kapat"))->click();
    }
    EXPECT_TRUE(waitUntil([&] { return openDialog(QStringLiteral("hesapGuvenlikKoduDialog")) == nullptr; }));
    QTest::qWait(20);

    if (GetParam().opens) {
        ASSERT_EQ(restarts.size(), 1);
        EXPECT_EQ(AccountService::accountNo(), QStringLiteral("T2"));
    } else {
        // Nothing opens and nothing is said; the list stays.
        EXPECT_TRUE(restarts.isEmpty());
        EXPECT_FALSE(AccountService::isAccountLogged());
        EXPECT_EQ(cards(page).size(), 2);
        EXPECT_TRUE(toastTexts(page).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginLockTest,
                         ::testing::Values(LockCase{"right", "4321", true}, LockCase{"rightWithBlanks", "  4321 ", true},
                                           LockCase{"wrong", "1234", false}, LockCase{"empty", "", false},
                                           LockCase{"closed", nullptr, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoginPagesTest, TheLockDialogClosesWhenThePageGoesAway)
{
    seed({savedAccount("T1", "a", true, "4321"), savedAccount("T2", "b")});
    CustomHesaplarPage *page = showAccountsPage();
    tap(cards(page).at(0)->findChild<SButton *>(QStringLiteral("girisYap")));
    ASSERT_TRUE(waitUntil([&] { return openDialog(QStringLiteral("hesapGuvenlikKoduDialog")) != nullptr; }));
    stack.reset();
    EXPECT_TRUE(waitUntil([&] { return openDialog(QStringLiteral("hesapGuvenlikKoduDialog")) == nullptr; }));
    QTest::qWait(150);
    EXPECT_TRUE(restarts.isEmpty());
}

TEST_F(LoginPagesTest, AnUnlockedCardOpensItsAccountAtOnce)
{
    seed({savedAccount("T1", "a"), savedAccount("T2", "b")});
    CustomHesaplarPage *page = showAccountsPage();
    tap(cards(page).at(1)->findChild<SButton *>(QStringLiteral("girisYap")));
    ASSERT_TRUE(waitUntil([&] { return restarts.size() == 1; }));
    EXPECT_EQ(AccountService::accountNo(), QStringLiteral("T2"));
    EXPECT_EQ(AccountService::currentAccount()->userData.objectId(), QStringLiteral("b"));
}

struct RemoveCase
{
    const char *name;
    bool backEndCall;  // the real sign-out call, against a back end that is not reachable
};

void PrintTo(const RemoveCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoginRemoveTest : public LoginPagesTest, public ::testing::WithParamInterface<RemoveCase>
{};

TEST_P(LoginRemoveTest, SignOutRemovesTheAccountWhateverTheBackEndSays)
{
    if (GetParam().backEndCall)
        CustomHesaplarPage::resetCalls();
    seed({savedAccount("T1", "a"), savedAccount("T2", "b")});
    CustomHesaplarPage *page = showAccountsPage();
    tap(cards(page).at(0)->findChild<SButton *>(QStringLiteral("oturumuKapat")));
    QDialog *confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (confirm = openDialog(QStringLiteral("confirmDialog"))) != nullptr; }));
    confirm->accept();

    ASSERT_TRUE(waitUntil([&] { return !page->isLoading() && cards(page).size() == 1; }, 15000));
    if (!GetParam().backEndCall) {
        EXPECT_EQ(signedOut, QStringList{QStringLiteral("T1")});
    }
    EXPECT_EQ(describe(keychainEntries()), QStringList{QStringLiteral("T2/b/tok")});
    EXPECT_EQ(cardLine(cards(page).at(0), "hesapAdi"), QStringLiteral("Salon T2"));
    // The remaining single account is not opened by itself: the page has read the list before.
    EXPECT_TRUE(restarts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginRemoveTest,
                         ::testing::Values(RemoveCase{"answered", false}, RemoveCase{"unreachable", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoginPagesTest, RemovingNeedsConfirmation)
{
    seed({savedAccount("T1", "a"), savedAccount("T2", "b")});
    CustomHesaplarPage *page = showAccountsPage();
    tap(cards(page).at(0)->findChild<SButton *>(QStringLiteral("oturumuKapat")));
    QDialog *confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (confirm = openDialog(QStringLiteral("confirmDialog"))) != nullptr; }));
    confirm->reject();
    QTest::qWait(50);
    EXPECT_TRUE(signedOut.isEmpty());
    EXPECT_EQ(keychainEntries().size(), 2);
    EXPECT_EQ(cards(page).size(), 2);
}

// ---- The sign-in page ----

struct LoginCall
{
    QString accountName, accountNo, user, password;
};

class SignInPageTest : public LoginPagesTest
{
protected:
    void SetUp() override
    {
        LoginPagesTest::SetUp();
        CustomLoginPage::loginCall = [this](QString name, QString no, QString user, QString password)
            -> QCoro::Task<LoginOutcome> {
            calls.append({name, no, user, password});
            if (holdAnswer) {
                QTimer gate;
                gate.setSingleShot(true);
                gate.start(std::chrono::milliseconds(200));
                co_await qCoro(&gate, &QTimer::timeout);
            }
            if (answer.ok()) {
                // As the back end's sign-in does: the new account becomes current and is saved.
                AccountService::setCurrentAccount(answer.account);
                co_await SavedAccountStore::appendOrMoveToEnd(*answer.account);
            }
            co_return answer;
        };
        seed({});
        CustomHesaplarPage *page = showAccountsPage();
        login = openSignInFrom(page);
    }

    void type(const QString &field, const QString &text)
    {
        auto *input = login->findChild<STextInput *>(field);
        ASSERT_NE(input, nullptr);
        input->lineEdit()->clear();
        QTest::keyClicks(input->lineEdit(), text);
    }

    void fill(const QString &code, const QString &user, const QString &password)
    {
        type(QStringLiteral("tesis_kodu"), code);
        type(QStringLiteral("username"), user);
        type(QStringLiteral("password"), password);
    }

    void setLockBox(bool ticked)
    {
        auto *box = login->findChild<SCheckbox *>(QStringLiteral("kilitKutusu"));
        if (box->value() != ticked)
            box->box()->click();
        ASSERT_EQ(box->value(), ticked);
    }

    void submit() { tap(login->findChild<SButton *>(QStringLiteral("girisYap"))); }

    bool lockFieldShown() const
    {
        return login->findChild<STextInput *>(QStringLiteral("giris_ekran_sifresi"))->isVisibleTo(login);
    }

    CustomLoginPage *login = nullptr;
    QList<LoginCall> calls;
    LoginOutcome answer{nullptr, std::nullopt};
    bool holdAnswer = false;
};

struct IncompleteCase
{
    const char *name;
    const char *code, *user, *password;
    bool lock;
    const char *lockCode;
    const char *toast;
};

void PrintTo(const IncompleteCase &c, std::ostream *os)
{
    *os << c.name;
}

class SignInIncompleteTest : public SignInPageTest, public ::testing::WithParamInterface<IncompleteCase>
{};

TEST_P(SignInIncompleteTest, NothingIsSentAndAToastSaysWhy)
{
    const IncompleteCase &c = GetParam();
    ASSERT_NE(login, nullptr);
    fill(c.code, c.user, c.password);
    setLockBox(c.lock);
    if (c.lock)
        type(QStringLiteral("giris_ekran_sifresi"), c.lockCode);
    submit();
    QTest::qWait(20);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(login->isBusy());
    EXPECT_EQ(toastTexts(login), QStringList{Lang::txt(c.toast)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignInIncompleteTest,
    ::testing::Values(IncompleteCase{"noCode", "", "ali", "pw", false, "", "butun_alanlari_doldurun"},
                      IncompleteCase{"blankUser", "1001", "   ", "pw", false, "", "butun_alanlari_doldurun"},
                      IncompleteCase{"blankPassword", "1001", "ali", "  ", false, "", "butun_alanlari_doldurun"},
                      IncompleteCase{"lockWithoutCode", "1001", "ali", "pw", true, "  ", "giris_ekran_sifre_belirleyin"}),
    [](const auto &info) { return std::string(info.param.name); });

struct SuccessCase
{
    const char *name;
    bool tickThenUntick;  // a code typed, then the box unticked again
    bool lockEnabled;
};

void PrintTo(const SuccessCase &c, std::ostream *os)
{
    *os << c.name;
}

class SignInSuccessTest : public SignInPageTest, public ::testing::WithParamInterface<SuccessCase>
{};

TEST_P(SignInSuccessTest, SavesTheLockSettingsAndRestartsOnTheNewAccount)
{
    ASSERT_NE(login, nullptr);
    answer = LoginOutcome{std::make_shared<AccountModel>(savedAccount("1001", "u1")), std::nullopt};
    Providers::get<MenuNotifier>()->selectedMenu = QStringLiteral("raporlar");
    fill(QStringLiteral(" 1001 "), QStringLiteral(" ali@example.com "), QStringLiteral(" gizli "));
    EXPECT_FALSE(lockFieldShown());
    setLockBox(true);
    EXPECT_TRUE(lockFieldShown());
    type(QStringLiteral("giris_ekran_sifresi"), QStringLiteral("  4321 "));
    if (GetParam().tickThenUntick) {
        setLockBox(false);
        EXPECT_FALSE(lockFieldShown());
    }
    // Enter in the password field submits.
    QTest::keyClick(login->findChild<STextInput *>(QStringLiteral("password"))->lineEdit(), Qt::Key_Return);

    ASSERT_TRUE(waitUntil([&] { return restarts.size() == 1; }, 10000));
    EXPECT_EQ(restarts.first().data(), login);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].accountName, QString());
    EXPECT_EQ(calls[0].accountNo, QStringLiteral("1001"));
    EXPECT_EQ(calls[0].user, QStringLiteral("ali@example.com"));
    EXPECT_EQ(calls[0].password, QStringLiteral("gizli"));
    EXPECT_EQ(Providers::get<MenuNotifier>()->selectedMenu, QStringLiteral("anasayfa"));

    const QStringList stored = keychainEntries();
    ASSERT_EQ(stored.size(), 1);
    const auto saved = AccountModel::fromJsonText(stored.first());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->lockPasswordEnable, GetParam().lockEnabled);
    EXPECT_EQ(saved->autoSleepMode, false);
    // The digest of the code without its blanks, whether or not the box stayed ticked.
    EXPECT_EQ(saved->lockPassword, md5("4321"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SignInSuccessTest,
                         ::testing::Values(SuccessCase{"locked", false, true}, SuccessCase{"unticked", true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

struct FailureCase
{
    const char *name;
    std::optional<QString> error;
    QString shown;
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class SignInFailureTest : public SignInPageTest, public ::testing::WithParamInterface<FailureCase>
{};

TEST_P(SignInFailureTest, ShowsTheFailureAndKeepsTheForm)
{
    ASSERT_NE(login, nullptr);
    answer = LoginOutcome{nullptr, GetParam().error};
    fill(QStringLiteral("1001"), QStringLiteral("ali"), QStringLiteral("yanlis"));
    submit();
    ASSERT_TRUE(waitUntil([&] { return !calls.isEmpty() && !login->isBusy(); }));
    QTest::qWait(20);

    EXPECT_TRUE(restarts.isEmpty());
    EXPECT_EQ(toastTexts(login), QStringList{GetParam().shown});
    EXPECT_EQ(login->findChild<STextInput *>(QStringLiteral("username"))->lineEdit()->text(), QStringLiteral("ali"));
    EXPECT_TRUE(login->findChild<QWidget *>(QStringLiteral("girisFormu"))->isVisible());
    EXPECT_FALSE(AccountService::isAccountLogged());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignInFailureTest,
    ::testing::Values(FailureCase{"backEndMessage", QStringLiteral("Kullanıcı bulunamadı"), QStringLiteral("Kullanıcı bulunamadı")},
                      FailureCase{"noText", std::nullopt, Lang::txt(QStringLiteral("bilgiler_hatali"))},
                      FailureCase{"emptyText", QString(), Lang::txt(QStringLiteral("bilgiler_hatali"))}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SignInPageTest, ADoublePressMakesOneCall)
{
    ASSERT_NE(login, nullptr);
    holdAnswer = true;
    answer = LoginOutcome{nullptr, QStringLiteral("Hatalı")};
    fill(QStringLiteral("1001"), QStringLiteral("ali"), QStringLiteral("pw"));
    auto *button = login->findChild<SButton *>(QStringLiteral("girisYap"));
    tap(button);
    EXPECT_TRUE(login->isBusy());
    // The form has given way to the busy view: the button and Enter reach nothing.
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(login->findChild<QWidget *>(QStringLiteral("oturumAciliyor"))->isVisible());
    tap(button);
    QTest::keyClick(login->findChild<STextInput *>(QStringLiteral("password"))->lineEdit(), Qt::Key_Return);
    login->onSubmit();
    ASSERT_TRUE(waitUntil([&] { return !login->isBusy(); }));
    EXPECT_EQ(calls.size(), 1);
}

}  // namespace
