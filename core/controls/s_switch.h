#pragma once

#include <QAbstractButton>
#include <functional>

// An on/off switch. The owner keeps the value: a click (or Space) only reports the wanted value,
// and the switch shows a new value when the owner sets it. A disabled switch cannot be moved.
class SSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    SSwitch(bool value, std::function<void(bool)> onChanged, QWidget *parent = nullptr);

    void setValue(bool value);
    bool value() const { return m_value; }

    static constexpr int kWidth = 40;
    static constexpr int kHeight = 24;

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_value;
    std::function<void(bool)> m_onChanged;
};
