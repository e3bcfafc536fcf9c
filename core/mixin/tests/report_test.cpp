#include "core/api/provider_controller.h"
#include "core/lang/lang.h"
#include "core/mixin/report.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"
#include "tests/support/log_capture.h"
#include "tests/support/report_rest_test.h"
#include "tests/support/sign_in.h"

#include <QJsonArray>

namespace {

const QString kPath = QStringLiteral("/api/1001/rapor/deneme");

QJsonObject answer(const QJsonArray &items, const QJsonValue &totalCount, const QJsonObject &extra = {})
{
    QJsonObject result = extra;
    result.insert(QStringLiteral("items"), items);
    result.insert(QStringLiteral("totalCount"), totalCount);
    return QJsonObject{{"success", true}, {"result", result}};
}

ParseObject branch(const QString &id)
{
    return ParseObject(QStringLiteral("Branch"), QJsonObject{{"objectId", id}, {"branchName", id}});
}

// What a module's automatic report page does: its query sends the definition's window, dates and
// branch through its service.
class AutoHost : public QWidget, public AutoReport
{
public:
    QStringList keys{QStringLiteral("k1"), QStringLiteral("k2")};
    std::shared_ptr<CoreReportModel> definition = CoreReportModel::create({.selectedBranch = branch("br_1")});
    QList<AutoReportColumn> declared;
    bool showAll = true;
    int starts = 0;
    bool failStart = false;

    QStringList sAuthorities() override { return keys; }
    std::shared_ptr<CoreReportModel> model() override { return definition; }
    bool sAllColumnsShow() override { return showAll; }
    QList<AutoReportColumn> sColumns() override { return declared; }
    QCoro::Task<> sOnStart(std::shared_ptr<CoreReportModel>) override
    {
        ++starts;
        if (failStart)
            throw std::runtime_error("hazırlık yapılamadı");
        co_return;
    }
    QCoro::Task<RestResult> sOnQuery(std::shared_ptr<CoreReportModel> m) override
    {
        QJsonObject query{{"skip", m->skip},
                          {"limit", m->limit},
                          {"startDate", CoreReportModel::isoText(m->startDate).value_or(QString())},
                          {"endDate", CoreReportModel::isoText(m->endDate).value_or(QString())},
                          {"branch", m->getBranch().value_or(QString())},
                          {"staff", m->getStaff()}};
        const ApiRequest request;
        co_return co_await request.get(QStringLiteral("rapor"), QStringLiteral("deneme"), query);
    }
};

class ReportTest : public ReportRestTest
{
protected:
    void TearDown() override
    {
        host.reset();
        ReportRestTest::TearDown();
    }

    // Builds the page and waits for its first answer.
    ReportNotifier *open(int expectedRequests = 1)
    {
        host->buildReport(host.get());
        EXPECT_TRUE(waitUntil([&] { return server.requests().size() >= expectedRequests && !state()->loading; }));
        return state();
    }
    ReportNotifier *state() const { return host->reportState(); }

    std::unique_ptr<AutoHost> host = std::make_unique<AutoHost>();
};

TEST_F(ReportTest, FirstRequestAsksTheFirstPageOfTodayForTheChosenBranch)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 0)));
    const QDate today = QDate::currentDate();
    open();

    ASSERT_EQ(server.requests().size(), 1);
    const QUrlQuery query = server.lastRequest().query;
    EXPECT_EQ(query.queryItemValue("skip"), "0");
    EXPECT_EQ(query.queryItemValue("limit"), "30");
    EXPECT_EQ(query.queryItemValue("startDate", QUrl::FullyDecoded), today.toString(Qt::ISODate) + "T00:00:00.000");
    EXPECT_EQ(query.queryItemValue("endDate", QUrl::FullyDecoded), today.toString(Qt::ISODate) + "T23:59:59.000");
    EXPECT_EQ(query.queryItemValue("branch"), "br_1");
    EXPECT_EQ(host->starts, 1);
    EXPECT_TRUE(state()->initialized);

    host->refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !state()->loading; }));
    EXPECT_EQ(host->starts, 1);
}

TEST_F(ReportTest, FirstQueryWaitsForTheCurrentPassAndTakesTheApplicationsBranches)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 0)));
    Providers::get<BranchNotifier>()->setBranchList({branch("br_1"), branch("br_2")});
    host->buildReport(host.get());
    // Whatever the same pass adds to the definition is in place before the query reads it.
    host->definition->selectedBranch = branch("br_2");
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(host->definition->brachList.size(), 2);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(server.lastRequest().query.queryItemValue("branch"), "br_2");
}

TEST_F(ReportTest, FailingStartUpIsLoggedAndTheReportLoadsAnyway)
{
    server.route("GET", kPath, TestResponse::json(answer({QJsonObject{{"ad", "x"}}}, 1)));
    host->failStart = true;
    LogCapture log;
    ReportNotifier *s = open();
    EXPECT_EQ(log.linesStartingWith("sOnStart hatası: ").size(), 1);
    EXPECT_EQ(s->items.size(), 1);
    EXPECT_FALSE(s->error());
}

struct PagingCase
{
    std::string name;
    QJsonValue totalCount;
    int pageCount;
};

class ReportPagingTest : public ReportTest, public ::testing::WithParamInterface<PagingCase>
{
};

TEST_P(ReportPagingTest, PageCountFollowsTheServersTotal)
{
    server.route("GET", kPath, TestResponse::json(answer({}, GetParam().totalCount)));
    ReportNotifier *s = open();
    EXPECT_EQ(s->pageCount, GetParam().pageCount);
}

INSTANTIATE_TEST_SUITE_P(Totals, ReportPagingTest,
                         ::testing::Values(PagingCase{"sixty_one", 61, 3}, PagingCase{"sixty_one_text", "61", 3},
                                           PagingCase{"thirty", 30, 0}, PagingCase{"twelve_point_zero", 12.0, 0},
                                           PagingCase{"text_twelve_and_a_half", "12.5", 0},
                                           PagingCase{"missing", QJsonValue(), 0}),
                         CaseName());

TEST_F(ReportTest, ThirdPageAsksFromRowSixty)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 61)));
    ReportNotifier *s = open();
    s->page = 2;
    host->refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !s->loading; }));
    EXPECT_EQ(server.lastRequest().query.queryItemValue("skip"), "60");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("limit"), "30");
    EXPECT_EQ(s->page, 2);
}

TEST_F(ReportTest, AnAnswerOvertakenByANewerLoadIsDropped)
{
    int served = 0;
    server.route("GET", kPath, [&](const RecordedRequest &) {
        ++served;
        TestResponse response = TestResponse::json(answer({QJsonObject{{"n", served}}}, 1));
        if (served == 1)
            response.delayMs = 400;
        return response;
    });
    host->buildReport(host.get());
    ASSERT_TRUE(waitUntil([&] { return served == 1; }));
    host->refresh();
    ASSERT_TRUE(waitUntil([&] { return !state()->loading; }));
    EXPECT_EQ(state()->items.first().value("n").toInt(), 2);
    // The late answer of the first load arrives and changes nothing.
    QTest::qWait(600);
    EXPECT_EQ(state()->items.size(), 1);
    EXPECT_EQ(state()->items.first().value("n").toInt(), 2);
}

TEST_F(ReportTest, FilterChangeOnlyMarksTheDefinitionAndListingSends)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 0)));
    ReportNotifier *s = open();
    int notified = 0;
    QObject::connect(s, &ReportNotifier::changed, [&] { ++notified; });

    host->setNeedRefresh();
    QTest::qWait(50);
    EXPECT_TRUE(host->definition->needReload);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(server.requests().size(), 1);

    host->refresh();
    EXPECT_FALSE(host->definition->needReload);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
}

TEST_F(ReportTest, SilentRefreshKeepsTheShownRowsUntilTheAnswer)
{
    int served = 0;
    server.route("GET", kPath, [&](const RecordedRequest &) {
        ++served;
        TestResponse response = TestResponse::json(answer({QJsonObject{{"n", served}}}, 1));
        response.delayMs = served == 1 ? 0 : 300;
        return response;
    });
    ReportNotifier *s = open();
    host->silentRefresh();
    EXPECT_TRUE(s->slient);
    EXPECT_TRUE(s->loading);
    ASSERT_EQ(s->items.size(), 1);
    EXPECT_EQ(s->items.first().value("n").toInt(), 1);
    ASSERT_TRUE(waitUntil([&] { return !s->loading; }));
    EXPECT_EQ(s->items.first().value("n").toInt(), 2);
}

TEST_F(ReportTest, FailedAnswerEmptiesTheRowsAndKeepsTheTotalsAndColumns)
{
    bool fail = false;
    server.route("GET", kPath, [&](const RecordedRequest &) {
        if (fail)
            return TestResponse::json(QJsonObject{{"success", false}, {"message", "rapor hatası"}}, 400);
        return TestResponse::json(answer({QJsonObject{{"tutar", 5}}}, 61,
                                         QJsonObject{{"sum", 5}, {"columns", QJsonArray{"tutar"}}}));
    });
    ReportNotifier *s = open();
    fail = true;
    LogCapture log;
    host->refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !s->loading; }));
    ASSERT_TRUE(s->error());
    EXPECT_FALSE(s->error()->isEmpty());
    EXPECT_TRUE(s->items.isEmpty());
    EXPECT_EQ(host->definition->sumArea, "5,00");
    EXPECT_EQ(s->tableHeader().size(), 1);
    EXPECT_EQ(s->serverTotalCount, 61);
    EXPECT_FALSE(log.linesStartingWith("execQuery").isEmpty());

    // The next good answer clears the error.
    fail = false;
    host->refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 3 && !s->loading; }));
    EXPECT_FALSE(s->error());
    EXPECT_EQ(s->items.size(), 1);
}

struct KeyCase
{
    std::string name;
    QJsonObject user;
    QStringList keys;
    bool permitted;
};

class ReportKeyTest : public ReportTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(ReportKeyTest, KeysDecideWhetherTheReportLoads)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 0)));
    signInStaff(GetParam().user);
    host->keys = GetParam().keys;
    host->buildReport(host.get());
    ASSERT_TRUE(waitUntil([&] { return !state()->loading; }));
    QTest::qWait(50);
    if (GetParam().permitted) {
        EXPECT_EQ(server.requests().size(), 1);
        EXPECT_EQ(host->starts, 1);
        EXPECT_FALSE(state()->error());
    } else {
        EXPECT_TRUE(server.requests().isEmpty());
        EXPECT_EQ(host->starts, 0);
        EXPECT_EQ(state()->error(), Lang::txt("yetkisiz_islem") + " k1,k2");
        EXPECT_FALSE(state()->initialized);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Users, ReportKeyTest,
    ::testing::Values(
        KeyCase{"no_key", QJsonObject{{"authorities", QJsonObject{{"k3", true}}}}, {"k1", "k2"}, false},
        KeyCase{"key_set_false", QJsonObject{{"authorities", QJsonObject{{"k2", false}}}}, {"k1", "k2"}, false},
        KeyCase{"one_key", QJsonObject{{"authorities", QJsonObject{{"k2", true}}}}, {"k1", " k2 "}, true},
        KeyCase{"manager", QJsonObject{{"isManager", true}}, {"k1", "k2"}, true},
        KeyCase{"free", QJsonObject{}, {"free"}, true}),
    CaseName());

TEST_F(ReportTest, NobodySignedInIsNotPermittedEvenForFree)
{
    AccountService::setCurrentAccount(nullptr);
    host->keys = {QStringLiteral("free")};
    host->buildReport(host.get());
    ASSERT_TRUE(waitUntil([&] { return !state()->loading; }));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(state()->error(), Lang::txt("yetkisiz_islem") + " free");
}

TEST_F(ReportTest, ColumnsAreDeclaredFirstThenOfferedLessDisabledAndKeepTheUsersChoice)
{
    QJsonArray offered{"ad", "tutar", "gizli", "tarih"};
    server.route("GET", kPath, [&](const RecordedRequest &) {
        return TestResponse::json(answer({}, 0, QJsonObject{{"columns", offered}}));
    });
    AutoReportColumn date(QStringLiteral("tarih"));
    date.header = QStringLiteral("Tarih");
    date.width = TableSize(200);
    host->declared = {date};
    host->definition->disableColumns = {QStringLiteral("gizli"), QStringLiteral("tarih")};
    ReportNotifier *s = open();

    QStringList keys;
    for (const ReportHeader &header : s->tableHeader())
        keys << header.key;
    // The declared column stays although disabled; the declared one counts as chosen.
    EXPECT_EQ(keys, QStringList({"tarih"}));
    EXPECT_EQ(host->definition->columnNames, QStringList({"ad", "tutar"}));
    QStringList all;
    for (const AutoReportColumn &column : host->definition->allColumns)
        all << column.key;
    EXPECT_EQ(all, QStringList({"tarih", "ad", "tutar"}));

    // The user picks two columns; later answers keep that choice.
    host->definition->userSelectedColumns = {QStringLiteral("tutar"), QStringLiteral("tarih")};
    host->refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !s->loading; }));
    keys.clear();
    for (const ReportHeader &header : s->tableHeader())
        keys << header.key;
    EXPECT_EQ(keys, QStringList({"tarih", "tutar"}));
    EXPECT_EQ(s->columnWidths(), QList<TableSize>({TableSize(200), TableSize(120)}));
    EXPECT_EQ(s->mobileColumnWidths(), QList<TableSize>({TableSize(120), TableSize(120)}));
    EXPECT_EQ(host->definition->printHeaders(), QStringList({"Tarih", Lang::txt("tutar")}));
}

TEST_F(ReportTest, WithoutDeclaredColumnsEveryOfferedColumnShowsInTheAnswersOrder)
{
    server.route("GET", kPath,
                 TestResponse::json(answer({QJsonObject{{"b", 1}, {"a", "x"}}}, 1,
                                           QJsonObject{{"columns", QJsonArray{"b", "a"}}})));
    ReportNotifier *s = open();
    ASSERT_EQ(s->tableHeader().size(), 2);
    EXPECT_EQ(s->tableHeader().at(0).key, "b");
    EXPECT_EQ(s->tableHeader().at(1).key, "a");
    EXPECT_EQ(s->columnWidths(), QList<TableSize>({TableSize(120), TableSize(120)}));
    EXPECT_TRUE(host->definition->printActive);
    EXPECT_EQ(host->definition->printRow(s->items.first()), QStringList({"1", "x"}));
}

TEST_F(ReportTest, SumComesAsMoneyAndTheRowsOwnTotalIsCompared)
{
    server.route("GET", kPath,
                 TestResponse::json(answer({QJsonObject{{"tutar", 100}}, QJsonObject{{"tutar", "40.5"}, {"yon", "out"}}},
                                           2,
                                           QJsonObject{{"sum", 59.499}, {"sumField", "tutar"}, {"sumSignField", "yon"}})));
    ReportNotifier *s = open();
    EXPECT_EQ(host->definition->sumArea, "59,50");
    EXPECT_TRUE(s->clientSumMatches);
}

TEST_F(ReportTest, OperationsDoNothingBeforeThePageIsBuiltOrAfterItClosed)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 0)));
    host->refresh();
    host->setNeedRefresh();
    EXPECT_FALSE(host->definition->needReload);
    open();
    delete host->reportState()->parent();
    host->refresh();
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 1);
}

}  // namespace

namespace {

// A plain report: the host draws its own header and cells and streams rows in.
class PlainHost : public QWidget, public Report
{
public:
    std::shared_ptr<CoreReportModel> definition = CoreReportModel::create();
    QStringList sAuthorities() override { return {QStringLiteral("free")}; }
    std::shared_ptr<CoreReportModel> model() override { return definition; }
    QList<TableSize> sColumnWidths() override { return {TableSize(80), TableSize(0, 60)}; }
    QList<ReportHeader> sTableHeader() override { return {{"#0", "Ad"}, {"#1", "Tutar"}}; }
    QList<ReportCell> sItemWidget(QWidget *, const ReportRow &row) override
    {
        return {ReportCell::ofText(row.value("ad").toString())};
    }
    QCoro::Task<RestResult> sOnQuery(std::shared_ptr<CoreReportModel>) override
    {
        RestResult result;
        result.success = true;
        result.result = QJsonObject{{"items", QJsonArray{}}, {"totalCount", 0}};
        co_return result;
    }
};

TEST_F(ReportTest, PlainReportUsesItsWideWidthsOnNarrowScreensAndStreamsRows)
{
    PlainHost plain;
    plain.buildReport(&plain);
    ReportNotifier *s = plain.reportState();
    ASSERT_TRUE(waitUntil([&] { return s->initialized && !s->loading; }));
    EXPECT_EQ(s->mobileColumnWidths(), s->columnWidths());
    EXPECT_EQ(s->tableHeader().size(), 2);

    int notified = 0;
    QObject::connect(s, &ReportNotifier::changed, [&] { ++notified; });
    plain.clearItems();
    plain.streamMode(true);
    plain.appendItem({{"ad", "Elif"}});
    plain.appendItem({{"ad", "Can"}});
    EXPECT_EQ(notified, 2);
    plain.rePaint();
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(s->totalCount, 2);
    EXPECT_EQ(s->itemCells(nullptr, s->items.at(1)).first().text, "Can");
}

}  // namespace

namespace {

TEST_F(ReportTest, PrintLoadAsksEveryRowOfACopyAndKeepsTheShownPage)
{
    server.route("GET", kPath, [&](const RecordedRequest &request) {
        const int limit = request.query.queryItemValue("limit").toInt();
        QJsonArray rows;
        for (int i = 0; i < (limit == 0 ? 40 : limit); ++i)
            rows.append(QJsonObject{{"n", i}});
        return TestResponse::json(answer(rows, 40));
    });
    ReportNotifier *s = open();
    ASSERT_EQ(s->items.size(), 30);
    // The copy keeps what the JSON form of a definition leaves out, such as the chosen staff.
    host->definition->selectedStaff = {ParseObject(QStringLiteral("_User"), QJsonObject{{"objectId", "u7"}})};
    runTask(s->printPage());
    EXPECT_EQ(server.lastRequest().query.queryItemValue("limit"), "0");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("skip"), "0");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("staff", QUrl::FullyDecoded), "[\"u7\"]");
    EXPECT_EQ(s->printItems.size(), 40);
    EXPECT_FALSE(s->printing);
    EXPECT_EQ(host->definition->listLimit, "30");
    EXPECT_EQ(s->items.size(), 30);

    signInStaff(QJsonObject{});
    runTask(s->printPage());
    EXPECT_EQ(s->error(), Lang::txt("yetkisizi_islem") + " k1,k2");
}

TEST_F(ReportTest, ReopeningAfterThePageClosedKeepsWorking)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 0)));
    open();
    delete host->reportState()->parent();
    EXPECT_FALSE(host->definition->startDateController);
    host->buildReport(host.get());
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !state()->loading; }));
    EXPECT_FALSE(state()->error());
}

}  // namespace

namespace {

TEST_F(ReportTest, ChartModeListsEveryRowAndLeavingItPagesByTwenty)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 100)));
    ReportNotifier *s = open();
    EXPECT_EQ(s->pageCount, 4);
    s->setChartView(true);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !s->loading; }));
    EXPECT_EQ(server.lastRequest().query.queryItemValue("limit"), "0");
    EXPECT_EQ(s->pageCount, 0);
    s->setChartView(false);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 3 && !s->loading; }));
    EXPECT_EQ(host->definition->listLimit, "20");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("limit"), "20");
    EXPECT_EQ(s->pageCount, 5);
}

TEST_F(ReportTest, ReportWithoutPagingListsEveryRow)
{
    server.route("GET", kPath, TestResponse::json(answer({}, 100)));
    host->definition->hiddenPaginate = true;
    ReportNotifier *s = open();
    EXPECT_EQ(host->definition->listLimit, "all");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("limit"), "0");
    EXPECT_EQ(s->pageCount, 0);
}

}  // namespace
