#pragma once

#include "core/theme/icons.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QLabel;

// A labelled whole-number field between a decrease and an increase button (counts of machines,
// lockers, showers). It keeps a working copy of the typed text and reports each new number to
// the owner, who stores it and hands it back with setValue; the field never changes the owner's
// value itself. Numbers are clamped to the lowest and highest value.
struct NumericCounterRange
{
    int lowest = 0;
    int highest = 99999;
    int step = 1;
};

class NumericCounterField : public QWidget
{
    Q_OBJECT
public:
    using Range = NumericCounterRange;

    NumericCounterField(QString label, Icon icon, int value, std::function<void(int)> onChanged, Range range = {},
                        QWidget *parent = nullptr);

    // The owner's rebuild with its value: the text follows unless the user is typing in it.
    void setValue(int value);
    int value() const { return m_value; }

    QLineEdit *field() const { return m_field; }
    QWidget *decreaseButton() const { return m_decrease; }
    QWidget *increaseButton() const { return m_increase; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int clamp(qint64 number) const;
    void step(int direction);
    void typed(const QString &text);
    void commit();
    void report(int number);
    void updateButtons();

    QString m_label;
    int m_value;
    std::function<void(int)> m_onChanged;
    Range m_range;
    QLineEdit *m_field = nullptr;
    QWidget *m_decrease = nullptr;
    QWidget *m_increase = nullptr;
};
