#pragma once

#include "core/theme/icons.h"

#include "core/theme/text_theme.h"

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVariantAnimation;

struct SCheckboxParams
{
    std::optional<QString> label;
    std::optional<TextStyle> labelStyle;
    Qt::Alignment mainAxisAlignment = Qt::AlignLeading;
    bool expandLabel = true;
    bool hiddenLabel = false;
};

// A check box followed by a tappable caption. The owner keeps the value: a click only reports
// the wanted value; the box shows a new value when the owner sets it.
class SCheckbox : public QWidget
{
    Q_OBJECT
public:
    using Params = SCheckboxParams;

    SCheckbox(bool value, std::function<void(bool)> onChanged, Params params = {}, QWidget *parent = nullptr);

    // The owner's new value.
    void setValue(bool value);
    bool value() const { return m_value; }

    QCheckBox *box() const { return m_box; }
    // The caption button, or null when hidden.
    QPushButton *caption() const { return m_caption; }

private:
    void report(bool wanted);
    void refreshCaption();

    bool m_value;
    std::function<void(bool)> m_onChanged;
    Params m_params;
    QCheckBox *m_box = nullptr;
    QPushButton *m_caption = nullptr;
};

enum class SCheckCardMode { standart, danger, warning };
enum class SCheckCardVariant { primary, secondary, outline };

struct SCheckCardParams
{
    std::optional<QString> label;
    QWidget *child = nullptr;     // replaces the caption; taken over by the card
    Icon icon;
    SCheckCardMode mode = SCheckCardMode::standart;
    SCheckCardVariant variant = SCheckCardVariant::secondary;
    bool expand = false;
};

// A selectable card: a rounded, framed box with a round check mark, an optional icon and a
// caption. The owner keeps the value; a tap reports its negation.
class SCheckCard : public QWidget
{
    Q_OBJECT
public:
    using Params = SCheckCardParams;

    SCheckCard(bool value, std::function<void(bool)> onChanged, Params params = {}, QWidget *parent = nullptr);

    void setValue(bool value);
    bool value() const { return m_value; }

    static constexpr double kRadius = 10;
    static constexpr int kChangeMs = 150;

    // What the card paints with, from the theme in force.
    std::optional<QColor> fillColor() const;
    QColor frameColor() const;
    double frameWidth() const;
    QColor markColor() const;
    QColor iconColor() const;
    QColor captionColor() const;
    QMargins innerSpace() const;
    // The caption label, or null when there is none or a child replaces it.
    QLabel *captionLabel() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor accent() const;
    QColor onAccent() const;
    void restyle();
    // The fill, frame colour and frame width being painted: the targets, or on the way to them
    // while a change animates.
    QColor shownFill() const;
    QColor shownFrame() const;
    double shownFrameWidth() const;

    QVariantAnimation *m_change = nullptr;
    QColor m_fromFill;
    QColor m_fromFrame;
    double m_fromFrameWidth = 1;

    bool m_value;
    std::function<void(bool)> m_onChanged;
    Params m_params;
    QHBoxLayout *m_row = nullptr;
    QWidget *m_mark = nullptr;
    QWidget *m_icon = nullptr;
    QLabel *m_caption = nullptr;
};
