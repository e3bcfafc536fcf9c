#include "core/controls/qr_image.h"
#include "core/controls/s_alert.h"
#include "core/controls/s_badge.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_text_input.h"
#include "core/platform/qr_decoder.h"
#include "core/view/connection_error_panel.h"
#include "module/sorvanta/tests/section_test.h"
#include "module/sorvanta/view/profile/keypad_kodu_bolumu.h"
#include "module/sorvanta/view/profile/user_qr_page.h"
#include "tests/support/screenshots.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString kInit = QStringLiteral("/api/1001/sorvanta-panel/sorvanta/init-user-qr/uye_1");
const QString kDefine = QStringLiteral("/api/1001/sorvanta-panel/sorvanta/qr-tanimla/uye_1");
const QString kKeypad = QStringLiteral("/api/1001/sorvanta-panel/sorvanta/keypad-kodu/uye_1");

QJsonObject record(const QString &className, const QString &id, const QString &name, const QJsonObject &extra = {})
{
    QJsonObject r = extra;
    r.insert("__className", className);
    r.insert("objectId", id);
    r.insert("name", name);
    return r;
}

// The section's data: a member, premium or not, with the branch's QR product and the lookups.
QJsonObject answer(bool premium, int qrCount, bool product = true, const QJsonArray &definitions = {})
{
    QJsonObject result{
        {"user", QJsonObject{{"isPremium", premium}}},
        {"qrCount", qrCount},
        {"kasalar", QJsonArray{record("Kasa", "kasa_1", "Resepsiyon"), record("Kasa", "kasa_2", "Kafe")}},
        {"bankalar", QJsonArray{record("Banka", "banka_1", "Ziraat", {{"pos", true}}),
                                record("Banka", "banka_2", "Vakıf", {{"pos", false}})}},
        {"hesaplar", QJsonArray{record("BankaHesabi", "hesap_1", "Ziraat TL")}},
        {"qrTanimlamalari", definitions},
        {"branch", product ? QJsonObject{{"qrProduct", QJsonObject{{"objectId", "urun"}}}} : QJsonObject{}},
    };
    if (product)
        result.insert("product", QJsonObject{{"productPrice", 1250.5}});
    return result;
}

class UserQrPageTest : public SectionTest
{
protected:
    UserQrPage *open(const QJsonObject &data)
    {
        server.route("GET", kInit, ok(data));
        server.route("GET", kKeypad, ok(QJsonObject{{"aktif", true}, {"gsmVar", true}}));
        server.route("POST", kDefine, ok(QJsonObject{{"qr", "SVQR-TEST-1"}}));
        auto *page = show(new UserQrPage(ParseObject("_User", QJsonObject{{"objectId", "uye_1"}, {"name", "Elif"}})));
        EXPECT_TRUE(waitUntil([page] { return !page->isLoading(); }));
        QApplication::processEvents();
        return page;
    }
    QWidget *shown(const QString &name) const { return shownChild<QWidget>(section, name); }
    QList<RecordedRequest> definitions() const { return requestsTo(kDefine); }
    void define(const QString &button)
    {
        pressControl(shownChild<SButton>(section, button));
    }
};

}  // namespace

struct ViewCase
{
    std::string name;
    bool premium;
    int qrCount;
    bool product;
    QStringList shown;
    QStringList absent;
};

class UserQrViewTest : public UserQrPageTest, public ::testing::WithParamInterface<ViewCase>
{
};

TEST_P(UserQrViewTest, TheSectionShowsWhatTheMemberAndTheFacilityAllow)
{
    const ViewCase &c = GetParam();
    open(answer(c.premium, c.qrCount, c.product));
    for (const QString &name : c.shown)
        EXPECT_NE(shown(name), nullptr) << name.toStdString();
    for (const QString &name : c.absent)
        EXPECT_EQ(shown(name), nullptr) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Members, UserQrViewTest,
    ::testing::Values(
        ViewCase{"ordinary", false, 5, true, {"qrSayaci", "tanimFormu", "kasaBankaSecici"},
                 {"premiumKarti", "keypadKoduBolumu", "qrUrunuYok", "qrHakkiYok"}},
        ViewCase{"noRightsLeft", false, 0, true, {"qrHakkiYok"}, {"qrSayaci", "tanimFormu", "qrTanimlamalari"}},
        ViewCase{"noProductWhateverTheCount", false, 5, false, {"qrUrunuYok"}, {"qrSayaci", "tanimFormu", "qrHakkiYok"}},
        ViewCase{"premiumWithoutRights", true, 0, false, {"qrSayaci", "premiumKarti", "keypadKoduBolumu"},
                 {"tanimFormu", "qrHakkiYok", "qrUrunuYok"}}),
    [](const auto &info) { return info.param.name; });

TEST_F(UserQrPageTest, ThePriceAndTheFirstCashDeskAreReadyAndTheCountIsShown)
{
    UserQrPage *page = open(answer(false, 7));
    EXPECT_EQ(page->priceField()->text(), "1.250,50");
    EXPECT_EQ(shownText("qrSayisi"), "7");
    ASSERT_TRUE(page->kasaBanka().kasa.has_value());
    EXPECT_EQ(page->kasaBanka().kasa->objectId(), "kasa_1");
    EXPECT_TRUE(page->tahsilEdildi());
    EXPECT_FALSE(page->ucretsiz());
}

TEST_F(UserQrPageTest, ADefinitionShowsTheQrWithACountdownThatClosesOneTickAfterZero)
{
    UserQrPage *page = open(answer(false, 7));
    define("qrTanimla");
    ASSERT_TRUE(waitUntil([page] { return page->countdown().has_value(); }));
    ASSERT_EQ(definitions().size(), 1);
    EXPECT_EQ(definitions().first().json(),
              QJsonValue(QJsonObject{{"tahsilEdildi", true}, {"sourceType", "nakit"}, {"kasaId", "kasa_1"},
                                     {"hesapId", QJsonValue::Null}, {"price", "1.250,50"}, {"ucretsiz", false}}));
    auto *qr = shownChild<QrImage>(section);
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->data(), "SVQR-TEST-1");
    EXPECT_EQ(QrDecoder::decode(qr->grab().toImage()), QStringList{"SVQR-TEST-1"});
    EXPECT_EQ(shown("qrKare")->size(), QSize(250, 250));
    EXPECT_EQ(shownText("qrGeriSayim"), "120");
    EXPECT_EQ(page->countdownTimer()->interval(), 1000);
    EXPECT_TRUE(page->countdownTimer()->isActive());
    for (int i = 0; i < 120; ++i)
        page->tick();
    EXPECT_EQ(shownText("qrGeriSayim"), "0");
    EXPECT_EQ(page->countdown(), 0);
    page->tick();
    EXPECT_FALSE(page->countdown().has_value());
    EXPECT_FALSE(page->countdownTimer()->isActive());
    QApplication::processEvents();
    EXPECT_NE(shown("tanimFormu"), nullptr);
    EXPECT_EQ(shownText("qrSayisi"), "7") << "the data is not loaded again";
    EXPECT_EQ(requestsTo(kInit).size(), 1);

    define("qrTanimla");
    ASSERT_TRUE(waitUntil([page] { return page->countdown().has_value(); }));
    EXPECT_EQ(page->countdown(), 120) << "each shown QR counts from 120";
}

TEST_F(UserQrPageTest, AnIncompleteSourceStopsTheDefinitionWithItsToast)
{
    UserQrPage *page = open(answer(false, 7));
    page->kasaBanka().setKaynak(KasaBankaModel::kKrediKarti);
    QApplication::processEvents();
    define("qrTanimla");
    ASSERT_TRUE(waitUntil([this] { return toasts().contains(Lang::txt("banka_ve_hesap_secin")); }));
    EXPECT_TRUE(definitions().isEmpty());
    EXPECT_NE(shown("tanimFormu"), nullptr);
    EXPECT_EQ(page->kasaBanka().sunulanBankalar().size(), 1) << "card offers only banks with POS";
}

TEST_F(UserQrPageTest, FreeKeepsTheHiddenSourceCheckAndNotCollectedSkipsIt)
{
    UserQrPage *page = open(answer(false, 7));
    pressControl(shownChild<SCheckbox>(section, "ucretsiz")->box());
    ASSERT_TRUE(waitUntil([page] { return page->ucretsiz(); }));
    QApplication::processEvents();
    EXPECT_EQ(shown("kasaBankaSecici"), nullptr);
    EXPECT_EQ(shown("qrUcreti"), nullptr);
    page->kasaBanka().setKasa(std::nullopt);
    define("qrTanimla");
    ASSERT_TRUE(waitUntil([this] { return toasts().contains(Lang::txt("kasa_secin")); }));
    EXPECT_TRUE(definitions().isEmpty()) << "collected stays ticked while free";
    page->kasaBanka().setKasa(page->kasaBanka().kasalar.first());
    define("qrTanimla");
    ASSERT_TRUE(waitUntil([this] { return definitions().size() == 1; }));
    EXPECT_EQ(definitions().first().json().toObject().value("ucretsiz"), QJsonValue(true));
    EXPECT_EQ(definitions().first().json().toObject().value("tahsilEdildi"), QJsonValue(true));

    delete section;
    server.clearRequests();
    page = open(answer(false, 7));
    pressControl(shownChild<SCheckbox>(section, "tahsilEdildi")->box());
    ASSERT_TRUE(waitUntil([page] { return !page->tahsilEdildi(); }));
    page->kasaBanka().setKaynak(KasaBankaModel::kEft);
    define("qrTanimla");
    ASSERT_TRUE(waitUntil([this] { return definitions().size() == 1; }));
    const QJsonObject body = definitions().first().json().toObject();
    EXPECT_EQ(body.value("tahsilEdildi"), QJsonValue(false));
    EXPECT_EQ(body.value("sourceType"), QJsonValue("eft"));
    EXPECT_EQ(body.value("kasaId"), QJsonValue(QJsonValue::Null));
}

TEST_F(UserQrPageTest, APremiumMemberGetsTheQrWithoutSourceOrCharge)
{
    UserQrPage *page = open(answer(true, 3));
    EXPECT_FALSE(page->tahsilEdildi());
    EXPECT_NE(shownChild<KeypadKoduBolumu>(section), nullptr);
    define("qrOlustur");
    ASSERT_TRUE(waitUntil([page] { return page->countdown().has_value(); }));
    const QJsonObject body = definitions().first().json().toObject();
    EXPECT_EQ(body.value("tahsilEdildi"), QJsonValue(false));
    EXPECT_EQ(body.value("ucretsiz"), QJsonValue(false));
    EXPECT_EQ(body.value("price"), QJsonValue("1.250,50"));
}

TEST_F(UserQrPageTest, TheKeypadSectionNeedsItsRightAndLoadsOnceAcrossRedraws)
{
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"sorvanta-st_user_mobile_add_premium", true}}}});
    open(answer(true, 3));
    EXPECT_EQ(shownChild<KeypadKoduBolumu>(section), nullptr);
    delete section;

    signInStaff(QJsonObject{{"authorities", QJsonObject{{"sorvanta-keypadKodu", true}}}});
    UserQrPage *page = open(answer(true, 3));
    ASSERT_NE(shownChild<KeypadKoduBolumu>(section), nullptr);
    page->rebuild();
    page->rebuild();
    QApplication::processEvents();
    EXPECT_NE(shownChild<KeypadKoduBolumu>(section), nullptr);
    EXPECT_EQ(requestsTo(kKeypad).size(), 1);
}

TEST_F(UserQrPageTest, ARefusedDefinitionShowsTheMessageAndTheFormAgain)
{
    UserQrPage *page = open(answer(false, 7));
    server.route("POST", kDefine, refused("Kasa kapalı"));
    define("qrTanimla");
    ASSERT_TRUE(waitUntil([this] { return toasts().contains("Kasa kapalı"); }));
    EXPECT_FALSE(page->countdown().has_value());
    EXPECT_NE(shown("tanimFormu"), nullptr);
}

TEST_F(UserQrPageTest, AFailedLoadOffersRetryInsteadOfAnEndlessSpinner)
{
    server.route("GET", kInit, refused("Sunucu hatası", 500));
    auto *page = show(new UserQrPage(ParseObject("_User", QJsonObject{{"objectId", "uye_1"}})));
    ASSERT_TRUE(waitUntil([this] { return shown("qrHata") != nullptr; }));
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(shown("tanimFormu"), nullptr) << "no form over data that did not load";
    server.route("GET", kInit, ok(answer(false, 2)));
    pressControl(shownChild<SButton>(section, "tekrarDene"));
    ASSERT_TRUE(waitUntil([this] { return shown("tanimFormu") != nullptr; }));
    EXPECT_EQ(shownText("qrSayisi"), "2");
}

TEST_F(UserQrPageTest, TheDefinitionsListShowsFirstAndKeypadEntries)
{
    const QJsonArray list{
        QJsonObject{{"createdAt", "2025-02-10T09:15:00.000Z"}, {"isFirst", true}, {"createdUser", "Ayşe Yılmaz"},
                    {"deviceName", "Resepsiyon PC"}, {"qrCode", "SVQR-7F3A"}, {"source", "qr"}},
        QJsonObject{{"createdAt", "2025-03-01T08:05:00.000Z"}, {"source", "keypad_sms_hata"}},
    };
    open(answer(false, 7, true, list));
    QList<QWidget *> rows;
    for (QWidget *row : section->findChildren<QWidget *>("qrTanimSatiri")) {
        if (row->isVisible())
            rows << row;
    }
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NE(rows.at(0)->findChild<SBadge *>("ilkRozeti"), nullptr);
    EXPECT_EQ(rows.at(0)->findChild<QLabel *>("olusturan")->text(), "Ayşe Yılmaz");
    EXPECT_EQ(rows.at(0)->findChild<SIconGlyph *>("tanimIkonu")->iconData(), Icon(Icons::qr_code));
    EXPECT_EQ(rows.at(1)->findChild<SIconGlyph *>("tanimIkonu")->iconData(), Icon(Icons::dialpad));
    EXPECT_EQ(rows.at(1)->findChild<SBadge *>("keypadRozeti")->text(),
              Lang::txt("qr_tur_keypad") + " · " + Lang::txt("keypad_log_sms_gonderilemedi"));
    EXPECT_EQ(rows.at(1)->findChild<QLabel *>("olusturan")->text(), Lang::txt("bilinmiyor"));
    EXPECT_EQ(rows.at(1)->findChild<QLabel *>("qrKodu"), nullptr);
    EXPECT_EQ(rows.at(1)->findChild<QLabel *>("cihazAdi"), nullptr);
}

TEST_F(UserQrPageTest, Screenshots)
{
    const QJsonArray list{
        QJsonObject{{"createdAt", "2025-02-10T09:15:00.000Z"}, {"isFirst", true}, {"createdUser", "Ayşe Yılmaz"},
                    {"deviceName", "Resepsiyon PC"}, {"qrCode", "SVQR-7F3A9C21D4E8B610"}, {"source", "qr"}},
        QJsonObject{{"createdAt", "2025-02-20T14:40:00.000Z"}, {"createdUser", "Mehmet Kaya"}, {"deviceName", "Tablet"},
                    {"source", "keypad_sms"}},
    };
    for (const bool dark : {false, true}) {
        const QString mode = dark ? "dark" : "light";
        theme->setDark(dark);
        UserQrPage *page = open(answer(false, 7, true, list));
        saveScreenshot(&window, "user-qr-form-" + mode);
        define("qrTanimla");
        ASSERT_TRUE(waitUntil([page] { return page->countdown().has_value(); }));
        QApplication::processEvents();
        saveScreenshot(&window, "user-qr-kod-" + mode);
        delete section;
        open(answer(true, 0, false));
        ASSERT_TRUE(waitUntil([this] { return shownChild<QWidget>(section, "keypadBaslik") != nullptr; }));
        saveScreenshot(&window, "user-qr-premium-" + mode);
        delete section;
    }
}
