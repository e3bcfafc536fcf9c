#include "core/api/provider_controller.h"
#include "core/controls/responsive_table.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/view/report/demo_report_hosts.h"
#include "core/view/report/report_content.h"
#include "tests/support/signed_in_admin_test.h"

#include <QJsonArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

const QString kPath = QStringLiteral("/api/1001/rapor/ornek-satislar");

QJsonObject sale(int n)
{
    return QJsonObject{{"objectId", QStringLiteral("s%1").arg(n)},
                       {"aciklama", QStringLiteral("Satış %1").arg(n)},
                       {"tutar", 10 * n}};
}

QJsonObject answer(int rows, const QJsonValue &totalCount, int first = 1)
{
    QJsonArray items;
    for (int i = 0; i < rows; ++i)
        items.append(sale(first + i));
    return QJsonObject{{"success", true},
                       {"result", QJsonObject{{"items", items},
                                              {"totalCount", totalCount},
                                              {"columns", QJsonArray{"aciklama", "tutar"}}}}};
}

// The demo report's paging window, as a host's query sends it.
QCoro::Task<RestResult> pageQuery(ReportNotifier::ModelPtr model)
{
    const QJsonObject query{{"skip", model->skip}, {"limit", model->limit}};
    const ApiRequest request;
    co_return co_await request.get(QStringLiteral("rapor"), QStringLiteral("ornek-satislar"), query);
}

enum class Kind { automatic, plain };

// Either demo host, seen through what both have: the widget, the behaviour and its page.
struct Host
{
    std::unique_ptr<QWidget> widget;
    ReportBehaviour *behaviour = nullptr;
    QStringList *keys = nullptr;

    static Host make(Kind kind)
    {
        Host host;
        if (kind == Kind::automatic) {
            auto *page = new DemoAutoReportPage;
            host.widget.reset(page);
            host.behaviour = page;
            host.keys = &page->keys;
        } else {
            auto *page = new DemoPlainReportPage;
            host.widget.reset(page);
            host.behaviour = page;
            host.keys = &page->keys;
        }
        host.widget->resize(1200, 800);
        host.widget->show();
        return host;
    }
    ReportNotifier *state() const { return behaviour->reportState(); }
    ReportContent *content() const { return widget->findChild<ReportContent *>(); }
    QList<QPushButton *> pageButtons() const
    {
        QList<QPushButton *> shown;
        for (QPushButton *b : content()->pageBar()->findChildren<QPushButton *>()) {
            if (b->objectName().startsWith("sayfa_") && b->isVisibleTo(widget.get()))
                shown << b;
        }
        return shown;
    }
    // The text the table shows in a cell.
    QString cell(int row, int column) const
    {
        ResponsiveTable *table = content()->table();
        return table ? table->model()->index(row, column).data().toString() : QString();
    }
};

class ReportPageTest : public SignedInAdminTest, public ::testing::WithParamInterface<Kind>
{
protected:
    void SetUp() override
    {
        SignedInAdminTest::SetUp();
        useServer(server);
    }
    void TearDown() override
    {
        host.widget.reset();
        SignedInAdminTest::TearDown();
    }
    // Opens the host and waits for its first answer.
    void open(int requests = 1)
    {
        host = Host::make(GetParam());
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() >= requests && !host.state()->loading; }));
        QTest::qWait(20);
    }

    TestHttpServer server;
    Host host;
};

TEST_P(ReportPageTest, FirstRequestAsksTheFirstPageAndTheRowsFillTheTable)
{
    server.route("GET", kPath, TestResponse::json(answer(2, 2)));
    open();
    ASSERT_EQ(server.requests().size(), 1);
    const QUrlQuery query = server.lastRequest().query;
    EXPECT_EQ(query.queryItemValue("skip"), "0");
    EXPECT_EQ(query.queryItemValue("limit"), "30");
    EXPECT_EQ(query.queryItemValue("orderFilter"), "az");

    ReportContent *content = host.content();
    ASSERT_NE(content->table(), nullptr);
    EXPECT_TRUE(content->table()->isVisibleTo(host.widget.get()));
    EXPECT_FALSE(content->emptyView()->isVisibleTo(host.widget.get()));
    EXPECT_EQ(content->table()->model()->rowCount(), 2);
    EXPECT_EQ(host.cell(1, 0), "Satış 2");
    EXPECT_EQ(host.cell(1, 1), "20");
    EXPECT_TRUE(host.pageButtons().isEmpty());
    auto *count = content->totalsBar()->findChild<QLabel *>("toplamAdet");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), Lang::txt("toplam") + " 2 " + Lang::txt("adet_veri_bulundu"));
}

TEST_P(ReportPageTest, NoRowsShowTheEmptyView)
{
    server.route("GET", kPath, TestResponse::json(answer(0, 0)));
    open();
    EXPECT_TRUE(host.content()->emptyView()->isVisibleTo(host.widget.get()));
    EXPECT_FALSE(host.content()->errorView()->isVisibleTo(host.widget.get()));
}

TEST_P(ReportPageTest, PageBarHasOneButtonPerPageAndThirdAsksFromSixty)
{
    server.route("GET", kPath, TestResponse::json(answer(30, 61)));
    open();
    QList<QPushButton *> buttons = host.pageButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons.at(2)->text(), "3");
    EXPECT_TRUE(buttons.at(0)->font().bold());
    buttons.at(2)->click();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !host.state()->loading; }));
    EXPECT_EQ(server.lastRequest().query.queryItemValue("skip"), "60");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("limit"), "30");
    QTest::qWait(20);
    buttons = host.pageButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_TRUE(buttons.at(2)->font().bold());
    EXPECT_FALSE(buttons.at(0)->font().bold());
}

TEST_P(ReportPageTest, TotalsThatFitOnePageShowNoPageBar)
{
    for (const QJsonValue &total : {QJsonValue(30), QJsonValue(12.0), QJsonValue("12.5")}) {
        server.route("GET", kPath, TestResponse::json(answer(2, total)));
        open();
        EXPECT_TRUE(host.pageButtons().isEmpty()) << total.toVariant().toString().toStdString();
        EXPECT_FALSE(host.content()->pageBar()->isVisibleTo(host.widget.get()));
        host.widget.reset();
        server.clearRequests();
    }
}

TEST_P(ReportPageTest, FailedAnswerShowsItsErrorAndHidesThePageAndTotalsBars)
{
    bool fail = false;
    server.route("GET", kPath, [&](const RecordedRequest &) {
        if (fail)
            return TestResponse::json(QJsonObject{{"success", false}, {"message", "rapor hatası"}}, 400);
        return TestResponse::json(answer(30, 61));
    });
    open();
    ReportContent *content = host.content();
    QWidget *top = host.widget.get();
    EXPECT_TRUE(content->pageBar()->isVisibleTo(top));
    EXPECT_TRUE(content->totalsBar()->isVisibleTo(top));
    fail = true;
    host.behaviour->refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !host.state()->loading; }));
    QTest::qWait(20);
    ASSERT_TRUE(content->errorView()->isVisibleTo(top));
    auto *error = content->errorView()->findChild<QLabel *>("raporHata");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(), *host.state()->error());
    EXPECT_FALSE(error->text().isEmpty());
    EXPECT_FALSE(content->pageBar()->isVisibleTo(top));
    EXPECT_FALSE(content->totalsBar()->isVisibleTo(top));
    EXPECT_FALSE(content->table()->isVisibleTo(top));
}

TEST_P(ReportPageTest, MissingKeysShowTheRefusalAndFreeOpensTheReport)
{
    server.route("GET", kPath, TestResponse::json(answer(1, 1)));
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"k3", true}}}});
    host = Host::make(GetParam());
    *host.keys = {"k1", "k2"};
    ASSERT_TRUE(waitUntil([&] { return !host.state()->loading; }));
    QTest::qWait(30);
    EXPECT_TRUE(server.requests().isEmpty());
    auto *error = host.content()->errorView()->findChild<QLabel *>("raporHata");
    EXPECT_TRUE(host.content()->errorView()->isVisibleTo(host.widget.get()));
    EXPECT_EQ(error->text(), Lang::txt("yetkisiz_islem") + " k1,k2");

    *host.keys = {"free"};
    host.behaviour->refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1 && !host.state()->loading; }));
    QTest::qWait(20);
    EXPECT_FALSE(host.content()->errorView()->isVisibleTo(host.widget.get()));
    EXPECT_EQ(host.cell(0, 0), "Satış 1");
}

TEST_P(ReportPageTest, SilentRefreshKeepsTheOldRowsWithoutProgressBar)
{
    int served = 0;
    server.route("GET", kPath, [&](const RecordedRequest &) {
        ++served;
        TestResponse response = TestResponse::json(answer(1, 1, served * 100));
        response.delayMs = served == 1 ? 0 : 300;
        return response;
    });
    open();
    QWidget *top = host.widget.get();
    ReportContent *content = host.content();
    ReportNotifier *state = host.state();
    QCoro::connect(state->fetch(true), state, [] {});
    QTest::qWait(50);
    EXPECT_TRUE(state->loading);
    EXPECT_FALSE(content->progressBar()->isVisibleTo(top));
    EXPECT_FALSE(content->emptyView()->isVisibleTo(top));
    EXPECT_TRUE(content->table()->isVisibleTo(top));
    EXPECT_EQ(host.cell(0, 0), "Satış 100");
    ASSERT_TRUE(waitUntil([&] { return !state->loading; }));
    QTest::qWait(20);
    EXPECT_EQ(host.cell(0, 0), "Satış 200");

    // A loud load shows the progress bar while it runs.
    QCoro::connect(state->fetch(), state, [] {});
    QTest::qWait(50);
    EXPECT_TRUE(content->progressBar()->isVisibleTo(top));
    ASSERT_TRUE(waitUntil([&] { return !state->loading; }));
}

TEST_P(ReportPageTest, NeedReloadMarksTheDefinitionAndKeepsTheRows)
{
    server.route("GET", kPath, TestResponse::json(answer(3, 3)));
    open();
    host.behaviour->setNeedRefresh();
    QTest::qWait(30);
    EXPECT_TRUE(host.state()->model()->needReload);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(host.content()->table()->model()->rowCount(), 3);
    EXPECT_TRUE(host.content()->table()->isVisibleTo(host.widget.get()));
}

TEST_P(ReportPageTest, WidgetCountDoesNotGrowWithTheRows)
{
    int rows = 5;
    server.route("GET", kPath, [&](const RecordedRequest &) { return TestResponse::json(answer(rows, rows)); });
    host = Host::make(GetParam());
    host.state()->model()->listLimit = QStringLiteral("all");
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1 && !host.state()->loading; }));
    QTest::qWait(50);
    const qsizetype few = host.widget->findChildren<QWidget *>().size();
    rows = 2000;
    host.behaviour->refresh();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !host.state()->loading; }));
    QTest::qWait(50);
    EXPECT_EQ(host.content()->table()->model()->rowCount(), 2000);
    EXPECT_LE(host.widget->findChildren<QWidget *>().size(), few + 5);
}
// A definition without its own scrolling and without insets: the automatic page stacks the
// totals bar under the page-number bar with no inset, while the item-built page keeps its
// standard insets and the totals bar as the table's footer.
TEST_P(ReportPageTest, ContentHeightLayoutWithoutInsetsOnlyForTheAutomaticPage)
{
    server.route("GET", kPath, TestResponse::json(answer(30, 61)));
    auto model = CoreReportModel::create({.useScroll = false, .zeroPadding = true});
    const auto query = [](ReportNotifier::ModelPtr m) { return pageQuery(std::move(m)); };
    const auto authorities = [] { return QStringList{QStringLiteral("free")}; };
    std::unique_ptr<ReportPageBase> page;
    if (GetParam() == Kind::automatic) {
        CoreAutoReportPage::Operations o;
        o.model = model;
        o.query = query;
        o.authorities = authorities;
        page = std::make_unique<CoreAutoReportPage>(std::move(o));
    } else {
        CoreReportPage::Operations o;
        o.model = model;
        o.query = query;
        o.authorities = authorities;
        o.itemWidget = [](QWidget *, const ReportRow &row) {
            return QList<ReportCell>{ReportCell::ofText(row.value("aciklama").toString())};
        };
        o.tableHeader = {ReportHeader{QStringLiteral("#0"), QStringLiteral("A")}};
        o.columnWidths = {TableSize(0)};
        o.mobileColumnWidths = {TableSize(0)};
        page = std::make_unique<CoreReportPage>(std::move(o));
    }
    page->resize(1200, 800);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1 && !page->notifier()->loading; }));
    QTest::qWait(30);
    ReportContent *content = page->content();
    QWidget *totals = content->totalsBar();
    QWidget *pages = content->pageBar();
    ASSERT_TRUE(totals->isVisibleTo(page.get()));
    ASSERT_TRUE(pages->isVisibleTo(page.get()));
    const bool automatic = GetParam() == Kind::automatic;
    EXPECT_EQ(content->table()->isAncestorOf(totals), !automatic);
    if (automatic) {
        const QPoint totalsAt = totals->mapTo(page.get(), QPoint());
        const QPoint pagesAt = pages->mapTo(page.get(), QPoint());
        EXPECT_GE(totalsAt.y(), pagesAt.y() + pages->height());
        EXPECT_EQ(totalsAt.x(), 0);
        EXPECT_EQ(pagesAt.x(), 0);
    } else {
        EXPECT_EQ(pages->mapTo(page.get(), QPoint()).x(), 8);
        // The narrow-window widths: a flexible entry is drawn as a 100 wide column.
        EXPECT_EQ(content->table()->mobileColumnSizes().value(0).width, 100);
    }
}

TEST_P(ReportPageTest, CheckItemListFiltersByItsSearchAndTicksTheDefinitionsItem)
{
    server.route("GET", kPath, TestResponse::json(answer(2, 2)));
    open();
    CoreReportModel &model = *host.state()->model();
    int changes = 0;
    model.checkItemSearchBoxStatus = true;
    model.setLeftFilter([&] { ++changes; }, QList<CoreReportCheckItem>{{"1", "Abone"}, {"2", "Kabin"}, {"3", "Havuz"}});
    host.state()->toggleExtraCheckItems();
    QTest::qWait(20);
    ReportContent *content = host.content();
    ASSERT_TRUE(content->sidePanel()->isVisibleTo(host.widget.get()));
    const auto shownIds = [&] {
        QStringList ids;
        // Boxes of an earlier list are on their way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (SCheckbox *box : content->sidePanel()->findChildren<SCheckbox *>())
            ids << box->objectName();
        ids.sort();
        return ids;
    };
    EXPECT_EQ(shownIds(), QStringList({"checkItem_1", "checkItem_2", "checkItem_3"}));

    auto *search = content->sidePanel()->findChild<STextInput *>("checkItemArama");
    ASSERT_NE(search, nullptr);
    QLineEdit *edit = search->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "AB");
    QTest::qWait(20);
    EXPECT_EQ(model.extraCheckItemSearch, "AB");
    EXPECT_EQ(shownIds(), QStringList({"checkItem_1", "checkItem_2"}));
    EXPECT_EQ(edit->text(), "AB");

    auto *kabin = content->sidePanel()->findChild<SCheckbox *>("checkItem_2");
    ASSERT_NE(kabin, nullptr);
    kabin->box()->click();
    QTest::qWait(20);
    EXPECT_TRUE(model.extraCheckItems.at(1).checked);
    EXPECT_FALSE(model.extraCheckItems.at(0).checked);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(server.requests().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hosts, ReportPageTest, ::testing::Values(Kind::automatic, Kind::plain),
                         [](const auto &info) { return info.param == Kind::automatic ? "automatic" : "plain"; });

}  // namespace
