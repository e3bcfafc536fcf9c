#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// The 24-hour time picker on its own: a popup under the anchor starting at `initial` (09:00 when
// it is not a valid time). Confirming hands the picked time on; a click outside closes it and
// hands nothing. Returns the popup (it deletes itself when closed).
QWidget *openTimePicker(QWidget *anchor, QTime initial, std::function<void(QTime)> onPicked);

struct SDateInputParams
{
    QString type = QStringLiteral("datetime");  // "datetime", "date" or "time"
    std::optional<QDateTime> initalizedValue;
    QLineEdit *controller = nullptr;            // the owner's text holder; taken into the field
    std::optional<QDateTime> firstDate;
    std::optional<QDateTime> lastDate;
    QString hintText;
    bool noBorder = false;                      // date mode only
    std::optional<int> width;
};

// The field in which forms take a date, a date with a time, or a time of day. It shows the
// value day first, opens a picker popup on a click, Space or Enter, and hands the owner the
// chosen value as a local date-time (a time of day on 1 January 1970).
class SDateInput : public QWidget
{
    Q_OBJECT
public:
    using Params = SDateInputParams;

    SDateInput(std::function<void(const QDateTime &)> onChanged, Params params = {}, QWidget *parent = nullptr);

    static constexpr int kMaxHeight = 45;

    // Null when the type is none of the three modes (the control is then an empty space).
    QLineEdit *field() const { return m_field; }
    QString displayPattern() const;
    // The fixed text form a choice is reported in ("yyyy-MM-dd HH:mm", "yyyy-MM-dd", "HH:mm").
    QString reportedPattern() const;
    QDateTime firstDate() const { return m_first; }
    QDateTime lastDate() const { return m_last; }

    // The frame: absent for a date field without border.
    bool hasFrame() const;
    double frameRadius() const;
    QColor focusedFrameColor() const;
    int focusedFrameWidth() const;

    // The picker popup and its parts; null until first opened.
    void openPicker();
    QWidget *picker() const { return m_picker; }
    QCalendarWidget *calendar() const { return m_calendar; }
    QTimeEdit *timeEdit() const { return m_time; }
    QPushButton *confirmButton() const { return m_confirm; }

    // Reads a report in the mode's fixed form and hands the value to the owner; an ill-formed
    // text changes nothing.
    void acceptReport(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Mode { dateTime, date, time, none };
    void applyFrame();
    void confirm();

    std::function<void(const QDateTime &)> m_onChanged;
    Params m_params;
    Mode m_mode;
    QDateTime m_first;
    QDateTime m_last;
    QDateTime m_value;
    QLineEdit *m_field = nullptr;
    QPointer<QWidget> m_picker;
    QCalendarWidget *m_calendar = nullptr;
    QTimeEdit *m_time = nullptr;
    QPushButton *m_confirm = nullptr;
};
