#include "core/template.h"

#include <QJsonDocument>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
using Any = Template::Any;
using Format = Template::MoneyFormat;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A number as the server sends it, read through the JSON parser ("20.0" arrives as an integer).
QJsonValue jsonNumber(const char *literal)
{
    return QJsonDocument::fromJson(QByteArray("[") + literal + "]").array().at(0);
}

struct MoneyCase
{
    const char *name;
    Any amount;
    Format format;
    QString shown;
};

class ToMoney : public ::testing::TestWithParam<MoneyCase>
{
};

TEST_P(ToMoney, ShowsTheAmount)
{
    EXPECT_EQ(Template::toMoney(GetParam().amount, GetParam().format), GetParam().shown);
}

const Format display;
const Format raw{.isForDisplay = false};
Format digits(int d)
{
    return Format{.decimalDigits = d};
}

INSTANTIATE_TEST_SUITE_P(
    Template, ToMoney,
    ::testing::Values(
        // Missing and unreadable values.
        MoneyCase{"absent", Any(), display, "0,00"},
        MoneyCase{"json_null", QJsonValue(QJsonValue::Null), display, "0,00"},
        MoneyCase{"json_undefined", QJsonValue(QJsonValue::Undefined), display, "0,00"},
        MoneyCase{"empty_optional", std::optional<double>(), display, "0,00"},
        MoneyCase{"invalid_variant", QVariant(), display, "0,00"},
        MoneyCase{"json_list", QJsonArray{1, 2}, display, "0,00"},
        MoneyCase{"variant_list", QVariant(QVariantList{1}), display, "0,00"},
        MoneyCase{"json_record", QJsonObject{{"a", 1}}, display, "0,00"},
        MoneyCase{"bool", true, display, "0,00"},
        MoneyCase{"json_bool", QJsonValue(true), display, "0,00"},
        MoneyCase{"variant_bool", QVariant(true), display, "0,00"},
        MoneyCase{"empty_text", "", display, "0,00"},
        MoneyCase{"blank_text", "   ", display, "0,00"},
        MoneyCase{"letters", "abc", display, "0,00"},
        MoneyCase{"shown_amount_text", "1.234,56", display, "0,00"},
        MoneyCase{"nan_text", "nan", display, "0,00"},
        MoneyCase{"inf_text", "inf", display, "0,00"},
        MoneyCase{"minus_inf_text", "-inf", display, "0,00"},
        MoneyCase{"overflow_text", "1e400", display, "0,00"},
        MoneyCase{"nan", kNan, display, "0,00"},
        MoneyCase{"inf", kInf, display, "0,00"},
        MoneyCase{"minus_inf", -kInf, raw, "0,00"},
        // Texts: "," and "." both read as the decimal point, blanks allowed.
        MoneyCase{"comma_text", "12,5", display, "12,50"},
        MoneyCase{"dot_text", "12.5", display, "12,50"},
        MoneyCase{"padded_text", "  12,5 ", display, "12,50"},
        MoneyCase{"negative_text", "-7,25", display, "-7,25"},
        MoneyCase{"variant_text", QVariant(QStringLiteral("7,25")), display, "7,25"},
        MoneyCase{"json_text", QJsonValue(QStringLiteral("1234.5")), display, "1.234,50"},
        // Numbers of every form.
        MoneyCase{"zero", 0, display, "0,00"},
        MoneyCase{"negative_grouped", -1234.5, display, "-1.234,50"},
        MoneyCase{"millions", 1234567.891, display, "1.234.567,89"},
        MoneyCase{"large", 1e15, display, "1.000.000.000.000.000,00"},
        MoneyCase{"json_whole_number", jsonNumber("20.0"), display, "20,00"},
        MoneyCase{"json_fraction", jsonNumber("1234.5"), display, "1.234,50"},
        MoneyCase{"json_big_integer", jsonNumber("5321234567"), display, "5.321.234.567,00"},
        MoneyCase{"variant_int", QVariant(5), display, "5,00"},
        MoneyCase{"variant_float", QVariant(1.5f), display, "1,50"},
        MoneyCase{"optional", std::optional<double>(3), display, "3,00"},
        // Half away from zero on the exact binary value.
        MoneyCase{"binary_below_half", 1.005, display, "1,00"},
        MoneyCase{"exact_half", 0.125, display, "0,13"},
        MoneyCase{"exact_half_negative", -0.125, display, "-0,13"},
        MoneyCase{"binary_below_half_2", 2.675, display, "2,67"},
        MoneyCase{"binary_below_half_3", 999999.995, display, "999.999,99"},
        MoneyCase{"carry_into_integer", 9.999, display, "10,00"},
        MoneyCase{"carry_into_new_group", 999.999, display, "1.000,00"},
        MoneyCase{"half_whole_up", 0.5, digits(0), "1"},
        MoneyCase{"half_whole_negative", -0.5, digits(0), "-1"},
        // Never a negative zero.
        MoneyCase{"negative_zero", -0.0, display, "0,00"},
        MoneyCase{"tiny_negative", -0.004, display, "0,00"},
        MoneyCase{"tiny_negative_raw", -0.0000001, raw, "0,00"},
        MoneyCase{"tiny_negative_whole", -0.4, digits(0), "0"},
        // Six decimals when not for display, trimmed down to two.
        MoneyCase{"raw_half", 0.5, raw, "0,50"},
        MoneyCase{"raw_tiny", 0.0000001, raw, "0,00"},
        MoneyCase{"raw_micro", 1.000001, raw, "1,000001"},
        MoneyCase{"raw_rounded", 0.1234567, raw, "0,123457"},
        MoneyCase{"raw_grouped", 1234.5, raw, "1.234,50"},
        // Given decimal digits.
        MoneyCase{"whole_rounded", 1234.5, digits(0), "1.235"},
        MoneyCase{"whole_carry", 999.5, digits(0), "1.000"},
        MoneyCase{"four_trimmed_to_two", 1234.5, digits(4), "1.234,50"},
        MoneyCase{"four_short", 2.1, digits(4), "2,10"},
        MoneyCase{"four_full", 2.1234, digits(4), "2,1234"},
        MoneyCase{"one_never_lengthened", 7, digits(1), "7,0"},
        MoneyCase{"digits_win_over_display_flag", 2.123456, Format{.decimalDigits = 2, .isForDisplay = false}, "2,12"}),
    [](const ::testing::TestParamInfo<MoneyCase> &info) { return std::string(info.param.name); });

TEST(TemplateFromMoney, ReadsAShownAmount)
{
    const struct
    {
        QString text;
        double value;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"1.234.567,89", 1234567.89},
        {"1.234,56", 1234.56},
        {" -1.234,50 ", -1234.5},
        {"12,5", 12.5},
        {"12.5", 125},  // the dot is always a thousands separator
        {"0,00", 0},
        {"abc", 0},
        {"1,2,3", 0},
        {"nan", 0},
        {"inf", 0},
        {"1e400", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Template::fromMoney(c.text), c.value) << c.text.toStdString();
}

TEST(TemplateFromMoney, GivesBackWhatToMoneyShowed)
{
    for (const double amount : {0.0, 0.5, -0.13, 12.5, 1234.5, -1234567.89, 1e12})
        EXPECT_DOUBLE_EQ(Template::fromMoney(Template::toMoney(amount)), amount) << amount;
}

TEST(TemplateReadDecimal, ReadsAPlainDecimalNumber)
{
    const struct
    {
        QString text;
        std::optional<double> value;
    } cases[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {" 3 ", 3},
        {"-0,5", -0.5},
        {".5", 0.5},
        {"1.234,56", std::nullopt},
        {"1.234.567", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"1e400", std::nullopt},
        {"1 000", std::nullopt},
        {QString::fromUtf8("١٢"), std::nullopt},
        {QString::fromUtf8("１２"), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Template::readDecimal(c.text), c.value) << c.text.toStdString();
}

// A field where "." is the decimal point is read with readDecimal; a shown amount with
// fromMoney. Each reader refuses or reads differently what belongs to the other, so mixing
// them up shows at once instead of silently multiplying an amount.
TEST(TemplateReadDecimal, PlainDecimalsAndShownAmountsNeverShareAReader)
{
    const QString typed = QStringLiteral("12.5");
    EXPECT_EQ(Template::readDecimal(typed), 12.5);
    EXPECT_EQ(Template::fromMoney(typed), 125);
    EXPECT_EQ(Template::toMoney(typed), "12,50");

    const QString shown = Template::toMoney(1234.5);
    EXPECT_EQ(shown, "1.234,50");
    EXPECT_EQ(Template::fromMoney(shown), 1234.5);
    EXPECT_EQ(Template::readDecimal(shown), std::nullopt);
    EXPECT_EQ(Template::toMoney(shown), "0,00");
}

// A point-only field: a comma is no number, so "12,5" is kept as the text the user typed.
TEST(TemplateReadPointDecimal, OnlyWholeOrPointDecimalNumbers)
{
    const struct
    {
        QString text;
        std::optional<double> value;
    } cases[] = {{"12", 12.0},          {" 12.5 ", 12.5},      {"-3.75", -3.75},         {"0", 0.0},
                 {"12,5", std::nullopt}, {"1e3", std::nullopt}, {"nan", std::nullopt},    {"inf", std::nullopt},
                 {"", std::nullopt},     {".5", std::nullopt},  {"12.", std::nullopt},    {"+4", std::nullopt},
                 {"1.234.5", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(Template::readPointDecimal(c.text), c.value) << c.text.toStdString();
}

TEST(TemplateToBakiye, TurnsTheSignAndKeepsZeroPositive)
{
    const struct
    {
        double balance;
        double turned;
    } cases[] = {{0, 0}, {-0.0, 0}, {-250, 250}, {250, -250}, {12.5, -12.5}, {kNan, 0}, {kInf, 0}, {-kInf, 0}};
    for (const auto &c : cases) {
        const double turned = Template::toBakiye(c.balance);
        EXPECT_EQ(turned, c.turned) << c.balance;
        EXPECT_FALSE(turned == 0 && std::signbit(turned)) << c.balance;
    }
}

// Only real bools are flags: a pointer must never turn into one silently.
static_assert(!std::is_convertible_v<QWidget *, Template::Any>);
static_assert(std::is_convertible_v<QJsonValueRef, Template::Any>);
static_assert(std::is_convertible_v<std::optional<QDateTime>, Template::Any>);
}
