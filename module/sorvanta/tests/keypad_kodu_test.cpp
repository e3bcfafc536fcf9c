#include "core/controls/s_alert.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "module/sorvanta/tests/section_test.h"
#include "module/sorvanta/view/profile/keypad_kodu_bolumu.h"
#include "tests/support/screenshots.h"

#include <QCheckBox>

namespace {

const QString kStatus = QStringLiteral("/api/1001/sorvanta-panel/sorvanta/keypad-kodu/uye_1");

class KeypadKoduTest : public SectionTest
{
protected:
    KeypadKoduBolumu *open(const QJsonObject &status)
    {
        server.route("GET", kStatus, ok(status));
        auto *keypad = show(new KeypadKoduBolumu(QStringLiteral("uye_1")));
        EXPECT_TRUE(waitUntil([keypad] { return !keypad->isLoading(); }));
        QApplication::processEvents();
        return keypad;
    }
    QString alertText(const QString &name) const
    {
        auto *alert = shownChild<SAlert>(section, name);
        return alert ? alert->textLabel()->text() : QString();
    }
    QWidget *button() const { return shownChild<SButton>(section, "keypadOlustur"); }
    QList<RecordedRequest> creations() const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest &r : requestsTo(kStatus)) {
            if (r.method == "POST")
                found << r;
        }
        return found;
    }
};

}  // namespace

struct StatusCase
{
    std::string name;
    QJsonObject status;
    bool card;
};

class KeypadStatusTest : public KeypadKoduTest, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(KeypadStatusTest, OnlyAnActiveFeatureShowsTheCard)
{
    open(GetParam().status);
    EXPECT_EQ(shownChild<QWidget>(section, "keypadBaslik") != nullptr, GetParam().card);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KeypadStatusTest,
    ::testing::Values(StatusCase{"active", QJsonObject{{"aktif", true}}, true},
                      StatusCase{"inactive", QJsonObject{{"aktif", false}}, false},
                      StatusCase{"activeAsText", QJsonObject{{"aktif", "true"}, {"kodVar", true}}, false},
                      StatusCase{"activeAsNumber", QJsonObject{{"aktif", 1}}, false},
                      StatusCase{"missing", QJsonObject{}, false}),
    [](const auto &info) { return info.param.name; });

TEST_F(KeypadKoduTest, ARefusedStatusShowsOnlyTheErrorAndOneWithoutAMessageNothing)
{
    server.route("GET", kStatus, refused("Yetkiniz yok", 403));
    auto *keypad = show(new KeypadKoduBolumu(QStringLiteral("uye_1")));
    ASSERT_TRUE(waitUntil([keypad] { return !keypad->isLoading(); }));
    QApplication::processEvents();
    EXPECT_TRUE(alertText("keypadHata").contains("Yetkiniz yok"));
    EXPECT_EQ(button(), nullptr);
    EXPECT_EQ(shownChild<QWidget>(section, "keypadDurum"), nullptr);

    delete section;
    // A 200 answer with "success" false carries no message.
    server.route("GET", kStatus, refused(QString(), 200));
    keypad = show(new KeypadKoduBolumu(QStringLiteral("uye_1")));
    ASSERT_TRUE(waitUntil([keypad] { return !keypad->isLoading(); }));
    QApplication::processEvents();
    EXPECT_EQ(shownChild<QWidget>(section, "keypadBaslik"), nullptr);
}

TEST_F(KeypadKoduTest, WithoutAPhoneThereIsNoSmsChoiceAndTheRequestSaysNoSms)
{
    open(QJsonObject{{"aktif", true}, {"kodVar", false}, {"gsmVar", false}});
    EXPECT_EQ(shownChild<SCheckbox>(section, "keypadSms"), nullptr);
    EXPECT_EQ(shownText("keypadGsmYok"), Lang::txt("keypad_kod_sms_gsm_yok"));
    EXPECT_TRUE(alertText("keypadDurum").contains(Lang::txt("keypad_kodu_yok")));
    server.route("POST", kStatus, ok(QJsonObject{{"kod", "1234"}}));
    pressControl(button());
    ASSERT_TRUE(waitUntil([] { return shownInDialog<QLabel>("keypadKod") != nullptr; }));
    ASSERT_EQ(creations().size(), 1);
    EXPECT_EQ(creations().first().json(), QJsonValue(QJsonObject{{"sms", false}}));
    EXPECT_EQ(openConfirmDialog(), nullptr) << "no question without an earlier code";
    EXPECT_EQ(shownInDialog<QLabel>("keypadKod")->text(), "1 2 3 4");
    EXPECT_EQ(shownInDialog<SAlert>("smsDurumu"), nullptr) << "no SMS outcome, no alert";
    EXPECT_FALSE(openDialogOverlay()->isDismissible()) << "a click beside the dialog does not close it";
    pressControl(shownInDialog<QWidget>("kapat"));
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    // The member has a code now: the button and the alert say so.
    auto *label = shownChild<SButton>(section, "keypadOlustur")->label();
    EXPECT_EQ(label->text(), Lang::txt("keypad_yeni_kod_olustur"));
    EXPECT_TRUE(alertText("keypadDurum").contains(Lang::txt("keypad_kodu_tanimli")));
    EXPECT_EQ(requestsTo(kStatus).size(), 2) << "the status is not loaded again";
}

TEST_F(KeypadKoduTest, ReplacingACodeAsksFirstAndOnlyYesSendsWithTheSmsChoice)
{
    auto *keypad = open(QJsonObject{{"aktif", true}, {"kodVar", true}, {"gsmVar", true}});
    EXPECT_FALSE(keypad->sendsSms());
    pressControl(shownChild<SCheckbox>(section, "keypadSms")->box());
    ASSERT_TRUE(waitUntil([keypad] { return keypad->sendsSms(); }));
    server.route("POST", kStatus, ok(QJsonObject{{"kod", 987654}, {"sms", "gonderilemedi"}}));

    pressControl(button());
    QDialog *question = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (question = openConfirmDialog()) != nullptr; }));
    QTest::mouseClick(question->findChild<QPushButton *>("vazgec"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return openConfirmDialog() == nullptr; }));
    pressControl(button());
    ASSERT_TRUE(waitUntil([&] { return (question = openConfirmDialog()) != nullptr; }));
    question->reject();
    ASSERT_TRUE(waitUntil([] { return openConfirmDialog() == nullptr; }));
    QApplication::processEvents();
    EXPECT_TRUE(creations().isEmpty()) << "refusing or closing the question sends nothing";

    pressControl(button());
    ASSERT_TRUE(waitUntil([&] { return (question = openConfirmDialog()) != nullptr; }));
    QTest::mouseClick(question->findChild<QPushButton *>("keypad_yeni_kod_olustur"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return shownInDialog<QLabel>("keypadKod") != nullptr; }));
    ASSERT_EQ(creations().size(), 1);
    EXPECT_EQ(creations().first().json(), QJsonValue(QJsonObject{{"sms", true}}));
    EXPECT_EQ(shownInDialog<QLabel>("keypadKod")->text(), "9 8 7 6 5 4");
    auto *sms = shownInDialog<SAlert>("smsDurumu");
    ASSERT_NE(sms, nullptr);
    EXPECT_EQ(sms->type(), AlertType::danger);
}

struct SmsCase
{
    std::string name;
    QString outcome;
    AlertType type;
    QString key;
};

class KeypadSmsTest : public KeypadKoduTest, public ::testing::WithParamInterface<SmsCase>
{
};

TEST_P(KeypadSmsTest, TheCodeDialogTellsTheSmsOutcome)
{
    open(QJsonObject{{"aktif", true}, {"gsmVar", true}});
    server.route("POST", kStatus, ok(QJsonObject{{"kod", "4821"}, {"sms", GetParam().outcome}}));
    pressControl(button());
    ASSERT_TRUE(waitUntil([] { return shownInDialog<QLabel>("keypadKod") != nullptr; }));
    auto *sms = shownInDialog<SAlert>("smsDurumu");
    ASSERT_NE(sms, nullptr);
    EXPECT_EQ(sms->type(), GetParam().type);
    EXPECT_TRUE(sms->textLabel()->text().contains(Lang::txt(GetParam().key)));
    EXPECT_EQ(shownInDialog<QLabel>("birKezGorunur")->text(), Lang::txt("keypad_kod_bir_kez_gorunur"));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, KeypadSmsTest,
    ::testing::Values(SmsCase{"sent", "gonderildi", AlertType::success, "keypad_kod_sms_gonderildi"},
                      SmsCase{"failed", "gonderilemedi", AlertType::danger, "keypad_kod_sms_gonderilemedi"},
                      SmsCase{"noPhone", "gsm_yok", AlertType::warning, "keypad_kod_sms_gsm_yok"}),
    [](const auto &info) { return info.param.name; });

TEST_F(KeypadKoduTest, ARefusedCreationShowsTheMessageAndTheButtonWorksAgain)
{
    auto *keypad = open(QJsonObject{{"aktif", true}, {"gsmVar", true}});
    server.route("POST", kStatus, [](const RecordedRequest &) {
        TestResponse answer = refused("Kod üretilemedi");
        answer.delayMs = 100;
        return answer;
    });
    pressControl(button());
    ASSERT_TRUE(waitUntil([keypad] { return keypad->isBusy(); }));
    EXPECT_FALSE(shownChild<SButton>(section, "keypadOlustur")->frame()->isPressable()) << "one press, one call";
    pressControl(button());
    ASSERT_TRUE(waitUntil([&] { return toasts().contains("Kod üretilemedi"); }));
    EXPECT_EQ(creations().size(), 1);
    EXPECT_FALSE(keypad->isBusy());
    EXPECT_TRUE(shownChild<SButton>(section, "keypadOlustur")->frame()->isPressable());
    EXPECT_EQ(openDialogOverlay(), nullptr);
}

TEST_F(KeypadKoduTest, ASectionClosedDuringTheRequestOpensNoDialog)
{
    open(QJsonObject{{"aktif", true}});
    server.route("POST", kStatus, [](const RecordedRequest &) {
        TestResponse answer = TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"kod", "1"}}}});
        answer.delayMs = 100;
        return answer;
    });
    pressControl(button());
    ASSERT_TRUE(waitUntil([this] { return creations().size() == 1; }));
    delete section;
    QTest::qWait(250);
    EXPECT_EQ(openDialogOverlay(), nullptr);
}

TEST_F(KeypadKoduTest, Screenshots)
{
    for (const bool dark : {false, true}) {
        theme->setDark(dark);
        open(QJsonObject{{"aktif", true}, {"kodVar", true}, {"gsmVar", true}});
        saveScreenshot(&window, QStringLiteral("keypad-kodu-%1").arg(dark ? "dark" : "light"));
        server.route("POST", kStatus, ok(QJsonObject{{"kod", "482913"}, {"sms", "gonderildi"}}));
        pressControl(button());
        QDialog *question = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (question = openConfirmDialog()) != nullptr; }));
        saveScreenshot(question, QStringLiteral("keypad-kodu-soru-%1").arg(dark ? "dark" : "light"));
        QTest::mouseClick(question->findChild<QPushButton *>("keypad_yeni_kod_olustur"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return shownInDialog<QLabel>("keypadKod") != nullptr; }));
        QTest::qWait(50);
        saveScreenshot(openDialogOverlay(), QStringLiteral("keypad-kodu-dialog-%1").arg(dark ? "dark" : "light"));
        rejectOpenDialogs();
        pressControl(shownInDialog<QWidget>("kapat"));
        ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
        delete section;
    }
}
