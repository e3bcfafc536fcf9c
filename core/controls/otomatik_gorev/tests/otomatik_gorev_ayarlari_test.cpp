#include "core/controls/otomatik_gorev/otomatik_gorev_karti.h"
#include "core/controls/s_chip.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_switch.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/controls/message_dialog.h"
#include "core/view/dialog/dialog_overlay.h"
#include "tests/support/standard_theme.h"
#include "tests/support/widget_input.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString txt(const QString &key, const QHash<QString, QString> &named = {})
{
    return Lang::txt(key, {}, named);
}

}  // namespace

// ---- The period badge ----

struct PeriodCase
{
    std::string name;
    QString periyot;
    QString cron;
    QString text;
};

class PeriodLabelTest : public ::testing::TestWithParam<PeriodCase>
{
};

TEST_P(PeriodLabelTest, CodesReadAsTheirTextsAndCustomSchedulesAsSentences)
{
    OtomatikGorevDurum durum;
    durum.customCron = GetParam().cron;
    EXPECT_EQ(OtomatikGorevKarti::periodLabel(GetParam().periyot, durum), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PeriodLabelTest,
    ::testing::Values(PeriodCase{"none", "none", {}, txt("sistem_tetik")},
                      PeriodCase{"daily", "daily", {}, txt("gunluk")},
                      PeriodCase{"weeklyNight", "weekly_night", {}, txt("haftalik_gece")},
                      PeriodCase{"monthlyDaytime", "monthly_daytime", {}, txt("aylik_gunduz")},
                      PeriodCase{"unknown", "hourly", {}, "hourly"},
                      PeriodCase{"caseMatters", "Daily", {}, "Daily"},
                      PeriodCase{"customWithout", "custom", {}, txt("ozel_zamanlama")},
                      PeriodCase{"customReadable", "custom", "0 8 * * 1-5", txt("hafta_ici") + " 08:00"},
                      PeriodCase{"customRaw", "custom", "0 9 1 * 1", txt("ozel_zamanlama") + ": 0 9 1 * 1"}),
    [](const auto &info) { return info.param.name; });

struct CronCase
{
    std::string name;
    QString expression;
    std::optional<QString> text;
};

class CronTest : public ::testing::TestWithParam<CronCase>
{
};

TEST_P(CronTest, TheTableIsMatchedWholeElseNothing)
{
    EXPECT_EQ(OtomatikGorevKarti::cronOkunur(GetParam().expression), GetParam().text) << GetParam().expression.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, CronTest,
    ::testing::Values(
        CronCase{"every15Minutes", "*/15 * * * *", txt("otomatik_gorev_her_n_dakika", {{"n", "15"}})},
        CronCase{"onTheHour", "0 * * * *", txt("otomatik_gorev_saat_basi")},
        CronCase{"every2Hours", "0 */2 * * *", txt("otomatik_gorev_her_n_saat", {{"n", "2"}})},
        CronCase{"daily0930", "30 9 * * *", txt("her_gun") + " 09:30"},
        CronCase{"weekdays", "0 8 * * 1-5", txt("hafta_ici") + " 08:00"},
        CronCase{"sunday0", "0 20 * * 0", txt("otomatik_gorev_her_gun_adi", {{"gun", txt("pazar")}}) + " 20:00"},
        CronCase{"sunday7", "0 20 * * 7", txt("otomatik_gorev_her_gun_adi", {{"gun", txt("pazar")}}) + " 20:00"},
        CronCase{"wednesday", "5 7 * * 3", txt("otomatik_gorev_her_gun_adi", {{"gun", txt("carsamba")}}) + " 07:05"},
        CronCase{"lastDay", "0 6 L * *", txt("otomatik_gorev_ayin_son_gunu") + " 06:00"},
        CronCase{"dayOne", "15 7 01 * *", txt("otomatik_gorev_ayin_gunu", {{"gun", "1"}}) + " 07:15"},
        CronCase{"sixFields", "0 0 9 * * *", txt("her_gun") + " 09:00"},
        CronCase{"blanksAround", "  0   8 * * 1-5 ", txt("hafta_ici") + " 08:00"},
        CronCase{"minute00NoHour", "00 * * * *", std::nullopt},
        CronCase{"monthSet", "0 9 * 1 *", std::nullopt},
        CronCase{"bothDays", "0 9 1 * 1", std::nullopt},
        CronCase{"weekdayList", "0 9 * * 1,3", std::nullopt},
        CronCase{"intervalWithHour", "*/5 9 * * *", std::nullopt},
        CronCase{"hour24", "0 24 * * *", std::nullopt},
        CronCase{"minute60", "60 9 * * *", std::nullopt},
        CronCase{"day32", "0 9 32 * *", std::nullopt},
        CronCase{"weekday8", "0 9 * * 8", std::nullopt},
        CronCase{"fourFields", "0 9 * *", std::nullopt},
        CronCase{"sevenFields", "0 0 9 * * * 2025", std::nullopt},
        CronCase{"signedMinute", "-1 9 * * *", std::nullopt},
        CronCase{"empty", "", std::nullopt}),
    [](const auto &info) { return info.param.name; });

// ---- Parameter rules ----

TEST(OtomatikGorevParamRules, PlaceholdersComeFromTheListElseFromTheLabel)
{
    OtomatikGorevParamAlan alan{"mesaj", "Mesaj — Merhaba {{nameSurname}}, {ad} bey; {{nameSurname}} tekrar", "text",
                                QJsonValue(), {}, {}};
    EXPECT_EQ(OtomatikGorevKarti::yerTutucular(alan), (QStringList{"{{nameSurname}}", "{{ad}}"}));
    EXPECT_EQ(OtomatikGorevKarti::gosterilenEtiket(alan.label), "Mesaj");
    EXPECT_EQ(OtomatikGorevKarti::yerTutucuEtiketi("{{nameSurname}}"), Lang::txt("ad_soyad"));
    EXPECT_EQ(OtomatikGorevKarti::yerTutucuEtiketi("{{borc}}"), Lang::txt("borc_tutari"));
    EXPECT_EQ(OtomatikGorevKarti::yerTutucuEtiketi("{{ad}}"), "{{ad}}");
    alan.placeholders = {"{{tarih}}"};
    EXPECT_EQ(OtomatikGorevKarti::yerTutucular(alan), QStringList{"{{tarih}}"});
}

TEST(OtomatikGorevParamRules, TheLabelIsCutOnlyAtASpacedDashAfterItsStart)
{
    EXPECT_EQ(OtomatikGorevKarti::gosterilenEtiket("Gün sayısı - kaç gün önce"), "Gün sayısı");
    EXPECT_EQ(OtomatikGorevKarti::gosterilenEtiket("Saat-dakika"), "Saat-dakika");
    EXPECT_EQ(OtomatikGorevKarti::gosterilenEtiket(" — yalnız açıklama"), " — yalnız açıklama");
    EXPECT_EQ(OtomatikGorevKarti::gosterilenEtiket("Mesaj"), "Mesaj");
}

TEST(OtomatikGorevParamRules, APlaceholderReplacesTheSelectionOrIsAppended)
{
    const QString p = QStringLiteral("{{ad}}");
    EXPECT_EQ(OtomatikGorevKarti::insertAtCursor({"Merhaba !", 8, 8}, p), (TextEditValue{"Merhaba {{ad}}!", 14, 14}));
    EXPECT_EQ(OtomatikGorevKarti::insertAtCursor({"Merhaba XX!", 8, 10}, p), (TextEditValue{"Merhaba {{ad}}!", 14, 14}));
    EXPECT_EQ(OtomatikGorevKarti::insertAtCursor({"Merhaba ", -1, -1}, p), (TextEditValue{"Merhaba {{ad}}", 14, 14}));
    EXPECT_EQ(OtomatikGorevKarti::insertAtCursor({"", 0, 0}, p), (TextEditValue{"{{ad}}", 6, 6}));
}

TEST(OtomatikGorevParamRules, ASaveLeavesOutNullsAndBlankTexts)
{
    const QJsonObject map = OtomatikGorevKarti::kaydedilecekParametreler(
        {{"a", QJsonValue::Null}, {"b", "  "}, {"c", ""}, {"d", false}, {"e", 0}, {"f", " metin "}, {"g", QJsonValue()}});
    EXPECT_EQ(map, (QJsonObject{{"d", false}, {"e", 0}, {"f", " metin "}}));
}

// ---- The dialog ----

namespace {

class ParamDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        theme = std::make_unique<StandardTheme>();
        Lang::setLanguage(QStringLiteral("tr"));
        window.resize(900, 800);
        window.show();
    }
    void TearDown() override
    {
        rejectOpenDialogs();
        QApplication::processEvents();
        delete card;
        theme.reset();
        resetApplication();
    }

    static QList<OtomatikGorevParamAlan> fields()
    {
        return {
            {"aktif", "SMS ile gönder", "bool", false, {}, {}},
            {"sube", "Şube", "select", QJsonValue(), {{"br_merkez", "Merkez"}, {"br_kadikoy", "Kadıköy"}}, {}},
            {"dakika", "Dakika — dersten önce", "number", 30, {}, {}},
            {"mesaj", "Mesaj — Merhaba {{nameSurname}}, {ad}", "text", "", {}, {}},
        };
    }
    void open(const QJsonObject &params, std::function<std::optional<QString>(const QJsonObject &)> dogrula = {})
    {
        OtomatikGorevKarti::Params p;
        p.baslik = QStringLiteral("Ders hatırlatma");
        p.periyot = QStringLiteral("daily");
        p.paramAlanlari = fields();
        p.durum = OtomatikGorevDurum::fromJson(QJsonObject{{"enabled", true}, {"params", params}});
        p.onCalistir = [] {};
        p.onToggle = [](bool) {};
        p.paramDogrula = std::move(dogrula);
        p.onParamKaydet = [this](QJsonObject map) {
            saved << map;
            dialogOpenAtSave = openDialogOverlay() != nullptr;
        };
        card = new OtomatikGorevKarti(p, &window);
        card->show();
        QTest::mouseClick(card->findChild<QPushButton *>("ayarla"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return shownInDialog<QWidget>("paramAlan_mesaj") != nullptr; }));
    }
    void save() { pressControl(shownInDialog<QWidget>("kaydet")); }

    std::unique_ptr<StandardTheme> theme;
    QWidget window;
    QPointer<OtomatikGorevKarti> card;
    QList<QJsonObject> saved;
    bool dialogOpenAtSave = true;
};

}  // namespace

TEST_F(ParamDialogTest, FieldsStartFromTheStoredParamsElseTheirDefaults)
{
    open(QJsonObject{{"aktif", true}, {"dakika", QJsonValue::Null}, {"sube", "br_kadikoy"}});
    EXPECT_TRUE(shownInDialog<SSwitch>("paramSwitch_aktif")->value());
    EXPECT_EQ(shownInDialog<SDropDown>("paramSecim_sube")->shownText(), "Kadıköy");
    EXPECT_EQ(shownInDialog<STextInput>("paramMetin_dakika")->lineEdit()->text(), "30") << "null takes the default";
    EXPECT_EQ(shownInDialog<STextInput>("paramMetin_mesaj")->textEdit()->toPlainText(), "");
    QStringList labels;
    for (QLabel *label : openDialogOverlay()->findChildren<QLabel *>("alanEtiketi"))
        labels << label->text();
    EXPECT_TRUE(labels.contains("Dakika"));
    EXPECT_TRUE(labels.contains("Mesaj"));
    QStringList chips;
    for (SChip *chip : openDialogOverlay()->findChildren<SChip *>())
        chips << chip->label();
    EXPECT_EQ(chips, (QStringList{Lang::txt("ad_soyad"), "{{ad}}"}));
    EXPECT_EQ(shownInDialog<QWidget>("paramAlan_dakika")->findChild<SChip *>(), nullptr);
}

TEST_F(ParamDialogTest, AnEmptySelectShowsTheHintAndTumuStoresTheEmptyTextThatASaveLeavesOut)
{
    open(QJsonObject{{"sube", "br_merkez"}});
    SDropDown *drop = shownInDialog<SDropDown>("paramSecim_sube");
    EXPECT_EQ(drop->shownText(), "Merkez");
    EXPECT_EQ(drop->itemText(0), Lang::txt("tumu"));
    emit drop->activated(0);
    ASSERT_TRUE(waitUntil([] {
        SDropDown *now = shownInDialog<SDropDown>("paramSecim_sube");
        return now && now->shownText() == Lang::txt("seciniz");
    }));
    save();
    ASSERT_TRUE(waitUntil([&] { return saved.size() == 1; }));
    EXPECT_FALSE(saved.first().contains("sube"));
    EXPECT_FALSE(dialogOpenAtSave) << "the dialog closes before the save is handed on";
}

TEST_F(ParamDialogTest, ASaveSendsTypedNumbersFlagsAndTextsAndLeavesOutAClearedText)
{
    open(QJsonObject{{"aktif", true}, {"mesaj", "Eski"}});
    pressControl(shownInDialog<SSwitch>("paramSwitch_aktif"));
    ASSERT_TRUE(waitUntil([] { return !shownInDialog<SSwitch>("paramSwitch_aktif")->value(); }));
    QLineEdit *minutes = shownInDialog<STextInput>("paramMetin_dakika")->lineEdit();
    minutes->selectAll();
    QTest::keyClicks(minutes, "12.5");
    QPlainTextEdit *message = shownInDialog<STextInput>("paramMetin_mesaj")->textEdit();
    message->selectAll();
    QTest::keyClick(message, Qt::Key_Delete);
    save();
    ASSERT_TRUE(waitUntil([&] { return saved.size() == 1; }));
    EXPECT_EQ(saved.first(), (QJsonObject{{"aktif", false}, {"dakika", 12.5}}));
}

TEST_F(ParamDialogTest, ANumberWithADecimalCommaIsKeptAsTyped)
{
    open({});
    QLineEdit *minutes = shownInDialog<STextInput>("paramMetin_dakika")->lineEdit();
    minutes->selectAll();
    QTest::keyClicks(minutes, "12,5");
    save();
    ASSERT_TRUE(waitUntil([&] { return saved.size() == 1; }));
    EXPECT_EQ(saved.first().value("dakika"), QJsonValue("12,5"));
}

TEST_F(ParamDialogTest, ChipsInsertAtTheCursorOrAppendBeforeTheFieldHadTheFocus)
{
    open(QJsonObject{{"mesaj", "Merhaba !"}});
    auto chip = [] {
        for (SChip *c : openDialogOverlay()->findChildren<SChip *>("yerTutucu_{{ad}}")) {
            if (c->isVisible())
                return c;
        }
        return static_cast<SChip *>(nullptr);
    };
    QPlainTextEdit *message = shownInDialog<STextInput>("paramMetin_mesaj")->textEdit();
    QTest::mouseClick(chip(), Qt::LeftButton);
    EXPECT_EQ(message->toPlainText(), "Merhaba !{{ad}}") << "never focused: appended";

    message->setFocus();
    QTest::qWait(10);
    QTextCursor cursor = message->textCursor();
    cursor.setPosition(8);
    message->setTextCursor(cursor);
    QTest::mouseClick(chip(), Qt::LeftButton);
    EXPECT_EQ(message->toPlainText(), "Merhaba {{ad}}!{{ad}}");
    EXPECT_EQ(message->textCursor().position(), 14);
    save();
    ASSERT_TRUE(waitUntil([&] { return saved.size() == 1; }));
    EXPECT_EQ(saved.first().value("mesaj"), QJsonValue("Merhaba {{ad}}!{{ad}}"));
}

TEST_F(ParamDialogTest, AValidationTextKeepsTheDialogOpenWithTheEdits)
{
    int checks = 0;
    open(QJsonObject{{"aktif", true}}, [&checks](const QJsonObject &map) -> std::optional<QString> {
        ++checks;
        if (map.value("dakika").toDouble() > 60)
            return QStringLiteral("En fazla 60 dakika");
        return std::nullopt;
    });
    QLineEdit *minutes = shownInDialog<STextInput>("paramMetin_dakika")->lineEdit();
    minutes->selectAll();
    QTest::keyClicks(minutes, "90");
    save();
    QApplication::processEvents();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(saved.isEmpty());
    ASSERT_NE(openDialogOverlay(), nullptr);
    EXPECT_EQ(shownInDialog<STextInput>("paramMetin_dakika")->lineEdit()->text(), "90");
    bool toastShown = false;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        for (SToast *toast : w->findChildren<SToast *>())
            toastShown = toastShown || toast->text() == "En fazla 60 dakika";
    }
    EXPECT_TRUE(toastShown);

    minutes->selectAll();
    QTest::keyClicks(minutes, "45");
    save();
    ASSERT_TRUE(waitUntil([&] { return saved.size() == 1; }));
    EXPECT_EQ(saved.first(), (QJsonObject{{"aktif", true}, {"dakika", 45}}));
}

TEST_F(ParamDialogTest, ClosingWithoutSavingDropsTheEdits)
{
    open({});
    QLineEdit *minutes = shownInDialog<STextInput>("paramMetin_dakika")->lineEdit();
    minutes->selectAll();
    QTest::keyClicks(minutes, "5");
    openDialogOverlay()->reject();
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    QApplication::processEvents();
    EXPECT_TRUE(saved.isEmpty());
    QTest::mouseClick(card->findChild<QPushButton *>("ayarla"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return shownInDialog<STextInput>("paramMetin_dakika") != nullptr; }));
    EXPECT_EQ(shownInDialog<STextInput>("paramMetin_dakika")->lineEdit()->text(), "30");
}
