#include "core/controls/s_date_input.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"
#include "core/template.h"
#include "tests/support/test_app.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {
class InputTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("inputs-test"); }
    void setTemplate() override {}
    std::optional<double> girisKose() const override { return 12; }
    std::optional<QColor> girisOdakRengi() const override { return QColor(0xEC, 0x65, 0x19); }
};

class SDateInputTest : public ::testing::Test
{
protected:
    void SetUp() override { ThemeManager::instance().reset(); }
    void TearDown() override { ThemeManager::instance().reset(); }
};

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}
}

TEST_F(SDateInputTest, ModesShowTheirPatternAndWidth)
{
    struct Case
    {
        const char *type;
        QString shown;
        int width;
    };
    const QList<Case> cases = {
        {"datetime", QStringLiteral("05/03/2024 14:30"), 165},
        {"date", QStringLiteral("05/03/2024"), 140},
        {"time", QStringLiteral("14:30"), 70},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        SDateInput input([](const QDateTime &) {},
                         {.type = QString::fromLatin1(c.type), .initalizedValue = local(2024, 3, 5, 14, 30)});
        ASSERT_NE(input.field(), nullptr);
        EXPECT_EQ(input.field()->text(), c.shown);
        EXPECT_EQ(input.maximumWidth(), c.width);
        EXPECT_EQ(input.maximumHeight(), 45);
        EXPECT_TRUE(input.field()->isReadOnly());
    }
    SDateInput byDefault([](const QDateTime &) {}, {.initalizedValue = local(2024, 3, 5, 14, 30)});
    EXPECT_EQ(byDefault.field()->text(), QStringLiteral("05/03/2024 14:30"));
    SDateInput unknown([](const QDateTime &) {}, {.type = QStringLiteral("month")});
    EXPECT_EQ(unknown.field(), nullptr);
}

TEST_F(SDateInputTest, ChoosingADateHandsBackLocalMidnight)
{
    QList<QDateTime> handed;
    SDateInput input([&](const QDateTime &v) { handed << v; }, {.type = QStringLiteral("date")});
    input.show();
    QTest::mouseClick(input.field(), Qt::LeftButton);
    ASSERT_NE(input.picker(), nullptr);
    EXPECT_TRUE(input.picker()->isVisible());
    EXPECT_EQ(input.calendar()->minimumDate(), Template::kDatePickerFirstDate);
    EXPECT_EQ(input.calendar()->maximumDate(), Template::kDatePickerLastDate);
    EXPECT_EQ(input.timeEdit(), nullptr);
    input.calendar()->setSelectedDate(QDate(2024, 3, 5));
    QTest::mouseClick(input.confirmButton(), Qt::LeftButton);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first(), local(2024, 3, 5));
    EXPECT_EQ(handed.first().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(input.field()->text(), QStringLiteral("05/03/2024"));
    EXPECT_FALSE(input.picker()->isVisible());
}

TEST_F(SDateInputTest, TimeModeHandsBackFirstJanuary1970)
{
    QList<QDateTime> handed;
    SDateInput input([&](const QDateTime &v) { handed << v; },
                     {.type = QStringLiteral("time"), .initalizedValue = local(2023, 7, 1, 9, 5)});
    input.show();
    EXPECT_EQ(input.field()->text(), QStringLiteral("09:05"));
    input.field()->setFocus();
    QTest::keyClick(input.field(), Qt::Key_Space);
    ASSERT_NE(input.timeEdit(), nullptr);
    EXPECT_EQ(input.calendar(), nullptr);
    EXPECT_EQ(input.timeEdit()->time(), QTime(9, 5));
    input.timeEdit()->setTime(QTime(17, 45));
    QTest::mouseClick(input.confirmButton(), Qt::LeftButton);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first(), local(1970, 1, 1, 17, 45));
    EXPECT_EQ(input.field()->text(), QStringLiteral("17:45"));
}

TEST_F(SDateInputTest, DateTimeModeWithOwnLimitsAndController)
{
    QList<QDateTime> handed;
    auto *controller = new QLineEdit;  // the field takes the owner's line edit in
    SDateInput input([&](const QDateTime &v) { handed << v; },
                     {.controller = controller, .firstDate = local(2024, 1, 1), .lastDate = local(2024, 12, 31)});
    EXPECT_EQ(input.field(), controller);
    input.show();
    input.openPicker();
    EXPECT_EQ(input.calendar()->minimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(input.calendar()->maximumDate(), QDate(2024, 12, 31));
    input.calendar()->setSelectedDate(QDate(2024, 3, 5));
    input.timeEdit()->setTime(QTime(14, 30));
    QTest::mouseClick(input.confirmButton(), Qt::LeftButton);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first(), local(2024, 3, 5, 14, 30));
    EXPECT_EQ(controller->text(), QStringLiteral("05/03/2024 14:30"));

    // Reports outside the limits or not in the fixed form change nothing.
    input.acceptReport(QStringLiteral("2025-01-01 10:00"));
    input.acceptReport(QStringLiteral("05/03/2024 14:30"));
    EXPECT_EQ(handed.size(), 1);
}

TEST_F(SDateInputTest, FrameFollowsTemplateAndNoBorderOnlyInDateMode)
{
    SDateInput plain([](const QDateTime &) {}, {.hintText = QStringLiteral("Tarih")});
    EXPECT_TRUE(plain.hasFrame());
    EXPECT_EQ(plain.frameRadius(), 4);
    EXPECT_EQ(plain.focusedFrameColor(), ModuleManager::getColors().primary());
    EXPECT_EQ(plain.field()->placeholderText(), QStringLiteral("Tarih"));

    SDateInput bare([](const QDateTime &) {},
                    {.type = QStringLiteral("date"), .hintText = QStringLiteral("Tarih"), .noBorder = true});
    EXPECT_FALSE(bare.hasFrame());
    EXPECT_TRUE(bare.field()->placeholderText().isEmpty());
    SDateInput timeNoBorder([](const QDateTime &) {}, {.type = QStringLiteral("time"), .noBorder = true});
    EXPECT_TRUE(timeNoBorder.hasFrame());

    runTask(ThemeManager::instance().registerTemplates({std::make_shared<InputTemplate>()}));
    SDateInput modern([](const QDateTime &) {});
    EXPECT_EQ(modern.frameRadius(), 12);
    EXPECT_EQ(modern.focusedFrameColor(), QColor(0xEC, 0x65, 0x19));
    EXPECT_EQ(modern.focusedFrameWidth(), 2);
    EXPECT_TRUE(modern.field()->styleSheet().contains(QStringLiteral("border-radius: 12px")));
}
