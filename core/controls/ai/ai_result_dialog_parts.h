#pragma once

#include "core/theme/icons.h"

#include "core/api/ai_records.h"
#include "core/controls/s_text.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;

// The small views the AI dialog's states share; used only by the dialog's own sources.
namespace AiDialogParts {

// The dialog's own button looks (filled, text and outlined buttons) and the instruction box.
QString aiDialogStyleSheet();
// The borderless cross at a header's end.
QWidget *closeCross(const QString &objectName, std::function<void()> onClose);
// The view with the body's space around it; a view that does not fill the body keeps its own
// height at the top.
QWidget *padded(QWidget *view, const QString &objectName, bool fill = true);
// A stored earlier result: the "onbellekten — <date>" badge when the date is known, then the
// default result view.
QWidget *aiCachedResultView(const AiCachedView &cached);

// A thin vertical line between the body and the history.
class VerticalRule : public QWidget
{
public:
    explicit VerticalRule(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The progress panel: a turning ring and the message under it.
class AiLoadingView : public QWidget
{
    Q_OBJECT
public:
    explicit AiLoadingView(const QString &message, QWidget *parent = nullptr);
};

// The error panel: "bir_hata_olustu", the message as selectable text and the retry button.
class AiErrorView : public QWidget
{
    Q_OBJECT
public:
    AiErrorView(const QString &message, std::function<void()> retry, QWidget *parent = nullptr);
};

// A circle holding an icon (the missing-key card's badge).
class RoundBadge : public QWidget
{
public:
    RoundBadge(Icon icon, QColor color, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    QColor m_color;
};

// A small circle with a step's number.
class StepNumber : public QWidget
{
public:
    explicit StepNumber(int number, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_number;
};

} // namespace AiDialogParts
