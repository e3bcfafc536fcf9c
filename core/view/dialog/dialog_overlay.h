#pragma once

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QVariant>

// A dialog laid over the caller's whole window: a dark veil across the window and one panel in
// its middle. It is a top-level window of its own, without a parent, so that it cannot be
// destroyed under the coroutine that waits for it; when the caller goes away it closes as
// dismissed. Open it with open() and wait for finished().
//
// It closes either with a value (closeWith, from the panel's buttons) or dismissed (no value):
// by the close operations of the frame, by the caller going away, and, when dismissible, by a
// click outside the panel or Escape.
class DialogOverlay : public QDialog
{
    Q_OBJECT
public:
    // How the panel is sized inside the window (less a margin of 40 left and right, 24 above
    // and below; a sheet at the bottom has the whole window).
    struct Sizing
    {
        bool fill = false;  // as large as `max` allows; else the panel's own size, capped by `max`
        QSize max{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
        int minWidth = 280;  // the least width of a content-sized panel
        bool atBottom = false;  // flush with the window's bottom edge (a sheet), else in the middle
    };

    DialogOverlay(QWidget *caller, bool dismissible);
    ~DialogOverlay() override;

    // Takes the panel; call once, before open().
    void setPanel(QWidget *panel, Sizing sizing);
    // Sizes the panel anew (its content changed what it may take).
    void setSizing(Sizing sizing);
    Sizing sizing() const { return m_sizing; }
    QWidget *panel() const { return m_panel; }

    // Closes with a value; nothing happens once closed.
    void closeWith(const QVariant &value);
    // Closes without a value, whether dismissible or not; nothing happens once closed.
    void dismiss();

    bool isOpen() const { return m_open; }
    bool isDismissible() const { return m_dismissible; }
    bool hasValue() const { return m_hasValue; }
    QVariant value() const { return m_value; }

    // The overlay a widget of a dialog's panel lies in, or nullptr.
    static DialogOverlay *of(QWidget *insideDialog);

    // The veil's colour: black at 54 percent.
    static QColor scrimColor();
    static constexpr int kHorizontalInset = 40;
    static constexpr int kVerticalInset = 24;

public slots:
    void open() override;
    // Escape and the window's close ask to reject: only a dismissible dialog gives way.
    void reject() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void finish(bool withValue, const QVariant &value);
    void coverCaller();
    void placePanel();

    QPointer<QWidget> m_caller;
    QPointer<QWidget> m_callerWindow;
    QPointer<QWidget> m_panel;
    Sizing m_sizing;
    bool m_dismissible;
    bool m_open = false;
    bool m_hasValue = false;
    bool m_pressOutside = false;
    QVariant m_value;
};
