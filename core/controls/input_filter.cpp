#include "core/controls/input_filter.h"

#include <QLocale>

namespace {

bool isNumberCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',')
        || c == QLatin1Char('-');
}

bool acceptsTrivially(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(".") || text == QLatin1String(",");
}

// "-" only as the first character, and at most once.
bool minusMisplaced(const QString &text)
{
    const qsizetype minus = text.count(QLatin1Char('-'));
    return minus > 1 || (minus == 1 && !text.startsWith(QLatin1Char('-')));
}

// Plain ASCII decimal: optional leading "-", digits, at most one ".", at least one digit.
// QString::toDouble would also take "nan", "inf" and exponents.
bool isPlainDecimal(const QString &text)
{
    int digits = 0;
    int points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else if (!(c == QLatin1Char('-') && i == 0))
            return false;
    }
    return digits > 0 && points <= 1;
}

bool partialOrDecimal(const QString &normalised)
{
    if (normalised.isEmpty() || normalised == QLatin1String("-") || normalised.endsWith(QLatin1Char('.')))
        return true;
    return isPlainDecimal(normalised);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int keptBefore(const QString &text, int position, bool (*keeps)(QChar) = isNumberCharacter)
{
    int kept = 0;
    for (int i = 0; i < position && i < text.size(); ++i)
        if (keeps(text.at(i)))
            ++kept;
    return kept;
}

} // namespace

namespace InputFilters {

TextEditValue numberCharacters(const TextEditValue &, const TextEditValue &newValue)
{
    TextEditValue out;
    for (const QChar c : newValue.text)
        if (isNumberCharacter(c))
            out.text.append(c);
    out.selectionStart = keptBefore(newValue.text, newValue.selectionStart);
    out.selectionEnd = keptBefore(newValue.text, newValue.selectionEnd);
    return out;
}

InputFilter mask(const QString &mask)
{
    return [mask](const TextEditValue &, const TextEditValue &newValue) {
        QString digits;
        for (const QChar c : newValue.text)
            if (isDigit(c))
                digits.append(c);
        const int caretDigits = keptBefore(newValue.text, newValue.selectionEnd, isDigit);
        TextEditValue out;
        int used = 0;
        int caret = 0;
        for (const QChar m : mask) {
            if (used == digits.size())
                break;
            if (m == QLatin1Char('#'))
                out.text.append(digits.at(used++));
            else
                out.text.append(m);
            if (used <= caretDigits)
                caret = int(out.text.size());
        }
        out.selectionStart = out.selectionEnd = caret;
        return out;
    };
}

TextEditValue numberCheck(const TextEditValue &oldValue, const TextEditValue &newValue)
{
    const QString &text = newValue.text;
    if (acceptsTrivially(text))
        return newValue;
    if (minusMisplaced(text))
        return oldValue;
    const qsizetype points = text.count(QLatin1Char('.'));
    const qsizetype commas = text.count(QLatin1Char(','));
    if ((points > 0 && commas > 0) || points > 1 || commas > 1)
        return oldValue;
    QString normalised = text;
    normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    return partialOrDecimal(normalised) ? newValue : oldValue;
}

TextEditValue moneyCheck(const TextEditValue &oldValue, const TextEditValue &newValue)
{
    const QString &text = newValue.text;
    if (acceptsTrivially(text))
        return newValue;
    if (minusMisplaced(text) || text.count(QLatin1Char(',')) > 1)
        return oldValue;
    QString normalised = text;
    normalised.remove(QLatin1Char('.'));
    normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    return partialOrDecimal(normalised) ? newValue : oldValue;
}

InputFilter lengthLimit(int maxLength)
{
    return [maxLength](const TextEditValue &, const TextEditValue &newValue) {
        if (maxLength < 0 || newValue.text.size() <= maxLength)
            return newValue;
        TextEditValue out = newValue;
        out.text.truncate(maxLength);
        out.selectionStart = qMin(out.selectionStart, maxLength);
        out.selectionEnd = qMin(out.selectionEnd, maxLength);
        return out;
    };
}

TextEditValue applyAll(const QList<InputFilter> &filters, const TextEditValue &oldValue, TextEditValue newValue)
{
    for (const InputFilter &filter : filters)
        if (filter)
            newValue = filter(oldValue, newValue);
    return newValue;
}

} // namespace InputFilters

TextEditValue UpperCaseTextFormatter::operator()(const TextEditValue &, const TextEditValue &newValue) const
{
    if (newValue.text.isEmpty())
        return newValue;
    // The explicit dotted capital keeps "i" right even where the platform's case mapping
    // ignores the locale; the remaining letters follow the Unicode rules ("ı" → "I").
    QString text = newValue.text;
    text.replace(QLatin1Char('i'), QChar(0x0130));
    TextEditValue out = newValue;
    out.text = QLocale(QLocale::Turkish).toUpper(text);
    return out;
}

InputFilterValidator::InputFilterValidator(QList<InputFilter> filters, std::function<TextEditValue()> oldValue,
                                           QObject *parent)
    : QValidator(parent)
    , m_filters(std::move(filters))
    , m_oldValue(std::move(oldValue))
{
}

QValidator::State InputFilterValidator::validate(QString &input, int &pos) const
{
    if (m_bypass || m_filters.isEmpty())
        return Acceptable;
    const TextEditValue before = m_oldValue ? m_oldValue() : TextEditValue{};
    if (input == before.text)
        return Acceptable;
    const TextEditValue result = InputFilters::applyAll(m_filters, before, TextEditValue{input, pos, pos});
    if (result.text == before.text)
        return Invalid;  // the line edit puts back the text and selection from before the edit
    input = result.text;
    pos = qBound(0, result.selectionEnd, int(input.size()));
    return Acceptable;
}
