#include "core/controls/input_filter.h"
#include "core/controls/s_text_input.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Field
{
    std::unique_ptr<STextController> controller = std::make_unique<STextController>();
    std::unique_ptr<STextInput> input;
    QStringList changes;
    QStringList submits;

    explicit Field(STextInputOptions options = {})
    {
        options.onChange = [this](const QString &text) { changes << text; };
        options.onSubmit = [this](const QString &text) { submits << text; };
        input = std::make_unique<STextInput>(controller.get(), std::move(options));
        input->show();
        input->activateWindow();
        input->setFocus();
    }
    QLineEdit *line() const { return input->lineEdit(); }
};

STextInputOptions numberOptions()
{
    STextInputOptions o;
    o.numberInput = true;
    return o;
}

STextInputOptions moneyOptions()
{
    STextInputOptions o;
    o.moneyInput = true;
    return o;
}

TextEditValue at(const QString &text)
{
    return TextEditValue{text, int(text.size()), int(text.size())};
}

// Whole texts against both checks: accepted means the check keeps the new value.
struct CheckCase
{
    const char *text;
    bool number;
    bool money;
};

const CheckCase kChecks[] = {
    {"", true, true},           {"-", true, true},         {".", true, true},
    {",", true, true},          {"-5", true, true},        {"12.", true, true},
    {"12,", true, true},        {"1.5", true, true},       {"1,5", true, true},
    {"1.5,", false, true},      {"1,5,", false, false},    {"1..5", false, true},
    {"1,2,3", false, false},    {"5-", false, false},      {"-5-", false, false},
    {"1.234.567,89", false, true}, {"-1.000,5", false, true}, {"..", false, true},
    {"nan", false, false},      {"1e5", false, false},     {"--", false, false},
};

TEST(InputFilterTest, NumberAndMoneyChecksAcceptOrRefuseWholeTexts)
{
    const TextEditValue old = at(QStringLiteral("7"));
    for (const CheckCase &c : kChecks) {
        SCOPED_TRACE(c.text);
        const TextEditValue edited = at(QString::fromUtf8(c.text));
        EXPECT_EQ(InputFilters::numberCheck(old, edited), c.number ? edited : old);
        EXPECT_EQ(InputFilters::moneyCheck(old, edited), c.money ? edited : old);
    }
}

TEST(InputFilterTest, CharacterFilterDropsOthersAndKeepsTheCaretWithTheKeptCharacters)
{
    const TextEditValue out = InputFilters::numberCharacters({}, TextEditValue{QStringLiteral("1a2b-,.x"), 4, 4});
    EXPECT_EQ(out.text, QStringLiteral("12-,."));
    EXPECT_EQ(out.selectionStart, 2);
    EXPECT_EQ(out.selectionEnd, 2);
}

TEST(InputFilterTest, UpperCaseUsesTurkishCasingAndKeepsTheSelection)
{
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {{"istanbul", "İSTANBUL"}, {"ılık", "ILIK"}, {"çğüşö", "ÇĞÜŞÖ"}, {"İzmir", "İZMİR"}, {"", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        const TextEditValue in{QString::fromUtf8(c.in), 2, 3};
        const TextEditValue out = UpperCaseTextFormatter()({}, in);
        EXPECT_EQ(out.text, QString::fromUtf8(c.out));
        EXPECT_EQ(out.selectionStart, 2);
        EXPECT_EQ(out.selectionEnd, 3);
    }
}

// Typed key by key: every refused key is dropped, the rest of the keys go on.
struct TypingCase
{
    bool money;
    const char *keys;
    const char *shown;
};

const TypingCase kTyping[] = {
    {false, "-5", "-5"},     {false, "-5-", "-5"},      {false, "-", "-"},         {false, "1.5,", "1.5"},
    {false, "1,5", "1,5"},   {false, "1,5,", "1,5"},    {false, "1..5", "1.5"},    {false, "12.", "12."},
    {false, "12,", "12,"},   {false, "12a3", "123"},    {true, "1.234.567,89", "1.234.567,89"},
    {true, "1,2,3", "1,23"}, {true, "5-", "5"},         {true, "-1.000,5", "-1.000,5"},
    {true, "..", ".."},      {true, "12a3", "123"},
};

TEST(STextInputTest, TypingKeepsOnlyAcceptedEdits)
{
    for (const TypingCase &c : kTyping) {
        SCOPED_TRACE(std::string(c.money ? "money " : "number ") + c.keys);
        Field field(c.money ? moneyOptions() : numberOptions());
        QTest::keyClicks(field.line(), QString::fromUtf8(c.keys));
        EXPECT_EQ(field.line()->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(field.controller->text(), QString::fromUtf8(c.shown));
        ASSERT_FALSE(field.changes.isEmpty());
        EXPECT_EQ(field.changes.last(), QString::fromUtf8(c.shown));
    }
}

// Pasted as a whole into an empty field: the letters go, then the check takes all or nothing.
struct PasteCase
{
    bool money;
    const char *pasted;
    const char *shown;
};

const PasteCase kPastes[] = {
    {false, "12a3", "123"}, {false, "-5", "-5"},   {false, "12,", "12,"},   {false, "1.5,", ""},
    {false, "5-", ""},      {true, "1.234.567,89", "1.234.567,89"},         {true, "1,2,3", ""},
    {true, "5-", ""},       {true, "x-1.000,5", "-1.000,5"},
};

TEST(STextInputTest, PastingFiltersThenChecksTheWholeText)
{
    for (const PasteCase &c : kPastes) {
        SCOPED_TRACE(std::string(c.money ? "money " : "number ") + c.pasted);
        Field field(c.money ? moneyOptions() : numberOptions());
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        field.line()->paste();
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(field.line()->text(), shown);
        EXPECT_EQ(field.changes, shown.isEmpty() ? QStringList{} : QStringList{shown});
    }
}

TEST(STextInputTest, RefusedEditKeepsTextAndCaretAndReportsNothing)
{
    Field field(numberOptions());
    QTest::keyClicks(field.line(), QStringLiteral("1.5"));
    field.line()->setCursorPosition(1);
    const QStringList before = field.changes;
    QTest::keyClicks(field.line(), QStringLiteral(","));
    EXPECT_EQ(field.line()->text(), QStringLiteral("1.5"));
    EXPECT_EQ(field.line()->cursorPosition(), 1);
    EXPECT_EQ(field.changes, before);
    EXPECT_EQ(field.controller->text(), QStringLiteral("1.5"));

    // A pasted refusal over a selection keeps the selected text as it was.
    field.line()->setSelection(0, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("--"));
    field.line()->paste();
    EXPECT_EQ(field.line()->text(), QStringLiteral("1.5"));
    EXPECT_EQ(field.changes, before);
}

TEST(STextInputTest, PartialNumbersAreAcceptableSoEnterSubmits)
{
    for (const char *partial : {"12,", "12.", "-", ","}) {
        SCOPED_TRACE(partial);
        Field field(numberOptions());
        QTest::keyClicks(field.line(), QString::fromUtf8(partial));
        EXPECT_TRUE(field.line()->hasAcceptableInput());
        QSignalSpy finished(field.line(), &QLineEdit::editingFinished);
        QTest::keyClick(field.line(), Qt::Key_Return);
        EXPECT_EQ(field.submits, QStringList{QString::fromUtf8(partial)});
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST(STextInputTest, PartialNumberFinishesEditingOnFocusOut)
{
    Field field(numberOptions());
    QApplication::setActiveWindow(field.input.get());
    field.input->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field.line()->hasFocus(); }, 1000));
    QTest::keyClicks(field.line(), QStringLiteral("7,"));
    QSignalSpy finished(field.line(), &QLineEdit::editingFinished);
    field.line()->clearFocus();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(field.controller->text(), QStringLiteral("7,"));
}

TEST(STextInputTest, PastingWithTheKeyboardGoesThroughTheFilters)
{
    Field field(moneyOptions());
    QGuiApplication::clipboard()->setText(QStringLiteral("TL 1.250,50"));
    QTest::keySequence(field.line(), QKeySequence::Paste);
    EXPECT_EQ(field.line()->text(), QStringLiteral("1.250,50"));
    QGuiApplication::clipboard()->setText(QStringLiteral(",5"));
    QTest::keySequence(field.line(), QKeySequence::Paste);
    EXPECT_EQ(field.line()->text(), QStringLiteral("1.250,50"));
    EXPECT_EQ(field.changes, QStringList{QStringLiteral("1.250,50")});
}

TEST(STextInputTest, MoneyWinsOverNumberInputAndGivenFilters)
{
    STextInputOptions options = moneyOptions();
    options.numberInput = true;
    options.inputFormatters = QList<InputFilter>{UpperCaseTextFormatter()};
    Field field(options);
    QTest::keyClicks(field.line(), QStringLiteral("i1.234,5"));
    EXPECT_EQ(field.line()->text(), QStringLiteral("1.234,5"));
    EXPECT_EQ(STextInput::chooseFilters(options).keyboard, Qt::InputMethodHints(Qt::ImhFormattedNumbersOnly));
}

TEST(STextInputTest, GivenFiltersSuppressNumberInput)
{
    STextInputOptions options = numberOptions();
    options.inputFormatters = QList<InputFilter>{UpperCaseTextFormatter()};
    Field field(options);
    QTest::keyClicks(field.line(), QStringLiteral("istanbul"));
    EXPECT_EQ(field.line()->text(), QString::fromUtf8("İSTANBUL"));
    EXPECT_EQ(field.line()->cursorPosition(), 8);
    EXPECT_EQ(field.changes.last(), QString::fromUtf8("İSTANBUL"));
}

TEST(STextInputTest, KeyboardFollowsLineCountWithoutNumberEntry)
{
    STextInputOptions one;
    EXPECT_EQ(STextInput::chooseFilters(one).keyboard, Qt::InputMethodHints(Qt::ImhNone));
    STextInputOptions many;
    many.maxLine = 3;
    EXPECT_EQ(STextInput::chooseFilters(many).keyboard, Qt::InputMethodHints(Qt::ImhMultiLine));
    many.keyboardType = Qt::ImhDigitsOnly;
    EXPECT_EQ(STextInput::chooseFilters(many).keyboard, Qt::InputMethodHints(Qt::ImhDigitsOnly));
}

TEST(STextInputTest, OwnerValueIsShownWithoutFilteringOrReporting)
{
    Field field(numberOptions());
    field.controller->setText(QStringLiteral("abc"));
    EXPECT_EQ(field.line()->text(), QStringLiteral("abc"));
    EXPECT_TRUE(field.changes.isEmpty());
    field.controller->setText(QString());
    QTest::keyClicks(field.line(), QStringLiteral("4"));
    EXPECT_EQ(field.changes, QStringList{QStringLiteral("4")});
}

TEST(STextInputTest, MultiLineFieldRunsTheSameFilters)
{
    STextInputOptions options;
    options.maxLine = 3;
    options.inputFormatters = QList<InputFilter>{UpperCaseTextFormatter()};
    options.maxLength = 5;
    Field field(options);
    ASSERT_NE(field.input->textEdit(), nullptr);
    QTest::keyClicks(field.input->textEdit(), QStringLiteral("ilikler"));
    EXPECT_EQ(field.input->textEdit()->toPlainText(), QString::fromUtf8("İLİKL"));
    EXPECT_EQ(field.controller->text(), QString::fromUtf8("İLİKL"));
    EXPECT_EQ(field.input->counter()->text(), QStringLiteral("5/5"));
}

TEST(STextInputTest, StandardFrameFollowsStateWithoutTemplate)
{
    const ColorScheme scheme = ModuleManager::getColors();
    const struct
    {
        bool enabled, focused, error;
        double width;
        QColor color;
    } cases[] = {
        {true, false, false, 1, scheme.outline()}, {true, true, false, 2, scheme.primary()},
        {true, false, true, 1, scheme.error()},    {true, true, true, 2, scheme.error()},
        {false, false, false, 1, scheme.surface()},
    };
    for (const auto &c : cases) {
        const STextInput::Border border = STextInput::standardBorder(c.enabled, c.focused, c.error);
        EXPECT_EQ(border.width, c.width);
        EXPECT_EQ(border.color, c.color);
    }
    EXPECT_EQ(STextInput::standardRadius(), 6);
}

// A template with its own input radius and border colours.
class InputLookTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("inputs"); }
    void setTemplate() override {}
    std::optional<double> girisKose() const override { return 12; }
    std::optional<QColor> girisOdakRengi() const override { return QColor(0xec, 0x65, 0x19); }
    std::optional<QColor> girisKenarRengi(const ColorScheme &) const override { return QColor(1, 2, 3); }
};

TEST(STextInputTest, StandardFrameTakesTheTemplatesRadiusAndColours)
{
    struct Forget
    {
        ~Forget() { ThemeManager::instance().reset(); }
    } forget;
    runTask(ThemeManager::instance().registerTemplates({std::make_shared<InputLookTemplate>()}));
    const ColorScheme scheme = ModuleManager::getColors();
    EXPECT_EQ(STextInput::standardRadius(), 12);
    EXPECT_EQ(STextInput::standardBorder(true, false, false).color, QColor(1, 2, 3));
    EXPECT_EQ(STextInput::standardBorder(true, true, false).color, QColor(0xec, 0x65, 0x19));
    EXPECT_EQ(STextInput::standardBorder(true, true, true).color, scheme.error());
    EXPECT_EQ(STextInput::standardBorder(false, false, false).color, scheme.surface());

    // The focused editor shows the focus border.
    Field field;
    QApplication::setActiveWindow(field.input.get());
    field.input->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field.line()->hasFocus(); }, 1000));
    EXPECT_EQ(field.input->currentBorder().width, 2);
    EXPECT_EQ(field.input->currentBorder().color, QColor(0xec, 0x65, 0x19));
    field.input->setShowsError(true);
    EXPECT_EQ(field.input->currentBorder().color, scheme.error());
}

TEST(STextInputTest, GivenDecorationReplacesHintFillAndBorders)
{
    STextInputOptions options;
    options.hintText = QStringLiteral("ara");
    options.bgColor = QColor(Qt::red);
    options.inputDecoration = STextInputDecoration{};
    Field field(options);
    EXPECT_TRUE(field.line()->placeholderText().isEmpty());
    EXPECT_EQ(field.input->fillColor(), QColor(Qt::transparent));
    EXPECT_EQ(field.input->currentBorder().width, 0);

    STextInputOptions plain;
    plain.hintText = QStringLiteral("ara");
    plain.obscureText = true;
    Field standard(plain);
    EXPECT_FALSE(standard.line()->placeholderText().isEmpty());
    EXPECT_EQ(standard.input->fillColor(), ModuleManager::getColors().surface());
    EXPECT_EQ(standard.line()->echoMode(), QLineEdit::Password);
}

} // namespace
