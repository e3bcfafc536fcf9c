#include "core/template.h"
#include "tests/support/log_capture.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
using Any = Template::Any;

// A page inside a window of the given width.
struct PageInWindow
{
    explicit PageInWindow(int width)
    {
        window.resize(width, 500);
        page = new QWidget(&window);
        page->resize(width / 3, 100);
    }
    QWidget window;
    QWidget *page = nullptr;
};

TEST(TemplateWidth, ClassesTakeTheWindowWidthAndBoundariesBelongToTheLargerClass)
{
    const struct
    {
        int width;
        const char *size;
        bool mobile;
    } cases[] = {
        {320, "xs", true},  {575, "xs", true},  {576, "sm", true},   {767, "sm", true},
        {768, "md", true},  {991, "md", true},  {992, "lg", false},  {1199, "lg", false},
        {1200, "xl", false}, {2560, "xl", false},
    };
    const QStringList sizes = {"xs", "sm", "md", "lg", "xl", "xxl", ""};
    for (const auto &c : cases) {
        PageInWindow w(c.width);
        ASSERT_EQ(w.window.width(), c.width);
        EXPECT_EQ(Template::widthClass(c.width), c.size) << c.width;
        EXPECT_EQ(Template::isMobileView(w.page), c.mobile) << c.width;
        for (const QString &size : sizes)
            EXPECT_EQ(Template::isResponsiveSize(w.page, size), size == QLatin1String(c.size))
                << c.width << " " << size.toStdString();
    }
}

TEST(TemplateWidth, ResponsiveWidthCountsColumnsByClass)
{
    using Columns = Template::ResponsiveColumns;
    const struct
    {
        const char *name;
        int width;
        int md;
        Columns columns;
        double expected;
    } cases[] = {
        {"lg_falls_back_to_md", 1000, 6, {}, 500},
        {"sm_without_count_is_full", 700, 6, {}, 700},
        {"sm_with_count", 700, 6, {.sm = 6}, 350},
        {"xs_always_full", 500, 6, {.sm = 6, .lg = 3, .xl = 2}, 500},
        {"md_takes_md", 900, 6, {.sm = 3, .lg = 3, .xl = 2}, 450},
        {"lg_takes_lg", 1000, 6, {.lg = 4}, 1000.0 * 4 / 12},
        {"lg_ignores_xl", 1000, 6, {.xl = 2}, 500},
        {"xl_falls_back_to_md", 1200, 6, {}, 600},
        {"xl_falls_back_to_lg", 1200, 6, {.lg = 3}, 300},
        {"xl_takes_xl", 1200, 6, {.lg = 3, .xl = 2}, 200},
    };
    for (const auto &c : cases) {
        PageInWindow w(c.width);
        EXPECT_DOUBLE_EQ(Template::getResponsiveWidth(w.page, c.md, c.columns), c.expected) << c.name;
        EXPECT_DOUBLE_EQ(Template::responsiveWidth(c.width, c.md, c.columns), c.expected) << c.name;
    }
    PageInWindow w(1000);
    EXPECT_EQ(Template::getResponsiveWidth(w.page, 6), 500);
}

TEST(TemplateWidth, WithoutAContextThePrimaryScreenDecides)
{
    const double screenWidth = QGuiApplication::primaryScreen()->size().width();
    EXPECT_EQ(Template::windowWidth(nullptr), screenWidth);
    EXPECT_EQ(Template::isMobileView(nullptr), screenWidth < 992);
    EXPECT_EQ(Template::getResponsiveWidth(nullptr, 12), screenWidth);
}

TEST(TemplatePhone, ShowsEveryNumberWithTheTurkishPrefix)
{
    const struct
    {
        const char *name;
        Any value;
        QString shown;
    } cases[] = {
        {"trunk_zero", "0532 123 45 67", "+90 532 123 45 67"},
        {"international", "+90 (532) 123-45-67", "+90 532 123 45 67"},
        {"country_code", "90 532 123 45 67", "+90 532 123 45 67"},
        {"plus_95", "+95 321 23 45 67", "+90 532 123 45 67"},
        {"bare", "5321234567", "+90 532 123 45 67"},
        {"short", "12345", "+90 123 45"},
        {"three", "123", "+90 123"},
        {"seven", "1234567", "+90 123 456 7"},
        {"nine", "123456789", "+90 123 456 78 9"},
        {"foreign", "+1 555 0100", "+90 155 501 00"},
        {"fourteen_digits", "12345678901234", "+90 123 456 78 90"},
        {"zero", "0", "+90 0"},
        {"ninety", "90", "+90 90"},
        {"blank_around", "  0532 123 45 67  ", "+90 532 123 45 67"},
        {"with_label", "tel: 0532-123", "+90 532 123"},
        {"empty", "", ""},
        {"blanks", "   ", ""},
        {"plus_only", "+", ""},
        {"prefix_only", "+90", ""},
        {"letters", "abc", ""},
        {"arabic_indic_digits", QString::fromUtf8("٠٥٣٢١٢٣٤٥٦٧"), ""},
        {"fullwidth_digits", QString::fromUtf8("０５３２"), ""},
        {"number", 5321234567.0, "+90 532 123 45 67"},
        {"json_number", QJsonDocument::fromJson("[905321234567]").array().at(0), "+90 532 123 45 67"},
        {"absent", Any(), ""},
        {"flag", true, ""},
        {"record", QJsonObject{{"a", "0532"}}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Template::toPhone(c.value), c.shown) << c.name;
}

TEST(TemplatePhone, GsmFixMendsOnlyATextStartingWithPlus95)
{
    const struct
    {
        QString typed;
        QString mended;
    } cases[] = {
        {"+95321", "+905321"}, {"+95 321 +95", "+905 321 +905"}, {"0+95321", "0+95321"},
        {" +95321", " +95321"}, {"+9", "+9"}, {"", ""}, {"+905321", "+905321"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Template::gsmFix(c.typed), c.mended) << c.typed.toStdString();
}

TEST(TemplateUuid, TimeBasedLowerCaseAndNew)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 500; ++i) {
        const QString id = Template::getUUID();
        ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 500);
}

TEST(TemplateColour, ReadsHexadecimalColours)
{
    const struct
    {
        QString text;
        QRgb argb;
    } cases[] = {
        {"#f0810f", 0xFFF0810F}, {"F0810F", 0xFFF0810F},   {"0xf0810f", 0xFFF0810F},
        {"0Xf0810f", 0xFFF0810F}, {"  #F0810F  ", 0xFFF0810F}, {"#59577d", 0xFF59577D},
        {"#abc", 0xFFAABBCC},    {"8abc", 0x88AABBCC},        {"80f0810f", 0x80F0810F},
        {"#00000000", 0x00000000}, {"0x000", 0xFF000000},
    };
    for (const auto &c : cases) {
        LogCapture log;
        const std::optional<QColor> colour = Template::getHexColor(c.text);
        ASSERT_TRUE(colour.has_value()) << c.text.toStdString();
        EXPECT_EQ(colour->rgba(), c.argb) << c.text.toStdString();
        EXPECT_TRUE(log.lines().isEmpty());
    }
}

TEST(TemplateColour, RefusesMalformedTextWithAWarning)
{
    for (const QString &text : QStringList{"#f0810", "", "   ", "#", "0x", "#ggg", "#12345", "#abcdef0", "#f0 810f", "##abc",
                               "0x#abc", "x123", "#f0810f0f0", QString::fromUtf8("１２３")}) {
        LogCapture log;
        EXPECT_EQ(Template::getHexColor(text), std::nullopt) << text.toStdString();
        EXPECT_EQ(log.lines().size(), 1) << text.toStdString();
    }
}
}
