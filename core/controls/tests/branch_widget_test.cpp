#include "core/controls/branch_picker_dialog.h"
#include "core/controls/branch_widget.h"
#include "core/controls/message_dialog.h"
#include "core/lang/lang.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"
#include "tests/support/app_frame_test.h"
#include "tests/support/test_app.h"
#include "tests/support/widget_input.h"

#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ParseObject branch(const QString &id, const std::optional<QString> &name = std::nullopt)
{
    QJsonObject fields{{"objectId", id}};
    if (name)
        fields.insert("branchName", *name);
    return ParseObject(QStringLiteral("Branch"), fields);
}

class BranchControlsTest : public AppFrameTest<>
{
protected:
    void SetUp() override
    {
        AppFrameTest::SetUp();
        Providers::install({Providers::of<BranchNotifier>()});
        holder = Providers::get<BranchNotifier>();
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        rejectOpenDialogs();
        AppFrameTest::TearDown();
    }

    BranchNotifier *holder = nullptr;
    QWidget window;
};

TEST_F(BranchControlsTest, BranchWidgetBuildsOnFirstShowingAndAnewOnlyForAnotherBranch)
{
    holder->setTesis(branch("b1"));
    QStringList builds;
    auto *widget = new BranchWidget([&](QWidget *, const std::optional<ParseObject> &b) {
        builds << (b ? b->objectId() : QStringLiteral("all"));
        return new QLabel(builds.last());
    });
    EXPECT_TRUE(builds.isEmpty());
    widget->setParent(&window);
    widget->show();
    EXPECT_EQ(builds, QStringList{"b1"});
    widget->hide();
    widget->show();  // later showings reuse the body
    holder->setTesis(branch("b1", QStringLiteral("Aynı şube")));
    EXPECT_EQ(builds, QStringList{"b1"});
    holder->setTesis(std::nullopt);
    holder->setTesis(branch("b2"));
    EXPECT_EQ(builds, (QStringList{"b1", "all", "b2"}));
    EXPECT_EQ(static_cast<QLabel *>(widget->body())->text(), QStringLiteral("b2"));
}

TEST_F(BranchControlsTest, PickerWithoutBranchesSaysSoAndAnswersNothing)
{
    std::optional<std::optional<ParseObject>> answer;
    QCoro::connect(BranchPickerDialog::show(&window), &window, [&](std::optional<ParseObject> b) { answer = b; });
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->has_value());
    EXPECT_EQ(openDialogOverlay(), nullptr);
    const QList<SToast *> toasts = ToastHost::of(&window)->toasts();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first()->text(), Lang::txt(QStringLiteral("sube_bulunamadi")));
}

TEST_F(BranchControlsTest, PickerWithOneBranchAnswersItWithoutADialog)
{
    holder->setBranchList({branch("b7", QStringLiteral("Merkez"))});
    const std::optional<ParseObject> answer = runTask(BranchPickerDialog::show(&window));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->objectId(), QStringLiteral("b7"));
}

TEST_F(BranchControlsTest, PickerListsTheBranchesAndAnswersTheClickedOneOrNothing)
{
    holder->setBranchList({branch("b1", QStringLiteral("Merkez")), branch("b2"), branch("b3", QStringLiteral("Kadıköy"))});
    std::optional<std::optional<ParseObject>> answer;
    QCoro::connect(BranchPickerDialog::show(&window), &window, [&](std::optional<ParseObject> b) { answer = b; });
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() != nullptr; }));
    QList<QLabel *> names = openDialogOverlay()->findChildren<QLabel *>(QStringLiteral("branchPickerName"));
    QStringList shown;
    for (QLabel *name : names)
        shown << name->text();
    EXPECT_EQ(shown, (QStringList{"Merkez", "-", "Kadıköy"}));
    auto *title = openDialogOverlay()->findChild<QLabel *>(QStringLiteral("branchPickerTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), Lang::txt(QStringLiteral("sube_secin")));
    EXPECT_LE(openDialogOverlay()->panel()->width(), BranchPickerDialog::kMaxWidth);
    QTest::mouseClick(names[2]->parentWidget(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ((*answer)->objectId(), QStringLiteral("b3"));

    answer.reset();
    QCoro::connect(BranchPickerDialog::show(&window), &window, [&](std::optional<ParseObject> b) { answer = b; });
    ASSERT_TRUE(waitUntil([] { return openDialogOverlay() != nullptr; }));
    QTest::keyClick(openDialogOverlay(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->has_value());
}

} // namespace
