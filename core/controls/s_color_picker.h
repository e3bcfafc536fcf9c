#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QSlider;

// The form field for a colour stored as text (#1e88e5): it shows the chosen colour and opens a
// small dialog to pick white, black, or a hue with saturation and brightness. It keeps no value:
// the page passes the text and stores what onChanged reports; onCleared asks for no colour.
class SColorPicker : public QWidget
{
    Q_OBJECT
public:
    SColorPicker(QString label, std::optional<QString> value, std::function<void(const QString &)> onChanged,
                 std::function<void()> onCleared, QWidget *parent = nullptr);

    static constexpr int kHeight = 44;

    // A colour text: "#" removed wherever it stands, six digits made opaque, then read as a
    // hexadecimal ARGB number; none for none, empty or unreadable text.
    static std::optional<QColor> parseHex(const std::optional<QString> &text);
    // "#" and six lower-case digits of the colour, its alpha dropped.
    static QString toHex(const QColor &color);
    // Text on the colour: black at 87 % on light colours, white on dark ones.
    static QColor contrastColor(const QColor &color);

    std::optional<QColor> shownColor() const { return m_color; }
    QString shownText() const;
    // Opens the dialog (what a tap does).
    void openDialog();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_label;
    std::optional<QColor> m_color;
    std::function<void(const QString &)> m_onChanged;
    std::function<void()> m_onCleared;
};

// The picker dialog's content and state: white, black, or hue mode with hue (degrees),
// saturation and brightness (0 to 1). A new state starts in hue mode at 200, 0.7, 0.8; an
// initial colour other than white and black sets the three from its HSV form.
class SColorPickerDialog : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { white, black, hue };

    SColorPickerDialog(QString label, std::optional<QColor> initial, QWidget *parent = nullptr);

    static const QList<int> &swatchHues();

    Mode mode() const { return m_mode; }
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double brightness() const { return m_brightness; }
    QColor currentColor() const;
    // The swatches marked now (hue mode, less than 8 degrees from the hue).
    QList<int> markedHues() const;

    void tapWhite();
    void tapBlack();
    void tapSwatch(int hue);
    void setSaturation(double value);
    void setBrightness(double value);

    QSlider *saturationSlider() const { return m_saturationSlider; }
    QSlider *brightnessSlider() const { return m_brightnessSlider; }
    QWidget *preview() const { return m_preview; }
    QWidget *saveButton() const { return m_save; }
    QWidget *clearButton() const { return m_clear; }

signals:
    void saved(const QString &colorText);
    void cleared();

private:
    void refresh();

    QString m_label;
    Mode m_mode = Mode::hue;
    double m_hue = 200;
    double m_saturation = 0.7;
    double m_brightness = 0.8;
    QWidget *m_preview = nullptr;
    QLabel *m_previewLabel = nullptr;
    QList<QWidget *> m_chips;
    QList<QWidget *> m_swatches;
    QSlider *m_saturationSlider = nullptr;
    QSlider *m_brightnessSlider = nullptr;
    QWidget *m_save = nullptr;
    QWidget *m_clear = nullptr;
};
