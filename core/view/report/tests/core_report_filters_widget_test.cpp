#include "core/api/provider_controller.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/mixin/report.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"
#include "core/notifier/report_notifier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/page_stack.h"
#include "core/view/report/core_report_filters_widget.h"
#include "core/view/report/report_choosers.h"
#include "core/view/report/report_date_controls.h"
#include "core/view/report/tests/report_test_helpers.h"
#include "tests/support/applied_theme.h"
#include "tests/support/screenshots.h"
#include "tests/support/signed_in_admin_test.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using namespace ReportTestHelpers;

const QString kReportPath = QStringLiteral("/api/1001/rapor/deneme");
const QString kStaffPath = QStringLiteral("/api/1001/staff/rapor-personel-listesi");

ParseObject branch(int n)
{
    const QString id = QStringLiteral("b%1").arg(n);
    return ParseObject(QStringLiteral("Branch"), QJsonObject{{"objectId", id}, {"branchName", "Şube " + id}});
}

ParseObject member(const QString &id)
{
    return ParseObject(QStringLiteral("_User"), QJsonObject{{"objectId", id}, {"nameSurname", "Personel " + id}});
}

class ReportFiltersBarTest : public SignedInAdminTest
{
protected:
    void SetUp() override
    {
        SignedInAdminTest::SetUp();
        Providers::get<BranchNotifier>()->setBranchList({branch(1), branch(2), branch(3)});
        useServer(server);
        server.route("GET", kReportPath, TestResponse::json(QJsonObject{
                                             {"success", true},
                                             {"result", QJsonObject{{"items", QJsonArray()}, {"totalCount", 0}}}}));
        ASSERT_TRUE(showRowWindow(window, 3000, 120));
    }
    void TearDown() override
    {
        closeDialogs();
        delete bar;
        delete state;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WebViewStart::current().isWebView = false;
        SignedInAdminTest::TearDown();
    }

    // The page's state with a query that sends the chosen filters, and the bar over it.
    void build(bool withChart = false)
    {
        state = new ReportNotifier;
        state->setModel(model);
        ReportNotifier::ChartBuilder chart;
        if (withChart)
            chart = [](ReportNotifier *, QWidget *) { return new QLabel("grafik"); };
        state->init([] { return QStringList{"free"}; }, {}, chart, {}, {}, {},
                    [](ReportNotifier::ModelPtr m) -> QCoro::Task<RestResult> {
                        const QJsonObject query{{"skip", m->skip},
                                                {"limit", m->limit},
                                                {"gender", m->gender},
                                                {"order", m->orderFilter},
                                                {"branch", m->getBranch().value_or(QString())},
                                                {"staff", m->getStaff()},
                                                {"startDate", CoreReportModel::isoText(m->startDate).value_or(QString())}};
                        const ApiRequest request;
                        co_return co_await request.get(QStringLiteral("rapor"), QStringLiteral("deneme"), query);
                    },
                    {}, {});
        bar = new CoreReportFiltersWidget(model, state);
        if (extra)
            bar->setExtraFilters(extra);
        (pageLayout ? pageLayout : window.layout())->addWidget(bar);
        QApplication::processEvents();
    }
    // The first listing, as the page starts it; the bar then shows its filters.
    void start()
    {
        runTask(state->fetch());
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1 && !state->loading; }));
        ASSERT_TRUE(waitUntil([&] { return bar->filterRow()->isVisible(); }));
        QApplication::processEvents();
    }
    QStringList rowNames() const { return namesOf(bar->filterRow()->filters()); }
    QWidget *filter(const QString &name) const
    {
        for (QWidget *w : bar->filterRow()->filters()) {
            if (w->objectName() == name)
                return w;
        }
        return nullptr;
    }
    SDropDown *choice(const QString &name) const
    {
        QWidget *frame = filter(name);
        return frame ? frame->findChild<SDropDown *>() : nullptr;
    }
    // Waits until the bar has been drawn again from the definition.
    void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    TestHttpServer server;
    QWidget window;
    std::shared_ptr<CoreReportModel> model = CoreReportModel::create();
    CoreReportFiltersWidget::ExtraFilters extra;
    QLayout *pageLayout = nullptr;  // where the bar goes; the window when none
    ReportNotifier *state = nullptr;
    QPointer<CoreReportFiltersWidget> bar;
};

TEST_F(ReportFiltersBarTest, BeforeTheFirstStartOnlyTheBackButtonAndCheckItemToggleShow)
{
    model->extraCheckItems = {{"a", "A", false}};
    model->showGenderFilter = true;
    build(true);
    EXPECT_EQ(namesOf(bar->barItems()), (QStringList{"backButton", "checkItemToggle"}));
    EXPECT_FALSE(bar->filterRow()->isVisible());
    EXPECT_TRUE(server.requests().isEmpty());

    start();
    EXPECT_EQ(namesOf(bar->barItems()),
              (QStringList{"backButton", "checkItemToggle", "chartToggle", "filterRow", "reloadButton"}));
}

TEST_F(ReportFiltersBarTest, TheBackButtonClosesThePage)
{
    auto *stack = new PageStack;
    window.layout()->addWidget(stack);
    stack->setRoot(new QWidget);
    auto *page = new QWidget;
    pageLayout = new QVBoxLayout(page);
    auto closed = stack->push(page);
    build();
    start();
    QWidget *back = bar->barItems().value(0);
    ASSERT_TRUE(back && back->objectName() == "backButton");
    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return closed.isReady(); }));
}

TEST_F(ReportFiltersBarTest, NoBackButtonInsideAWebView)
{
    WebViewStart::current().isWebView = true;
    build();
    start();
    EXPECT_EQ(namesOf(bar->barItems()), (QStringList{"filterRow", "reloadButton"}));
}

struct OrderCase
{
    const char *name;
    std::function<void(CoreReportModel &)> setUp;
    QStringList row;
    bool chartMode = false;
};

void PrintTo(const OrderCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReportFiltersOrderTest : public ReportFiltersBarTest, public ::testing::WithParamInterface<OrderCase>
{
};

TEST_P(ReportFiltersOrderTest, TheDefinitionDecidesTheFiltersAndTheirOrder)
{
    const OrderCase &c = GetParam();
    c.setUp(*model);
    extra = [](ReportNotifier *, QWidget *) {
        auto *label = new QLabel("Ek filtre");
        label->setObjectName("extra");
        return QList<QWidget *>{label};
    };
    build(true);
    start();
    if (c.chartMode) {
        state->chartMode = true;
        state->notify();
        settle();
    }
    EXPECT_EQ(rowNames(), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportFiltersOrderTest,
    ::testing::Values(
        OrderCase{"defaults", [](CoreReportModel &) {}, {"extra", "branchChooser", "sayfada_goster", "dateControls"}},
        OrderCase{"everything",
                  [](CoreReportModel &m) {
                      m.leftFilterContent = [](QWidget *) { return new QLabel("sol"); };
                      m.showGenderFilter = true;
                      m.personelFiltresi = true;
                      m.shorOrderFilter = true;
                      m.autoReport = true;
                      m.hideAlanFilteresi = false;
                  },
                  {"leftFilterChip", "extra", "cinsiyet", "branchChooser", "staffChooser", "siralama",
                   "sayfada_goster", "dateControls", "fieldChooser"}},
        OrderCase{"branchFirst", [](CoreReportModel &m) { m.branchAlwaysFirst = true; m.showGenderFilter = true; },
                  {"branchChooser", "extra", "cinsiyet", "sayfada_goster", "dateControls"}},
        OrderCase{"noPaging", [](CoreReportModel &m) { m.hiddenPaginate = true; },
                  {"extra", "branchChooser", "dateControls"}},
        OrderCase{"chartModeHidesThePageSize", [](CoreReportModel &) {}, {"extra", "branchChooser", "dateControls"},
                  true},
        OrderCase{"noBranchChooser", [](CoreReportModel &m) { m.showBranch = false; },
                  {"extra", "sayfada_goster", "dateControls"}},
        OrderCase{"plainReportHasNoFieldFilter", [](CoreReportModel &m) { m.hideAlanFilteresi = false; },
                  {"extra", "branchChooser", "sayfada_goster", "dateControls"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportFiltersBarTest, WithoutFiltersOfItsOwnTheBarShowsThoseOfItsPage)
{
    CoreReportPage::Operations o;
    o.authorities = [] { return QStringList{"free"}; };
    o.model = model;
    o.query = [](ReportNotifier::ModelPtr) -> QCoro::Task<RestResult> {
        const ApiRequest request;
        co_return co_await request.get(QStringLiteral("rapor"), QStringLiteral("deneme"), QJsonObject());
    };
    o.extraFilters = [](ReportNotifier *, QWidget *) {
        auto *label = new QLabel("Sayfanın filtresi");
        label->setObjectName("pageExtra");
        return QList<QWidget *>{label};
    };
    std::unique_ptr<CoreReportPage> page = std::make_unique<CoreReportPage>(o);
    auto *column = new QVBoxLayout(page.get());
    window.layout()->addWidget(page.get());
    bar = new CoreReportFiltersWidget(model, page->notifier(), page.get());
    column->addWidget(bar);
    ASSERT_TRUE(waitUntil([&] { return bar->filterRow()->isVisible(); }));
    EXPECT_EQ(rowNames().value(0), "pageExtra");
    EXPECT_TRUE(waitUntil([&] { return server.requests().size() == 1 && !page->notifier()->loading; }));
}

TEST_F(ReportFiltersBarTest, FirstBuildTakesTheApplicationsBranchesAndTicksItsChoice)
{
    Providers::get<BranchNotifier>()->setTesis(branch(2));
    model->brachList = {branch(9)};
    model->showMultiBranch = true;
    build();
    EXPECT_EQ(idsOf(model->brachList), (QStringList{"b1", "b2", "b3"}));
    EXPECT_EQ(idsOf(model->selectedBranchList), QStringList{"b2"});
    EXPECT_EQ(model->selectedBranch->objectId(), "b2");
}

TEST_F(ReportFiltersBarTest, ChoicesOnlyMarkTheReportAndListeleSendsThemOnce)
{
    model->showGenderFilter = true;
    model->shorOrderFilter = true;
    build();
    start();
    EXPECT_FALSE(bar->reloadButton()->isPulsing());
    state->page = 3;

    emit choice("cinsiyet")->activated(1);
    settle();
    emit choice("siralama")->activated(1);
    settle();
    emit choice("sayfada_goster")->activated(4);
    settle();

    EXPECT_EQ(model->gender, "kadin");
    EXPECT_EQ(model->orderFilter, "za");
    EXPECT_EQ(model->listLimit, "50");
    EXPECT_EQ(state->page, 0);
    EXPECT_TRUE(model->needReload);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(bar->reloadButton()->isPulsing());
    EXPECT_FALSE(bar->reloadButton()->dotRect().isEmpty());
    EXPECT_EQ(choice("sayfada_goster")->shownText(), "50 " + Lang::txt("adet"));

    QTest::mouseClick(bar->reloadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !state->loading; }));
    settle();
    const QUrlQuery query = server.lastRequest().query;
    EXPECT_EQ(query.queryItemValue("gender"), "kadin");
    EXPECT_EQ(query.queryItemValue("order"), "za");
    EXPECT_EQ(query.queryItemValue("skip"), "0");
    EXPECT_EQ(query.queryItemValue("limit"), "50");
    EXPECT_FALSE(model->needReload);
    EXPECT_FALSE(bar->reloadButton()->isPulsing());
    EXPECT_TRUE(bar->reloadButton()->dotRect().isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ReportFiltersBarTest, AQuickDateListsAtOnceAndTheDateTypeWaits)
{
    build();
    start();
    auto *controls = qobject_cast<ReportDateControls *>(filter("dateControls"));
    ASSERT_TRUE(controls);
    // The controls show the definition's fields.
    EXPECT_EQ(controls->range().startText, model->startDateController->text());

    QTest::mouseClick(controls->findChild<QPushButton *>("quick_dun"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !state->loading; }));
    const QDate yesterday = QDate::currentDate().addDays(-1);
    EXPECT_EQ(model->dateFilter, "twodate");
    EXPECT_EQ(model->startDateController->text(), yesterday.toString(Qt::ISODate) + " 00:00:00.000");
    EXPECT_EQ(model->endDateController->text(), yesterday.toString(Qt::ISODate) + " 23:59:59.000");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("startDate", QUrl::FullyDecoded),
              yesterday.toString(Qt::ISODate) + "T00:00:00.000");
    EXPECT_FALSE(model->needReload);

    settle();
    controls = qobject_cast<ReportDateControls *>(filter("dateControls"));
    ASSERT_TRUE(controls);
    EXPECT_EQ(controls->range().dateFilter, "twodate");
    auto *type = controls->findChild<QWidget *>("dateType")->findChild<SDropDown *>();
    emit type->activated(0);  // "all"
    settle();
    EXPECT_EQ(model->dateFilter, "all");
    EXPECT_FALSE(model->startDate);
    EXPECT_TRUE(model->startDateController->text().isEmpty());
    EXPECT_TRUE(model->needReload);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ReportFiltersBarTest, ABranchChoiceMarksTheReportAndReloadsTheStaffWithoutTheirChoice)
{
    server.route("GET", kStaffPath,
                 TestResponse::json(QJsonObject{
                     {"success", true},
                     {"results", QJsonArray{QJsonObject{{"__className", "_User"}, {"objectId", "s7"}},
                                            QJsonObject{{"__className", "_User"}, {"objectId", "s8"}}}}}));
    std::vector<std::optional<ParseObject>> told;
    model->onBranchChange = [&](const std::optional<ParseObject> &b) { told.push_back(b); };
    model->personelFiltresi = true;
    model->staffFilterActive = true;
    model->staff = {member("s1"), member("s2")};
    model->selectedStaff = {member("s2")};
    build();
    start();
    auto *chooser = qobject_cast<ReportBranchChooser *>(filter("branchChooser"));
    ASSERT_TRUE(chooser && chooser->dropDown());

    emit chooser->dropDown()->plainMenu()->activated(2);  // after the all-entry: b2
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]->objectId(), "b2");
    EXPECT_EQ(model->selectedBranch->objectId(), "b2");
    EXPECT_TRUE(model->needReload);

    ASSERT_TRUE(waitUntil([&] { return idsOf(model->staff) == QStringList({"s7", "s8"}); }));
    EXPECT_TRUE(model->selectedStaff.isEmpty());
    EXPECT_TRUE(model->needReload);
    EXPECT_EQ(server.lastRequest().path, kStaffPath);
    EXPECT_EQ(server.lastRequest().query.queryItemValue("branch"), "b2");
    int reports = 0;
    for (const auto &request : server.requests())
        reports += request.path == kReportPath;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(waitUntil([] { return openOverlay() == nullptr; }));
    settle();
    auto *staff = qobject_cast<ReportStaffChooser *>(filter("staffChooser"));
    ASSERT_TRUE(staff && staff->multiField());
    EXPECT_EQ(staff->multiField()->shownText(), Lang::txt("tum_personeller"));
}

TEST_F(ReportFiltersBarTest, TogglesAndTheChipChangeThePageAndOnlyTheChartToggleLists)
{
    model->extraCheckItems = {{"a", "A", false}};
    model->leftFilterContent = [](QWidget *) { return new QLabel("sol"); };
    build(true);
    start();
    auto barItem = [&](const QString &name) -> QWidget * {
        for (QWidget *w : bar->barItems()) {
            if (w->objectName() == name)
                return w;
        }
        return nullptr;
    };

    QTest::mouseClick(barItem("checkItemToggle"), Qt::LeftButton);
    EXPECT_TRUE(state->extraCheckItemsOpen);

    auto *chip = qobject_cast<ReportLeftFilterChip *>(filter("leftFilterChip"));
    ASSERT_TRUE(chip);
    QTest::mouseClick(chip, Qt::LeftButton);
    settle();
    EXPECT_TRUE(model->showLeftFilterContent);
    // The same chip turns its icon over.
    EXPECT_EQ(filter("leftFilterChip"), chip);
    EXPECT_TRUE(chip->isOn());
    EXPECT_FALSE(model->needReload);
    EXPECT_EQ(server.requests().size(), 1);

    QTest::mouseClick(barItem("chartToggle"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !state->loading; }));
    settle();
    EXPECT_TRUE(state->chartMode);
    EXPECT_EQ(server.lastRequest().query.queryItemValue("limit"), "0");
    EXPECT_FALSE(rowNames().contains("sayfada_goster"));
}

TEST_F(ReportFiltersBarTest, AppliedBranchesMarkTheReportWithoutListing)
{
    model->showMultiBranch = true;
    build();
    start();
    auto *chooser = qobject_cast<ReportBranchChooser *>(filter("branchChooser"));
    ASSERT_TRUE(chooser && chooser->multiField());
    chooser->multiField()->open();
    tick("b1");
    tick("b3");
    apply();
    ASSERT_TRUE(waitUntil([&] { return model->needReload; }));
    EXPECT_EQ(idsOf(model->selectedBranchList), (QStringList{"b1", "b3"}));
    settle();
    chooser = qobject_cast<ReportBranchChooser *>(filter("branchChooser"));
    ASSERT_TRUE(chooser && chooser->multiField());
    EXPECT_EQ(chooser->multiField()->shownText(), "2 " + Lang::txt("sube") + " ");
    // The staff chooser was never asked for: neither a staff list nor a listing is requested.
    EXPECT_EQ(server.requests().size(), 1);

    QTest::mouseClick(bar->reloadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(server.lastRequest().query.queryItemValue("branch", QUrl::FullyDecoded), R"(["b1","b3"])");
}

TEST_F(ReportFiltersBarTest, AnOverflowingRowTakesTheTogglesAndShowsItsArrows)
{
    model->extraCheckItems = {{"a", "A", false}};
    model->showGenderFilter = true;
    model->shorOrderFilter = true;
    build(true);
    start();
    // Wide enough: everything fits, the toggles stay at the start and no arrow shows.
    EXPECT_FALSE(bar->isScrollable());
    EXPECT_TRUE(namesOf(bar->barItems()).contains("chartToggle"));
    EXPECT_FALSE(bar->filterRow()->backArrow()->isVisible() || bar->filterRow()->forwardArrow()->isVisible());

    window.resize(700, 120);
    ASSERT_TRUE(waitUntil([&] { return rowNames().contains("checkItemToggle"); }));
    // A narrow window shows the reload button as its icon only.
    ASSERT_TRUE(waitUntil([&] { return bar->reloadButton()->text().isEmpty(); }));
    EXPECT_EQ(rowNames().mid(0, 2), (QStringList{"checkItemToggle", "chartToggle"}));
    EXPECT_EQ(namesOf(bar->barItems()), (QStringList{"backButton", "filterRow", "reloadButton"}));
    // Refilling the row must not set off another move: the bar stays as it is.
    const QPointer<QWidget> first = bar->filterRow()->filters().first();
    QTest::qWait(400);
    EXPECT_TRUE(first && bar->filterRow()->filters().first() == first.data());
    ASSERT_TRUE(waitUntil([&] { return bar->filterRow()->forwardArrow()->isVisible(); }));
    EXPECT_FALSE(bar->filterRow()->backArrow()->isVisible());

    QScrollBar *scroll = bar->filterRow()->scrollArea()->horizontalScrollBar();
    scroll->setValue(scroll->maximum());
    ASSERT_TRUE(waitUntil([&] { return bar->filterRow()->backArrow()->isVisible(); }));
    EXPECT_FALSE(bar->filterRow()->forwardArrow()->isVisible());
}

TEST_F(ReportFiltersBarTest, RightToLeftPutsTheBackButtonAtTheRight)
{
    window.setLayoutDirection(Qt::RightToLeft);
    build();
    start();
    QWidget *back = bar->barItems().value(0);
    ASSERT_TRUE(back && back->objectName() == "backButton");
    const auto backX = [&] { return back->mapTo(&window, QPoint()).x(); };
    EXPECT_TRUE(waitUntil([&] { return backX() > window.width() / 2; })) << backX();
    EXPECT_GT(backX(), bar->reloadButton()->mapTo(&window, QPoint()).x());
    window.setLayoutDirection(Qt::LeftToRight);
}

TEST_F(ReportFiltersBarTest, ScreenshotOfTheBar)
{
    window.resize(1500, 90);
    model->extraCheckItems = {{"a", "A", false}};
    model->leftFilterContent = [](QWidget *) { return new QLabel("sol"); };
    model->showLeftFilterContent = true;
    model->showGenderFilter = true;
    model->personelFiltresi = true;
    build(true);
    start();
    emit choice("cinsiyet")->activated(2);
    // Too wide for the window: the toggles scroll with the filters.
    ASSERT_TRUE(waitUntil([&] { return rowNames().contains("checkItemToggle"); }));
    settle();
    EXPECT_TRUE(saveScreenshot(&window, "report_filter_bar"));
}

struct BarLookCase
{
    const char *name;
    const char *templateName;  // empty: no template, the baseline scheme
    bool dark;
};

void PrintTo(const BarLookCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReportFiltersBarLookTest : public ReportFiltersBarTest, public ::testing::WithParamInterface<BarLookCase>
{
};

// Pictures for review: the quick date buttons whole, the branch chooser on its all-entry, the
// left-filter chip and both scroll arrows on the bar's fill.
TEST_P(ReportFiltersBarLookTest, PictureWithTheChipTheArrowsAndAllBranches)
{
    const BarLookCase &c = GetParam();
    const AppliedTheme theme(QString::fromLatin1(c.templateName), c.dark);
    window.resize(1100, 90);
    model->leftFilterContent = [](QWidget *) { return new QLabel("sol"); };
    model->showLeftFilterContent = true;
    build();
    start();
    auto *branches = qobject_cast<ReportBranchChooser *>(filter("branchChooser"));
    ASSERT_TRUE(branches && branches->dropDown() && branches->dropDown()->plainMenu());
    EXPECT_EQ(branches->dropDown()->plainMenu()->shownText(), Lang::txt("hepsi"));
    ASSERT_TRUE(waitUntil([&] { return bar->filterRow()->canScrollForward(); }));
    QScrollBar *scroll = bar->filterRow()->scrollArea()->horizontalScrollBar();
    // A little way in: the chip still shows, and both arrows do.
    scroll->setValue(12);
    ASSERT_TRUE(waitUntil([&] {
        return bar->filterRow()->backArrow()->isVisible() && bar->filterRow()->forwardArrow()->isVisible();
    }));
    settle();
    EXPECT_TRUE(saveScreenshot(&window, QStringLiteral("report_filter_bar_") + QLatin1String(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Themes, ReportFiltersBarLookTest,
                         ::testing::Values(BarLookCase{"default_light", "", false}, BarLookCase{"default_dark", "", true},
                                           BarLookCase{"green_light", "green", false},
                                           BarLookCase{"green_dark", "green", true}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
