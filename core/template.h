#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMargins>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QCoroTask>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

class QFont;
class QLineEdit;
class QWidget;

// The buttons of a confirmation dialog: their translation keys, and whether the refusal is a
// quiet text button before the accept button instead of the red one after it.
struct ConfirmDialogButtons
{
    QString acceptKey = QStringLiteral("onayla");
    QString cancelKey = QStringLiteral("iptal");
    bool quietCancel = false;
};

// The shared formatting, parsing and sizing operations that every page calls: money, dates,
// durations, ages, telephone numbers, identifiers, colours and widths by window class.
// Every page shows these values the same way only because they all go through here, so
// what a missing or unreadable value gives is part of each operation's contract.
// Nothing here keeps state; only calculateAge reads the clock and only the width operations
// read a window.
class Template
{
public:
    // A value as a page received it: absent, a number, a text, a flag, a date-time, a keyed
    // record (such as the server's date object) or anything else (a list...). Each operation
    // says what it makes of each kind, so that e.g. a JSON flag or list shown as money gives
    // "0,00" instead of whatever a conversion would invent.
    class Any
    {
    public:
        enum class Kind { Absent, Number, Text, Flag, DateTime, Record, Other };

        Any() = default;
        Any(std::nullopt_t) {}
        template<typename T>
            requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
        Any(T number)
            : m_kind(Kind::Number)
            , m_number(static_cast<double>(number))
        {
        }
        // Only a real bool, never a pointer or a number converted to one.
        template<std::same_as<bool> T>
        Any(T flag)
            : m_kind(Kind::Flag)
            , m_flag(flag)
        {
        }
        Any(const QString &text);
        Any(const char *text);
        // An invalid date-time is how C++ code writes "no date": it counts as absent.
        Any(const QDateTime &dateTime);
        Any(const QJsonValue &value);
        Any(const QJsonValueConstRef &value);
        Any(const QJsonObject &record);
        Any(const QJsonArray &list);
        Any(const QVariant &value);
        template<typename T>
        Any(const std::optional<T> &value)
            : Any(value ? Any(*value) : Any())
        {
        }

        Kind kind() const { return m_kind; }
        bool isAbsent() const { return m_kind == Kind::Absent; }
        double number() const { return m_number; }
        bool flag() const { return m_flag; }
        const QString &text() const { return m_text; }
        const QDateTime &dateTime() const { return m_dateTime; }
        const QJsonObject &record() const { return m_record; }

    private:
        Kind m_kind = Kind::Absent;
        double m_number = 0;
        bool m_flag = false;
        QString m_text;
        QDateTime m_dateTime;
        QJsonObject m_record;
    };

    // ---- Money ----

    struct MoneyFormat
    {
        // Decimals shown; when absent, 2 for display and 6 otherwise.
        std::optional<int> decimalDigits;
        bool isForDisplay = true;
    };

    // An amount as shown: "." between groups of three, "," before the decimals, "-" in front of
    // a negative amount, no currency sign; rounded half away from zero, decimals beyond the
    // second trimmed while they end in "0". Absent, unreadable, non-finite values and any kind
    // but a number or a text give "0,00". A text is read with readDecimal.
    static QString toMoney(const Any &amount, const MoneyFormat &format);
    static QString toMoney(const Any &amount);
    // Reads a shown amount back: "." is always a thousands separator, "," the decimal point
    // ('1.234,56' gives 1234.56, '12.5' gives 125). Blank, unreadable or non-finite text gives 0.
    // Only for texts that toMoney produced; a field where "." is the decimal point is read with
    // readDecimal.
    static double fromMoney(const QString &text);
    // A plain decimal number, "," taken as the decimal point like "." ('12,5' and '12.5' give
    // 12.5); "." is never a group separator, so '1.234,56' is unreadable. Blanks around the
    // number are allowed; non-finite values ("nan", "inf", overflow) are refused.
    static std::optional<double> readDecimal(const QString &text);
    // A whole or decimal number written with "." as the point ("12", "-3.75"), blanks around it
    // allowed; anything else ("12,5", "1e3", "nan", "") gives nothing.
    static std::optional<double> readPointDecimal(const QString &text);
    // A balance with its sign turned; zero stays (positive) zero. A non-finite balance gives 0.
    static double toBakiye(double balance);

    // ---- Dates and durations ----

    // Any date form in local time: a date-time; ISO-8601 text (a date alone or with a time,
    // "T" or a blank between them, any number of fraction digits, "Z", a numeric offset or no
    // zone, which means local time); or a record whose "iso" entry is such a text.
    // Absent, a record without "iso" and an invalid date-time give nothing. An unreadable text
    // or a value of another kind also gives nothing, with a warning.
    static std::optional<QDateTime> toDate(const Any &value);
    // The calendar date of a year, month and day that may run past their ranges, counted on
    // instead of clamped: month 13 is January of the next year, month 0 December of the year
    // before, day 0 the last day of the month before, 31 February 2 or 3 March. QDate::addMonths
    // clamps to the month's end, which is not what date arithmetic here expects.
    static QDate calendarDate(int year, int month, int day);
    // An ISO-8601 text in local time; absent gives nothing; an unreadable text or a value that
    // is not a text gives nothing with a warning.
    static std::optional<QDateTime> date(const Any &text);
    static QDateTime local(const QDateTime &dateTime);
    // The date formatted in local time with a date pattern of the Unicode letters ("dd.MM.yyyy
    // HH:mm", "d MMMM, EEEE"...), month and weekday names in the default locale (the system's
    // regional setting). An absent date gives nullResult or the empty text; a record without
    // "iso" gives the empty text. An unreadable date gives nothing, with a warning. Runs of more
    // than two "s" pad the seconds with zeros to that many digits ("sss": 9 gives "009").
    static std::optional<QString> getDate(const Any &value, const QString &pattern,
                                          const std::optional<QString> &nullResult = std::nullopt);
    // Whole days (86 400 000 ms) and whole minutes of elapsed time from start to end, truncated
    // toward zero; negative when end lies before start. Elapsed time, not calendar dates.
    static qint64 betweenTwoDay(const QDateTime &start, const QDateTime &end);
    static qint64 betweenTwoDateMinute(const QDateTime &start, const QDateTime &end);
    // Age in whole years on today's local date; the new age counts from the birthday, and from
    // 1 March for someone born on 29 February in years without that day. The birth date is
    // taken in the zone the date-time carries. An invalid birth date gives 0.
    static int calculateAge(const QDateTime &birth);
    static int calculateAge(const QDateTime &birth, const QDate &today);

    // The range the date field offers, both ends included.
    static inline const QDate kDatePickerFirstDate = QDate(1900, 1, 1);
    static inline const QDate kDatePickerLastDate = QDate(2030, 1, 1);
    // Turns the caller's line edit (its "text controller": the caller reads and sets its text)
    // into a date field: read-only, the chosen date shown as "dd/MM/yyyy", the hint shown while
    // empty, at most 120 wide; a click, Space or Enter opens a Turkish calendar popup, and the
    // picked date goes to onChanged as local midnight. A null controller gets a new line edit.
    // Returns the field.
    static QLineEdit *getDateTimeWidget(QLineEdit *controller, const QString &hintText,
                                        std::function<void(const QDateTime &)> onChanged,
                                        std::optional<int> fontSize = std::nullopt);

    // ---- Window width ----

    // "xs" below 576, "sm" below 768, "md" below 992, "lg" below 1200, else "xl"; a boundary
    // belongs to the larger class.
    static QString widthClass(double width);
    // The width of the context's window; without a context, the primary screen's width.
    static double windowWidth(const QWidget *context);
    static bool isResponsiveSize(const QWidget *context, const QString &size);
    // Narrower than 992: "xs", "sm" and "md".
    static bool isMobileView(const QWidget *context);

    struct ResponsiveColumns
    {
        std::optional<int> sm;
        std::optional<int> lg;
        std::optional<int> xl;
    };
    // Columns of a 12-column grid, counted by the window's class: "xl" takes xl, else lg, else
    // md; "lg" takes lg, else md; "md" takes md; "sm" takes sm, else 12; "xs" always 12.
    static double getResponsiveWidth(const QWidget *context, int md, const ResponsiveColumns &columns);
    static double getResponsiveWidth(const QWidget *context, int md);
    static double responsiveWidth(double windowWidth, int md, const ResponsiveColumns &columns);

    // ---- Telephone, identifiers, colours ----

    // A telephone number for display only, as "+90 ddd ddd dd dd": only ASCII digits and "+"
    // are kept, the country or trunk prefix is stripped, at most 10 digits follow "+90".
    // A blank value, or a value with no text form (absent, record, list), gives the empty text.
    static QString toPhone(const Any &value);
    // Mends a Turkish mobile number typed without its "0" after the country code: a text that
    // starts with "+95" has every "+95" turned into "+905".
    static QString gsmFix(const QString &phone);
    // A new time-based (version 1) UUID, lower case, 36 characters.
    static QString getUUID();
    // A colour from "RGB", "ARGB", "RRGGBB" or "AARRGGBB" hexadecimal digits, with an optional
    // "#", "0x" or "0X" in front and blanks around; anything else gives nothing, with a warning.
    static std::optional<QColor> getHexColor(const QString &text);

    // ---- Addresses of stored files ----

    // A path inside the media storage that needs the session token ("private/…", "secret/…",
    // letter case included).
    static bool fileIsPrivate(const QString &path);
    static bool fileIsSecret(const QString &path);
    // The address of a stored image: an absolute address as it is (its "/storage/" turned into
    // "/thumb/" unless `thumb` is false), a media path completed on the media server, private and
    // secret paths with the session token as the "token" query value. Blank gives "".
    static QString imageUrl(const QString &reference, std::optional<bool> thumb = std::nullopt);
    // The same for any stored file, never the thumbnail.
    static QString fileUrl(const QString &reference);

    // ---- Dialogs, toasts, clipboard, outside addresses ----

    // Asks a yes/no question in a modal dialog that does not block the event loop. True when the
    // user pressed "onayla"; "iptal", Escape or closing the window give false. onAccept runs on
    // true, onCancel otherwise; neither runs when the context was destroyed meanwhile. The
    // buttons' objects are named after their keys.
    static QCoro::Task<bool> confirmDialog(QWidget *context, QString title = {}, QString description = {},
                                           std::function<void()> onAccept = {},
                                           std::function<void()> onCancel = {}, ConfirmDialogButtons buttons = {});
    // A toast for 2 seconds: green "success", blue "info", purple "notify", red for anything else.
    // The message is a translation key unless useTranslate is false.
    static void showToastAlert(QWidget *context, const QString &message, const QString &type = QStringLiteral("alert"),
                               bool useTranslate = true);
    // Reports a failed server operation as a red toast for 3 seconds: absent shows the generic
    // failure text, a record its "message", "error" or "result" entry (the first present); any
    // other value shows nothing. Only the kind of the error is logged, never its content.
    // Always true.
    static bool showSystemError(QWidget *context, const QVariant &error = {});
    // Puts the text on the clipboard and confirms with a green toast of the message (a
    // translation key).
    static void copy(QWidget *context, const QString &text, const QString &message = QStringLiteral("kopyalandi"));

    struct LaunchResult
    {
        bool launched = false;
        QString error;
    };
    // Hands a web, mail or telephone address to the system; any other scheme ("file:",
    // "javascript:"...) is refused so that a stored text cannot start a local program.
    static LaunchResult launchInWebViewOrVC(const QString &address);
    // The same for web addresses only (http and https with a host): links that outside content
    // chose (banners, embedded pages, back-end HTML) never reach mail, telephone or other schemes.
    static LaunchResult launchWebAddress(const QString &address);
    // Hands a file this program wrote (a downloaded document) to the system's default program.
    static LaunchResult openLocalFile(const QString &path);
    using UrlOpener = std::function<bool(const QUrl &)>;
    // Replaces what opens addresses (tests); an empty opener restores the system's. Returns the
    // previous one.
    static UrlOpener setUrlOpener(UrlOpener opener);

    // Turns the caller's line edit (a null one gets a new line edit) into the plain text field:
    // the hint is a translation key; numberInput lets only a decimal number with "." be typed
    // (an edit that would leave anything else keeps the previous text; empty is allowed).
    static QLineEdit *DefaultInput(QLineEdit *controller, const QString &hintText = {}, bool numberInput = false);

    // A 40 high header in the given colour: leading at the start, action at the end (either may
    // be null), the title (a translation key, or blank for none) centred across the whole width.
    static QWidget *DefaultAppBar(const QColor &color, QWidget *context, QWidget *leading, QWidget *action,
                                  const QFont &style, const QString &title);

    // A stored image shown through the image cache in a box of width by height (absent: the
    // image's own size), stretched to fill it unless `fit` says otherwise. While it loads a grey
    // veil with a spinner shows; when it cannot be loaded the fallback shows. A blank reference
    // gives the fallback itself.
    static QWidget *urlImageWidget(QWidget *fallback, const QString &reference,
                                   std::optional<Qt::AspectRatioMode> fit = std::nullopt,
                                   std::optional<int> height = std::nullopt, std::optional<bool> thumb = std::nullopt,
                                   std::optional<int> width = std::nullopt);

    // ---- Shared colours and insets ----

    static inline const QColor colorOrange = QColor::fromRgba(0xFFF0810F);
    static inline const QColor colorRed = QColor::fromRgba(0xFFA7404E);
    static inline const QColor colorGreen = QColor::fromRgba(0xFF4CAF50);
    static inline const QColor colorPurple = QColor::fromRgba(0xFF7955CE);
    static inline const QColor colorPastelBlue = QColor::fromRgba(0xFF59577D);
    static inline const QColor mColorContentButtonBg = QColor::fromRgba(0xFF5568E8);
    static inline const QColor mColorContentH = QColor::fromRgba(0xFF30365A);
    // Written by the manager home page at every layout pass (narrow windows use less).
    static inline QMargins divPadding = QMargins(15, 0, 15, 0);
    static inline QMargins mContentPadding = QMargins(15, 0, 0, 0);
};
