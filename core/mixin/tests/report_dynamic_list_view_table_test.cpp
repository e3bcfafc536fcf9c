#include "core/mixin/report_dynamic_list_view_table.h"

#include "core/controls/message_dialog.h"
#include "core/controls/responsive_table.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/platform/downloads_folder.h"
#include "core/view/report/demo_report_hosts.h"
#include "core/view/report/report_export.h"
#include "tests/support/recording_print_service.h"
#include "tests/support/report_rest_test.h"
#include "tests/support/screenshots.h"
#include "tests/support/standard_theme.h"
#include "tests/support/xlsx_reader.h"

#include <QCoroSignal>
#include <QScopeGuard>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kPath = QStringLiteral("/api/1001/rapor/ornek-satislar-liste");
// A Saturday in a leap year.
const QDateTime kNow(QDate(2024, 2, 10), QTime(10, 30));

QJsonObject sale(int n)
{
    return QJsonObject{{"aciklama", QStringLiteral("Satış %1").arg(n)}, {"tutar", 10 * n}};
}

QString iso(const QDate &day, const QTime &time)
{
    return QDateTime(day, time).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// The demo list-view report over the loopback server, which answers `total` sales in the
// window asked for.
class ListViewTest : public ReportRestTest
{
public:
    void SetUp() override
    {
        ReportRestTest::SetUp();
        server.route("GET", kPath, [this](const RecordedRequest &request) {
            if (fail)
                return TestResponse::json(QJsonObject{{"success", false}, {"message", "Rapor alınamadı"}}, 500);
            const int skip = request.query.queryItemValue("skip").toInt();
            const int limit = request.query.queryItemValue("limit").toInt();
            QJsonArray rows;
            for (int n = skip + 1; n <= total && (limit == 0 || n <= skip + limit); ++n)
                rows.append(sale(n));
            QJsonObject result{{rowsKey, rows}, {"totalCount", totalText ? QJsonValue(QString::number(total)) : total}};
            if (sum)
                result.insert(QStringLiteral("sum"), *sum);
            return TestResponse::json(QJsonObject{{"success", true}, {"result", result}});
        });
        DownloadsFolder::setOverride(downloads.path());
        ReportExport::setClock([] { return QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)); });
        printer = RecordingPrintService::install();
    }
    void TearDown() override
    {
        page.reset();
        DownloadsFolder::setOverride(std::nullopt);
        ReportExport::setClock({});
        PrintService::setInstance(nullptr);
        ReportRestTest::TearDown();
    }

    void open(const std::function<void(DemoListViewReportPage &)> &before = {})
    {
        page = std::make_unique<DemoListViewReportPage>();
        page->setClock([] { return kNow; });
        if (before)
            before(*page);
        page->build();
        page->resize(1400, 800);
        page->show();
        settle(1);
    }
    // Waits until `requests` calls have been answered and taken.
    void settle(qsizetype requests)
    {
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() >= requests && !page->loading; }))
            << server.requests().size();
        QCoreApplication::processEvents();
    }
    QString asked(const QString &name) const
    {
        return server.lastRequest().query.queryItemValue(name, QUrl::FullyDecoded);
    }
    template<typename T = QWidget>
    T *shown(const QString &name) const
    {
        for (T *widget : page->findChildren<T *>(name)) {
            if (widget->isVisibleTo(page.get()))
                return widget;
        }
        return nullptr;
    }
    void press(const QString &name)
    {
        auto *button = shown<QAbstractButton>(name);
        ASSERT_TRUE(button) << name.toStdString();
        const qsizetype before = server.requests().size();
        QTest::mouseClick(button, Qt::LeftButton);
        settle(before + 1);
    }
    // Picks the entry with the id in the shown drop-down inside the captioned frame of that name.
    void pick(const QString &frame, const QString &id)
    {
        QWidget *box = shown(frame);
        ASSERT_TRUE(box) << frame.toStdString();
        auto *dropDown = qobject_cast<SDropDown *>(box) ? qobject_cast<SDropDown *>(box) : box->findChild<SDropDown *>();
        ASSERT_TRUE(dropDown);
        int index = -1;
        for (int i = 0; i < dropDown->entries().size(); ++i) {
            if (dropDown->entries().at(i)->id == id)
                index = i;
        }
        ASSERT_GE(index, 0) << id.toStdString();
        const qsizetype before = server.requests().size();
        emit dropDown->activated(index);
        settle(before + 1);
    }
    void pickDateType(const QString &type) { pick("dateType", type); }
    void quick(const QString &key) { press("quick_" + key); }
    void pickMonth(const QString &month) { pick("month", month); }
    QStringList pageButtons() const
    {
        QStringList names;
        for (QPushButton *b : page->findChildren<QPushButton *>()) {
            if (b->objectName().startsWith("sayfa_") && b->isVisibleTo(page.get()))
                names << b->text();
        }
        return names;
    }
    ResponsiveTable *table() const { return page->findChild<ResponsiveTable *>("listViewTable"); }
    QString cell(int row, int column) const
    {
        return table()->model()->index(table()->model()->modelRow(row), column).data().toString();
    }

    std::unique_ptr<DemoListViewReportPage> page;
    QTemporaryDir downloads;
    std::shared_ptr<RecordingPrintService> printer;
    int total = 45;
    QString rowsKey = QStringLiteral("items");
    bool totalText = false;
    std::optional<QJsonValue> sum = QJsonValue(450.5);
    bool fail = false;
};

// ---- Paging ----

struct PagingCase
{
    std::string name;
    int total;
    QString pageSize;
    QStringList buttons;
    QString pressed;
    QString skip;
    QString limit;
};

class ListViewPagingTest : public ListViewTest, public ::testing::WithParamInterface<PagingCase>
{
};

TEST_P(ListViewPagingTest, PageButtonsAndTheWindowAsked)
{
    const PagingCase &c = GetParam();
    total = c.total;
    open();
    if (c.pageSize != page->pageSize)
        pick("sayfada_goster", c.pageSize);
    EXPECT_EQ(pageButtons(), c.buttons);
    EXPECT_EQ(shown("listViewPages") != nullptr, !c.buttons.isEmpty());
    if (!c.pressed.isEmpty())
        press("sayfa_" + c.pressed);
    EXPECT_EQ(asked("skip"), c.skip);
    EXPECT_EQ(asked("limit"), c.limit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListViewPagingTest,
    ::testing::Values(PagingCase{"threePages", 45, "20", {"1", "2", "3"}, "3", "40", "20"},
                      PagingCase{"exactlyOnePage", 20, "20", {}, "", "0", "20"},
                      PagingCase{"allRows", 45, "all", {}, "", "0", "0"},
                      PagingCase{"onePerPage", 3, "1", {"1", "2", "3"}, "2", "1", "1"}),
    CaseName());

TEST_F(ListViewTest, FirstLoadAsksTodayAndFillsTableTotalsAndSum)
{
    open();
    EXPECT_EQ(asked("startDate"), iso(kNow.date(), QTime(0, 0)));
    EXPECT_EQ(asked("endDate"), iso(kNow.date(), QTime(23, 59, 59)));
    EXPECT_EQ(asked("order"), "az");
    EXPECT_FALSE(server.lastRequest().query.hasQueryItem("branch"));
    EXPECT_FALSE(server.lastRequest().query.hasQueryItem("createdUserId"));
    ASSERT_TRUE(table() && table()->isVisibleTo(page.get()));
    EXPECT_EQ(table()->model()->itemCount(), 20);
    EXPECT_EQ(cell(0, 0), "Satış 1");
    EXPECT_EQ(shown<QLabel>("toplamVeri")->text(), Lang::txt("toplam_veri", {}, {{"adet", "45"}}));
    EXPECT_EQ(shown<QLabel>("toplamTutar")->text(), "450.50");
    EXPECT_FALSE(shown("listViewProgress"));
    EXPECT_FALSE(shown("veriBulunamadi"));
    EXPECT_EQ(page->startDateController->text(), "2024-02-10 00:00:00.000");
}

TEST_F(ListViewTest, ResultsStandInForItemsAndTextNumbersCount)
{
    rowsKey = QStringLiteral("results");
    totalText = true;
    total = 12;
    sum.reset();
    open();
    EXPECT_EQ(page->items.size(), 12);
    EXPECT_EQ(page->totalCount, 12);
    EXPECT_EQ(shown<QLabel>("toplamVeri")->text(), Lang::txt("toplam_veri", {}, {{"adet", "12"}}));
    EXPECT_EQ(shown<QLabel>("toplamTutar")->text(), "0.00");

    sum = QJsonValue("1234.5");
    press("listele");
    EXPECT_EQ(shown<QLabel>("toplamTutar")->text(), "1234.50");
    sum = QJsonValue("12,5");
    press("listele");
    EXPECT_EQ(shown<QLabel>("toplamTutar")->text(), "0.00");
}

TEST_F(ListViewTest, NoRowsShowTheNoDataView)
{
    total = 0;
    open();
    EXPECT_TRUE(shown("veriBulunamadi"));
    EXPECT_FALSE(table()->isVisibleTo(page.get()));
    EXPECT_FALSE(shown("listViewPages"));
}

// ---- Dates ----

struct DateCase
{
    std::string name;
    std::function<void(ListViewTest &)> act;
    QString start;
    QString end;
};

class ListViewDateTest : public ListViewTest, public ::testing::WithParamInterface<DateCase>
{
};

TEST_P(ListViewDateTest, DateChoicesListAtOnce)
{
    open();
    GetParam().act(*this);
    EXPECT_EQ(asked("startDate"), GetParam().start);
    EXPECT_EQ(asked("endDate"), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListViewDateTest,
    ::testing::Values(
        DateCase{"yesterday", [](ListViewTest &t) { t.quick("dun"); },
                 iso(QDate(2024, 2, 9), QTime(0, 0)), iso(QDate(2024, 2, 9), QTime(23, 59, 59))},
        DateCase{"lastSevenDays", [](ListViewTest &t) { t.quick("gecmis_7_gun"); },
                 iso(QDate(2024, 2, 3), QTime(0, 0)), iso(QDate(2024, 2, 10), QTime(23, 59, 59))},
        DateCase{"nextSevenDays", [](ListViewTest &t) { t.quick("gelecek_7_gun"); },
                 iso(QDate(2024, 2, 10), QTime(0, 0)), iso(QDate(2024, 2, 17), QTime(23, 59, 59))},
        DateCase{"twoDates", [](ListViewTest &t) { t.pickDateType("twodate"); }, iso(QDate(2024, 2, 9), QTime(0, 0)),
                 iso(QDate(2024, 2, 10), QTime(23, 59, 59))},
        DateCase{"leapFebruary",
                 [](ListViewTest &t) {
                     t.pickDateType("mounth");
                     t.pickMonth("2");
                 },
                 iso(QDate(2024, 2, 1), QTime(0, 0)), iso(QDate(2024, 2, 29), QTime(23, 59, 59))},
        DateCase{"allDates", [](ListViewTest &t) { t.pickDateType("all"); }, "", ""}),
    CaseName());


TEST_F(ListViewTest, ShortcutsKeepThePageAndAPageSizeChangeGoesBackToTheFirst)
{
    open();
    press("sayfa_3");
    press("quick_bugun");
    EXPECT_EQ(page->page, 2);
    EXPECT_EQ(page->dateFilter, "twodate");
    EXPECT_EQ(asked("skip"), "40");
    EXPECT_EQ(asked("startDate"), iso(kNow.date(), QTime(0, 0)));
    pick("sayfada_goster", "10");
    EXPECT_EQ(page->page, 0);
    EXPECT_EQ(asked("skip"), "0");
    EXPECT_EQ(asked("limit"), "10");
    EXPECT_EQ(pageButtons().size(), 5);
}

TEST_F(ListViewTest, StaffWithoutAdminRightsQueryTheirOwnBranchWithoutAChoice)
{
    signInStaff(QJsonObject{{"branch", QJsonObject{{"__type", "Pointer"}, {"className", "Branch"}, {"objectId", "b7"}}}});
    open();
    EXPECT_EQ(asked("branch"), "b7");
    EXPECT_FALSE(shown("subeler"));
    ASSERT_EQ(page->branches.size(), 1);
    EXPECT_EQ(page->branches.at(0).objectId(), "b7");
    page.reset();

    signInStaff(QJsonObject{});
    open();
    EXPECT_FALSE(server.lastRequest().query.hasQueryItem("branch"));
    EXPECT_TRUE(page->branches.isEmpty());
    EXPECT_FALSE(page->selectedBranch);
}

TEST_F(ListViewTest, BranchAndStaffChoicesListAgain)
{
    open();
    ASSERT_TRUE(shown("subeler"));
    page->branches = {ParseObject("Branch", {{"objectId", "b1"}, {"branchName", "Merkez"}}),
                      ParseObject("Branch", {{"objectId", "b2"}, {"branchName", "Göztepe"}})};
    page->staffList = {ParseObject("_User", {{"objectId", "u1"}, {"nameSurname", "Ayşe Yılmaz"}})};
    press("listele");
    // Until a branch is chosen the box names all of them.
    auto *branches = shown("subeler")->findChild<SParseDropDown *>();
    ASSERT_TRUE(branches);
    EXPECT_EQ(branches->plainMenu()->shownText(), Lang::txt("hepsi"));
    pick("subeler", "b2");
    EXPECT_EQ(asked("branch"), "b2");
    pick("personel", "u1");
    EXPECT_EQ(asked("createdUserId"), "u1");
    EXPECT_EQ(asked("branch"), "b2");
    pick("personel", "");
    EXPECT_FALSE(server.lastRequest().query.hasQueryItem("createdUserId"));
    pick("subeler", "");
    EXPECT_FALSE(server.lastRequest().query.hasQueryItem("branch"));
}

TEST_F(ListViewTest, AFailedQueryEmptiesTheRowsAndShowsTheErrorInRed)
{
    open();
    fail = true;
    press("listele");
    EXPECT_TRUE(page->items.isEmpty());
    EXPECT_FALSE(shown("listViewProgress"));
    QStringList toasts;
    for (SToast *toast : ToastHost::of(page->window())->toasts())
        toasts << toast->text();
    EXPECT_TRUE(toasts.contains("Rapor alınamadı")) << toasts.join("|").toStdString();
    fail = false;
    press("listele");
    EXPECT_EQ(page->items.size(), 20);
}

TEST_F(ListViewTest, AUserWithoutTheRightSeesTheRefusalAndNoQueryGoesOut)
{
    page = std::make_unique<DemoListViewReportPage>();
    page->permitted = false;
    page->build();
    page->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->findChild<QWidget *>("yetkisizIslem"));
    EXPECT_FALSE(shown("listViewFilterBar"));
    page->refresh();
    QTest::qWait(20);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(page->loading);
}

// ---- Spreadsheet and printout ----

TEST_F(ListViewTest, BothOutputsHoldTheCurrentPageOnly)
{
    open();
    press("sayfa_2");
    const qsizetype requests = server.requests().size();
    QTest::mouseClick(shown<QPushButton>("excel"), Qt::LeftButton);
    const XlsxContent content = XlsxContent::read(downloads.filePath("ornek-satislar-05-03-2025-14-07-009.xlsx"));
    ASSERT_EQ(content.rows.size(), 21);
    EXPECT_EQ(content.rows.at(0), (QStringList{Lang::txt("aciklama"), Lang::txt("tutar")}));
    EXPECT_EQ(content.rows.at(1), (QStringList{"Satış 21", "210"}));
    EXPECT_EQ(content.rows.at(20), (QStringList{"Satış 40", "400"}));
    for (const QString &type : content.cellTypes)
        EXPECT_EQ(type, "inlineStr");
    QStringList toasts;
    for (SToast *toast : ToastHost::of(page->window())->toasts())
        toasts << toast->text();
    EXPECT_EQ(toasts, QStringList{ReportExport::savedMessage("ornek-satislar-05-03-2025-14-07-009.xlsx")});

    QTest::mouseClick(shown<QPushButton>("yazdir"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return printer->jobs.size() == 1; }));
    EXPECT_EQ(printer->jobs.at(0).jobName, "order_id_#");
    const QString text = PdfPages::read(printer->jobs.at(0).pdf).texts.join("\n");
    EXPECT_TRUE(text.contains("Ornek Satislar"));
    EXPECT_TRUE(text.contains("Satis 21") && text.contains("Satis 40"));
    EXPECT_FALSE(text.contains("Satis 20") || text.contains("Satis 41"));
    EXPECT_EQ(server.requests().size(), requests);
}

TEST_F(ListViewTest, WithoutRowsTheOutputsHoldTheHeaderAndAnEmptyTitlePrintsNoTitle)
{
    total = 0;
    open([](DemoListViewReportPage &p) { p.reportTitle.clear(); });
    QTest::mouseClick(shown<QPushButton>("excel"), Qt::LeftButton);
    EXPECT_EQ(XlsxContent::read(downloads.filePath("-05-03-2025-14-07-009.xlsx")).rows,
              (QList<QStringList>{{Lang::txt("aciklama"), Lang::txt("tutar")}}));
    QTest::mouseClick(shown<QPushButton>("yazdir"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return printer->jobs.size() == 1; }));
    const QByteArray pdf = printer->jobs.at(0).pdf;
    // The header line stands at the top margin: no title, no gap.
    const std::optional<QRectF> header = PdfPages::textBounds(pdf, 0, ReportExport::tofixLang(Lang::txt("aciklama")));
    ASSERT_TRUE(header);
    EXPECT_NEAR(header->top(), ReportExport::kMargin, 4);
}

// A printer whose dialog stays open until the test lets it close.
class HeldPrintService : public RecordingPrintService
{
public:
    HeldPrintService() { gate.setSingleShot(true); }
    QCoro::Task<bool> print(PrintJob job, QWidget *parent) override
    {
        ++opened;
        co_await qCoro(&gate, &QTimer::timeout);
        const bool printed = co_await RecordingPrintService::print(std::move(job), parent);
        co_return printed;
    }
    int opened = 0;
    // Started: the dialog closes with "print".
    QTimer gate;
};

TEST_F(ListViewTest, APressWhileThePrintDialogIsOpenDoesNothing)
{
    auto held = std::make_shared<HeldPrintService>();
    PrintService::setInstance(held);
    open();
    QTest::mouseClick(shown<QPushButton>("yazdir"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return held->opened == 1; }));
    EXPECT_FALSE(shown<QPushButton>("yazdir")->isEnabled());
    QTest::mouseClick(shown<QPushButton>("yazdir"), Qt::LeftButton);
    runTask(page->print());
    EXPECT_EQ(held->opened, 1);
    held->gate.start(0);
    ASSERT_TRUE(waitUntil([&] { return held->jobs.size() == 1 && shown<QPushButton>("yazdir")->isEnabled(); }));
    EXPECT_EQ(held->opened, 1);
}

// ---- Stale answers ----

// A list-view host whose answers the test hands out one by one, in any order.
class HeldHost : public QWidget, public ReportDynamicListViewTable
{
public:
    struct Pending
    {
        Pending() { release.setSingleShot(true); }
        int skip = 0;
        // Started: the answer arrives.
        QTimer release;
        QJsonObject answer;
    };

    bool isAuthority() override { return true; }
    QCoro::Task<RestResult> query() override
    {
        auto pending = std::make_shared<Pending>();
        pending->skip = skip;
        waiting.append(pending);
        co_await qCoro(&pending->release, &QTimer::timeout);
        RestResult result;
        result.success = true;
        result.result = pending->answer;
        co_return result;
    }
    QList<QWidget *> tableHeader() override { return {new QLabel("A")}; }
    QList<ReportCell> itemWidget(QWidget *, const QJsonObject &row) override
    {
        return {ReportCell::ofText(row.value("ad").toString())};
    }
    WidthMap columnWidths() override { return {{0, TableWidth{}}}; }
    WidthMap mobileColumnWidths() override { return {{0, TableWidth{100}}}; }

    void answer(int index, const QString &name)
    {
        waiting.at(index)->answer =
            QJsonObject{{"items", QJsonArray{QJsonObject{{"ad", name}}}}, {"totalCount", 45}};
        waiting.at(index)->release.start(0);
    }
    QList<std::shared_ptr<Pending>> waiting;
};

TEST(ListViewStaleAnswers, OnlyTheNewestLoadIsTaken)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    HeldHost host;
    host.getBuild(&host, nullptr);
    ASSERT_TRUE(waitUntil([&] { return host.waiting.size() == 1; }));
    host.answer(0, "ilk");
    ASSERT_TRUE(waitUntil([&] { return !host.loading; }));

    host.page = 1;
    host.refresh();
    host.page = 2;
    host.refresh();
    ASSERT_EQ(host.waiting.size(), 3);
    EXPECT_EQ(host.waiting.at(2)->skip, 40);
    host.answer(2, "yeni");
    ASSERT_TRUE(waitUntil([&] { return !host.loading; }));
    host.answer(1, "eski");
    ASSERT_TRUE(waitUntil([&] { return !host.waiting.at(1)->release.isActive(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(host.items.size(), 1);
    EXPECT_EQ(host.items.at(0).value("ad").toString(), "yeni");
    EXPECT_EQ(host.page, 2);
}

TEST(ListViewStaleAnswers, AnAnswerAfterThePageHasGoneIsDropped)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    auto host = std::make_unique<HeldHost>();
    host->getBuild(host.get(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return host->waiting.size() == 1; }));
    const std::shared_ptr<HeldHost::Pending> pending = host->waiting.at(0);
    host.reset();
    pending->answer = QJsonObject{{"items", QJsonArray{}}};
    pending->release.start(0);
    ASSERT_TRUE(waitUntil([&] { return !pending->release.isActive(); }));
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST_F(ListViewTest, ScreenshotsOfTheDemoPageLightAndDark)
{
    // The page goes before the theme restores the application.
    StandardTheme standard;
    const auto closePage = qScopeGuard([&] { page.reset(); });
    open([](DemoListViewReportPage &p) { p.showFutureShortcuts = false; });
    page->resize(1500, 900);
    QTest::qWait(50);
    EXPECT_TRUE(saveScreenshot(page.get(), "report_list_view_page"));
    standard.setDark(true);
    page->refresh();
    settle(2);
    EXPECT_TRUE(saveScreenshot(page.get(), "report_list_view_page_dark"));
}

}  // namespace
