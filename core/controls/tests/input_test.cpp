#include "core/controls/input.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "tests/support/test_app.h"
#include "tests/support/widget_input.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A shown window the dialogs are laid over.
struct Window
{
    QWidget widget;
    Window()
    {
        widget.resize(900, 700);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
};

struct ValueBoxCase
{
    const char *name;
    const char *typed;  // replaces the current value; null: the cross is pressed
    const char *answer;
};

class ChangeValueBoxTest : public ::testing::TestWithParam<ValueBoxCase>
{
};

TEST_P(ChangeValueBoxTest, AnswersTheTrimmedTextOrNonValue)
{
    const ValueBoxCase &c = GetParam();
    Window window;
    std::optional<QString> answer;
    QCoro::connect(Input::changeValueBox(&window.widget, QStringLiteral("İndirim oranı"), QStringLiteral("10")),
                   &window.widget, [&](const QString &value) { answer = value; });
    ASSERT_TRUE(waitUntil([] { return shownInDialog<STextInput>(QStringLiteral("changeValueField")) != nullptr; }));
    auto *field = shownInDialog<STextInput>(QStringLiteral("changeValueField"));
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("10"));
    // The dialog is titled with the default key and closes only by its own controls.
    EXPECT_FALSE(openDialogOverlay()->isDismissible());
    if (c.typed) {
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), QString::fromUtf8(c.typed));
        pressControl(shownInDialog<RaisedGradientButton>(QStringLiteral("changeValueUpdate")));
    } else {
        pressControl(shownInDialog<QWidget>(QStringLiteral("dialogClose")));
    }
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, QString::fromUtf8(c.answer));
}

INSTANTIATE_TEST_SUITE_P(Input, ChangeValueBoxTest,
                         ::testing::Values(ValueBoxCase{"Cross", nullptr, "non_value"},
                                           ValueBoxCase{"Blanks", "  yeni  ", "yeni"},
                                           ValueBoxCase{"OnlyBlanks", "   ", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

struct BirthdayCase
{
    const char *text;
    bool valid;
};

void PrintTo(const BirthdayCase &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

void PrintTo(const ValueBoxCase &c, std::ostream *out)
{
    *out << c.name;
}

class BirthdayValidityTest : public ::testing::TestWithParam<BirthdayCase>
{
};

TEST_P(BirthdayValidityTest, AcceptsOnlyRealDates)
{
    EXPECT_EQ(Input::isValidBirthday(QString::fromUtf8(GetParam().text)), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Input, BirthdayValidityTest,
                         ::testing::Values(BirthdayCase{"", true}, BirthdayCase{"29/02/2024", true},
                                           BirthdayCase{"29/02/2023", false}, BirthdayCase{"12/13/2000", false},
                                           BirthdayCase{"31/02/2020", false}, BirthdayCase{"1/1/2000", true},
                                           BirthdayCase{"12/05", false}, BirthdayCase{"aa/01/2000", false}));

TEST(Input, BirthdayFieldWritesTheSlashesAsDigitsAreTypedAndMarksAnImpossibleDate)
{
    STextController controller;
    std::unique_ptr<QWidget> field(Input::birthdayInput(&controller));
    field->show();
    auto *input = field->findChild<STextInput *>();
    auto *message = field->findChild<QLabel *>(QStringLiteral("birthdayError"));
    ASSERT_TRUE(input && message);
    // Empty: no separators of its own, no message.
    EXPECT_EQ(input->lineEdit()->text(), QString());
    EXPECT_FALSE(message->isVisible());
    QTest::keyClicks(input->lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(controller.text(), QStringLiteral("12"));
    QTest::keyClicks(input->lineEdit(), QStringLiteral("3"));
    EXPECT_EQ(controller.text(), QStringLiteral("12/3"));
    QTest::keyClicks(input->lineEdit(), QStringLiteral("x0202399"));
    EXPECT_EQ(controller.text(), QStringLiteral("12/30/2023"));
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), Lang::txt(QStringLiteral("hatali_tarih")));
    EXPECT_TRUE(input->showsError());

    // A text the page puts in is checked the same way.
    controller.setText(QStringLiteral("1/1/2000"));
    EXPECT_FALSE(message->isVisible());
    EXPECT_FALSE(input->showsError());
}

ParseObject group(const QString &id, const std::optional<QString> &name)
{
    QJsonObject fields{{"objectId", id}};
    if (name)
        fields.insert("name", *name);
    return ParseObject(QStringLiteral("Grup"), fields);
}

TEST(Input, ParseItemsDropDownReportsNothingForTheAllEntryAndEveryRecordOfAnIdentifier)
{
    const QList<ParseObject> items{group("a", QStringLiteral("Pilates")), group("b", std::nullopt),
                                   group("a", QStringLiteral("Pilates 2"))};
    QList<std::optional<ParseObject>> seen;
    std::unique_ptr<QWidget> box(Input::parseItemsDropDown(items, QStringLiteral("name"),
                                                           [&](std::optional<ParseObject> r) { seen.append(r); },
                                                           std::nullopt));
    EXPECT_EQ(box->height(), 50);
    auto *drop = box->findChild<SDropDown *>();
    ASSERT_NE(drop, nullptr);
    ASSERT_EQ(drop->count(), 4);
    EXPECT_EQ(drop->itemText(0), Lang::txt(QStringLiteral("hepsi")));
    EXPECT_EQ(drop->itemText(2), QString());  // no caption field: an empty label
    EXPECT_EQ(drop->shownText(), SDropDown::kHint);
    emit drop->activated(0);
    emit drop->activated(1);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_FALSE(seen[0].has_value());
    EXPECT_EQ(seen[1]->toJson().value("name").toString(), QStringLiteral("Pilates"));
    EXPECT_EQ(seen[2]->toJson().value("name").toString(), QStringLiteral("Pilates 2"));

    std::unique_ptr<QWidget> without(Input::parseItemsDropDown(items, QStringLiteral("name"),
                                                               [&](std::optional<ParseObject> r) { seen.append(r); },
                                                               items[1], false));
    auto *plain = without->findChild<SDropDown *>();
    EXPECT_EQ(plain->count(), 3);
    EXPECT_EQ(plain->shownIndex(), 1);
    emit plain->activated(1);
    EXPECT_EQ(seen.last()->objectId(), QStringLiteral("b"));
}

TEST(Input, DropDownAndItsLookupOfAStoredValue)
{
    const QList<DropDownModel> items{{QStringLiteral("Aktif"), QStringLiteral("1")},
                                     {QStringLiteral("Pasif"), QStringLiteral("0")}};
    EXPECT_EQ(Input::detectDropSelected(items, QStringLiteral("0")), items[1]);
    EXPECT_EQ(Input::detectDropSelected(items, QStringLiteral("2")), std::nullopt);
    EXPECT_EQ(Input::detectDropSelected({}, QStringLiteral("1")), std::nullopt);

    std::optional<DropDownModel> picked;
    std::unique_ptr<QWidget> widget(Input::dropDown(items, [&](const DropDownModel &m) { picked = m; },
                                                    Input::detectDropSelected(items, QStringLiteral("0"))));
    auto *drop = qobject_cast<SDropDown *>(widget.get());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->shownText(), QStringLiteral("Pasif"));
    emit drop->activated(0);
    EXPECT_EQ(picked, items[0]);
}

TEST(Input, GradientButtonTranslatesOnlyWhenAsked)
{
    int presses = 0;
    std::unique_ptr<RaisedGradientButton> translated(Input::ButtonGrandient(QStringLiteral("guncelle"), [&] { ++presses; }));
    std::unique_ptr<RaisedGradientButton> plain(Input::ButtonGrandient(QStringLiteral("guncelle"), {}, false));
    EXPECT_EQ(translated->text(), Lang::txt(QStringLiteral("guncelle")));
    EXPECT_NE(translated->text(), QStringLiteral("guncelle"));
    EXPECT_EQ(plain->text(), QStringLiteral("guncelle"));
    EXPECT_EQ(translated->size(), QSize(150, 45));
    EXPECT_EQ(translated->gradientStart(), QColor(0x50, 0x37, 0x8a));
    EXPECT_EQ(translated->gradientEnd(), translated->gradientStart());
    translated->show();
    QTest::mouseClick(translated.get(), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

TEST(Input, FieldWithoutControllerReportsEveryChangeAndSpacerIsFifteenHigh)
{
    QStringList changes;
    std::unique_ptr<QWidget> field(
        Input::TextInputNoController(QStringLiteral("ab"), [&](const QString &t) { changes << t; }));
    auto *input = field->findChild<STextInput *>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->lineEdit()->text(), QStringLiteral("ab"));
    field->show();
    input->lineEdit()->end(false);
    QTest::keyClicks(input->lineEdit(), QStringLiteral("c"));
    EXPECT_EQ(changes, QStringList{QStringLiteral("abc")});

    std::unique_ptr<QWidget> space(Input::sizedbox());
    EXPECT_EQ(space->size(), QSize(0, 15));
}

} // namespace
