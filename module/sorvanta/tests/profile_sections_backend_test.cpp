#include "core/controls/qr_image.h"
#include "core/controls/responsive_table.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "localbackend/tests/panel/panel_backend_test.h"
#include "module/sorvanta/view/profile/keypad_kodu_bolumu.h"
#include "module/sorvanta/view/profile/user_oturumlar_page.h"
#include "module/sorvanta/view/profile/user_qr_page.h"
#include "tests/support/screenshots.h"
#include "tests/support/standard_theme.h"
#include "tests/support/widget_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The member profile's sections as the profile shows them, against the local back end with the
// demo administrator signed in.
class ProfileSectionsBackendTest : public PanelBackendTest
{
protected:
    void SetUp() override
    {
        PanelBackendTest::SetUp();
        theme = std::make_unique<StandardTheme>();
        Lang::setLanguage(QStringLiteral("tr"));
        window.resize(900, 1000);
        window.show();
    }
    void TearDown() override
    {
        rejectOpenDialogs();
        QApplication::processEvents();
        delete page;
        theme.reset();
        PanelBackendTest::TearDown();
    }
    template<typename T>
    T *show(T *section)
    {
        delete page;
        page = section;
        section->setParent(&window);
        section->setGeometry(0, 0, window.width(), window.height());
        section->show();
        return section;
    }
    static ParseObject member(const QString &id) { return ParseObject(QStringLiteral("_User"), QJsonObject{{"objectId", id}}); }
    int qrCount()
    {
        return m_backend.store().find("SorvantaQrAyari", "1001", "qr_ayari")->value("qrCount").toInt();
    }

    std::unique_ptr<StandardTheme> theme;
    QWidget window;
    QPointer<QWidget> page;
};

}  // namespace

TEST_F(ProfileSectionsBackendTest, AnOrdinaryMembersQrIsDefinedWithCashAndUsesOneRight)
{
    UserQrPage *qr = show(new UserQrPage(member("uye_2")));
    ASSERT_TRUE(waitUntil([qr] { return !qr->isLoading(); }));
    ASSERT_NE(shownChild<QWidget>(qr, "tanimFormu"), nullptr);
    EXPECT_EQ(qr->priceField()->text(), "250,00");
    EXPECT_EQ(qr->kasaBanka().kasa->getString("name"), "Resepsiyon Kasası");
    pressControl(shownChild<SButton>(qr, "qrTanimla"));
    ASSERT_TRUE(waitUntil([qr] { return qr->countdown().has_value(); }));
    EXPECT_TRUE(shownChild<QrImage>(qr)->data().startsWith("SVQR-"));
    EXPECT_EQ(qrCount(), 24);
    saveScreenshot(&window, "profil-qr-tanimlandi");
}

TEST_F(ProfileSectionsBackendTest, APremiumMemberGetsAKeypadCodeSentBySms)
{
    UserQrPage *qr = show(new UserQrPage(member("uye_1")));
    ASSERT_TRUE(waitUntil([qr] { return !qr->isLoading(); }));
    KeypadKoduBolumu *keypad = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        keypad = shownChild<KeypadKoduBolumu>(qr);
        return keypad && keypad->isActive();
    }));
    EXPECT_FALSE(keypad->hasCode());
    pressControl(shownChild<SCheckbox>(keypad, "keypadSms")->box());
    ASSERT_TRUE(waitUntil([&] { return keypad->sendsSms(); }));
    pressControl(shownChild<SButton>(keypad, "keypadOlustur"));
    ASSERT_TRUE(waitUntil([] { return shownInDialog<QLabel>("keypadKod") != nullptr; }));
    const QString shown = shownInDialog<QLabel>("keypadKod")->text();
    EXPECT_EQ(shown.size(), 11) << "six digits with a blank between every two";
    const QString stored = m_backend.store().find("SorvantaUyeDurumu", "1001", "uye_1")->value("_keypadKodu").toString();
    EXPECT_EQ(QString(shown).remove(' '), stored);
    saveScreenshot(openDialogOverlay(), "profil-keypad-kodu");
    pressControl(shownInDialog<QWidget>("kapat"));
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    EXPECT_TRUE(keypad->hasCode());
}

TEST_F(ProfileSectionsBackendTest, TheMembersOpenSessionsAreListed)
{
    UserOturumlarPage *sessions = show(new UserOturumlarPage(member("uye_1")));
    ASSERT_TRUE(waitUntil([sessions] { return !sessions->isLoading(); }));
    EXPECT_EQ(sessions->sessions().size(), 2);
    ASSERT_NE(shownChild<ResponsiveTable>(sessions, "oturumlarTablosu"), nullptr);
}
