#pragma once

#include <QList>
#include <QString>
#include <QValidator>
#include <functional>

// The value of a text field around an edit: its text and the selection (start == end is the
// caret).
struct TextEditValue
{
    QString text;
    int selectionStart = 0;
    int selectionEnd = 0;

    bool operator==(const TextEditValue &) const = default;
};

// Given the value before an edit and the value the edit would produce, answers the value the
// field keeps: the new one, the old one (the edit is refused) or a changed one.
using InputFilter = std::function<TextEditValue(const TextEditValue &oldValue, const TextEditValue &newValue)>;

namespace InputFilters {

// Keeps only the digits 0-9, ".", "," and "-"; the selection moves with the kept characters.
TextEditValue numberCharacters(const TextEditValue &oldValue, const TextEditValue &newValue);
// Refuses every text that is not a (possibly partial) decimal number with "." or "," as point.
TextEditValue numberCheck(const TextEditValue &oldValue, const TextEditValue &newValue);
// Refuses every text that is not a (possibly partial) amount with "." for thousands and ","
// for decimals.
TextEditValue moneyCheck(const TextEditValue &oldValue, const TextEditValue &newValue);
// Cuts the text to at most maxLength characters.
InputFilter lengthLimit(int maxLength);
// Lays the typed digits into the mask, where each "#" takes one digit and every other character
// is a separator the filter writes itself, only once the digit after it is typed ("##/##/####":
// "1203" becomes "12/03"). Digits beyond the mask are dropped; the caret stays after the same
// number of digits.
InputFilter mask(const QString &mask);

// Runs the filters in order, each on the result of the one before.
TextEditValue applyAll(const QList<InputFilter> &filters, const TextEditValue &oldValue, TextEditValue newValue);

} // namespace InputFilters

// Forces capital letters with Turkish casing: "i" becomes "İ" and "ı" becomes "I".
class UpperCaseTextFormatter
{
public:
    TextEditValue operator()(const TextEditValue &oldValue, const TextEditValue &newValue) const;
};

// Runs a filter chain on every edit of a line edit, typed or pasted. The line edit's own text
// is already the edited one while Qt validates, so the owner hands over the value before the
// edit. A refused edit answers Invalid, which makes the line edit restore the text and the
// selection it had; every other text is Acceptable so that Enter and focus-out still fire.
class InputFilterValidator : public QValidator
{
public:
    InputFilterValidator(QList<InputFilter> filters, std::function<TextEditValue()> oldValue,
                         QObject *parent = nullptr);

    // While set, every text passes unchanged (the owner is setting its own value).
    void setBypass(bool bypass) { m_bypass = bypass; }

    State validate(QString &input, int &pos) const override;

private:
    QList<InputFilter> m_filters;
    std::function<TextEditValue()> m_oldValue;
    bool m_bypass = false;
};
