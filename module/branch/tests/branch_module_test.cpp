#include "module/branch/branch_module.h"
#include "module/branch/controls/branch_app_bar_selector.h"

#include "core/lang/lang.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"
#include "tests/support/log_capture.h"
#include "tests/support/rest_test.h"
#include "tests/support/sign_in.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

QJsonObject branchRecord(const QString &id, const std::optional<QString> &name = std::nullopt)
{
    QJsonObject record{{"__className", "Branch"}, {"objectId", id}};
    if (name)
        record.insert("branchName", *name);
    return record;
}

QJsonObject listAnswer(const QStringList &ids)
{
    QJsonArray results;
    for (const QString &id : ids)
        results.append(branchRecord(id, QStringLiteral("Şube ") + id));
    return QJsonObject{{"success", true}, {"results", results}};
}

QStringList idsOf(const QList<ParseObject> &records)
{
    QStringList ids;
    for (const ParseObject &r : records)
        ids << r.objectId();
    return ids;
}

class BranchModuleTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        Providers::reset();
        Providers::install(module.getProviders());
        holder = Providers::get<BranchNotifier>();
        QObject::connect(holder, &BranchNotifier::changed, [this] { ++notifications; });
        useServer(server);
    }
    void TearDown() override
    {
        Providers::reset();
        AccountService::setCurrentAccount(nullptr);
        RestTest::TearDown();
    }
    // The list the server answers from now on (the first route of a path answers every call).
    void answer(const QStringList &ids)
    {
        next = TestResponse::json(listAnswer(ids));
        if (!routed)
            server.route("GET", "/api/1001/branch", [this](const RecordedRequest &) { return next; });
        routed = true;
    }
    void runHook() { runTask(module.startUpFunctionSync(nullptr, RestResult{})); }

    TestHttpServer server;
    BranchModule module;
    BranchNotifier *holder = nullptr;
    int notifications = 0;
    TestResponse next;
    bool routed = false;
};

struct FilterCase
{
    const char *name;
    bool admin;
    bool manager;
    QJsonObject authorities;
    const char *ownBranch;
    QStringList loaded;
    QStringList kept;
    const char *chosen;  // "" for all branches
};

void PrintTo(const FilterCase &c, std::ostream *out)
{
    *out << c.name;
}

class BranchFilterTest : public BranchModuleTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(BranchFilterTest, KeepsTheBranchesTheUserMayUseAndChoosesTheOnlyOneOfTheLoadedList)
{
    const FilterCase &c = GetParam();
    signInStaff(QJsonObject{{"objectId", "u1"}, {"isAdmin", c.admin}, {"isManager", c.manager},
                            {"authorities", c.authorities}, {"branchId", QString::fromLatin1(c.ownBranch)}});
    answer(c.loaded);
    runHook();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, "GET");
    EXPECT_EQ(idsOf(holder->branchList()), c.kept);
    EXPECT_EQ(holder->selectedBranch() ? holder->selectedBranch()->objectId() : QString(), QString::fromLatin1(c.chosen));
    // Written before any page is built: nobody is told.
    EXPECT_EQ(notifications, 0);
    // The rights cover every loaded branch, whatever the user sees.
    QStringList codes;
    for (const CoreAuthModel &right : module.authorizations())
        codes << right.code;
    QStringList expected;
    for (const QString &id : c.loaded)
        expected << QStringLiteral("ac-") + id;
    EXPECT_EQ(codes, expected);
}

const QStringList kFour{"b1", "b2", "b3", "b4"};

INSTANTIATE_TEST_SUITE_P(
    Branches, BranchFilterTest,
    ::testing::Values(
        FilterCase{"AdminOfOneBranch", true, false, {}, "", {"b1"}, {"b1"}, "b1"},
        FilterCase{"AdminOfThree", true, false, {}, "b2", {"b1", "b2", "b3"}, {"b1", "b2", "b3"}, ""},
        FilterCase{"RightsForTwoOfFour", false, false, {{"branch-ac-b4", true}, {"branch-ac-b2", true}}, "b1", kFour,
                   {"b2", "b4"}, ""},
        FilterCase{"RightForOneOfFour", false, false, {{"branch-ac-b3", true}}, "", kFour, {"b3"}, ""},
        FilterCase{"OwnBranchWithoutRights", false, false, {}, "b2", kFour, {"b2"}, "b2"},
        FilterCase{"ManagerOwnBranch", false, true, {}, "b4", kFour, {"b4"}, "b4"},
        FilterCase{"NoOwnBranch", false, false, {}, "", kFour, kFour, ""},
        FilterCase{"OwnBranchNotListed", false, false, {}, "bx", kFour, kFour, ""},
        FilterCase{"FalseRightCountsAsAbsent", false, false, {{"branch-ac-b1", false}}, "", kFour, kFour, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BranchModuleTest, ARefusedListLeavesTheHolderAsItWasAndTheStartGoesOn)
{
    signInStaff(QJsonObject{{"objectId", "u1"}, {"isAdmin", true}});
    answer({"b1", "b2"});
    runHook();
    ASSERT_EQ(holder->branchList().size(), 2);
    next = TestResponse::json(QJsonObject{{"success", false}, {"message", "Yetkisiz işlem"}}, 403);
    LogCapture log;
    runHook();
    EXPECT_EQ(idsOf(holder->branchList()), (QStringList{"b1", "b2"}));
    EXPECT_EQ(module.authorizations().size(), 2);
    EXPECT_FALSE(log.linesStartingWith(QStringLiteral("Module startUpFunctionSync error: Yetkisiz işlem")).isEmpty())
        << log.lines().join('\n').toStdString();
}

TEST_F(BranchModuleTest, RightsAreLabelledWithTheBranchNameOrTheDefault)
{
    signInStaff(QJsonObject{{"objectId", "u1"}, {"isAdmin", true}});
    answer({});
    next = TestResponse::json(QJsonObject{
        {"success", true}, {"results", QJsonArray{branchRecord("b1", QStringLiteral("Merkez")), branchRecord("b2")}}});
    runHook();
    const QList<CoreAuthModel> rights = module.authorizations();
    ASSERT_EQ(rights.size(), 2);
    EXPECT_EQ(rights[0].name, QStringLiteral("Merkez"));
    EXPECT_EQ(rights[1].name, CoreAuthModel(QStringLiteral("ac-b2")).name);
}

TEST_F(BranchModuleTest, TheAppBarChooserHidesWithoutBranchesAndSetsTheChoice)
{
    signInStaff(QJsonObject{{"objectId", "u1"}, {"isAdmin", true}});
    const QList<AppModuleAppBarButonModel> items = module.appBarItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().key, QStringLiteral("branchSelector"));
    EXPECT_FALSE(items.first().isHidden());

    std::unique_ptr<QWidget> chooser(items.first().builder(nullptr));
    auto *selector = qobject_cast<BranchAppBarSelector *>(chooser.get());
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->dropDown(), nullptr);
    EXPECT_EQ(selector->maximumSize(), QSize(0, 0));

    answer({"b1"});
    runHook();
    holder->setBranchList(holder->branchList());  // what a later change tells the chooser
    ASSERT_NE(selector->dropDown(), nullptr);
    ASSERT_NE(selector->dropDown()->plainMenu(), nullptr);
    EXPECT_EQ(selector->dropDown()->plainMenu()->count(), 1);  // one branch: no all-entry
    EXPECT_EQ(selector->width(), BranchAppBarSelector::kWidth);

    answer({"b1", "b2", "b3"});
    runHook();
    holder->setBranchList(holder->branchList());
    SDropDown *menu = selector->dropDown()->plainMenu();
    ASSERT_EQ(menu->count(), 4);
    EXPECT_EQ(menu->itemText(0), Lang::txt(QStringLiteral("hepsi")));
    notifications = 0;
    emit menu->activated(2);
    ASSERT_TRUE(holder->selectedBranch().has_value());
    EXPECT_EQ(holder->selectedBranch()->objectId(), QStringLiteral("b2"));
    EXPECT_EQ(notifications, 1);
    emit selector->dropDown()->plainMenu()->activated(0);
    EXPECT_FALSE(holder->selectedBranch().has_value());
    EXPECT_EQ(notifications, 2);
}

} // namespace
