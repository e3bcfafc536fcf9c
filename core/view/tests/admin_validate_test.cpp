#include "core/view/admin_validate.h"

#include "core/controls/message_dialog.h"
#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"
#include "core/controller/account_service.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "tests/support/widget_input.h"
#include "tests/support/rest_test.h"
#include "tests/support/screenshots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kCheck = QStringLiteral("/api/1001/admin/dogrula-kontrol");
const QString kRequest = QStringLiteral("/api/1001/admin/dogrula-hazirla");
const QString kVerify = QStringLiteral("/api/1001/admin/dogrula");
const QString kInfo = QStringLiteral("/api/1001/admin/update-info");

TestResponse ok(const QJsonValue &result = QJsonObject())
{
    return TestResponse::json(QJsonObject{{"success", true}, {"result", result}});
}

TestResponse refused(const QString &message)
{
    return TestResponse::json(QJsonObject{{"success", false}, {"message", message}}, 400);
}

class AdminValidateTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        resetApplication();
        useServer(server);
        signIn("tok", "1001");
        AccountService::setAdminValidationPassed(false);
        AccountService::setRestartHandler([this](QWidget *context) { restarts << context; });
        AdminValidate::clock = [this] { return now; };
        answers.insert(kCheck, ok(QJsonObject{{"status", 0}}));
        // The latest answer set for a path is the one given.
        server.setFallback([this](const RecordedRequest &r) {
            return answers.value(r.path, TestResponse::json(QJsonObject{{"success", false}, {"message", "?"}}, 404));
        });
    }

    void TearDown() override
    {
        page.reset();
        AdminValidate::resetClock();
        AccountService::setRestartHandler(nullptr);
        AccountService::setAdminValidationPassed(false);
        resetApplication();
        RestTest::TearDown();
    }

    AdminValidate *open(bool fromWebView = false)
    {
        page = std::make_unique<AdminValidate>(fromWebView);
        page->resize(900, 800);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return !page->isChecking(); }, 10000));
        return page.get();
    }

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        for (T *w : page->findChildren<T *>(name))
            if (w->isVisibleTo(page.get()))
                return w;
        return nullptr;
    }

    void tap(const QString &name)
    {
        QWidget *control = find(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        pressControl(control);
    }

    bool pressable(const QString &name)
    {
        auto *button = qobject_cast<SButtonBase *>(find(name));
        return button && button->frame() && button->frame()->isPressable();
    }

    void type(const QString &name, const QString &text)
    {
        auto *input = find<STextInput>(name);
        ASSERT_NE(input, nullptr) << name.toStdString();
        input->lineEdit()->clear();
        QTest::keyClicks(input->lineEdit(), text);
    }

    QStringList toasts() const
    {
        QStringList texts;
        if (ToastHost *host = ToastHost::of(page->window()))
            for (SToast *toast : host->toasts())
                texts << toast->text();
        return texts;
    }

    int calls(const QString &path) const
    {
        int n = 0;
        for (const RecordedRequest &r : server.requests())
            n += r.path == path;
        return n;
    }

    // Step 1 with a phone number typed, pressing "devam" with the given answer.
    void requestCode(const QJsonValue &expiry, const QString &uuid = QStringLiteral("u-1"))
    {
        QJsonObject result{{"uuid", uuid}};
        if (!expiry.isUndefined())
            result.insert("expiryDate", expiry);
        answers.insert(kRequest, ok(result));
        if (page->currentStep() == 1) {
            if (page->channel() == "gsm")
                type("adminTelefon", "5551112233");
            tap("adminDevam");
        } else {
            tap("adminTekrarGonder");
        }
        ASSERT_TRUE(waitUntil([&] { return page->currentStep() == 2 && page->requestId() == uuid; }))
            << toasts().join("|").toStdString() << " requests " << server.requests().size();
    }

    void pass(int seconds)
    {
        now = now.addSecs(seconds);
        page->refreshCountdown();
    }

    QDateTime now = QDateTime(QDate(2026, 5, 4), QTime(10, 0));
    TestHttpServer server;
    QHash<QString, TestResponse> answers;
    std::unique_ptr<AdminValidate> page;
    QList<QPointer<QWidget>> restarts;
};

} // namespace

TEST_F(AdminValidateTest, OnlyTheNumberOneCountsAsValidated)
{
    const std::vector<std::pair<QJsonValue, bool>> cases = {
        {1, true}, {"1", false}, {true, false}, {0, false}, {QJsonValue(), false}};
    for (const auto &[status, validated] : cases) {
        QJsonObject result;
        if (!status.isNull())
            result.insert("status", status);
        answers.insert(kCheck, ok(result));
        open();
        EXPECT_EQ(page->alreadyValidated(), validated) << QJsonDocument(result).toJson().toStdString();
        EXPECT_EQ(find("adminZatenDogrulanmis") != nullptr, validated);
        EXPECT_EQ(find("adminAdim1") != nullptr, !validated);
        EXPECT_EQ(find("adminAdimlar") != nullptr, !validated);
    }
}

TEST_F(AdminValidateTest, AFailedCheckShowsItsErrorAndNoWizard)
{
    answers.insert(kCheck, refused("Yetkiniz yok"));
    open();
    auto *error = find<QLabel>("adminHata");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(), "Yetkiniz yok");
    EXPECT_EQ(find("adminAdim1"), nullptr);
    EXPECT_NE(find("adminKapat"), nullptr);

    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl() + "/api";
    RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl() + "/api";
    open();
    error = find<QLabel>("adminHata");
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->text().isEmpty());
}

TEST_F(AdminValidateTest, TheWholeWayThroughRestartsAtTheEnd)
{
    open();
    EXPECT_EQ(find<QLabel>("adminHesapNo")->text(), "1001");
    tap("adminDevam");
    EXPECT_EQ(toasts(), QStringList{Lang::txt("gsm_giriniz")});
    EXPECT_EQ(calls(kRequest), 0);

    requestCode(300);
    EXPECT_EQ(server.lastRequest().json(), (QJsonObject{{"type", "gsm"}, {"keyName", "+905551112233"}}));
    EXPECT_EQ(page->remainingSeconds(), 300);
    EXPECT_EQ(find<AdminCountdownRing>("adminGeriSayim")->text(), "05:00");
    EXPECT_TRUE(find<QLabel>("adminHedef")->text().contains("+905551112233"));

    type("adminKod", "1234");
    tap("adminDogrula");
    EXPECT_TRUE(toasts().contains(Lang::txt("gecerli_kod_giriniz")));
    EXPECT_EQ(calls(kVerify), 0);

    answers.insert(kVerify, ok());
    type("adminKod", "12345");
    tap("adminDogrula");
    ASSERT_TRUE(waitUntil([&] { return page->currentStep() == 3; }));
    EXPECT_EQ(server.lastRequest().json(),
              (QJsonObject{{"uuid", "u-1"}, {"type", "gsm"}, {"keyName", "+905551112233"}, {"code", "12345"}}));

    type("adminAd", "Ali");
    tap("adminTamamla");
    EXPECT_TRUE(toasts().contains(Lang::txt("ad_soyad_giriniz")));
    EXPECT_EQ(calls(kInfo), 0);

    answers.insert(kInfo, ok());
    type("adminSoyad", " Veli ");
    tap("adminTamamla");
    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));
    EXPECT_EQ(server.lastRequest().json(), (QJsonObject{{"name", "Ali"}, {"surname", "Veli"}}));
    EXPECT_EQ(restarts.first(), page.get());
    EXPECT_FALSE(AccountService::adminValidationPassed());
}

TEST_F(AdminValidateTest, TheEmailChannelSendsTheTrimmedAddress)
{
    open();
    tap("adminKanal");
    EXPECT_EQ(page->channel(), "email");
    tap("adminDevam");
    EXPECT_EQ(toasts(), QStringList{Lang::txt("email_giriniz")});
    type("adminEmail", " a@b.c ");
    requestCode(300);
    EXPECT_EQ(server.lastRequest().json(), (QJsonObject{{"type", "email"}, {"keyName", "a@b.c"}}));
    EXPECT_TRUE(find<QLabel>("adminHedef")->text().contains(" a@b.c "));
}

TEST_F(AdminValidateTest, ARefusalShowsTheBackEndsMessageAndStays)
{
    open();
    requestCode(300);
    answers.insert(kVerify, refused("Kod hatalı"));
    type("adminKod", "99999");
    tap("adminDogrula");
    ASSERT_TRUE(waitUntil([&] { return toasts().contains("Kod hatalı"); }));
    EXPECT_EQ(page->currentStep(), 2);
    EXPECT_TRUE(waitUntil([&] { return pressable("adminDogrula"); }));
}

TEST_F(AdminValidateTest, AConnectionFailureIsShownAndTheButtonComesBack)
{
    open();
    type("adminTelefon", "5551112233");
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl() + "/api";
    RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl() + "/api";
    tap("adminDevam");
    ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }, 10000));
    EXPECT_FALSE(toasts().first().isEmpty());
    EXPECT_EQ(page->currentStep(), 1);
    EXPECT_TRUE(waitUntil([&] { return pressable("adminDevam"); }));
}

TEST_F(AdminValidateTest, APressWhileVerifyingMakesNoSecondCall)
{
    open();
    requestCode(300);
    TestResponse slow = ok();
    slow.delayMs = 300;
    answers.insert(kVerify, slow);
    type("adminKod", "12345");
    tap("adminDogrula");
    EXPECT_FALSE(pressable("adminDogrula"));
    tap("adminDogrula");
    ASSERT_TRUE(waitUntil([&] { return page->currentStep() == 3; }));
    EXPECT_EQ(calls(kVerify), 1);
}

TEST_F(AdminValidateTest, TheCodeExpiresWithTheClock)
{
    open();
    requestCode("300");
    EXPECT_TRUE(page->countdownRunning());
    pass(299);
    EXPECT_EQ(page->remainingSeconds(), 1);
    EXPECT_EQ(page->countdownText(), "00:01");
    EXPECT_FALSE(page->isCodeExpired());
    pass(1);
    EXPECT_TRUE(page->isCodeExpired());
    EXPECT_FALSE(page->countdownRunning());
    auto *ring = find<AdminCountdownRing>("adminGeriSayim");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->expired());
    EXPECT_EQ(ring->fraction(), 0);
    EXPECT_TRUE(find("adminKod")->property("expired").toBool());
    EXPECT_EQ(find("adminDogrula"), nullptr);

    // A four-character code is refused as too short even when expired; five give the expiry.
    auto *code = find<STextInput>("adminKod");
    type("adminKod", "1234");
    QTest::keyClick(code->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(toasts().contains(Lang::txt("gecerli_kod_giriniz")));
    type("adminKod", "12345");
    QTest::keyClick(code->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(toasts().contains(Lang::txt("kod_suresi_doldu")));
    EXPECT_EQ(calls(kVerify), 0);

    // Sending again gives a new request and a new deadline.
    requestCode(300, "u-2");
    EXPECT_EQ(page->remainingSeconds(), 300);
    EXPECT_FALSE(page->isCodeExpired());
    EXPECT_TRUE(page->countdownRunning());
    EXPECT_NE(find("adminDogrula"), nullptr);
}

TEST_F(AdminValidateTest, WithoutAWholeNumberOfSecondsNoCountdownStarts)
{
    for (const QJsonValue &expiry : {QJsonValue(300.5), QJsonValue("beş"), QJsonValue(QJsonValue::Undefined)}) {
        open();
        requestCode(expiry);
        EXPECT_FALSE(page->codeDeadline().has_value());
        EXPECT_FALSE(page->countdownRunning());
        pass(3600);
        EXPECT_FALSE(page->isCodeExpired());
        EXPECT_EQ(page->countdownText(), "00:00");
        auto *ring = find<AdminCountdownRing>("adminGeriSayim");
        EXPECT_FALSE(ring->expired());
        EXPECT_EQ(ring->fraction(), 0);
        answers.insert(kVerify, ok());
        type("adminKod", "12345");
        tap("adminDogrula");
        EXPECT_TRUE(waitUntil([&] { return page->currentStep() == 3; }));
    }
}

TEST_F(AdminValidateTest, TheRingKeepsAFiveMinuteScale)
{
    open();
    requestCode(600);
    auto *ring = find<AdminCountdownRing>("adminGeriSayim");
    EXPECT_EQ(ring->fraction(), 1);
    EXPECT_EQ(ring->text(), "10:00");
    pass(299);
    EXPECT_EQ(ring->fraction(), 1);
    pass(151);
    EXPECT_DOUBLE_EQ(ring->fraction(), 0.5);
    EXPECT_EQ(AdminValidate::countdownTextOf(6005), "100:05");
}

TEST_F(AdminValidateTest, PostponingSetsThePassedFlagAndRestarts)
{
    for (const int status : {0, 1}) {
        answers.insert(kCheck, ok(QJsonObject{{"status", status}}));
        AccountService::setAdminValidationPassed(false);
        restarts.clear();
        open();
        tap("adminErtele");
        EXPECT_TRUE(AccountService::adminValidationPassed()) << status;
        EXPECT_EQ(restarts.size(), 1) << status;
        EXPECT_NE(AccountService::currentAccount(), nullptr);
    }
}

TEST_F(AdminValidateTest, ClosingForgetsTheAccountAndRestarts)
{
    open();
    tap("adminKapat");
    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_EQ(restarts.size(), 1);
    EXPECT_FALSE(AccountService::adminValidationPassed());
}

TEST_F(AdminValidateTest, InTheWebViewASaveEndsOnTheSuccessStep)
{
    open(true);
    EXPECT_EQ(find("adminKapat"), nullptr);
    EXPECT_EQ(find("adminErtele"), nullptr);
    requestCode(300);
    answers.insert(kVerify, ok());
    type("adminKod", "12345");
    tap("adminDogrula");
    ASSERT_TRUE(waitUntil([&] { return page->currentStep() == 3; }));
    answers.insert(kInfo, ok());
    type("adminAd", "Ali");
    type("adminSoyad", "Veli");
    tap("adminTamamla");
    ASSERT_TRUE(waitUntil([&] { return page->currentStep() == 4; }));
    EXPECT_NE(find("adminBasarili"), nullptr);
    EXPECT_TRUE(restarts.isEmpty());
}

TEST_F(AdminValidateTest, AnAnswerAfterClosingChangesNothing)
{
    open();
    type("adminTelefon", "5551112233");
    TestResponse slow = ok(QJsonObject{{"uuid", "late"}, {"expiryDate", 300}});
    slow.delayMs = 200;
    answers.insert(kRequest, slow);
    tap("adminDevam");
    page.reset();
    QTest::qWait(400);
    EXPECT_EQ(calls(kRequest), 1);
}

TEST_F(AdminValidateTest, Screenshot)
{
    open();
    type("adminTelefon", "5551112233");
    QTest::qWait(500);
    EXPECT_TRUE(saveScreenshot(page.get(), "admin_validate_target_step"));
    requestCode(300);
    pass(75);
    type("adminKod", "123");
    QTest::qWait(500);
    EXPECT_TRUE(saveScreenshot(page.get(), "admin_validate_code_step"));
}

TEST_F(AdminValidateTest, TheCodeAndTheTargetNeverReachTheLog)
{
    LogCapture log;
    open();
    requestCode(300);
    answers.insert(kVerify, refused("Kod hatalı"));
    type("adminKod", "48213");
    tap("adminDogrula");
    ASSERT_TRUE(waitUntil([&] { return pressable("adminDogrula"); }));
    const QString all = log.lines().join('\n');
    EXPECT_FALSE(all.contains("48213")) << all.toStdString();
    EXPECT_FALSE(all.contains("5551112233")) << all.toStdString();
}

TEST_F(AdminValidateTest, BackToTheTargetAndAskingAgainGivesANewRequest)
{
    open();
    requestCode(300, "u-1");
    pass(100);
    tap("adminGeri");
    EXPECT_EQ(page->currentStep(), 1);
    EXPECT_TRUE(page->countdownRunning());
    EXPECT_EQ(page->remainingSeconds(), 200);
    tap("adminKanal");
    type("adminEmail", "yonetici@kulup.com");
    requestCode(300, "u-2");
    EXPECT_EQ(server.lastRequest().json(), (QJsonObject{{"type", "email"}, {"keyName", "yonetici@kulup.com"}}));
    EXPECT_EQ(page->remainingSeconds(), 300);
    EXPECT_EQ(page->requestId(), "u-2");
    // The answer without a validity keeps the running deadline.
    pass(10);
    tap("adminGeri");
    requestCode(QJsonValue(QJsonValue::Undefined), "u-3");
    EXPECT_EQ(page->remainingSeconds(), 290);
    EXPECT_TRUE(page->countdownRunning());
}
