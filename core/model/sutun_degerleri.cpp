#include "core/model/sutun_degerleri.h"

#include "core/model/core_report_model.h"
#include "core/template.h"
#include "core/util/turkish_text.h"

#include <QJsonObject>
#include <QLocale>
#include <charconv>
#include <cmath>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads a number already known to hold only ASCII digits, "-" and ".": the locale machinery
// of QLocale costs more than the rest of a sort key together.
std::optional<double> finiteNumber(QStringView text)
{
    char buffer[64];
    if (text.size() >= qsizetype(sizeof buffer)) {
        bool ok = false;
        const double value = QLocale::c().toDouble(text, &ok);
        return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        buffer[i] = char(text.at(i).unicode());
    double value = 0;
    const char *end = buffer + text.size();
    const auto [stop, error] = std::from_chars(buffer, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "-?\d+([.,]\d+)?" over the whole (trimmed) text.
std::optional<double> plainRawNumber(const QString &trimmed)
{
    qsizetype i = 0;
    if (i < trimmed.size() && trimmed.at(i) == QLatin1Char('-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < trimmed.size() && isAsciiDigit(trimmed.at(i)))
        ++i;
    if (i == digitsStart)
        return std::nullopt;
    if (i < trimmed.size()) {
        if (trimmed.at(i) != QLatin1Char('.') && trimmed.at(i) != QLatin1Char(','))
            return std::nullopt;
        const qsizetype fraction = ++i;
        while (i < trimmed.size() && isAsciiDigit(trimmed.at(i)))
            ++i;
        if (i == fraction || i != trimmed.size())
            return std::nullopt;
    }
    QString number = trimmed;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    return finiteNumber(number);
}

// A day-first date at the start of a text: the calendar day (rolled over like date arithmetic)
// and the time of day in seconds (hours and minutes may run past their ranges too).
struct DayFirst
{
    QDate date;
    qint64 seconds = 0;
};

std::optional<DayFirst> readDayFirst(const QString &text)
{
    const QStringView t = QStringView(text).trimmed();
    auto separator = [&](qsizetype at) {
        return at < t.size() && (t.at(at) == QLatin1Char('.') || t.at(at) == QLatin1Char('-') ||
                                 t.at(at) == QLatin1Char('/'));
    };
    auto digits = [&](qsizetype at, qsizetype maxLength, qsizetype &length) {
        int value = 0;
        length = 0;
        while (at + length < t.size() && length < maxLength && isAsciiDigit(t.at(at + length))) {
            value = value * 10 + t.at(at + length).digitValue();
            ++length;
        }
        return value;
    };
    qsizetype length = 0;
    qsizetype at = 0;
    const int day = digits(at, 2, length);
    if (length == 0 || !separator(at + length))
        return std::nullopt;
    at += length + 1;
    const int month = digits(at, 2, length);
    if (length == 0 || !separator(at + length))
        return std::nullopt;
    at += length + 1;
    const int year = digits(at, 4, length);
    if (length != 4)
        return std::nullopt;
    at += length;
    DayFirst result;
    // The optional time: blanks, a one- or two-digit hour, ":" and a two-digit minute.
    qsizetype blanks = at;
    while (blanks < t.size() && t.at(blanks).isSpace())
        ++blanks;
    if (blanks > at) {
        qsizetype hourLength = 0;
        const int hour = digits(blanks, 2, hourLength);
        const qsizetype colon = blanks + hourLength;
        if (hourLength > 0 && colon < t.size() && t.at(colon) == QLatin1Char(':')) {
            qsizetype minuteLength = 0;
            const int minute = digits(colon + 1, 2, minuteLength);
            if (minuteLength == 2)
                result.seconds = qint64(hour) * 3600 + qint64(minute) * 60;
        }
    }
    result.date = Template::calendarDate(year, month, day);
    if (!result.date.isValid())
        return std::nullopt;
    return result;
}

std::optional<qint64> isoInstant(const QString &text)
{
    QString iso = text;
    // A blank between date and time is read like the "T".
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDateTime date = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(iso, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date.toMSecsSinceEpoch();
}

std::optional<qint64> rawDateOf(const QJsonValue &raw)
{
    if (raw.isObject()) {
        const QJsonValue iso = raw.toObject().value(QStringLiteral("iso"));
        if (iso.isUndefined())
            return std::nullopt;
        return isoInstant(iso.toString());
    }
    if (raw.isString()) {
        const QString text = raw.toString();
        if (text.size() >= 10 && text.contains(QLatin1Char('-')))
            return isoInstant(text);
    }
    return std::nullopt;
}

template<typename T>
int order(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

QString SutunDegerleri::norm(const QString &text)
{
    return turkishSearchKey(text).trimmed();
}

std::optional<double> SutunDegerleri::metinSayi(const QString &text)
{
    // What may stay once currency signs, "%", "TL" and blanks are gone: "-", digits, "." and ",".
    QString rest;
    rest.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar(0x20BA) || c == QLatin1Char('$') || c == QChar(0x20AC) || c == QLatin1Char('%') || c.isSpace())
            continue;
        if (c == QLatin1Char('T') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('L')) {
            ++i;
            continue;
        }
        if (!isAsciiDigit(c) && c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char(','))
            return std::nullopt;
        rest.append(c);
    }
    // "-?[\d.]+(,\d+)?"
    qsizetype i = 0;
    if (i < rest.size() && rest.at(i) == QLatin1Char('-'))
        ++i;
    const qsizetype body = i;
    while (i < rest.size() && (isAsciiDigit(rest.at(i)) || rest.at(i) == QLatin1Char('.')))
        ++i;
    if (i == body)
        return std::nullopt;
    if (i < rest.size()) {
        if (rest.at(i) != QLatin1Char(','))
            return std::nullopt;
        const qsizetype fraction = ++i;
        while (i < rest.size() && isAsciiDigit(rest.at(i)))
            ++i;
        if (i == fraction || i != rest.size())
            return std::nullopt;
    }
    rest.remove(QLatin1Char('.'));
    rest.replace(QLatin1Char(','), QLatin1Char('.'));
    return finiteNumber(rest);
}

std::optional<QDateTime> SutunDegerleri::metinTarih(const QString &text)
{
    const std::optional<DayFirst> read = readDayFirst(text);
    if (!read)
        return std::nullopt;
    return QDateTime(read->date, QTime(0, 0)).addSecs(read->seconds);
}

SutunDegerleri::Anahtar SutunDegerleri::anahtar(const QJsonValue &raw, const QString &text)
{
    Anahtar key;
    key.empty = text.isEmpty() && reportValueText(raw).isEmpty();
    if (key.empty)
        return key;
    if (raw.isDouble())
        key.rawNumber = raw.toDouble();
    else if (raw.isString())
        key.rawNumber = plainRawNumber(raw.toString().trimmed());
    key.rawDate = rawDateOf(raw);
    // Local wall-clock times order like the day and the seconds into it; no time zone lookup.
    if (const std::optional<DayFirst> date = readDayFirst(text))
        key.textDate = date->date.toJulianDay() * 86400 + date->seconds;
    key.textNumber = metinSayi(text);
    key.folded = norm(text);
    return key;
}

int SutunDegerleri::karsilastir(const Anahtar &a, const Anahtar &b)
{
    if (a.empty || b.empty)
        return a.empty == b.empty ? 0 : (a.empty ? 1 : -1);
    if (a.rawNumber && b.rawNumber)
        return order(*a.rawNumber, *b.rawNumber);
    if (a.rawDate && b.rawDate)
        return order(*a.rawDate, *b.rawDate);
    if (a.textDate && b.textDate)
        return order(*a.textDate, *b.textDate);
    if (a.textNumber && b.textNumber)
        return order(*a.textNumber, *b.textNumber);
    const int c = QString::compare(a.folded, b.folded, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int SutunDegerleri::karsilastir(const QJsonValue &rawA, const QJsonValue &rawB, const QString &textA,
                                const QString &textB)
{
    return karsilastir(anahtar(rawA, textA), anahtar(rawB, textB));
}
