#include "core/controls/numeric_counter_field.h"
#include "core/controls/s_text_edit_input.h"
#include "core/controls/s_button.h"
#include "core/controls/s_text_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The owner: stores what the field reports; rebuilding hands it back.
struct Owner
{
    QList<int> reports;
    std::unique_ptr<NumericCounterField> field;
    QWidget focusElsewhere;

    explicit Owner(int value)
    {
        field = std::make_unique<NumericCounterField>(QStringLiteral("Dolap"), Icons::add, value,
                                                      [this](int v) { reports.append(v); });
        field->show();
        focusElsewhere.setFocusPolicy(Qt::StrongFocus);
        focusElsewhere.show();
    }
    QLineEdit *edit() const { return field->field(); }
    void type(const QString &text)
    {
        QApplication::setActiveWindow(field.get());
        edit()->setFocus();
        QTest::keyClicks(edit(), text);
    }
    // The focus goes to another control.
    void leave()
    {
        if (edit()->hasFocus()) {
            edit()->clearFocus();
            return;
        }
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit(), &out);
    }
};

TEST(NumericCounterField, AtZeroDecreaseIsOffAndATypedDigitIsReportedWhileTheTextStaysUntilCommit)
{
    Owner owner(0);
    EXPECT_FALSE(owner.field->decreaseButton()->isEnabled());
    EXPECT_TRUE(owner.field->increaseButton()->isEnabled());
    owner.edit()->end(false);
    owner.type(QStringLiteral("5"));
    EXPECT_EQ(owner.reports, QList<int>{5});
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("05"));
    owner.leave();
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("5"));
}

TEST(NumericCounterField, ClearingReportsNothingAndLeavingReportsZero)
{
    Owner owner(12);
    owner.edit()->selectAll();
    QTest::keyClick(owner.edit(), Qt::Key_Backspace);
    EXPECT_EQ(owner.edit()->text(), QString());
    EXPECT_TRUE(owner.reports.isEmpty());
    owner.leave();
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("0"));
    EXPECT_EQ(owner.reports, QList<int>{0});
}

TEST(NumericCounterField, AtTheTopASixthDigitReportsNothingAndLeavingRewritesIt)
{
    Owner owner(99999);
    EXPECT_FALSE(owner.field->increaseButton()->isEnabled());
    EXPECT_TRUE(owner.field->decreaseButton()->isEnabled());
    owner.edit()->end(false);
    owner.type(QStringLiteral("9"));
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("999999"));
    EXPECT_TRUE(owner.reports.isEmpty());
    owner.leave();
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("99999"));
    EXPECT_TRUE(owner.reports.isEmpty());
}

TEST(NumericCounterField, StepsFromTheTypedNumberAndOnlyDigitsCanBeTyped)
{
    Owner owner(12);
    owner.edit()->selectAll();
    owner.type(QStringLiteral("7a"));
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("7"));
    owner.reports.clear();
    QTest::mouseClick(owner.field->increaseButton(), Qt::LeftButton);
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("8"));
    EXPECT_EQ(owner.reports, QList<int>{8});
    EXPECT_EQ(owner.edit()->cursorPosition(), 1);
}

TEST(NumericCounterField, AnOwnerRebuildDoesNotOverwriteTyping)
{
    Owner owner(3);
    owner.edit()->selectAll();
    owner.type(QStringLiteral("42"));
    ASSERT_TRUE(owner.edit()->hasFocus());
    owner.field->setValue(4);
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("42"));
    // Once the field is left, the owner's value shows.
    owner.leave();
    owner.field->setValue(9);
    EXPECT_EQ(owner.edit()->text(), QStringLiteral("9"));
    EXPECT_TRUE(owner.field->decreaseButton()->isEnabled());
}

TEST(NumericCounterField, ButtonsFollowTheOwnersValueAndClampToTheRange)
{
    QList<int> reports;
    NumericCounterField field(QStringLiteral("Duş"), Icons::add, 9, [&](int v) { reports.append(v); },
                              {.lowest = 2, .highest = 10, .step = 5});
    field.show();
    QTest::mouseClick(field.increaseButton(), Qt::LeftButton);
    EXPECT_EQ(reports, QList<int>{10});
    field.setValue(10);
    EXPECT_FALSE(field.increaseButton()->isEnabled());
    QTest::mouseClick(field.decreaseButton(), Qt::LeftButton);
    QTest::mouseClick(field.decreaseButton(), Qt::LeftButton);
    EXPECT_EQ(reports, (QList<int>{10, 5, 2}));
}

TEST(STextEditInput, ReportsTheInitialTextOrTheTypedOneOnlyOnTheButton)
{
    QStringList updates;
    STextEditInput bare(QStringLiteral("15"), QString(), [&](const QString &t) { updates << t; });
    EXPECT_EQ(bare.findChild<QLabel *>(QStringLiteral("sTextEditTitle")), nullptr);
    bare.show();
    QTest::mouseClick(bare.updateButton()->frame(), Qt::LeftButton);
    EXPECT_EQ(updates, QStringList{QStringLiteral("15")});

    STextEditInput titled(QStringLiteral("15"), QStringLiteral("İndirim"), [&](const QString &t) { updates << t; });
    auto *title = titled.findChild<QLabel *>(QStringLiteral("sTextEditTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("İndirim"));
    titled.show();
    auto *edit = titled.findChild<STextInput *>()->lineEdit();
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("0"));
    EXPECT_EQ(updates.size(), 1);  // typing alone reports nothing
    QTest::mouseClick(titled.updateButton()->frame(), Qt::LeftButton);
    EXPECT_EQ(updates.last(), QStringLiteral("150"));
}

} // namespace
