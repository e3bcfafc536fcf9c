#include "core/controls/otomatik_gorev/otomatik_gorev_karti.h"
#include "core/controls/s_badge.h"
#include "core/controls/s_button.h"
#include "core/controls/s_switch.h"
#include "core/controls/s_text.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/template.h"
#include "core/view/dialog/dialog_overlay.h"
#include "tests/support/standard_theme.h"
#include "tests/support/widget_input.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString txt(const char *key)
{
    return Lang::txt(QString::fromLatin1(key));
}

class OtomatikGorevKartiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        theme = std::make_unique<StandardTheme>();
        Lang::setLanguage(QStringLiteral("tr"));
        window.resize(720, 600);
        window.show();
    }
    void TearDown() override
    {
        rejectOpenDialogs();  // the confirmation questions too
        QApplication::processEvents();
        delete card;
        theme.reset();
        resetApplication();
    }

    OtomatikGorevKarti *make(OtomatikGorevKarti::Params params)
    {
        delete card;
        if (!params.onCalistir)
            params.onCalistir = [this] { ++runs; };
        if (!params.onToggle)
            params.onToggle = [this](bool value) { toggles << value; };
        card = new OtomatikGorevKarti(std::move(params), &window);
        card->setGeometry(0, 0, 700, 300);
        card->show();
        QApplication::processEvents();
        return card;
    }
    static OtomatikGorevKarti::Params task(const QJsonObject &record = {}, bool aiTask = false)
    {
        OtomatikGorevKarti::Params p;
        p.baslik = QStringLiteral("Ders hatırlatma");
        p.aciklama = QStringLiteral("Dersten önce üyelere mesaj gönderir.");
        p.periyot = QStringLiteral("daily");
        p.aiTask = aiTask;
        p.durum = OtomatikGorevDurum::fromJson(record);
        return p;
    }
    QPushButton *runButton() const { return shownChild<QPushButton>(card, QStringLiteral("simdiCalistir")); }

    std::unique_ptr<StandardTheme> theme;
    QWidget window;
    QPointer<OtomatikGorevKarti> card;
    int runs = 0;
    QList<bool> toggles;
};

}  // namespace

// ---- What the card shows for a record ----

struct CardCase
{
    std::string name;
    QJsonObject record;
    bool aiTask = false;
    bool withParams = false;
    bool yukleniyor = false;
    QStringList badges;  // after the period badge, in order
    bool runShown = true;
    bool switchShown = true;
    bool switchEnabled = true;
    bool settingsShown = false;
};

class CardLookTest : public OtomatikGorevKartiTest, public ::testing::WithParamInterface<CardCase>
{
};

TEST_P(CardLookTest, BadgesButtonsAndSwitchFollowTheRecord)
{
    const CardCase &c = GetParam();
    OtomatikGorevKarti::Params params = task(c.record, c.aiTask);
    params.yukleniyor = c.yukleniyor;
    if (c.withParams)
        params.paramAlanlari = {OtomatikGorevParamAlan{"dakika", "Dakika", "number", 30, {}, {}}};
    make(params);

    QStringList badges;
    for (SBadge *badge : card->findChildren<SBadge *>())
        badges << badge->objectName();
    ASSERT_FALSE(badges.isEmpty());
    EXPECT_EQ(badges.takeFirst(), "rozet_periyot");
    EXPECT_EQ(badges, c.badges);
    EXPECT_EQ(runButton() != nullptr, c.runShown);
    EXPECT_NE(shownChild<QPushButton>(card, "gecmis"), nullptr) << "history stays";
    EXPECT_EQ(shownChild<QPushButton>(card, "ayarla") != nullptr, c.settingsShown);
    SSwitch *toggle = shownChild<SSwitch>(card, "gorevSwitch");
    EXPECT_EQ(toggle != nullptr, c.switchShown);
    EXPECT_EQ(shownChild<QWidget>(card, "gorevYukleniyor") != nullptr, c.yukleniyor);
    if (toggle) {
        EXPECT_EQ(toggle->isEnabled(), c.switchEnabled);
        EXPECT_EQ(toggle->value(), c.record.value("enabled") == QJsonValue(true));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, CardLookTest,
    ::testing::Values(
        CardCase{"plain", QJsonObject{{"enabled", true}}},
        CardCase{"ai", {}, true, false, false, {"rozet_ai"}},
        CardCase{"singletonWithParams", QJsonObject{{"singleton", true}}, false, true, false, {"rozet_tek"}, true, true,
                 true, true},
        CardCase{"readOnlySwitchedOn", QJsonObject{{"readOnly", true}, {"enabled", true}}, false, false, false,
                 {"rozet_sistem"}, true, true, false},
        CardCase{"running", QJsonObject{{"onRunning", true}}, false, false, false, {"rozet_calisiyor"}},
        CardCase{"manualDisabled", QJsonObject{{"manualDisabled", true}}, false, true, false, {}, false, true, true, true},
        CardCase{"pending", {}, false, false, true, {}, true, false},
        CardCase{"everything", QJsonObject{{"singleton", true}, {"readOnly", true}, {"onRunning", true}}, true, false,
                 false, {"rozet_ai", "rozet_tek", "rozet_sistem", "rozet_calisiyor"}, true, true, false},
        // Only the boolean true counts.
        CardCase{"flagsAsText", QJsonObject{{"readOnly", "true"}, {"singleton", 1}, {"manualDisabled", "yes"}}}),
    [](const auto &info) { return info.param.name; });

TEST_F(OtomatikGorevKartiTest, ARunningTaskShowsARedRunButtonThatStartsNothing)
{
    make(task(QJsonObject{{"onRunning", true}}));
    QPushButton *run = runButton();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->text(), txt("calisiyor"));
    EXPECT_TRUE(run->styleSheet().contains(OtomatikGorevKarti::kKirmizi.name()));
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_EQ(runs, 0);

    // A pending action makes the ordinary button inert too.
    OtomatikGorevKarti::Params pending = task();
    pending.yukleniyor = true;
    make(pending);
    EXPECT_EQ(runButton()->text(), txt("simdi_calistir"));
    QTest::mouseClick(runButton(), Qt::LeftButton);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(openConfirmDialog(), nullptr);
}

TEST_F(OtomatikGorevKartiTest, ATaskThatIsNoAiTaskRunsAtOnce)
{
    make(task());
    QTest::mouseClick(runButton(), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(openConfirmDialog(), nullptr);
}

TEST_F(OtomatikGorevKartiTest, AnAiTaskAsksFirstAndVazgecRunsNothing)
{
    make(task({}, true));
    QTest::mouseClick(runButton(), Qt::LeftButton);
    QDialog *question = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (question = openConfirmDialog()) != nullptr; }));
    EXPECT_EQ(runs, 0);
    const QStringList texts = [&] {
        QStringList all;
        for (QLabel *label : question->findChildren<QLabel *>())
            all << label->text();
        return all;
    }();
    EXPECT_TRUE(texts.contains(txt("simdi_calistir")));
    EXPECT_TRUE(texts.contains(txt("gorev_calistir_ai_onay")));
    QTest::mouseClick(question->findChild<QPushButton *>("vazgec"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return openConfirmDialog() == nullptr; }));
    EXPECT_EQ(runs, 0);

    QTest::mouseClick(runButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return (question = openConfirmDialog()) != nullptr; }));
    QTest::mouseClick(question->findChild<QPushButton *>("calistir"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return runs == 1; }));
}

TEST_F(OtomatikGorevKartiTest, TheSwitchReportsTheWantedValueAndAReadOnlyOneCannotMove)
{
    make(task(QJsonObject{{"enabled", false}}));
    QTest::mouseClick(shownChild<SSwitch>(card, "gorevSwitch"), Qt::LeftButton);
    EXPECT_EQ(toggles, QList<bool>{true});
    EXPECT_FALSE(shownChild<SSwitch>(card, "gorevSwitch")->value()) << "the page decides, not the switch";

    toggles.clear();
    make(task(QJsonObject{{"enabled", true}, {"readOnly", true}}));
    QTest::mouseClick(shownChild<SSwitch>(card, "gorevSwitch"), Qt::LeftButton);
    EXPECT_TRUE(toggles.isEmpty());
}

// ---- The last-run line ----

struct LastRunCase
{
    std::string name;
    QJsonObject record;
    bool shown;
    bool withDate;
    QString status;
    bool red;
};

class LastRunTest : public OtomatikGorevKartiTest, public ::testing::WithParamInterface<LastRunCase>
{
};

TEST_P(LastRunTest, TheLineShowsTimeAndStatusAndTurnsRedOnAnError)
{
    const LastRunCase &c = GetParam();
    make(task(c.record));
    auto *line = shownChild<QLabel>(card, "sonCalisma");
    ASSERT_EQ(line != nullptr, c.shown);
    if (!line)
        return;
    QStringList parts;
    if (c.withDate)
        parts << *Template::getDate(Template::Any(c.record.value("lastRunAt")), OtomatikGorevKarti::kTarihDeseni);
    if (!c.status.isEmpty())
        parts << c.status;
    EXPECT_EQ(line->text(), parts.join(" • "));
    EXPECT_FALSE(line->text().contains("servis")) << "the error text itself is not shown";
    auto *icon = shownChild<SIconGlyph>(card, "sonCalismaIkon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->iconData() == Icon(Icons::error_outline), c.red);
    EXPECT_EQ(icon->color() == OtomatikGorevKarti::kKirmizi, c.red);
    EXPECT_EQ(line->palette().color(QPalette::WindowText) == OtomatikGorevKarti::kKirmizi, c.red);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LastRunTest,
    ::testing::Values(
        LastRunCase{"neverRan", QJsonObject{{"lastStatus", ""}}, false, false, {}, false},
        LastRunCase{"statusOnly", QJsonObject{{"lastStatus", "ok"}}, true, false, "ok", false},
        LastRunCase{"timeAndStatus",
                    QJsonObject{{"lastRunAt", QJsonObject{{"iso", "2025-03-04T06:00:00.000Z"}}}, {"lastStatus", "ok"}},
                    true, true, "ok", false},
        LastRunCase{"timeAsText", QJsonObject{{"lastRunAt", "2025-03-04T06:00:00Z"}}, true, true, {}, false},
        LastRunCase{"failed",
                    QJsonObject{{"lastRunAt", "2025-03-02T18:30:00Z"}, {"lastStatus", "fail"},
                                {"lastError", "SMS servisine ulaşılamadı."}},
                    true, true, "fail", true}),
    [](const auto &info) { return info.param.name; });

// ---- History ----

TEST_F(OtomatikGorevKartiTest, HistoryLoadsAtEachOpeningAndShowsOneRowPerRun)
{
    int loads = 0;
    QList<QJsonObject> answer{
        QJsonObject{{"status", "ok"}, {"trigger", "cron"}, {"durationMs", 1234}, {"summary", "12 üye için özet"},
                    {"createdAt", "2025-03-04T06:00:00Z"}},
        QJsonObject{{"status", "error"}, {"trigger", "manual"}, {"durationMs", 40}, {"error", "Servis yanıt vermedi"}},
        QJsonObject{{"status", "fail"}, {"durationMs", "1234"}},
    };
    OtomatikGorevKarti::Params params = task();
    params.gecmisGetir = [&loads, &answer]() -> QCoro::Task<QList<QJsonObject>> {
        ++loads;
        return [](QList<QJsonObject> runs) -> QCoro::Task<QList<QJsonObject>> { co_return runs; }(answer);
    };
    make(params);
    QTest::mouseClick(shownChild<QPushButton>(card, "gecmis"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return shownInDialog<QWidget>("gecmisListesi") != nullptr; }));
    EXPECT_EQ(loads, 1);
    QList<QWidget *> rows;
    for (QWidget *row : openDialogOverlay()->findChildren<QWidget *>("gecmisSatir")) {
        if (row->isVisible())
            rows << row;
    }
    ASSERT_EQ(rows.size(), 3);
    auto meta = [&](int i) { return rows.at(i)->findChild<QLabel *>("gecmisMeta")->text(); };
    auto dot = [&](int i) { return rows.at(i)->findChild<QWidget *>("durumNoktasi")->property("durumRengi").value<QColor>(); };
    EXPECT_EQ(dot(0), OtomatikGorevKarti::kYesil);
    EXPECT_EQ(dot(1), OtomatikGorevKarti::kTuruncu) << "\"error\" is neither ok nor fail";
    EXPECT_EQ(dot(2), OtomatikGorevKarti::kKirmizi);
    const QString when = *Template::getDate(Template::Any(QJsonValue("2025-03-04T06:00:00Z")), "dd MMM yyyy HH:mm");
    EXPECT_EQ(meta(0), when + " • " + txt("otomatik") + " • 1.2 sn");
    EXPECT_EQ(meta(1), txt("manuel") + " • 0.0 sn");
    EXPECT_EQ(meta(2), "") << "a duration written as text is left out, the empty line stays";
    EXPECT_EQ(rows.at(0)->findChild<QLabel *>("gecmisOzet")->text(), "12 üye için özet");
    EXPECT_EQ(rows.at(1)->findChild<QLabel *>("gecmisHata")->text(), "Servis yanıt vermedi");
    EXPECT_EQ(rows.at(1)->findChild<QLabel *>("gecmisOzet"), nullptr);

    Manager::closeDialog(rows.first());
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    answer.clear();
    QTest::mouseClick(shownChild<QPushButton>(card, "gecmis"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return shownInDialog<QLabel>("kayitYok") != nullptr; }));
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(shownInDialog<QLabel>("kayitYok")->text(), txt("kayit_yok"));
    QTest::mouseClick(shownInDialog<QPushButton>("kapat"), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
}

struct DurationCase
{
    std::string name;
    QJsonValue value;
    std::optional<QString> text;
};

class DurationTest : public ::testing::TestWithParam<DurationCase>
{
};

TEST_P(DurationTest, MillisecondsBecomeSecondsWithOneDecimal)
{
    EXPECT_EQ(OtomatikGorevKarti::sureMetni(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, DurationTest,
                         ::testing::Values(DurationCase{"ms1234", 1234, QStringLiteral("1.2 sn")},
                                           DurationCase{"ms40", 40, QStringLiteral("0.0 sn")},
                                           DurationCase{"ms5120", 5120, QStringLiteral("5.1 sn")},
                                           DurationCase{"zero", 0, std::nullopt},
                                           DurationCase{"negative", -5, std::nullopt},
                                           DurationCase{"text", "1234", std::nullopt},
                                           DurationCase{"missing", QJsonValue(), std::nullopt}),
                         [](const auto &info) { return info.param.name; });

TEST(OtomatikGorevKartiRules, StatusColoursAndTriggers)
{
    EXPECT_EQ(OtomatikGorevKarti::durumRengi("ok"), OtomatikGorevKarti::kYesil);
    EXPECT_EQ(OtomatikGorevKarti::durumRengi("fail"), OtomatikGorevKarti::kKirmizi);
    EXPECT_EQ(OtomatikGorevKarti::durumRengi("error"), OtomatikGorevKarti::kTuruncu);
    EXPECT_EQ(OtomatikGorevKarti::durumRengi(""), OtomatikGorevKarti::kTuruncu);
    EXPECT_EQ(OtomatikGorevKarti::gecmisMeta(QJsonObject{{"trigger", "cron"}}), Lang::txt("otomatik"));
    EXPECT_EQ(OtomatikGorevKarti::gecmisMeta(QJsonObject{{"trigger", "manual"}}), Lang::txt("manuel"));
    EXPECT_EQ(OtomatikGorevKarti::gecmisMeta(QJsonObject{{"trigger", ""}}), "");
}

TEST(OtomatikGorevDurumTest, AMissingOrOddRecordGivesTheEmptyState)
{
    const OtomatikGorevDurum empty = OtomatikGorevDurum::fromJson({});
    EXPECT_FALSE(empty.enabled);
    EXPECT_TRUE(empty.params.isEmpty());
    EXPECT_FALSE(empty.readOnly || empty.manualDisabled || empty.singleton || empty.onRunning);
    EXPECT_FALSE(empty.hasLastRunAt());
    const OtomatikGorevDurum odd = OtomatikGorevDurum::fromJson(
        QJsonObject{{"code", "a.b"}, {"enabled", "true"}, {"params", QJsonArray{1}}, {"lastStatus", 3},
                    {"lastRunAt", QJsonValue::Null}, {"customCron", "0 8 * * *"}});
    EXPECT_EQ(odd.code, "a.b");
    EXPECT_FALSE(odd.enabled);
    EXPECT_TRUE(odd.params.isEmpty());
    EXPECT_EQ(odd.lastStatus, "3");
    EXPECT_FALSE(odd.hasLastRunAt());
    EXPECT_EQ(odd.customCron, "0 8 * * *");
}
