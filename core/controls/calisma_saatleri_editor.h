#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// A time of day as stored: any whole hour and minute (stored values are taken as read).
struct GunSaatiZaman
{
    int hour = 0;
    int minute = 0;
    bool operator==(const GunSaatiZaman &) const = default;
};

// One day of the week: open or not, and its opening and closing time.
struct GunSaati
{
    bool acik = false;
    std::optional<GunSaatiZaman> acilis;
    std::optional<GunSaatiZaman> kapanis;
    bool operator==(const GunSaati &) const = default;
};

// Edits the weekly opening hours of a place (a branch, a court): per day whether it is open and
// its opening and closing time. It reads the stored JSON text once, when made, and reports the
// whole week's text after its first frame and after every switch, time pick and quick action.
class CalismaSaatleriEditor : public QWidget
{
    Q_OBJECT
public:
    CalismaSaatleriEditor(const QString &initialValue, std::function<void(const QString &)> onChanged,
                          QWidget *parent = nullptr);

    // The day keys in week order, Monday first.
    static const QStringList &dayKeys();
    static QMap<QString, GunSaati> defaultWeek();
    // The week a stored text gives: the default week with every readable day put in.
    static QMap<QString, GunSaati> readWeek(const QString &text);
    // The stored text of a week, days in week order.
    static QString writeWeek(const QMap<QString, GunSaati> &week);
    // "HH:mm", or "--:--" for no time.
    static QString timeText(const std::optional<GunSaatiZaman> &time);

    const QMap<QString, GunSaati> &week() const { return m_week; }

    // What the controls do, for the owner's keyboard paths and tests.
    void setOpen(const QString &day, bool open);
    void setTime(const QString &day, bool opening, GunSaatiZaman time);
    void sameOnWeekdays();
    void sameAllWeek();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void report();
    void rebuildDays();
    QWidget *dayRow(int index);
    QWidget *timeChip(const QString &day, bool opening);

    QMap<QString, GunSaati> m_week;
    std::function<void(const QString &)> m_onChanged;
    QPointer<QWidget> m_days;
    bool m_firstReported = false;
};
