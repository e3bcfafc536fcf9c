#pragma once

#include "core/theme/icons.h"

#include <QAbstractButton>
#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

// One button of a choice alert: the value it answers, its text, an optional icon shown above
// the text, and its colours.
struct ChoiceAlertButton
{
    QString value;
    QString text;
    Icon icon;
    QColor color;
    QColor textColor = Qt::white;
};

// A small modal alert without title or text: a close mark and a row of buttons side by side,
// all as high as asked. It answers the value of the pressed button, or nothing when it was
// closed (close mark, a click outside, Escape, or the caller going away).
namespace ChoiceAlert {

QCoro::Task<std::optional<QString>> ask(QPointer<QWidget> context, QList<ChoiceAlertButton> buttons,
                                        int buttonHeight);

}  // namespace ChoiceAlert

// A choice alert's button: a rounded box in its colour with the icon above the text, both
// centred. Object name "alert_" + its value.
class ChoiceAlertButtonWidget : public QAbstractButton
{
    Q_OBJECT
public:
    ChoiceAlertButtonWidget(ChoiceAlertButton button, int height, QWidget *parent = nullptr);

    static constexpr int kWidth = 140;
    static constexpr int kIconSize = 22;
    static constexpr double kRadius = 8;

    const ChoiceAlertButton &button() const { return m_button; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChoiceAlertButton m_button;
    int m_height;
};
