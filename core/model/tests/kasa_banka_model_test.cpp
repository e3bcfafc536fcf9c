#include "core/controls/message_dialog.h"
#include "core/controls/s_checkbox.h"
#include "core/lang/lang.h"
#include "core/model/kasa_banka_model.h"
#include "tests/support/test_app.h"
#include "tests/support/widget_input.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ParseObject record(const QString &id, const QJsonObject &fields = {})
{
    QJsonObject all = fields;
    all.insert("objectId", id);
    return ParseObject(QStringLiteral("Banka"), all);
}

QStringList ids(const QList<ParseObject> &records)
{
    QStringList out;
    for (const ParseObject &r : records)
        out << r.objectId();
    return out;
}

class KasaBankaModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.init({record("acik"), record("posYok", {{"pos", false}}), record("eftYok", {{"eft", false}}),
                    record("ikisi", {{"pos", true}, {"eft", true}})},
                   {record("hesap")}, {record("kasa1"), record("kasa2")}, [this] { ++changes; });
    }
    KasaBankaModel model;
    int changes = 0;
};

}  // namespace

TEST_F(KasaBankaModelTest, CashChoosesItsFirstDeskAndCardAndTransferOfferTheirBanks)
{
    EXPECT_EQ(model.kaynak, KasaBankaModel::kNakit);
    ASSERT_TRUE(model.kasa.has_value());
    EXPECT_EQ(model.kasa->objectId(), "kasa1");
    EXPECT_TRUE(model.sunulanBankalar().isEmpty());
    model.setKaynak(KasaBankaModel::kKrediKarti);
    EXPECT_FALSE(model.kasa.has_value()) << "a new kind clears the choices";
    EXPECT_EQ(ids(model.sunulanBankalar()), (QStringList{"acik", "eftYok", "ikisi"}));
    model.setKaynak(KasaBankaModel::kEft);
    EXPECT_EQ(ids(model.sunulanBankalar()), (QStringList{"acik", "posYok", "ikisi"}));
    EXPECT_EQ(changes, 2);
}

TEST_F(KasaBankaModelTest, TheCheckNeedsADeskForCashAndABankWithAnAccountOtherwise)
{
    QWidget window;
    window.show();
    EXPECT_TRUE(model.kontrol(&window));
    model.setKasa(std::nullopt);
    EXPECT_FALSE(model.kontrol(&window));
    model.setKaynak(KasaBankaModel::kKrediKarti);
    model.setBanka(record("acik"));
    EXPECT_FALSE(model.kontrol(&window));
    model.setHesap(record("hesap"));
    EXPECT_TRUE(model.kontrol(&window));
    QStringList shown;
    for (SToast *toast : ToastHost::of(&window)->toasts())
        shown << toast->text();
    EXPECT_EQ(shown, (QStringList{Lang::txt("kasa_secin"), Lang::txt("banka_ve_hesap_secin")}));
}

TEST_F(KasaBankaModelTest, TheBlockShowsTheKindsAndTheChoicesOfTheChosenKind)
{
    std::unique_ptr<QWidget> block(model.getWidget());
    block->show();
    EXPECT_NE(shownChild<QWidget>(block.get(), "kasaSecimi"), nullptr);
    EXPECT_EQ(shownChild<QWidget>(block.get(), "bankaSecimi"), nullptr);
    auto *card = shownChild<SCheckCard>(block.get(), "kaynak_kk");
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shownChild<QWidget>(block.get(), "bankaSecimi") != nullptr; }));
    EXPECT_EQ(model.kaynak, KasaBankaModel::kKrediKarti);
    EXPECT_NE(shownChild<QWidget>(block.get(), "hesapSecimi"), nullptr);
    EXPECT_EQ(shownChild<QWidget>(block.get(), "kasaSecimi"), nullptr);
    EXPECT_GE(changes, 1);
}
