#pragma once

#include "core/controls/s_button.h"
#include "core/model/parse_object.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class STextController;
class STextInput;
class QLabel;

// An item of a fixed choice list: the label shown and the value stored.
struct DropDownModel
{
    QString label;
    QString value;
    bool operator==(const DropDownModel &) const = default;
};

// The fixed-size gradient button of the older forms: white text on a flat #50378a box, 150 by 45,
// corners of 8, with the press ripple.
class RaisedGradientButton : public SButtonFrame
{
    Q_OBJECT
public:
    RaisedGradientButton(const QString &text, std::function<void()> onPressed, QWidget *parent = nullptr);

    static constexpr int kWidth = 150;
    static constexpr int kHeight = 45;
    static inline const QColor kColor = QColor(0x50, 0x37, 0x8a);

    QString text() const { return m_text; }

private:
    QString m_text;
};

struct InputTextOptions
{
    QString hintText;  // a translation key
    int maxLine = 1;
    int minLine = 1;
    bool obscureText = false;
    std::function<void(const QString &)> onChange;
};

// The older form builders, still used by many pages beside the newer controls. Each returns a
// ready control and keeps no state between calls.
class Input
{
public:
    Input() = delete;

    // A text field over the caller's controller, outlined with corners of 4.
    static STextInput *TextInput(STextController *controller, InputTextOptions options = {});
    // A one-line field holding its own text, frameless on a slightly raised surface.
    static QWidget *TextInputNoController(const QString &initialText, std::function<void(const QString &)> onChanged,
                                          const QString &hintText = {}, bool obscureText = false);
    // Asks for a new value in a dialog that only its cross or its button closes: the cross
    // answers kNoValue, the button the typed text without surrounding blanks (empty is a value).
    static QCoro::Task<QString> changeValueBox(QPointer<QWidget> context, QString caption, QString currentValue,
                                               std::optional<QString> title = std::nullopt);
    static inline const QString kNoValue = QStringLiteral("non_value");
    static RaisedGradientButton *ButtonGrandient(const QString &text, std::function<void()> onPressed,
                                                 bool translateText = true);
    // A time-of-day field ("HH:mm"); the callback gets 1 January 1970 at the picked time.
    static QWidget *DateTimeInput(QLineEdit *controller, std::function<void(const QDateTime &)> onChanged);
    // A drop-down over records labelled by one field, 50 high; the all-entry (unless hepsiEkle is
    // off) reports nothing, a record's entry every record with that identifier.
    static QWidget *parseItemsDropDown(QList<ParseObject> items, QString captionField,
                                       std::function<void(std::optional<ParseObject>)> onChanged,
                                       std::optional<ParseObject> selected, bool hepsiEkle = true);
    static QWidget *dropDown(QList<DropDownModel> items, std::function<void(const DropDownModel &)> onChanged,
                             std::optional<DropDownModel> selected);
    // The first item whose value equals the text.
    static std::optional<DropDownModel> detectDropSelected(const QList<DropDownModel> &items, const QString &value);
    // A "dd/mm/yyyy" field that writes the "/" itself and marks an impossible date.
    static QWidget *birthdayInput(STextController *controller);
    // Whether a birth-date text is acceptable: empty, or day/month/year of a real date.
    static bool isValidBirthday(const QString &text);
    // An empty space 0 wide and 15 high between form rows.
    static QWidget *sizedbox();
};
