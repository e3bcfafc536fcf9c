#pragma once

#include <QWidget>

// Text that keeps whole words and shrinks its font from maxPointSize down to minPointSize in
// steps of step until it fits in at most maxLines lines of the available width. Below the
// smallest size it stays at minPointSize and the lines beyond maxLines are cut off.
class SAutoSizeText : public QWidget
{
public:
    SAutoSizeText(const QString &text, int maxLines, double minPointSize, double maxPointSize, double step = 1,
                  QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTextColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);
    // Reads the sizes as logical pixels instead of points (the sizes of the design).
    void setSizesInPixels(bool pixels);

    // The point size used at the given width.
    double fittedPointSize(int width) const;
    // Lines the text takes laid out `width` wide in whole words; 0 when a word does not fit a
    // line at all. Shared by every control that shrinks its caption to fit.
    static int wholeWordLines(const QString &text, const QFont &font, double width);
    // The point size used at the current width.
    double currentPointSize() const { return fittedPointSize(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont fontAt(double pointSize) const;
    int linesAt(const QFont &font, int width) const;

    QString m_text;
    int m_maxLines;
    double m_minPointSize;
    double m_maxPointSize;
    double m_step;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_pixels = false;
    QColor m_color;
};
