#include "core/template.h"

#include "core/util/uuid.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

// ---- Any ----

Template::Any::Any(const QString &text)
    : m_kind(Kind::Text)
    , m_text(text)
{
}

Template::Any::Any(const char *text)
    : Any(text ? Any(QString::fromUtf8(text)) : Any())
{
}

Template::Any::Any(const QDateTime &dateTime)
{
    if (dateTime.isValid()) {
        m_kind = Kind::DateTime;
        m_dateTime = dateTime;
    }
}

Template::Any::Any(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    case QJsonValue::Bool:
        *this = Any(value.toBool());
        break;
    case QJsonValue::Double:
        // Integers and fractions alike; "20.0" arrives as an integer.
        *this = Any(value.toDouble());
        break;
    case QJsonValue::String:
        *this = Any(value.toString());
        break;
    case QJsonValue::Object:
        *this = Any(value.toObject());
        break;
    case QJsonValue::Array:
        m_kind = Kind::Other;
        break;
    }
}

Template::Any::Any(const QJsonValueConstRef &value)
    : Any(QJsonValue(value))
{
}

Template::Any::Any(const QJsonObject &record)
    : m_kind(Kind::Record)
    , m_record(record)
{
}

Template::Any::Any(const QJsonArray &)
    : m_kind(Kind::Other)
{
}

Template::Any::Any(const QVariant &value)
{
    if (!value.isValid())
        return;
    switch (value.metaType().id()) {
    case QMetaType::Nullptr:
        return;
    case QMetaType::Bool:
        *this = Any(value.toBool());
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        *this = Any(value.toDouble());
        return;
    case QMetaType::QString:
        *this = Any(value.toString());
        return;
    case QMetaType::QDateTime:
        *this = Any(value.toDateTime());
        return;
    case QMetaType::QJsonValue:
        *this = Any(value.toJsonValue());
        return;
    case QMetaType::QJsonObject:
        *this = Any(value.toJsonObject());
        return;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        *this = Any(QJsonObject::fromVariantMap(value.toMap()));
        return;
    default:
        m_kind = Kind::Other;
        return;
    }
}

// ---- Money ----

namespace {
// The amount's magnitude with exactly `decimals` decimals, rounded half away from zero on its
// exact binary value (1.005 is 1.00499999999999989... and gives "1.00"; 0.125 gives "0.13").
// Returns the integer digits and the decimal digits.
std::pair<std::string, std::string> roundedDigits(double magnitude, int decimals)
{
    // A double is a multiple of 2^(e-53) (at finest 2^-1074), so that many fraction digits
    // give its exact decimal expansion; the first digit dropped then decides the rounding.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int exactDigits = std::clamp(53 - exponent, 0, 1074);
    const int precision = std::max(decimals + 1, exactDigits);
    std::array<char, 1500> buffer; // 309 integer digits, the point and 1074 fraction digits
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, precision);
    const std::string text(buffer.data(), result.ptr);
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
    const bool roundUp = text[point + 1 + decimals] >= '5';
    if (roundUp) {
        int i = int(digits.size()) - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    const std::size_t integerLength = digits.size() - decimals;
    return {digits.substr(0, integerLength), digits.substr(integerLength)};
}

QString groupedByThree(const std::string &integerDigits)
{
    QString out;
    const int n = int(integerDigits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += QLatin1Char(integerDigits[i]);
    }
    return out;
}

const QString kZeroMoney = QStringLiteral("0,00");
}

QString Template::toMoney(const Any &amount)
{
    return toMoney(amount, MoneyFormat());
}

QString Template::toMoney(const Any &amount, const MoneyFormat &format)
{
    double value = 0;
    if (amount.kind() == Any::Kind::Number) {
        value = amount.number();
    } else if (amount.kind() == Any::Kind::Text) {
        const std::optional<double> read = readDecimal(amount.text());
        if (!read)
            return kZeroMoney;
        value = *read;
    } else {
        return kZeroMoney;
    }
    if (!std::isfinite(value))
        return kZeroMoney;

    // Callers use 0, 2 and 4; beyond 20 a double has no digits left to show.
    const int decimals = std::clamp(format.decimalDigits.value_or(format.isForDisplay ? 2 : 6), 0, 20);
    auto [integerDigits, decimalDigits] = roundedDigits(std::fabs(value), decimals);

    const bool isZero = std::all_of(integerDigits.begin(), integerDigits.end(), [](char c) { return c == '0'; })
                        && std::all_of(decimalDigits.begin(), decimalDigits.end(), [](char c) { return c == '0'; });
    QString text = (value < 0 && !isZero) ? QStringLiteral("-") : QString();
    text += groupedByThree(integerDigits);
    if (decimals == 0)
        return text;
    // Only decimals beyond the second are trimmed; a shorter decimal part is never lengthened.
    while (decimalDigits.size() > 2 && decimalDigits.back() == '0')
        decimalDigits.pop_back();
    return text + QLatin1Char(',') + QString::fromLatin1(decimalDigits.data(), qsizetype(decimalDigits.size()));
}

std::optional<double> Template::readDecimal(const QString &text)
{
    QString normalised = text.trimmed();
    normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = normalised.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> Template::readPointDecimal(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double Template::fromMoney(const QString &text)
{
    QString plain = text.trimmed();
    if (plain.isEmpty())
        return 0;
    plain.remove(QLatin1Char('.'));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

double Template::toBakiye(double balance)
{
    if (balance == 0 || !std::isfinite(balance))
        return 0;
    return -balance;
}

// ---- Window width ----

QString Template::widthClass(double width)
{
    if (width < 576)
        return QStringLiteral("xs");
    if (width < 768)
        return QStringLiteral("sm");
    if (width < 992)
        return QStringLiteral("md");
    if (width < 1200)
        return QStringLiteral("lg");
    return QStringLiteral("xl");
}

double Template::windowWidth(const QWidget *context)
{
    if (context)
        return context->window()->width();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() : 0;
}

bool Template::isResponsiveSize(const QWidget *context, const QString &size)
{
    return widthClass(windowWidth(context)) == size;
}

bool Template::isMobileView(const QWidget *context)
{
    const QString size = widthClass(windowWidth(context));
    return size == QLatin1String("xs") || size == QLatin1String("sm") || size == QLatin1String("md");
}

double Template::getResponsiveWidth(const QWidget *context, int md)
{
    return getResponsiveWidth(context, md, ResponsiveColumns());
}

double Template::getResponsiveWidth(const QWidget *context, int md, const ResponsiveColumns &columns)
{
    return responsiveWidth(windowWidth(context), md, columns);
}

double Template::responsiveWidth(double windowWidth, int md, const ResponsiveColumns &columns)
{
    const QString size = widthClass(windowWidth);
    int count = 12;
    if (size == QLatin1String("xl"))
        count = columns.xl.value_or(columns.lg.value_or(md));
    else if (size == QLatin1String("lg"))
        count = columns.lg.value_or(md);
    else if (size == QLatin1String("md"))
        count = md;
    else if (size == QLatin1String("sm"))
        count = columns.sm.value_or(12);
    // Multiplying before dividing keeps whole results whole (1000 wide, 6 columns: 500).
    return windowWidth * count / 12;
}

// ---- Telephone, identifiers, colours ----

namespace {
// The text form of a value as a telephone number is read from it.
QString phoneText(const Template::Any &value)
{
    switch (value.kind()) {
    case Template::Any::Kind::Text:
        return value.text();
    case Template::Any::Kind::Number: {
        const double n = value.number();
        if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e18)
            return QString::number(qint64(n));
        return QString::number(n, 'g', QLocale::FloatingPointShortest);
    }
    case Template::Any::Kind::Flag:
        return value.flag() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}
}

QString Template::gsmFix(const QString &phone)
{
    static const QString wrongCode = QStringLiteral("+95");
    if (!phone.startsWith(wrongCode))
        return phone;
    return QString(phone).replace(wrongCode, QStringLiteral("+905"));
}

QString Template::toPhone(const Any &value)
{
    const QString text = phoneText(value).trimmed();
    if (text.isEmpty())
        return QString();
    QString kept;
    for (const QChar c : gsmFix(text)) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+'))
            kept += c;
    }
    if (kept.startsWith(QLatin1String("+90")))
        kept.remove(0, 3);
    else if (kept.startsWith(QLatin1String("90")) && kept.size() > 2)
        kept.remove(0, 2);
    else if ((kept.startsWith(QLatin1Char('0')) && kept.size() > 1) || kept.startsWith(QLatin1Char('+')))
        kept.remove(0, 1);
    if (kept.isEmpty())
        return QString();

    QString out = QStringLiteral("+90 ") + kept.left(3);
    if (kept.size() > 3)
        out += QLatin1Char(' ') + kept.mid(3, 3);
    if (kept.size() > 6)
        out += QLatin1Char(' ') + kept.mid(6, 2);
    if (kept.size() > 8)
        out += QLatin1Char(' ') + kept.mid(8, 2);
    return out;
}

QString Template::getUUID()
{
    return makeTimeBasedUuid();
}

std::optional<QColor> Template::getHexColor(const QString &text)
{
    QStringView digits = QStringView(text).trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits = digits.mid(1);
    else if (digits.startsWith(QLatin1String("0x")) || digits.startsWith(QLatin1String("0X")))
        digits = digits.mid(2);

    const qsizetype length = digits.size();
    const bool shortForm = length == 3 || length == 4;
    if (!shortForm && length != 6 && length != 8) {
        qWarning("getHexColor: a colour needs 3, 4, 6 or 8 hexadecimal digits, got %d", int(length));
        return std::nullopt;
    }
    quint32 argb = 0;
    for (const QChar c : digits) {
        int v = -1;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            v = c.unicode() - '0';
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            v = c.unicode() - 'a' + 10;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            v = c.unicode() - 'A' + 10;
        if (v < 0) {
            qWarning("getHexColor: the colour text holds a character that is not a hexadecimal digit");
            return std::nullopt;
        }
        argb = (argb << 4) | quint32(v);
        if (shortForm)
            argb = (argb << 4) | quint32(v);
    }
    // Without alpha digits the colour is opaque.
    if (length == 3 || length == 6)
        argb |= 0xFF000000u;
    return QColor::fromRgba(argb);
}
