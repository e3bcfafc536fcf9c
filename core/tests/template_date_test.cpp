#include "core/template.h"
#include "tests/support/log_capture.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <ctime>
#include <gtest/gtest.h>

namespace {
using Any = Template::Any;

// Local time is Istanbul (+03:00 all year) unless a test picks another zone; names come out in
// Turkish unless a test picks another locale.
class TemplateDates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hadZone = qEnvironmentVariableIsSet("TZ");
        m_zone = qgetenv("TZ");
        m_locale = QLocale();
        useZone("Europe/Istanbul");
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void TearDown() override
    {
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        tzset();
        QLocale::setDefault(m_locale);
    }
    static void useZone(const char *zone)
    {
        qputenv("TZ", zone);
        tzset();
    }
    static QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
    }

private:
    bool m_hadZone = false;
    QByteArray m_zone;
    QLocale m_locale;
};

TEST_F(TemplateDates, ToDateReadsEveryFormIntoLocalTime)
{
    const QDateTime utc(QDate(2024, 3, 5), QTime(21, 30), Qt::UTC);
    const struct
    {
        const char *name;
        Any value;
        QDateTime expected;
    } cases[] = {
        {"utc_with_ms", "2024-03-05T21:30:00.000Z", local(2024, 3, 6, 0, 30)},
        {"blank_for_T", "2024-03-05 21:30:00Z", local(2024, 3, 6, 0, 30)},
        {"six_fraction_digits", "2024-03-05T21:30:00.123456Z", local(2024, 3, 6, 0, 30, 0, 123)},
        {"one_fraction_digit", "2024-03-05T21:30:00.5Z", local(2024, 3, 6, 0, 30, 0, 500)},
        {"without_seconds", "2024-03-05T21:30Z", local(2024, 3, 6, 0, 30)},
        {"positive_offset", "2024-03-05T21:30:00+01:00", local(2024, 3, 5, 23, 30)},
        {"negative_offset_basic", "2024-03-05T21:30:00-0130", local(2024, 3, 6, 2, 0)},
        {"offset_hours_only", "2024-03-05T21:30:00+03", local(2024, 3, 5, 21, 30)},
        {"no_zone_is_local", "2024-03-05T21:30:00", local(2024, 3, 5, 21, 30)},
        {"no_zone_blank", "2024-03-05 21:30:00.250", local(2024, 3, 5, 21, 30, 0, 250)},
        {"date_alone", "2024-01-01", local(2024, 1, 1)},
        {"server_record", QJsonObject{{"__type", "Date"}, {"iso", "2024-01-01"}}, local(2024, 1, 1)},
        {"record_utc", QJsonObject{{"iso", "2024-03-05T21:30:00.000Z"}}, local(2024, 3, 6, 0, 30)},
        {"variant_map", QVariant(QVariantMap{{"iso", "2024-01-01"}}), local(2024, 1, 1)},
        {"json_text", QJsonValue(QStringLiteral("2024-01-01")), local(2024, 1, 1)},
        {"date_time", utc, local(2024, 3, 6, 0, 30)},
        {"variant_date_time", QVariant(utc), local(2024, 3, 6, 0, 30)},
    };
    for (const auto &c : cases) {
        const std::optional<QDateTime> read = Template::toDate(c.value);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->timeSpec(), Qt::LocalTime) << c.name;
        EXPECT_EQ(read->date(), c.expected.date()) << c.name;
        EXPECT_EQ(read->time(), c.expected.time()) << c.name;
        EXPECT_EQ(*read, c.expected) << c.name;
    }
}

TEST_F(TemplateDates, ToDateGivesNothingForAbsentValuesQuietlyAndForUnreadableOnesWithAWarning)
{
    const struct
    {
        const char *name;
        Any value;
        bool warns;
    } cases[] = {
        {"absent", Any(), false},
        {"json_null", QJsonValue(QJsonValue::Null), false},
        {"invalid_date_time", QDateTime(), false},
        {"record_without_iso", QJsonObject{{"__type", "Date"}}, false},
        {"record_with_null_iso", QJsonObject{{"iso", QJsonValue::Null}}, false},
        {"empty_text", "", true},
        {"letters", "abc", true},
        {"dotted_date", "05.03.2024", true},
        {"no_such_day", "2024-02-30", true},
        {"no_such_hour", "2024-03-05T25:00:00Z", true},
        {"half_offset", "2024-03-05T21:30:00+2", true},
        {"trailing_text", "2024-03-05T21:30:00Z tomorrow", true},
        {"other_script_hour", QString::fromUtf8("2024-03-05T٢١:30:00Z"), true},
        {"fullwidth_year", QString::fromUtf8("２０２４-03-05"), true},
        {"record_with_number_iso", QJsonObject{{"iso", 5}}, true},
        {"number", 5, true},
        {"list", QJsonArray{"2024-01-01"}, true},
    };
    for (const auto &c : cases) {
        LogCapture log;
        EXPECT_EQ(Template::toDate(c.value), std::nullopt) << c.name;
        EXPECT_EQ(log.lines().size(), c.warns ? 1 : 0) << c.name;
    }
}

TEST_F(TemplateDates, DateReadsTextOnly)
{
    EXPECT_EQ(Template::date("2024-01-01"), local(2024, 1, 1));
    EXPECT_EQ(Template::date(QJsonValue(QStringLiteral("2024-03-05T21:30:00Z"))), local(2024, 3, 6, 0, 30));
    {
        LogCapture log;
        EXPECT_EQ(Template::date(Any()), std::nullopt);
        EXPECT_TRUE(log.lines().isEmpty());
    }
    for (const Any &refused : {Any(QJsonObject{{"iso", "2024-01-01"}}), Any(5), Any(local(2024, 1, 1)), Any("x")}) {
        LogCapture log;
        EXPECT_EQ(Template::date(refused), std::nullopt);
        EXPECT_EQ(log.lines().size(), 1);
    }
}

TEST_F(TemplateDates, UnreadableDateTextIsNotLogged)
{
    LogCapture log;
    EXPECT_EQ(Template::toDate("1987-13-45 birthday of someone"), std::nullopt);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_FALSE(log.lines().first().contains("1987"));
}

TEST_F(TemplateDates, LocalTimeSkippedByAClockChangeMovesForward)
{
    useZone("Europe/Berlin");
    const std::optional<QDateTime> read = Template::toDate("2024-03-31T02:30:00");
    ASSERT_TRUE(read.has_value());
    ASSERT_TRUE(read->isValid());
    EXPECT_EQ(read->time(), QTime(3, 30));
    EXPECT_EQ(read->toUTC(), QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC));
}

TEST_F(TemplateDates, LocalIsTheSameInstantInLocalTime)
{
    const QDateTime utc(QDate(2024, 3, 5), QTime(21, 30), Qt::UTC);
    const QDateTime shown = Template::local(utc);
    EXPECT_EQ(shown.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(shown, utc);
    EXPECT_EQ(shown.time(), QTime(0, 30));
}

TEST_F(TemplateDates, GetDateFormatsWithTheUnicodePatterns)
{
    const Any instant = "2024-03-05T21:30:00.000Z"; // Wednesday 6 March, 00:30 in Istanbul
    const struct
    {
        QString pattern;
        QString shown;
    } cases[] = {
        {"dd-MM-yyyy", "06-03-2024"},
        {"dd.MM.yyyy", "06.03.2024"},
        {"dd-MM-yyyy HH:mm", "06-03-2024 00:30"},
        {"dd.MM.yyyy HH:mm", "06.03.2024 00:30"},
        {"HH:mm", "00:30"},
        {"dd.MM", "06.03"},
        {"yyyy-MM-dd", "2024-03-06"},
        {"dd.MM.yy", "06.03.24"},
        {"dd/MM/yyyy", "06/03/2024"},
        {"dd.MM.yyyy HH:mm:ss", "06.03.2024 00:30:00"},
        {"dd-MM-yyyy-HH-mm-sss", "06-03-2024-00-30-000"},
        {"MMMM yyyy", "Mart 2024"},
        {"dd MMM yyyy", "06 Mar 2024"},
        {"d MMMM, EEEE", "6 Mart, Çarşamba"},
        {"EEE", "Çar"},
        {"'Saat' HH:mm", "Saat 00:30"},
        {"HH 'o''clock'", "00 o'clock"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Template::getDate(instant, c.pattern), c.shown) << c.pattern.toStdString();
}

TEST_F(TemplateDates, GetDateNamesFollowTheDefaultLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Template::getDate("2024-03-05T21:30:00.000Z", "d MMMM, EEEE"), "6 March, Wednesday");
    EXPECT_EQ(Template::getDate("2024-03-05T21:30:00.000Z", "dd.MM.yyyy"), "06.03.2024");
}

TEST_F(TemplateDates, GetDateOfMissingAndUnreadableDates)
{
    EXPECT_EQ(Template::getDate(Any(), "dd.MM.yyyy", QStringLiteral("-")), "-");
    EXPECT_EQ(Template::getDate(Any(), "dd.MM.yyyy"), "");
    EXPECT_EQ(Template::getDate(QDateTime(), "dd.MM.yyyy", QStringLiteral("-")), "-");
    EXPECT_EQ(Template::getDate(std::optional<QDateTime>(), "dd.MM.yyyy", QStringLiteral("-")), "-");
    EXPECT_EQ(Template::getDate(QJsonObject{{"__type", "Date"}}, "dd.MM.yyyy", QStringLiteral("-")), "");
    EXPECT_EQ(Template::getDate(QJsonObject{{"iso", "2024-01-01"}}, "dd.MM.yyyy", QStringLiteral("-")), "01.01.2024");
    LogCapture log;
    EXPECT_EQ(Template::getDate("not a date", "dd.MM.yyyy", QStringLiteral("-")), std::nullopt);
    EXPECT_EQ(log.lines().size(), 1);
}

TEST_F(TemplateDates, DaysAndMinutesCountElapsedTimeTruncatedTowardZero)
{
    const struct
    {
        const char *name;
        QDateTime start;
        QDateTime end;
        qint64 days;
        qint64 minutes;
    } cases[] = {
        {"one_minute_short_of_two_days", local(2024, 3, 1, 10, 0), local(2024, 3, 3, 9, 59), 1, 2879},
        {"backwards", local(2024, 3, 3, 9, 59), local(2024, 3, 1, 10, 0), -1, -2879},
        {"over_midnight", local(2024, 3, 1, 23, 50), local(2024, 3, 2, 0, 10), 0, 20},
        {"exactly_two_days", local(2024, 3, 1, 10, 0), local(2024, 3, 3, 10, 0), 2, 2880},
        {"under_a_minute", local(2024, 3, 1, 10, 0), local(2024, 3, 1, 10, 0, 59, 999), 0, 0},
        {"under_a_minute_back", local(2024, 3, 1, 10, 0, 59, 999), local(2024, 3, 1, 10, 0), 0, 0},
        {"ninety_minutes_back", local(2024, 3, 1, 11, 30), local(2024, 3, 1, 10, 0), 0, -90},
        {"across_zones", QDateTime(QDate(2024, 3, 1), QTime(7, 0), Qt::UTC), local(2024, 3, 2, 10, 0), 1, 1440},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Template::betweenTwoDay(c.start, c.end), c.days) << c.name;
        EXPECT_EQ(Template::betweenTwoDateMinute(c.start, c.end), c.minutes) << c.name;
    }
}

TEST_F(TemplateDates, ADayShortenedByAClockChangeIsNotAWholeDay)
{
    useZone("Europe/Berlin");
    const QDateTime start = local(2024, 3, 30, 12, 0);
    const QDateTime end = local(2024, 3, 31, 12, 0);
    EXPECT_EQ(Template::betweenTwoDay(start, end), 0);
    EXPECT_EQ(Template::betweenTwoDateMinute(start, end), 23 * 60);
}

TEST_F(TemplateDates, AgeCountsFromTheBirthday)
{
    const struct
    {
        QDate born;
        QDate today;
        int age;
    } cases[] = {
        {{2000, 5, 10}, {2024, 5, 9}, 23},
        {{2000, 5, 10}, {2024, 5, 10}, 24},
        {{2000, 5, 10}, {2024, 5, 11}, 24},
        {{2000, 5, 10}, {2024, 4, 30}, 23},
        {{2000, 5, 10}, {2024, 6, 1}, 24},
        {{2000, 2, 29}, {2023, 2, 28}, 22},
        {{2000, 2, 29}, {2023, 3, 1}, 23},
        {{2000, 2, 29}, {2024, 2, 28}, 23},
        {{2000, 2, 29}, {2024, 2, 29}, 24},
        {{2024, 5, 10}, {2024, 5, 10}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Template::calculateAge(QDateTime(c.born, QTime(0, 0), Qt::LocalTime), c.today), c.age)
            << c.born.toString(Qt::ISODate).toStdString() << " on " << c.today.toString(Qt::ISODate).toStdString();
}

TEST_F(TemplateDates, AgeTakesTheBirthDateInItsOwnZone)
{
    // 23:30 UTC on 10 May is already 11 May in Istanbul; the date-time's own date counts.
    const QDateTime born(QDate(2000, 5, 10), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(Template::calculateAge(born, QDate(2024, 5, 10)), 24);
    EXPECT_EQ(Template::calculateAge(QDateTime(), QDate(2024, 5, 10)), 0);
}

TEST_F(TemplateDates, AgeReadsTodayFromTheClock)
{
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Template::calculateAge(QDateTime(QDate(today.year() - 30, 1, 1), QTime(0, 0))), 30);
}

// ---- The date field ----

class TemplateDateField : public TemplateDates
{
protected:
    void SetUp() override
    {
        TemplateDates::SetUp();
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 300);
        m_field = new QLineEdit(m_window.get());
        Template::getDateTimeWidget(m_field, QStringLiteral("Doğum tarihi"), [this](const QDateTime &picked) {
            m_picked << picked;
        });
        m_window->show();
    }
    void TearDown() override
    {
        m_window.reset();
        TemplateDates::TearDown();
    }
    QCalendarWidget *openPopup()
    {
        QTest::mouseClick(m_field, Qt::LeftButton);
        QCalendarWidget *calendar = m_field->findChild<QCalendarWidget *>();
        return calendar && calendar->isVisible() ? calendar : nullptr;
    }
    static void pressEnter(QCalendarWidget *calendar)
    {
        QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Return);
    }

    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_field = nullptr;
    QList<QDateTime> m_picked;
};

TEST_F(TemplateDateField, LooksLikeADateFieldAndOpensATurkishCalendar)
{
    EXPECT_TRUE(m_field->isReadOnly());
    EXPECT_EQ(m_field->placeholderText(), "Doğum tarihi");
    EXPECT_EQ(m_field->maximumWidth(), 120);
    EXPECT_EQ(m_field->font().pixelSize(), 14);
    EXPECT_EQ(m_field->font().weight(), QFont::Normal);

    QCalendarWidget *calendar = openPopup();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->locale().language(), QLocale::Turkish);
    EXPECT_EQ(calendar->locale().territory(), QLocale::Turkey);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar->minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2030, 1, 1));
    EXPECT_TRUE(m_picked.isEmpty());
}

TEST_F(TemplateDateField, PickedDateIsShownAndReportedAsLocalMidnight)
{
    QCalendarWidget *calendar = openPopup();
    ASSERT_NE(calendar, nullptr);
    calendar->setSelectedDate(QDate(2024, 3, 5));
    pressEnter(calendar);

    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(m_field->text(), "05/03/2024");
    ASSERT_EQ(m_picked.size(), 1);
    EXPECT_EQ(m_picked.first(), local(2024, 3, 5));
    EXPECT_EQ(m_picked.first().timeSpec(), Qt::LocalTime);
}

TEST_F(TemplateDateField, OpensOnTheShownDateAndKeepsToTheRange)
{
    m_field->setText(QStringLiteral("15/06/2020"));
    QCalendarWidget *calendar = openPopup();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2020, 6, 15));

    calendar->setSelectedDate(QDate(2031, 5, 1));
    pressEnter(calendar);
    ASSERT_EQ(m_picked.size(), 1);
    EXPECT_EQ(m_picked.first().date(), QDate(2030, 1, 1));
    EXPECT_EQ(m_field->text(), "01/01/2030");
}

TEST_F(TemplateDateField, KeyboardOpensItAndTheFontSizeIsTheCallers)
{
    QCalendarWidget *calendar = m_field->findChild<QCalendarWidget *>();
    EXPECT_EQ(calendar, nullptr);
    QTest::keyClick(m_field, Qt::Key_Space);
    calendar = m_field->findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());

    std::unique_ptr<QLineEdit> own(Template::getDateTimeWidget(nullptr, QString(), {}, 18));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->font().pixelSize(), 18);
}
}
