#pragma once

#include "core/theme/text_theme.h"

#include <QLabel>
#include <QWidget>
#include <optional>

// The base font with the style's size (logical pixels) and weight; without a style, the base.
QFont fontWithStyle(const QFont &base, const std::optional<TextStyle> &style);

// Selectable text: the user can select it and copy it. The line alignment is directional
// (left means start).
class SText : public QLabel
{
public:
    explicit SText(const QString &text, std::optional<TextStyle> style = std::nullopt,
                   Qt::Alignment textAlign = Qt::AlignLeading, QWidget *parent = nullptr);
};

// Smaller text in the theme's muted colour (on surface variant), wrapping.
QLabel *mutedText(const QString &text, int pixelSize, const QString &objectName = {});

// A horizontal line in the divider colour of the theme's custom colour set, else the theme's
// default divider colour.
class SDivider : public QWidget
{
public:
    explicit SDivider(QWidget *parent = nullptr);

    static QColor lineColor();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A label control with the red mark of a required field after it.
class SRequiredLabel : public QWidget
{
public:
    explicit SRequiredLabel(QWidget *label, bool required = true, QWidget *parent = nullptr);

    // The "*" mark, or nullptr when the field is not required.
    QWidget *mark() const { return m_mark; }

private:
    QWidget *m_mark = nullptr;
};

// Text wrapped onto at most a number of lines, the last one cut with an ellipsis.
class ClampedText : public QWidget
{
public:
    ClampedText(QString text, int maxLines, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    int maxLines() const { return m_maxLines; }
    // How each line stands in the width (start and end follow the layout direction); unset, the
    // lines stand at the painter's left.
    void setAlignment(Qt::Alignment alignment);
    // The lines as shown at the width.
    QStringList shownLines(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_maxLines;
    std::optional<Qt::Alignment> m_alignment;
};
