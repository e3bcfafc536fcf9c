#pragma once

#include "core/controls/input_filter.h"
#include "core/theme/text_theme.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class InputFilterValidator;

// Holds the text of a field and its selection. The caller creates it, reads it and deletes it;
// a field only shows it and writes the user's accepted edits into it.
class STextController : public QObject
{
    Q_OBJECT
public:
    explicit STextController(const QString &text = {}, QObject *parent = nullptr);

    QString text() const { return m_value.text; }
    TextEditValue value() const { return m_value; }
    // Sets the text with the caret at its end.
    void setText(const QString &text);
    void setValue(const TextEditValue &value);

signals:
    void changed();

private:
    TextEditValue m_value;
};

// A decoration that replaces the standard one of a field entirely.
struct STextInputDecoration
{
    QString hintText;  // shown unchanged
    std::optional<QColor> fillColor;
    std::optional<QColor> borderColor;
    double borderWidth = 0;
    double radius = 0;
};

struct STextInputOptions
{
    QString hintText;  // a translation key
    bool numberInput = false;
    bool moneyInput = false;  // wins over numberInput
    bool obscureText = false;
    bool autoFocus = false;
    bool readOnly = false;
    bool enabled = true;
    int minLine = 1;
    int maxLine = 1;  // more than 1 makes a multi-line field
    std::optional<int> maxLength;
    std::optional<TextStyle> style;
    std::optional<Qt::InputMethodHints> keyboardType;
    std::optional<QList<InputFilter>> inputFormatters;
    std::optional<QColor> bgColor;
    std::optional<double> radius;  // corners of the standard frame; none: standardRadius()
    std::function<void(const QString &)> onChange;
    std::function<void(const QString &)> onSubmit;
    QWidget *prefix = nullptr;
    QIcon prefixIcon;
    QWidget *suffix = nullptr;
    QWidget *suffixIcon = nullptr;
    std::optional<STextInputDecoration> inputDecoration;
};

// The standard text field: a filled frame in the active template's radius and border colours
// around a one-line or multi-line editor. The focus proxy is the editor, so the caller moves
// and watches the focus through this widget.
class STextInput : public QWidget
{
    Q_OBJECT
public:
    explicit STextInput(STextController *controller, STextInputOptions options = {}, QWidget *parent = nullptr);

    struct FilterChoice
    {
        QList<InputFilter> filters;
        Qt::InputMethodHints keyboard;
    };
    // The filters and keyboard a field with these options uses.
    static FilterChoice chooseFilters(const STextInputOptions &options);

    struct Border
    {
        double width = 1;
        QColor color;
    };
    // The standard frame's border for the state; the colours are read from the active template
    // and the theme in force.
    static Border standardBorder(bool enabled, bool focused, bool showsError);
    // The standard corner radius: the template's input radius, else 6.
    static double standardRadius();

    // Shows the frame in the error colour (a form's validation result).
    void setShowsError(bool showsError);
    bool showsError() const { return m_showsError; }

    QLineEdit *lineEdit() const { return m_line; }
    QPlainTextEdit *textEdit() const { return m_multi; }
    // The running "count/max" text under a field with a maximum length, else nullptr.
    QLabel *counter() const { return m_counter; }
    Border currentBorder() const;
    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showControllerValue();
    void takeEditedText(const QString &text);
    void applyMultiLineFilters();
    void updateCounter();
    QString editorText() const;

    QPointer<STextController> m_controller;
    STextInputOptions m_options;
    FilterChoice m_choice;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
    InputFilterValidator *m_validator = nullptr;
    QLabel *m_counter = nullptr;
    QWidget *m_frame = nullptr;
    TextEditValue m_last;
    bool m_settingOwnValue = false;
    bool m_showsError = false;
    bool m_focusTaken = false;
};
