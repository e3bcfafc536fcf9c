#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/lang/lang.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/loader_dialog.h"
#include "core/view/report/report_choosers.h"
#include "core/view/report/report_date_controls.h"
#include "core/view/report/report_filter_parts.h"
#include "core/view/report/tests/report_test_helpers.h"
#include "tests/support/applied_theme.h"
#include "tests/support/rest_test.h"
#include "tests/support/screenshots.h"
#include "tests/support/sign_in.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using namespace ReportTestHelpers;

QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime);
}

ParseObject record(const QString &className, const QString &id, const QString &labelField, const QString &label)
{
    return ParseObject(className, QJsonObject{{"objectId", id}, {labelField, label}});
}

QList<ParseObject> branches(int count)
{
    QList<ParseObject> list;
    for (int i = 1; i <= count; ++i)
        list.append(record("Branch", QStringLiteral("b%1").arg(i), "branchName", QStringLiteral("Şube %1").arg(i)));
    return list;
}

QList<ParseObject> staff(int count)
{
    QList<ParseObject> list;
    for (int i = 1; i <= count; ++i)
        list.append(record("_User", QStringLiteral("s%1").arg(i), "nameSurname", QStringLiteral("Personel %1").arg(i)));
    return list;
}

class ReportControlsTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        ASSERT_TRUE(showRowWindow(window, 1400, 700));
    }
    void TearDown() override
    {
        closeDialogs();
        RestTest::TearDown();
    }
    template<typename T>
    T *place(T *control)
    {
        window.layout()->addWidget(control);
        QApplication::processEvents();
        return control;
    }

    QWidget window;
};

// ---- Date controls ----

struct VisibilityCase
{
    const char *name;
    const char *type;
    ReportDateOptions options;
    QStringList shown;
};

void PrintTo(const VisibilityCase &c, std::ostream *out)
{
    *out << c.name;
}

class DateVisibilityTest : public ReportControlsTest, public ::testing::WithParamInterface<VisibilityCase>
{
};

const QStringList kAllQuick{"quick_gecmis_7_gun", "quick_dun", "quick_bugun", "quick_yarin", "quick_gelecek_7_gun"};

TEST_P(DateVisibilityTest, TheTypeAndSwitchesDecideWhichControlsShow)
{
    const VisibilityCase &c = GetParam();
    ReportDateRange range;
    range.dateFilter = c.type;
    auto *controls = place(new ReportDateControls(range, c.options, {}));
    EXPECT_EQ(namesOf(controls->controls()), c.shown);
}

ReportDateOptions options(std::function<void(ReportDateOptions &)> change)
{
    ReportDateOptions o;
    change(o);
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateVisibilityTest,
    ::testing::Values(
        VisibilityCase{"oneDay", "onedate", {}, kAllQuick + QStringList{"dateType", "singleDate"}},
        VisibilityCase{"range", "twodate", {}, kAllQuick + QStringList{"dateType", "startDate", "endDate"}},
        VisibilityCase{"month", "mounth", {}, kAllQuick + QStringList{"dateType", "month", "startDate", "endDate"}},
        VisibilityCase{"allHasNoQuickButtonsNorPickers", "all", {}, {"dateType"}},
        VisibilityCase{"noFuture", "twodate", options([](auto &o) { o.gelecekTarihSecimi = false; }),
                       {"quick_gecmis_7_gun", "quick_dun", "quick_bugun", "dateType", "startDate", "endDate"}},
        VisibilityCase{"timeSelectOffKeepsStartAndEnd", "mounth", options([](auto &o) { o.disableTimeSelect = true; }),
                       {"startDate", "endDate"}},
        VisibilityCase{"onlySingleDay", "onedate", options([](auto &o) { o.showOnlySingleTime = true; }),
                       {"singleDate"}},
        VisibilityCase{"todayOnlyFinanceWithoutAccount", "twodate",
                       options([](auto &o) { o.sadeceBugunFinansKontrol = true; }), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportControlsTest, AnAdministratorSeesTheDatesOfATodayOnlyReport)
{
    signInStaff(QJsonObject{{"isAdmin", true}}, "1234");
    ReportDateOptions o;
    o.sadeceBugunFinansKontrol = true;
    EXPECT_FALSE(ReportDateControls::restrictedToToday(o));
    auto *controls = place(new ReportDateControls(ReportDateRange(), o, {}));
    EXPECT_EQ(namesOf(controls->controls()), kAllQuick + QStringList({"dateType", "singleDate"}));
}

TEST_F(ReportControlsTest, YesterdayOnFirstMarchListsTheLastDayOfFebruary)
{
    std::vector<ReportDateChange> changes;
    auto *controls = place(new ReportDateControls(ReportDateRange(), {}, [&](const ReportDateChange &c) {
        changes.push_back(c);
    }));
    controls->setClock([] { return at(2024, 3, 1, 9); });
    QTest::mouseClick(controls->findChild<QPushButton *>("quick_dun"), Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].listNow);
    EXPECT_EQ(changes[0].range.dateFilter, "twodate");
    EXPECT_EQ(changes[0].range.startText, "2024-02-29 00:00:00.000");
    EXPECT_EQ(changes[0].range.endText, "2024-02-29 23:59:59.000");
    EXPECT_EQ(controls->findChild<QPushButton *>("quick_dun")->text(), Lang::txt("dun"));
}

TEST_F(ReportControlsTest, TypeChooserOffersTranslatedTypesAndReportsTheRange)
{
    std::vector<ReportDateChange> changes;
    ReportDateOptions o;
    o.hideAllDateSelect = true;
    auto *controls = place(new ReportDateControls(ReportDateRange(), o, [&](const ReportDateChange &c) {
        changes.push_back(c);
    }));
    controls->setClock([] { return at(2023, 3, 1, 9); });
    auto *chooser = controls->findChild<SDropDown *>();
    ASSERT_TRUE(chooser);
    QStringList ids;
    for (const SDropDownItem &item : chooser->entries())
        ids.append(item->id);
    EXPECT_EQ(ids, (QStringList{"twodate", "onedate", "mounth"}));
    EXPECT_EQ(chooser->shownText(), Lang::txt("f_onedate"));

    emit chooser->activated(0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].listNow);
    EXPECT_EQ(changes[0].range.dateFilter, "twodate");
    EXPECT_EQ(changes[0].range.startText, "2023-02-28 00:00:00.000");
    EXPECT_EQ(changes[0].range.endText, "2023-03-01 23:59:59.000");

    // The owner shows the new range: the pickers show its days.
    controls->setRange(changes[0].range);
    QApplication::processEvents();
    const QStringList names = namesOf(controls->controls());
    EXPECT_TRUE(names.contains("startDate") && names.contains("endDate"));
    auto *start = controls->controls()[names.indexOf("startDate")]->findChild<QLineEdit *>();
    auto *end = controls->controls()[names.indexOf("endDate")]->findChild<QLineEdit *>();
    ASSERT_TRUE(start && end);
    EXPECT_EQ(start->text(), "28/02/2023");
    EXPECT_EQ(end->text(), "01/03/2023");
}

TEST_F(ReportControlsTest, EndPickerGivesThePickedDayAtMidnight)
{
    std::vector<ReportDateChange> changes;
    ReportDateRange range;
    range.dateFilter = ReportDates::kTwoDate;
    auto *controls = place(new ReportDateControls(range, {}, [&](const ReportDateChange &c) { changes.push_back(c); }));
    QWidget *endFrame = controls->findChild<QWidget *>("endDate");
    ASSERT_TRUE(endFrame);
    auto *field = endFrame->findChild<QLineEdit *>();
    QTest::mouseClick(field, Qt::LeftButton);
    auto *calendar = field->findChild<QCalendarWidget *>();
    ASSERT_TRUE(calendar);
    emit calendar->clicked(QDate(2024, 5, 10));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].range.endText, "2024-05-10 00:00:00.000");
    EXPECT_TRUE(changes[0].clearDetectedCount);
    EXPECT_FALSE(changes[0].listNow);
}

// Each quick button shows its whole label in the style applied to it, and no control of the
// row lies over its neighbour; the date controls count as their parts.
void expectWholeAndApart(ReportFilterRow *row)
{
    const QWidget *content = row->scrollArea()->widget();
    QList<QPair<QString, QRect>> boxes;
    int quick = 0;
    for (QWidget *filter : row->filters()) {
        auto *dates = qobject_cast<ReportDateControls *>(filter);
        for (QWidget *part : dates ? dates->controls() : QList<QWidget *>{filter}) {
            boxes.append({part->objectName(), QRect(part->mapTo(content, QPoint()), part->size())});
            auto *button = qobject_cast<QPushButton *>(part);
            if (!button)
                continue;
            ++quick;
            EXPECT_EQ(button->font().pixelSize(), qRound(ThemeApplier::current().textButton.label.size));
            EXPECT_GE(button->width(), QFontMetrics(button->font()).horizontalAdvance(button->text()))
                << button->objectName().toStdString();
        }
    }
    EXPECT_EQ(quick, ReportDates::kQuickKeys.size());
    for (qsizetype i = 1; i < boxes.size(); ++i) {
        EXPECT_LT(boxes[i - 1].second.right(), boxes[i].second.left())
            << boxes[i - 1].first.toStdString() << " / " << boxes[i].first.toStdString();
    }
}

TEST_F(ReportControlsTest, QuickButtonsShowTheirWholeLabelsBesideTheirNeighbours)
{
    const AppliedTheme theme(QStringLiteral("standart"), false);
    auto *row = place(new ReportFilterRow);
    // Narrower than its filters: the row scrolls, so its content is only as wide as they ask.
    row->setMaximumWidth(700);
    ReportDateRange range;
    range.dateFilter = ReportDates::kTwoDate;
    ReportDateControls *dates = nullptr;
    // As the bar does on every redraw: new controls in the place of the old ones.
    const auto redraw = [&] {
        dates = new ReportDateControls(range, {}, {});
        row->setFilters({ReportChoiceFilter::build(ReportChoiceFilter::Kind::pageSize, "30", {}), dates,
                         ReportChoiceFilter::build(ReportChoiceFilter::Kind::order, "az", {})});
        QApplication::processEvents();
    };
    redraw();
    ASSERT_TRUE(waitUntil([&] { return row->isScrollable(); }));
    redraw();
    expectWholeAndApart(row);

    // The date controls drawn anew in place, as after a pick.
    range.dateFilter = ReportDates::kMonth;
    dates->setRange(range);
    QApplication::processEvents();
    expectWholeAndApart(row);
}

// ---- Branches ----

struct BranchCase
{
    const char *name;
    bool multi;
    int count;
    bool expectMulti;
    int entries;  // of the drop-down, the all-entry included
};

void PrintTo(const BranchCase &c, std::ostream *out)
{
    *out << c.name;
}

class BranchChooserTest : public ReportControlsTest, public ::testing::WithParamInterface<BranchCase>
{
};

TEST_P(BranchChooserTest, TheNumberOfBranchesDecidesTheControl)
{
    const BranchCase &c = GetParam();
    ReportBranchValues values;
    values.branches = branches(c.count);
    values.showMultiBranch = c.multi;
    auto *chooser = place(new ReportBranchChooser(values, {}));
    EXPECT_EQ(chooser->multiField() != nullptr, c.expectMulti);
    EXPECT_EQ(chooser->dropDown() != nullptr, !c.expectMulti);
    if (c.expectMulti) {
        EXPECT_EQ(chooser->multiField()->shownText(), Lang::txt("tum_yetkili_subeler"));
        return;
    }
    ASSERT_TRUE(chooser->dropDown()->plainMenu());
    const QList<SDropDownItem> &entries = chooser->dropDown()->plainMenu()->entries();
    ASSERT_EQ(entries.size(), c.entries);
    const bool withAll = c.entries > c.count;
    EXPECT_EQ(entries[0]->id.isEmpty(), withAll);
    if (withAll) {
        EXPECT_EQ(entries[0]->text, Lang::txt("hepsi"));
    }
    // Nothing chosen: all branches, and the drop-down says so where it offers them.
    EXPECT_EQ(chooser->dropDown()->plainMenu()->shownText(), withAll ? Lang::txt("hepsi") : SDropDown::kHint);
}

INSTANTIATE_TEST_SUITE_P(Cases, BranchChooserTest,
                         ::testing::Values(BranchCase{"oneBranchMulti", true, 1, false, 1},
                                           BranchCase{"oneBranch", false, 1, false, 1},
                                           BranchCase{"threeBranches", false, 3, false, 4},
                                           BranchCase{"threeBranchesMulti", true, 3, true, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportControlsTest, TheAllEntryChoosesNoBranch)
{
    std::vector<std::optional<ParseObject>> chosen;
    ReportBranchValues values;
    values.branches = branches(3);
    values.selectedBranch = values.branches[1];
    ReportBranchChooser::Callbacks callbacks;
    callbacks.onBranchChosen = [&](std::optional<ParseObject> b) { chosen.push_back(b); };
    auto *chooser = place(new ReportBranchChooser(values, callbacks));
    SDropDown *menu = chooser->dropDown()->plainMenu();
    EXPECT_EQ(menu->shownText(), "Şube 2");
    emit menu->activated(3);
    emit menu->activated(0);
    ASSERT_EQ(chosen.size(), 2u);
    ASSERT_TRUE(chosen[0]);
    EXPECT_EQ(chosen[0]->objectId(), "b3");
    EXPECT_FALSE(chosen[1]);
}

TEST_F(ReportControlsTest, BranchValueFollowsTheMode)
{
    struct Case
    {
        const char *what;
        bool multi;
        int count;
        QStringList chosenList;
        QString chosen;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"multi, none chosen", true, 3, {}, {}, QString("[]")},
        {"multi, two chosen", true, 3, {"b1", "b3"}, {}, QString(R"(["b1","b3"])")},
        {"multi with one branch", true, 1, {}, "b1", QString("b1")},
        {"single, all", false, 3, {}, {}, std::nullopt},
        {"single, one", false, 3, {}, "b2", QString("b2")},
    };
    for (const Case &c : cases) {
        ReportBranchValues values;
        values.showMultiBranch = c.multi;
        values.branches = branches(c.count);
        for (const ParseObject &b : values.branches) {
            if (c.chosenList.contains(b.objectId()))
                values.selectedBranchList.append(b);
            if (b.objectId() == c.chosen)
                values.selectedBranch = b;
        }
        EXPECT_EQ(reportBranchValue(values), c.expected) << c.what;
    }
}

TEST_F(ReportControlsTest, BranchDialogChangesNothingUntilApplied)
{
    std::vector<QList<ParseObject>> applied;
    ReportBranchValues values;
    values.showMultiBranch = true;
    values.branches = branches(3);
    values.selectedBranchList = {values.branches[0]};
    ReportBranchChooser::Callbacks callbacks;
    callbacks.onBranchesApplied = [&](QList<ParseObject> list) { applied.push_back(list); };
    auto *chooser = place(new ReportBranchChooser(values, callbacks));
    EXPECT_EQ(chooser->multiField()->shownText(), "1 " + Lang::txt("sube") + " ");

    chooser->multiField()->open();
    ASSERT_TRUE(openOverlay());
    EXPECT_TRUE(inDialog<SCheckbox>("choice_b1")->value());
    tick("b2");
    tick("b3");
    EXPECT_TRUE(inDialog<SCheckbox>("choice_b3")->value());
    openOverlay()->dismiss();
    QApplication::processEvents();
    EXPECT_TRUE(applied.empty());

    // Opened again, the dialog starts from the owner's choice; unticking all applies nothing.
    chooser->multiField()->open();
    EXPECT_FALSE(inDialog<SCheckbox>("choice_b2")->value());
    tick("b1");
    apply();
    ASSERT_TRUE(waitUntil([&] { return !applied.empty(); }));
    EXPECT_TRUE(applied[0].isEmpty());
    values.selectedBranchList = applied[0];
    EXPECT_EQ(reportBranchValue(values), "[]");
    EXPECT_EQ(ReportMultiSelectField::summary(ReportBranchChooser::kKind, 0), Lang::txt("tum_yetkili_subeler"));
}

TEST_F(ReportControlsTest, AReportStartsFromTheApplicationsBranches)
{
    Providers::install({Providers::of<BranchNotifier>()});
    BranchNotifier *holder = Providers::get<BranchNotifier>();
    holder->setBranchList(branches(3));
    ReportBranchValues values;
    values.branches = branches(1);
    values.showMultiBranch = true;
    EXPECT_EQ(idsOf(reportBranchesFromHolder(values).branches), (QStringList{"b1", "b2", "b3"}));
    EXPECT_TRUE(reportBranchesFromHolder(values).selectedBranchList.isEmpty());
    holder->setTesis(holder->branchList()[1]);
    EXPECT_EQ(idsOf(reportBranchesFromHolder(values).selectedBranchList), QStringList{"b2"});
    values.showMultiBranch = false;
    EXPECT_EQ(reportBranchesFromHolder(values).selectedBranch->objectId(), "b2");
    EXPECT_TRUE(reportBranchesFromHolder(values).selectedBranchList.isEmpty());
}

// ---- Staff ----

struct StaffCase
{
    const char *name;
    bool active;
    int count;
    const char *control;  // "button", "dropDown", "multi" or "none"
};

void PrintTo(const StaffCase &c, std::ostream *out)
{
    *out << c.name;
}

class StaffChooserTest : public ReportControlsTest, public ::testing::WithParamInterface<StaffCase>
{
};

TEST_P(StaffChooserTest, TheStaffListDecidesTheControl)
{
    const StaffCase &c = GetParam();
    ReportStaffValues values;
    values.personelFiltresi = true;
    values.staffFilterActive = c.active;
    values.staff = staff(c.count);
    auto *chooser = place(new ReportStaffChooser(values, std::nullopt, {}));
    const QString control = chooser->activateButton() ? "button"
                            : chooser->dropDown()     ? "dropDown"
                            : chooser->multiField()   ? "multi"
                                                      : "none";
    EXPECT_EQ(control, c.control);
    if (chooser->dropDown()) {
        // A single member: no all-entry.
        EXPECT_EQ(chooser->dropDown()->plainMenu()->entries().size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StaffChooserTest,
                         ::testing::Values(StaffCase{"notActivated", false, 3, "button"},
                                           StaffCase{"none", true, 0, "none"}, StaffCase{"one", true, 1, "dropDown"},
                                           StaffCase{"many", true, 3, "multi"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportControlsTest, StaffDialogAppliesTheTickedMembers)
{
    std::vector<ReportStaffChange> changes;
    ReportStaffValues values;
    values.personelFiltresi = true;
    values.staffFilterActive = true;
    values.staff = staff(3);
    auto *chooser = place(new ReportStaffChooser(values, std::nullopt, [&](const ReportStaffChange &c) {
        changes.push_back(c);
    }));
    EXPECT_EQ(chooser->multiField()->shownText(), Lang::txt("tum_personeller"));
    chooser->multiField()->open();
    tick("s3");
    tick("s1");
    apply();
    ASSERT_TRUE(waitUntil([&] { return !changes.empty(); }));
    EXPECT_EQ(changes[0].what, ReportStaffChange::What::chosen);
    EXPECT_EQ(idsOf(changes[0].values.selectedStaff), (QStringList{"s3", "s1"}));
    EXPECT_EQ(idsOf(changes[0].values.staff), (QStringList{"s1", "s2", "s3"}));
}

const QJsonObject kStaffAnswer{
    {"success", true},
    {"results", QJsonArray{QJsonObject{{"__className", "_User"}, {"objectId", "s7"}, {"nameSurname", "Ayşe"}},
                           QJsonObject{{"__className", "_User"}, {"objectId", "s8"}, {"nameSurname", "Veli"}}}},
};

TEST_F(ReportControlsTest, ActivatingAsksForTheStaffOfTheChosenBranches)
{
    TestHttpServer server;
    useServer(server);
    signIn("tok", "1234");
    server.route("GET", "/api/1234/staff/rapor-personel-listesi", TestResponse::json(kStaffAnswer));
    std::vector<ReportStaffChange> changes;
    ReportStaffValues values;
    values.personelFiltresi = true;
    auto *chooser = place(new ReportStaffChooser(values, QString(R"(["b1","b2"])"), [&](const ReportStaffChange &c) {
        changes.push_back(c);
    }));
    auto *button = qobject_cast<SButton *>(chooser->activateButton());
    ASSERT_TRUE(button && button->frame());
    QTest::mouseClick(button->frame(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return changes.size() == 2; }));
    EXPECT_EQ(changes[0].what, ReportStaffChange::What::activated);
    EXPECT_TRUE(changes[0].values.staffFilterActive);
    EXPECT_EQ(changes[1].what, ReportStaffChange::What::loaded);
    EXPECT_EQ(idsOf(changes[1].values.staff), (QStringList{"s7", "s8"}));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.lastRequest().query.queryItemValue("branch", QUrl::FullyDecoded), R"(["b1","b2"])");
    // The loader closes itself after its success view.
    EXPECT_TRUE(waitUntil([] { return openOverlay() == nullptr; }));
}

TEST_F(ReportControlsTest, AReloadDropsTheStaffChoice)
{
    TestHttpServer server;
    useServer(server);
    signIn("tok", "1234");
    server.route("GET", "/api/1234/staff/rapor-personel-listesi", TestResponse::json(kStaffAnswer));
    std::vector<ReportStaffChange> changes;
    auto record = [&](const ReportStaffChange &c) { changes.push_back(c); };
    ReportStaffValues values;
    values.personelFiltresi = true;
    values.staffFilterActive = true;
    values.staff = staff(2);
    values.selectedStaff = {values.staff[1]};

    runTask(ReportStaffChooser::loadStaff(&window, values, QString("b2"), record));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].what, ReportStaffChange::What::loaded);
    EXPECT_EQ(idsOf(changes[0].values.staff), (QStringList{"s7", "s8"}));
    EXPECT_TRUE(changes[0].values.selectedStaff.isEmpty());
    EXPECT_EQ(server.lastRequest().query.queryItemValue("branch"), "b2");

    // Not activated, or a report without the chooser: no request at all.
    server.clearRequests();
    values.staffFilterActive = false;
    runTask(ReportStaffChooser::loadStaff(&window, values, QString("b2"), record));
    values.staffFilterActive = true;
    values.personelFiltresi = false;
    runTask(ReportStaffChooser::loadStaff(&window, values, QString("b2"), record));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ReportControlsTest, AFailedStaffListLeavesNothingToChoose)
{
    TestHttpServer server;
    useServer(server);
    signIn("tok", "1234");
    server.route("GET", "/api/1234/staff/rapor-personel-listesi",
                 TestResponse::json(QJsonObject{{"message", "Yetkisiz"}}, 500));
    std::vector<ReportStaffChange> changes;
    ReportStaffValues values;
    values.personelFiltresi = true;
    values.staffFilterActive = true;
    values.staff = staff(3);
    values.selectedStaff = {values.staff[0]};
    auto task = ReportStaffChooser::loadStaff(&window, values, std::nullopt,
                                              [&](const ReportStaffChange &c) { changes.push_back(c); });
    LoaderDialogWidget *loader = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        DialogOverlay *overlay = openOverlay();
        loader = overlay ? overlay->findChild<LoaderDialogWidget *>() : nullptr;
        return loader && loader->phase() == LoaderDialogState::error;
    }));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].values.staff.isEmpty());
    EXPECT_TRUE(changes[0].values.selectedStaff.isEmpty());
    QPushButton *close = nullptr;
    for (QPushButton *b : loader->findChildren<QPushButton *>("loaderClose")) {
        if (b->isVisible())
            close = b;
    }
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    runTask(std::move(task));
    // With the empty list the chooser shows nothing.
    auto *chooser = place(new ReportStaffChooser(changes[0].values, std::nullopt, {}));
    EXPECT_FALSE(chooser->activateButton() || chooser->dropDown() || chooser->multiField());
}

// ---- Fields ----

TEST_F(ReportControlsTest, FieldFilterOnlyForAutomaticReportsThatOfferIt)
{
    ReportFieldValues values;
    values.allColumns = {{"ad", ReportFieldChooser::columnLabel("Adı", "ad")},
                         {"tutar", ReportFieldChooser::columnLabel("", "tutar")}};
    EXPECT_EQ(values.allColumns[1].label, Lang::txt("tutar"));
    EXPECT_FALSE(place(new ReportFieldChooser(values, {}))->multiField());
    values.autoReport = true;
    EXPECT_FALSE(place(new ReportFieldChooser(values, {}))->multiField());
    values.hideAlanFilteresi = false;
    values.userSelectedColumns = {"ad"};
    std::vector<QStringList> applied;
    auto *chooser = place(new ReportFieldChooser(values, [&](QStringList keys) { applied.push_back(keys); }));
    ASSERT_TRUE(chooser->multiField());
    EXPECT_EQ(chooser->multiField()->shownText(), "1 " + Lang::txt("alan") + " ");
    chooser->multiField()->open();
    tick("ad");
    apply();
    ASSERT_TRUE(waitUntil([&] { return !applied.empty(); }));
    EXPECT_TRUE(applied[0].isEmpty());
}

// ---- Picture ----

TEST_F(ReportControlsTest, ScreenshotOfTheFilterControls)
{
    auto *column = new QWidget;
    auto *rows = new QVBoxLayout(column);
    ReportDateRange range = ReportDates::chooseType(ReportDateRange(), "mounth", at(2024, 2, 10))->range;
    rows->addWidget(new ReportDateControls(range, {}, {}));
    auto *choosers = new QWidget;
    auto *row = new QHBoxLayout(choosers);
    ReportBranchValues multi;
    multi.showMultiBranch = true;
    multi.branches = branches(3);
    multi.selectedBranchList = {multi.branches[0], multi.branches[2]};
    row->addWidget(new ReportBranchChooser(multi, {}));
    ReportBranchValues single;
    single.branches = branches(3);
    row->addWidget(new ReportBranchChooser(single, {}));
    ReportStaffValues inactive;
    inactive.personelFiltresi = true;
    row->addWidget(new ReportStaffChooser(inactive, std::nullopt, {}));
    ReportStaffValues many;
    many.personelFiltresi = true;
    many.staffFilterActive = true;
    many.staff = staff(4);
    row->addWidget(new ReportStaffChooser(many, std::nullopt, {}));
    ReportFieldValues fields;
    fields.autoReport = true;
    fields.hideAlanFilteresi = false;
    fields.allColumns = {{"ad", "Adı"}, {"tutar", "Tutar"}};
    row->addWidget(new ReportFieldChooser(fields, {}));
    row->addStretch();
    rows->addWidget(choosers);
    rows->addStretch();
    place(column);
    EXPECT_TRUE(saveScreenshot(&window, "report_filter_controls"));
}

}  // namespace
