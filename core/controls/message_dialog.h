#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

struct RestResult;

enum class MessageDialogType { success, alert, error, warning };

// The transient toast that reports an action's outcome. It has no instances.
class MessageDialog
{
public:
    MessageDialog() = delete;

    static constexpr int kDefaultDurationMs = 3000;

    // Shows a toast with the text of `message` and returns at once. The toast lives on the
    // top-level window, so it outlives the page that raised it. No window found: nothing shown.
    static void show(const QVariant &message, QWidget *context = nullptr,
                     MessageDialogType type = MessageDialogType::error, int durationMs = kDefaultDurationMs,
                     std::optional<QColor> extraColor = std::nullopt);
    // A failed answer shows its error text.
    static void show(const RestResult &message, QWidget *context = nullptr,
                     MessageDialogType type = MessageDialogType::error, int durationMs = kDefaultDurationMs,
                     std::optional<QColor> extraColor = std::nullopt);

    // No message: an invalid or null value, or a JSON null.
    static bool isNone(const QVariant &value);
    // The text a message value shows.
    static QString textOf(const QVariant &message);
    // The background of a kind: success green, alert orange, error and warning red.
    static QColor colorOf(MessageDialogType type);
    // The window a toast goes to: the context's window while it is shown, else the navigator's,
    // else the active window; nullptr when there is none.
    static QWidget *hostWindowFor(QWidget *context);
};

// One toast: white text on a rounded coloured box, painted by itself.
class SToast : public QWidget
{
    Q_OBJECT
public:
    SToast(const QString &text, const QColor &background, QWidget *parent);
    QString text() const { return m_text; }
    QColor background() const { return m_background; }
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_background;
};

// The toasts of one top-level window, stacked at its bottom centre; lets clicks through.
class ToastHost : public QWidget
{
    Q_OBJECT
public:
    // The window's host, made on first use.
    static ToastHost *of(QWidget *window);
    SToast *add(const QString &text, const QColor &background, int durationMs);
    QList<SToast *> toasts() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ToastHost(QWidget *window);
    void relayout();
};
