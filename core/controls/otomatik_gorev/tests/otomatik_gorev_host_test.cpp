#include "core/controls/otomatik_gorev/tests/otomatik_islemler_test_host.h"
#include "core/controls/s_badge.h"
#include "core/controls/s_switch.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/module/module_manager.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "localbackend/tests/panel/panel_backend_test.h"
#include "template/tests/all_templates.h"
#include "tests/support/screenshots.h"
#include "tests/support/widget_input.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

// A module's section as the modules build them: one card per task, wired to the page's
// operations for the task's code.
struct Gorev
{
    QString code;
    QString baslik;
    QString periyot;
    bool aiTask = false;
    QList<OtomatikGorevParamAlan> alanlar;
};

const QList<Gorev> &gorevler()
{
    static const QList<Gorev> list{
        {"aimudur.tur", "Günlük yönetici turu", "daily_night", true, {}},
        {"ravavazez.dersHatirlatma", "Ders hatırlatma", "custom", false,
         {{"dakika", "Dakika — dersten kaç dakika önce", "number", 30, {}, {}},
          {"sablon", "Mesaj — Merhaba {{nameSurname}}, {{packName}} dersiniz yaklaşıyor", "text", "", {}, {}}}},
        {"sistem.yedekleme", "Gece yedeklemesi", "none", false, {}},
        {"musteri.dogumGunu", "Doğum günü mesajı", "daily", false, {}},
        {"abonelik.bitisHatirlatma", "Paket bitiş hatırlatması", "weekly", false,
         {{"gun", "Gün", "number", 3, {}, {}}}},
        {"finans.gunSonuRaporu", "Gün sonu raporu", "daily_night", false, {}},
    };
    return list;
}

OtomatikGorevSayfasiModel section()
{
    OtomatikGorevSayfasiModel model;
    model.name = QStringLiteral("ornek");
    model.builder = [](QWidget *, const OtomatikGorevKontrol &kontrol) -> QWidget * {
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        for (const Gorev &g : gorevler()) {
            OtomatikGorevKarti::Params p;
            p.baslik = g.baslik;
            p.aciklama = g.code;
            p.periyot = g.periyot;
            p.aiTask = g.aiTask;
            p.paramAlanlari = g.alanlar;
            layout->addWidget(new OtomatikGorevKarti(OtomatikGorevKarti::bagla(kontrol, g.code, p)));
        }
        layout->addStretch(1);
        return column;
    };
    return model;
}

class OtomatikGorevHostTest : public PanelBackendTest
{
protected:
    void SetUp() override
    {
        PanelBackendTest::SetUp();
        runTask(ThemeManager::instance().registerTemplates(allTemplates()));
        Providers::install({Providers::of<ThemeNotifier>()});
        ThemeApplier::attach(Providers::get<ThemeNotifier>());
        Providers::get<ThemeNotifier>()->applyTemplate(QStringLiteral("standart"));
        host = new OtomatikIslemlerTestHost({section()});
        host->resize(760, 1500);
        host->show();
        runTask(host->reload());
    }
    void TearDown() override
    {
        rejectOpenDialogs();
        QApplication::processEvents();
        delete host;
        PanelBackendTest::TearDown();
    }

    OtomatikGorevDurum stored(const QString &code)
    {
        return OtomatikGorevDurum::fromJson(m_backend.store().find("OtomatikGorev", "1001", code).value_or(QJsonObject()));
    }
    QStringList calls(const QString &prefix)
    {
        QStringList found;
        for (const RequestLogEntry &e : m_backend.requestLog()) {
            if (e.path.contains(prefix))
                found << e.method + QLatin1Char(' ') + e.path;
        }
        return found;
    }
    bool settled() { return waitUntil([&] { return !host->pending("aimudur.tur") && !host->pending("ravavazez.dersHatirlatma"); }); }

    QPointer<OtomatikIslemlerTestHost> host;
};

}  // namespace

TEST_F(OtomatikGorevHostTest, TheDemoTasksShowEveryKindOfCard)
{
    OtomatikGorevKarti *ai = host->card("Günlük yönetici turu");
    ASSERT_NE(ai, nullptr);
    EXPECT_NE(ai->findChild<QWidget *>("rozet_ai"), nullptr);
    EXPECT_TRUE(ai->findChild<SSwitch *>("gorevSwitch")->value());
    EXPECT_NE(host->card("Ders hatırlatma")->findChild<QWidget *>("rozet_tek"), nullptr);
    EXPECT_FALSE(host->card("Gece yedeklemesi")->findChild<SSwitch *>("gorevSwitch")->isEnabled());
    EXPECT_NE(host->card("Doğum günü mesajı")->findChild<QWidget *>("rozet_calisiyor"), nullptr);
    EXPECT_EQ(host->card("Paket bitiş hatırlatması")->findChild<QPushButton *>("simdiCalistir"), nullptr);
    const auto *custom = host->card("Ders hatırlatma")->findChild<SBadge *>("rozet_periyot");
    EXPECT_EQ(custom->text(), Lang::txt("hafta_ici") + " 08:00");
}

TEST_F(OtomatikGorevHostTest, TheSwitchSendsNoParamsAndThePageReloads)
{
    ASSERT_TRUE(stored("aimudur.tur").enabled);
    const QJsonObject before = stored("aimudur.tur").params;
    const int loads = host->loads();
    QTest::mouseClick(host->card("Günlük yönetici turu")->findChild<SSwitch *>("gorevSwitch"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return host->loads() > loads; }));
    EXPECT_FALSE(stored("aimudur.tur").enabled);
    EXPECT_EQ(stored("aimudur.tur").params, before);
    EXPECT_FALSE(host->card("Günlük yönetici turu")->findChild<SSwitch *>("gorevSwitch")->value());
    EXPECT_EQ(calls("otomatik-gorev/toggle"), QStringList{"POST /api/1001/autotask/otomatik-gorev/toggle"});
}

TEST_F(OtomatikGorevHostTest, ASaveSendsTheCurrentOnOffValueWithTheWholeMap)
{
    const int loads = host->loads();
    QTest::mouseClick(host->card("Ders hatırlatma")->findChild<QPushButton *>("ayarla"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return shownInDialog<STextInput>("paramMetin_dakika") != nullptr; }));
    EXPECT_EQ(shownInDialog<STextInput>("paramMetin_dakika")->lineEdit()->text(), "30");
    QLineEdit *minutes = shownInDialog<STextInput>("paramMetin_dakika")->lineEdit();
    minutes->selectAll();
    QTest::keyClicks(minutes, "45");
    pressControl(shownInDialog<QWidget>("kaydet"));
    ASSERT_TRUE(waitUntil([&] { return host->loads() > loads; }));
    const OtomatikGorevDurum now = stored("ravavazez.dersHatirlatma");
    EXPECT_TRUE(now.enabled);
    EXPECT_EQ(now.params.value("dakika"), QJsonValue(45));
    EXPECT_EQ(now.params.value("sablon").toString(), "Merhaba {{nameSurname}}, dersiniz yaklaşıyor.");
}

TEST_F(OtomatikGorevHostTest, RunningATaskAddsARunToItsHistory)
{
    const int loads = host->loads();
    QTest::mouseClick(host->card("Ders hatırlatma")->findChild<QPushButton *>("simdiCalistir"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return host->loads() > loads; }));
    EXPECT_EQ(stored("ravavazez.dersHatirlatma").lastStatus, "ok");
    QTest::mouseClick(host->card("Ders hatırlatma")->findChild<QPushButton *>("gecmis"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return shownInDialog<QWidget>("gecmisSatir") != nullptr; }));
    EXPECT_TRUE(calls("gecmis").contains("GET /api/1001/autotask/otomatik-gorev/gecmis"));
    EXPECT_EQ(shownInDialog<QLabel>("gecmisMeta")->text().section(" • ", 1), Lang::txt("manuel") + " • 0.9 sn");
}

// Pictures of the section and of both dialogs, light and dark, and the section in Arabic.
TEST_F(OtomatikGorevHostTest, Screenshots)
{
    for (const bool dark : {false, true}) {
        if (Providers::get<ThemeNotifier>()->isDarkMode() != dark)
            Providers::get<ThemeNotifier>()->toggleTheme();
        runTask(host->reload());
        QApplication::processEvents();
        const QString mode = dark ? "dark" : "light";
        EXPECT_TRUE(saveScreenshot(host, "otomatik-gorev-kartlari-" + mode));

        QTest::mouseClick(host->card("Günlük yönetici turu")->findChild<QPushButton *>("gecmis"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return shownInDialog<QWidget>("gecmisSatir") != nullptr; }));
        QTest::qWait(50);
        EXPECT_TRUE(saveScreenshot(openDialogOverlay(), "otomatik-gorev-gecmis-" + mode));
        rejectOpenDialogs();
        ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));

        QTest::mouseClick(host->card("Ders hatırlatma")->findChild<QPushButton *>("ayarla"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return shownInDialog<QWidget>("yerTutucular") != nullptr; }));
        QTest::qWait(50);
        EXPECT_TRUE(saveScreenshot(openDialogOverlay(), "otomatik-gorev-ayarlar-" + mode));
        rejectOpenDialogs();
        ASSERT_TRUE(waitUntil([] { return openDialogOverlay() == nullptr; }));
    }
    Providers::get<ThemeNotifier>()->toggleTheme();
    Lang::setLanguage("ar");
    QApplication::setLayoutDirection(Qt::RightToLeft);
    runTask(host->reload());
    QApplication::processEvents();
    EXPECT_TRUE(saveScreenshot(host, "otomatik-gorev-kartlari-ar"));
    QApplication::setLayoutDirection(Qt::LeftToRight);
    Lang::setLanguage("tr");
}
