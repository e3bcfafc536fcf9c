#include "core/template.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QtGlobal>

namespace {
// A wall-clock time in local time. One that a clock change skips (02:30 on the night summer
// time starts) is taken with the offset before the change, i.e. one hour later.
QDateTime localDateTime(QDate date, QTime time)
{
    QDateTime dt(date, time, Qt::LocalTime);
    if (!dt.isValid())
        dt = QDateTime::fromMSecsSinceEpoch(dt.toMSecsSinceEpoch(), Qt::LocalTime);
    return dt;
}

// ISO-8601 as the server writes it and as people type it: a date, optionally a time after "T"
// or a blank with seconds and any number of fraction digits, and "Z" or a numeric offset.
// ASCII digits only: \d would let other scripts' digits through, which toInt then reads as 0.
std::optional<QDateTime> parseIso(const QString &text)
{
    static const QRegularExpression iso(QStringLiteral(
        R"(^([0-9]{4})-([0-9]{2})-([0-9]{2}))"
        R"((?:[Tt ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:[.,]([0-9]+))?)?)"
        R"((?:([Zz])|([+-])([0-9]{2})(?::?([0-9]{2}))?)?)?$)"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    if (m.captured(4).isEmpty())
        return localDateTime(date, QTime(0, 0));

    // Milliseconds are all a date-time holds; further fraction digits are dropped.
    const int ms = m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!time.isValid())
        return std::nullopt;
    if (!m.captured(8).isEmpty())
        return QDateTime(date, time, Qt::UTC).toLocalTime();
    if (m.captured(9).isEmpty())
        return localDateTime(date, time);
    const int offsetHours = m.captured(10).toInt();
    const int offsetMinutes = m.captured(11).toInt();
    if (offsetHours > 23 || offsetMinutes > 59)
        return std::nullopt;
    const int sign = m.captured(9) == QLatin1String("-") ? -1 : 1;
    const int offset = sign * (offsetHours * 3600 + offsetMinutes * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
}

enum class DateRead { Absent, Read, Unreadable };

struct ReadDate
{
    DateRead state = DateRead::Absent;
    QDateTime value;
};

ReadDate readText(const QString &text)
{
    const std::optional<QDateTime> dt = parseIso(text);
    if (!dt) {
        // The text itself may be a birth date: it is not logged.
        qWarning("Template: unreadable date text (%d characters)", int(text.size()));
        return {DateRead::Unreadable, {}};
    }
    return {DateRead::Read, *dt};
}

ReadDate readAnyDate(const Template::Any &value)
{
    using Kind = Template::Any::Kind;
    switch (value.kind()) {
    case Kind::Absent:
        return {};
    case Kind::DateTime:
        return {DateRead::Read, value.dateTime().toLocalTime()};
    case Kind::Text:
        return readText(value.text());
    case Kind::Record: {
        const QJsonValue iso = value.record().value(QStringLiteral("iso"));
        if (iso.isUndefined() || iso.isNull())
            return {};
        if (!iso.isString()) {
            qWarning("Template: the date record's \"iso\" entry is not a text");
            return {DateRead::Unreadable, {}};
        }
        return readText(iso.toString());
    }
    default:
        qWarning("Template: a date was expected, got a value of another kind");
        return {DateRead::Unreadable, {}};
    }
}

// Unicode date-pattern letters to QLocale's format letters. Letters without a counterpart are
// kept as literal text; quoted text passes through, as both syntaxes quote alike.
QString qtDatePattern(const QString &pattern)
{
    QString out;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            qsizetype end = i + 1;
            while (end < n) {
                if (pattern.at(end) == QLatin1Char('\'')) {
                    if (end + 1 < n && pattern.at(end + 1) == QLatin1Char('\''))
                        end += 2;
                    else
                        break;
                } else {
                    ++end;
                }
            }
            out += pattern.mid(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        if (!(c >= QLatin1Char('a') && c <= QLatin1Char('z')) && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern.at(i + run) == c)
            ++run;
        const char letter = char(c.unicode());
        switch (letter) {
        case 'd':
            out += run == 1 ? QStringLiteral("d") : QStringLiteral("dd");
            break;
        case 'E':
            out += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
            break;
        case 'M':
        case 'L':
            // Five letters (the narrow name) have no counterpart: the short name stands in.
            out += run > 4 ? QStringLiteral("MMM") : QString(run, QLatin1Char('M'));
            break;
        case 'y':
            out += run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case 'H':
        case 'h':
        case 'm':
            out += QString(qMin<qsizetype>(run, 2), c);
            break;
        case 's':
            // Seconds never need more than two digits: a longer run pads with leading zeros
            // ("sss" writes 9 seconds as "009").
            out += QString(qMax<qsizetype>(run - 2, 0), QLatin1Char('0')) + QString(qMin<qsizetype>(run, 2), c);
            break;
        case 'S':
            out += QStringLiteral("zzz");
            break;
        case 'a':
            out += QStringLiteral("AP");
            break;
        default:
            out += QLatin1Char('\'') + QString(run, c) + QLatin1Char('\'');
            break;
        }
        i += run;
    }
    return out;
}
}

std::optional<QDateTime> Template::toDate(const Any &value)
{
    const ReadDate read = readAnyDate(value);
    if (read.state != DateRead::Read)
        return std::nullopt;
    return read.value;
}

std::optional<QDateTime> Template::date(const Any &text)
{
    if (text.isAbsent())
        return std::nullopt;
    if (text.kind() != Any::Kind::Text) {
        qWarning("Template::date: a date text was expected, got a value of another kind");
        return std::nullopt;
    }
    const ReadDate read = readText(text.text());
    if (read.state != DateRead::Read)
        return std::nullopt;
    return read.value;
}

QDate Template::calendarDate(int year, int month, int day)
{
    // Months first (floor division keeps negative months in the right year), then days as
    // calendar steps from the 1st.
    const int monthIndex = month - 1;
    const int yearShift = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const QDate first(year + yearShift, monthIndex - yearShift * 12 + 1, 1);
    return first.addDays(day - 1);
}

QDateTime Template::local(const QDateTime &dateTime)
{
    return dateTime.toLocalTime();
}

std::optional<QString> Template::getDate(const Any &value, const QString &pattern,
                                         const std::optional<QString> &nullResult)
{
    if (value.isAbsent())
        return nullResult.value_or(QString());
    const ReadDate read = readAnyDate(value);
    switch (read.state) {
    case DateRead::Absent:
        return QString();
    case DateRead::Unreadable:
        return std::nullopt;
    case DateRead::Read:
        break;
    }
    // Month and weekday names in the default locale: the system's regional setting.
    return QLocale().toString(read.value, qtDatePattern(pattern));
}

qint64 Template::betweenTwoDay(const QDateTime &start, const QDateTime &end)
{
    // Integer division truncates toward zero, in both directions.
    return start.msecsTo(end) / 86'400'000;
}

qint64 Template::betweenTwoDateMinute(const QDateTime &start, const QDateTime &end)
{
    return start.msecsTo(end) / 60'000;
}

int Template::calculateAge(const QDateTime &birth)
{
    return calculateAge(birth, QDate::currentDate());
}

int Template::calculateAge(const QDateTime &birth, const QDate &today)
{
    const QDate born = birth.date();
    if (!born.isValid() || !today.isValid())
        return 0;
    int age = today.year() - born.year();
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --age;
    return age;
}

// ---- Date field ----

namespace {
const QString kFieldDateFormat = QStringLiteral("dd/MM/yyyy");

// Opens the calendar popup of a date field and writes the picked date back. Lives as a child
// of the field, so it goes with it.
class DatePickerOpener : public QObject
{
public:
    DatePickerOpener(QLineEdit *field, std::function<void(const QDateTime &)> onChanged)
        : QObject(field)
        , m_field(field)
        , m_onChanged(std::move(onChanged))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field)
            return false;
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            open();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4) {
                open();
                return true;
            }
        }
        return false;
    }

private:
    void open()
    {
        if (!m_calendar) {
            m_calendar = new QCalendarWidget(m_field);
            m_calendar->setWindowFlags(Qt::Popup);
            const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
            m_calendar->setLocale(turkish);
            m_calendar->setFirstDayOfWeek(turkish.firstDayOfWeek());
            m_calendar->setDateRange(Template::kDatePickerFirstDate, Template::kDatePickerLastDate);
            connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate d) { pick(d); });
            connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate d) { pick(d); });
        }
        const QDate shown = QDate::fromString(m_field->text(), kFieldDateFormat);
        const QDate initial = shown.isValid() ? shown : QDate::currentDate();
        m_calendar->setSelectedDate(qBound(Template::kDatePickerFirstDate, initial, Template::kDatePickerLastDate));
        m_calendar->move(m_field->mapToGlobal(QPoint(0, m_field->height())));
        m_calendar->show();
        m_calendar->setFocus();
    }

    void pick(QDate date)
    {
        if (!date.isValid() || date < Template::kDatePickerFirstDate || date > Template::kDatePickerLastDate)
            return;
        m_calendar->hide();
        m_field->setText(date.toString(kFieldDateFormat));
        if (m_onChanged)
            m_onChanged(localDateTime(date, QTime(0, 0)));
    }

    QLineEdit *m_field;
    std::function<void(const QDateTime &)> m_onChanged;
    QCalendarWidget *m_calendar = nullptr;
};
}

QLineEdit *Template::getDateTimeWidget(QLineEdit *controller, const QString &hintText,
                                       std::function<void(const QDateTime &)> onChanged,
                                       std::optional<int> fontSize)
{
    QLineEdit *field = controller ? controller : new QLineEdit;
    field->setReadOnly(true);
    field->setPlaceholderText(hintText);
    field->setMaximumWidth(120);
    QFont font = field->font();
    font.setPixelSize(fontSize.value_or(14));
    font.setWeight(QFont::Normal);
    field->setFont(font);
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid black; border-radius: 4px; padding: 0px 0px 0px 10px; }"));
    new DatePickerOpener(field, std::move(onChanged));
    return field;
}
