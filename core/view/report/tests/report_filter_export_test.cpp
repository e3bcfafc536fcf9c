#include "core/controls/message_dialog.h"
#include "core/lang/lang.h"
#include "core/notifier/report_notifier.h"
#include "core/platform/downloads_folder.h"
#include "core/view/dialog/choice_alert.h"
#include "core/view/dialog/dialog_parts.h"
#include "core/view/report/core_report_filters_widget.h"
#include "core/view/report/demo_report_hosts.h"
#include "core/view/report/report_export.h"
#include "core/view/report/tests/report_test_helpers.h"
#include "tests/support/recording_print_service.h"
#include "tests/support/report_rest_test.h"
#include "tests/support/screenshots.h"
#include "tests/support/standard_theme.h"
#include "tests/support/widget_input.h"
#include "tests/support/xlsx_reader.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace ReportTestHelpers;

const QString kPath = QStringLiteral("/api/1001/rapor/ornek-satislar");
const QString kFileName = QStringLiteral("ornek-satislar-05-03-2025-14-07-009.xlsx");

QJsonObject sale(int n)
{
    return QJsonObject{{"objectId", QStringLiteral("s%1").arg(n)},
                       {"tur", n % 2 ? "Kart" : "Nakit"},
                       {"aciklama", QStringLiteral("Satış %1").arg(n)},
                       {"tutar", 10 * n}};
}

// The export of a report page through its filter bar, with the downloads folder, the clock
// and the printer of the test.
class ReportFilterExportTest : public ReportRestTest
{
protected:
    void SetUp() override
    {
        ReportRestTest::SetUp();
        installFilterBar();
        DownloadsFolder::setOverride(downloads.path());
        ReportExport::setClock([] { return QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)); });
        printer = RecordingPrintService::install();
        // The answer: `total` rows, the window the query asks for.
        server.route("GET", kPath, [this](const RecordedRequest &request) {
            const int skip = request.query.queryItemValue("skip").toInt();
            const int limit = request.query.queryItemValue("limit").toInt();
            if (failAll && limit == 0)
                return TestResponse::json(QJsonObject{{"success", false}, {"message", "olmadı"}}, 500);
            QJsonArray items;
            for (int n = skip + 1; n <= total && (limit == 0 || n <= skip + limit); ++n)
                items.append(sale(n));
            return TestResponse::json(QJsonObject{
                {"success", true},
                {"result", QJsonObject{{"items", items},
                                       {"totalCount", total},
                                       {"columns", QJsonArray{"tur", "aciklama", "tutar"}}}}});
        });
    }
    void TearDown() override
    {
        closeDialogs();
        page.reset();
        ReportPageBase::filterBarFactory = {};
        DownloadsFolder::setOverride(std::nullopt);
        ReportExport::setClock({});
        PrintService::setInstance(nullptr);
        ReportRestTest::TearDown();
    }

    // Opens the page (the definition may be changed before its first load) and waits for rows.
    template<typename Page>
    void open(const std::function<void(CoreReportModel &)> &before = {})
    {
        auto *shown = new Page;
        if (before)
            before(*shown->model());
        behaviour = shown;
        page.reset(shown);
        page->resize(1300, 700);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return state() && !state()->loading && !state()->items.isEmpty(); }));
        ASSERT_TRUE(waitUntil([&] { return bar()->exportButton() && bar()->exportButton()->isVisible(); }));
    }
    ReportNotifier *state() const { return behaviour ? behaviour->reportState() : nullptr; }
    CoreReportFiltersWidget *bar() const { return page->findChild<CoreReportFiltersWidget *>(); }
    void pressExport() { QTest::mouseClick(bar()->exportButton(), Qt::LeftButton); }
    // Presses the button of that value in the open alert.
    void choose(const QString &value)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = inDialog<QAbstractButton>("alert_" + value)) != nullptr; }))
            << value.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void waitForTheAction()
    {
        ASSERT_TRUE(waitUntil([&] { return bar()->exportButton()->isEnabled(); }));
    }
    QStringList toasts() const
    {
        QStringList texts;
        for (SToast *toast : ToastHost::of(page->window())->toasts())
            texts << toast->text();
        return texts;
    }
    // The one spreadsheet in the downloads folder.
    XlsxContent saved() const
    {
        const QStringList files = QDir(downloads.path()).entryList({"*.xlsx"}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(", ").toStdString();
        return XlsxContent::read(downloads.filePath(files.value(0)));
    }
    QStringList column(const XlsxContent &content, int index) const
    {
        QStringList texts;
        for (const QStringList &row : content.rows)
            texts << row.value(index);
        return texts;
    }

    QTemporaryDir downloads;
    std::shared_ptr<RecordingPrintService> printer;
    std::unique_ptr<QWidget> page;
    ReportBehaviour *behaviour = nullptr;
    int total = 5;
    bool failAll = false;
};

TEST_F(ReportFilterExportTest, ExportButtonStandsBeforeTheReloadButtonWhileTheReportPrints)
{
    open<DemoPlainReportPage>();
    QStringList names = namesOf(bar()->barItems());
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"exportButton", "reloadButton"}));

    state()->model()->printActive = false;
    state()->notify();
    ASSERT_TRUE(waitUntil([&] { return !namesOf(bar()->barItems()).contains("exportButton"); }));
    EXPECT_FALSE(bar()->exportButton()->isVisible());
}

TEST_F(ReportFilterExportTest, ShownRowsOfTheSecondPageGoToTheSpreadsheet)
{
    total = 75;
    open<DemoPlainReportPage>();
    state()->page = 1;
    runTask(state()->fetch());
    ASSERT_TRUE(waitUntil([&] { return !state()->loading && state()->items.size() == 30; }));
    const qsizetype requests = server.requests().size();

    pressExport();
    choose("excel");
    choose("gosterilen");
    waitForTheAction();
    ASSERT_TRUE(QFile::exists(downloads.filePath(kFileName)));
    const XlsxContent content = saved();
    ASSERT_EQ(content.rows.size(), 31);
    EXPECT_EQ(content.rows.at(0), (QStringList{Lang::txt("aciklama"), Lang::txt("tutar")}));
    EXPECT_EQ(content.rows.at(1), (QStringList{"Satış 31", "310"}));
    EXPECT_EQ(content.rows.at(30), (QStringList{"Satış 60", "600"}));
    EXPECT_EQ(server.requests().size(), requests);
    EXPECT_EQ(toasts(), QStringList{kFileName + " " + Lang::txt("indirilenler_klasorune_indirildi")});
}

TEST_F(ReportFilterExportTest, EveryRowIsLoadedOnceMoreAndGroupedAsOnScreen)
{
    open<DemoAutoReportPage>([](CoreReportModel &m) { m.listLimit = QStringLiteral("all"); });
    state()->gruplamaEkle(QStringLiteral("tur"));
    total = 7;

    pressExport();
    choose("excel");
    choose("tum_kayitlar");
    waitForTheAction();
    const RecordedRequest &last = server.lastRequest();
    EXPECT_EQ(last.query.queryItemValue("skip"), "0");
    EXPECT_EQ(last.query.queryItemValue("limit"), "0");

    // The automatic report has no title: the name starts with the hyphen.
    EXPECT_TRUE(QFile::exists(downloads.filePath("-05-03-2025-14-07-009.xlsx")));
    const XlsxContent content = saved();
    ASSERT_EQ(content.rows.size(), 1 + 2 + 7);
    const QString kart = state()->sutunAdi("tur") + ": Kart (" +
                         Lang::txt("sutun_gruplama_kayit").replace("{sayi}", "4") + ")";
    EXPECT_EQ(content.rows.at(1).at(0).left(kart.size()), kart);
    EXPECT_EQ(column(content, 1).mid(2, 4), (QStringList{"Satış 1", "Satış 3", "Satış 5", "Satış 7"}));
    EXPECT_TRUE(content.rows.at(6).at(0).startsWith(state()->sutunAdi("tur") + ": Nakit ("));
    EXPECT_EQ(column(content, 1).mid(7), (QStringList{"Satış 2", "Satış 4", "Satış 6"}));
    // The printout takes the same lines, its header and group lines bold.
    const ReportOutput printed = bar()->output();
    EXPECT_EQ(printed.lines, content.rows);
    EXPECT_EQ(printed.bold, (QList<bool>{true, true, false, false, false, false, true, false, false, false}));
}

TEST_F(ReportFilterExportTest, EveryRowPassesTheColumnFiltersAsOnScreen)
{
    open<DemoAutoReportPage>([](CoreReportModel &m) { m.listLimit = QStringLiteral("all"); });
    state()->sutunFiltresiAyarla(QStringLiteral("tur"), QStringList{"Nakit"});
    state()->siralamaAyarla(QStringLiteral("tutar"), false);
    total = 7;
    pressExport();
    choose("excel");
    choose("tum_kayitlar");
    waitForTheAction();
    EXPECT_EQ(column(saved(), 1).mid(1), (QStringList{"Satış 6", "Satış 4", "Satış 2"}));
}

TEST_F(ReportFilterExportTest, AFailedLoadOfEveryRowLeavesTheHeaderOnly)
{
    open<DemoPlainReportPage>();
    failAll = true;
    pressExport();
    choose("excel");
    choose("tum_kayitlar");
    waitForTheAction();
    EXPECT_EQ(saved().rows, (QList<QStringList>{{Lang::txt("aciklama"), Lang::txt("tutar")}}));
    EXPECT_TRUE(state()->error());
}

TEST_F(ReportFilterExportTest, ADoublePressPrintsOnce)
{
    open<DemoPlainReportPage>();
    pressExport();
    pressExport();
    choose("yazdir");
    pressExport();
    choose("gosterilen");
    waitForTheAction();
    ASSERT_EQ(printer->jobs.size(), 1);
    EXPECT_EQ(printer->jobs.at(0).jobName, "order_id_#");
    const QString text = PdfPages::read(printer->jobs.at(0).pdf).texts.join('\n');
    EXPECT_TRUE(text.contains(ReportExport::tofixLang(Lang::txt("ornek_satislar"))));
    EXPECT_TRUE(text.contains("Satis 5"));
    EXPECT_FALSE(openOverlay());
    EXPECT_FALSE(QFile::exists(downloads.filePath(kFileName)));
}

TEST_F(ReportFilterExportTest, ClosingEitherQuestionEndsTheActionWithoutOutput)
{
    open<DemoPlainReportPage>();
    const qsizetype requests = server.requests().size();
    pressExport();
    ASSERT_TRUE(waitUntil([&] { return inDialog<QWidget>("alertClose") != nullptr; }));
    pressControl(inDialog<QWidget>("alertClose"));
    waitForTheAction();

    pressExport();
    choose("excel");
    ASSERT_TRUE(waitUntil([&] { return inDialog<QWidget>("alert_tum_kayitlar") != nullptr; }));
    openOverlay()->dismiss();
    waitForTheAction();
    EXPECT_TRUE(printer->jobs.isEmpty());
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());
    EXPECT_EQ(server.requests().size(), requests);
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(ReportFilterExportTest, StreamedRowsShowAProgressCircleThenGoOutWithoutTheRowQuestion)
{
    open<DemoPlainReportPage>();
    DemoPlainReportPage &host = static_cast<DemoPlainReportPage &>(*page);
    host.clearItems();
    host.streamMode(true);
    host.streamStatus(true);
    host.appendItem(sale(41));
    host.appendItem(sale(42));
    ASSERT_TRUE(waitUntil([&] { return bar()->exportButton()->isStreaming(); }));
    EXPECT_TRUE(bar()->exportButton()->progress()->isVisible());
    pressExport();
    QTest::qWait(20);
    EXPECT_FALSE(openOverlay());

    host.streamStatus(false);
    ASSERT_TRUE(waitUntil([&] { return !bar()->exportButton()->isStreaming(); }));
    pressExport();
    choose("excel");
    waitForTheAction();
    EXPECT_EQ(column(saved(), 0), (QStringList{Lang::txt("aciklama"), "Satış 41", "Satış 42"}));
}

TEST_F(ReportFilterExportTest, AWriteFailureIsToldAndAMissingFolderSaysNothing)
{
    open<DemoPlainReportPage>();
    QFile blocker(downloads.filePath("dosya"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DownloadsFolder::setOverride(blocker.fileName());
    pressExport();
    choose("excel");
    choose("gosterilen");
    waitForTheAction();
    EXPECT_EQ(toasts(), QStringList{Lang::txt("dosya_yazilamadi")});

    DownloadsFolder::setOverride(QString());
    pressExport();
    choose("excel");
    choose("gosterilen");
    waitForTheAction();
    EXPECT_EQ(toasts().size(), 1);
    EXPECT_EQ(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"dosya"});
}

TEST_F(ReportFilterExportTest, ScreenshotsOfTheBarAndTheTwoQuestions)
{
    StandardTheme standard;
    const auto closePage = qScopeGuard([&] {
        closeDialogs();
        page.reset();
    });
    open<DemoPlainReportPage>();
    QTest::qWait(50);
    EXPECT_TRUE(saveScreenshot(bar(), "report_export_button_light"));
    pressExport();
    ASSERT_TRUE(waitUntil([&] { return inDialog<QWidget>("alert_excel") != nullptr; }));
    QTest::qWait(50);
    EXPECT_TRUE(saveScreenshot(openOverlay(), "report_export_question_output"));
    choose("excel");
    ASSERT_TRUE(waitUntil([&] { return inDialog<QWidget>("alert_gosterilen") != nullptr; }));
    QTest::qWait(50);
    EXPECT_TRUE(saveScreenshot(openOverlay(), "report_export_question_rows"));
    openOverlay()->dismiss();
    waitForTheAction();
    standard.setDark(true);
    state()->notify();
    QTest::qWait(50);
    EXPECT_TRUE(saveScreenshot(bar(), "report_export_button_dark"));
}

}  // namespace
