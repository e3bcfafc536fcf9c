#include "core/controls/calisma_saatleri_editor.h"
#include "core/lang/lang.h"
#include "tests/support/test_app.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

QString day(bool open, const char *from = nullptr, const char *to = nullptr)
{
    if (!open)
        return QStringLiteral(R"({"acik":false})");
    return QStringLiteral(R"({"acik":true,"acilis":"%1","kapanis":"%2"})").arg(QString::fromLatin1(from), QString::fromLatin1(to));
}

// The default week as it is written: weekdays 06:00-23:00, Saturday 08:00-22:00, Sunday closed.
QString defaultWeekText()
{
    return QStringLiteral(R"({"pazartesi":%1,"sali":%1,"carsamba":%1,"persembe":%1,"cuma":%1,"cumartesi":%2,"pazar":%3})")
        .arg(day(true, "06:00", "23:00"), day(true, "08:00", "22:00"), day(false));
}

struct ReadCase
{
    const char *name;
    const char *stored;
    const char *sunday;  // the written value of "pazar"
};

class CalismaSaatleriReadTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(CalismaSaatleriReadTest, ReportsTheWholeWeekOnceShownDaysInWeekOrder)
{
    const ReadCase &c = GetParam();
    QStringList reports;
    CalismaSaatleriEditor editor(QString::fromUtf8(c.stored), [&](const QString &v) { reports << v; });
    EXPECT_TRUE(reports.isEmpty());
    editor.show();
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 1; }));
    QString expected = defaultWeekText();
    expected.replace(day(false), QString::fromUtf8(c.sunday));
    EXPECT_EQ(reports.first(), expected);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, CalismaSaatleriReadTest,
    ::testing::Values(ReadCase{"Empty", "  ", R"({"acik":false})"},
                      ReadCase{"NotJson", "pazar açık", R"({"acik":false})"},
                      ReadCase{"NotAnObject", "[1,2]", R"({"acik":false})"},
                      ReadCase{"OnlySunday", R"({"pazar":{"acik":true,"acilis":"10:00","kapanis":"18:00"}})",
                               R"({"acik":true,"acilis":"10:00","kapanis":"18:00"})"},
                      ReadCase{"OpenWithoutOpening", R"({"pazar":{"acik":true,"kapanis":"18:00"}})",
                               R"({"acik":true,"acilis":"--:--","kapanis":"18:00"})"},
                      ReadCase{"AcikNotTrue", R"({"pazar":{"acik":"true","acilis":"10:00","kapanis":"18:00"}})",
                               R"({"acik":false})"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CalismaSaatleriEditor, SwitchingADayOnGivesNineToTenAndKeepsTimesOfADayTurnedOff)
{
    QStringList reports;
    CalismaSaatleriEditor editor({}, [&](const QString &v) { reports << v; });
    editor.show();
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 1; }));
    auto *sundaySwitch = editor.findChild<QWidget *>(QStringLiteral("switch_pazar"));
    ASSERT_NE(sundaySwitch, nullptr);
    EXPECT_NE(editor.findChild<QLabel *>(QStringLiteral("closed_pazar")), nullptr);
    QTest::mouseClick(sundaySwitch, Qt::LeftButton);
    ASSERT_EQ(reports.size(), 2);
    const QJsonObject week = QJsonDocument::fromJson(reports.last().toUtf8()).object();
    EXPECT_EQ(week.value("pazar").toObject(), QJsonDocument::fromJson(day(true, "09:00", "22:00").toUtf8()).object());

    // Off and on again: Saturday keeps its own times.
    editor.setOpen(QStringLiteral("cumartesi"), false);
    EXPECT_EQ(QJsonDocument::fromJson(reports.last().toUtf8()).object().value("cumartesi").toObject(),
              (QJsonObject{{"acik", false}}));
    editor.setOpen(QStringLiteral("cumartesi"), true);
    EXPECT_EQ(editor.week().value(QStringLiteral("cumartesi")).acilis, (GunSaatiZaman{8, 0}));
    EXPECT_EQ(reports.size(), 4);
}

TEST(CalismaSaatleriEditor, QuickActionsCopyMonday)
{
    QStringList reports;
    CalismaSaatleriEditor editor({}, [&](const QString &v) { reports << v; });
    editor.setOpen(QStringLiteral("pazartesi"), false);
    editor.sameOnWeekdays();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(editor.week().value(CalismaSaatleriEditor::dayKeys()[i]).acik);
    EXPECT_TRUE(editor.week().value(QStringLiteral("cumartesi")).acik);
    EXPECT_FALSE(editor.week().value(QStringLiteral("pazar")).acik);

    editor.setTime(QStringLiteral("pazartesi"), true, {7, 30});
    editor.setOpen(QStringLiteral("pazartesi"), true);
    editor.show();
    QWidget *allWeek = editor.findChild<QWidget *>(QStringLiteral("quick_tum_hafta_ayni"));
    ASSERT_NE(allWeek, nullptr);
    QTest::mouseClick(allWeek, Qt::LeftButton);
    for (const QString &key : CalismaSaatleriEditor::dayKeys())
        EXPECT_EQ(editor.week().value(key), editor.week().value(QStringLiteral("pazartesi"))) << key.toStdString();
    EXPECT_TRUE(reports.last().contains(QStringLiteral(R"("pazar":{"acik":true,"acilis":"07:30","kapanis":"23:00"})")));
}

TEST(CalismaSaatleriEditor, AChipOpensTheTimePickerAndAPickedTimeIsWritten)
{
    QStringList reports;
    CalismaSaatleriEditor editor({}, [&](const QString &v) { reports << v; });
    editor.show();
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 1; }));
    QWidget *chip = editor.findChild<QWidget *>(QStringLiteral("closing_cuma"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->findChild<QLabel *>(QStringLiteral("timeText"))->text(), QStringLiteral("23:00"));
    QTest::mouseClick(chip, Qt::LeftButton);
    QWidget *picker = chip->findChild<QWidget *>(QStringLiteral("timePicker"));
    ASSERT_NE(picker, nullptr);
    auto *time = picker->findChild<QTimeEdit *>();
    EXPECT_EQ(time->time(), QTime(23, 0));
    EXPECT_EQ(time->displayFormat(), QStringLiteral("HH:mm"));
    time->setTime(QTime(21, 15));
    picker->findChild<QPushButton *>(QStringLiteral("timePickerConfirm"))->click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(editor.week().value(QStringLiteral("cuma")).kapanis, (GunSaatiZaman{21, 15}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *shown = editor.findChild<QWidget *>(QStringLiteral("closing_cuma"));
    EXPECT_EQ(shown->findChild<QLabel *>(QStringLiteral("timeText"))->text(), QStringLiteral("21:15"));
}

} // namespace
