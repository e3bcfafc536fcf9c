#include "core/controls/s_auto_size_text.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

SAutoSizeText::SAutoSizeText(const QString &text, int maxLines, double minPointSize, double maxPointSize,
                             double step, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_maxLines(qMax(1, maxLines))
    , m_minPointSize(qMax(1.0, qMin(minPointSize, maxPointSize)))
    , m_maxPointSize(qMax(1.0, maxPointSize))
    , m_step(step > 0 ? step : 1)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SAutoSizeText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void SAutoSizeText::setTextColor(const QColor &color)
{
    m_color = color;
    update();
}

void SAutoSizeText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void SAutoSizeText::setSizesInPixels(bool pixels)
{
    m_pixels = pixels;
    updateGeometry();
    update();
}

QFont SAutoSizeText::fontAt(double pointSize) const
{
    QFont f = font();
    if (m_pixels)
        f.setPixelSize(qMax(1, qRound(pointSize)));
    else
        f.setPointSizeF(pointSize);
    return f;
}

int SAutoSizeText::wholeWordLines(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    bool overflow = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.naturalTextWidth() > width + 0.5)
            overflow = true;
        ++lines;
    }
    layout.endLayout();
    return overflow ? 0 : lines;
}

int SAutoSizeText::linesAt(const QFont &f, int width) const
{
    // A single word wider than the line does not fit at this size.
    const int lines = wholeWordLines(m_text, f, width);
    return lines == 0 ? m_maxLines + 1 : lines;
}

double SAutoSizeText::fittedPointSize(int width) const
{
    for (double size = m_maxPointSize; size >= m_minPointSize; size -= m_step)
        if (linesAt(fontAt(size), qMax(1, width)) <= m_maxLines)
            return size;
    return m_minPointSize;
}

QSize SAutoSizeText::sizeHint() const
{
    const QFontMetrics metrics(fontAt(m_maxPointSize));
    const int width = metrics.horizontalAdvance(m_text) + 1;
    return QSize(width, metrics.height());
}

QSize SAutoSizeText::minimumSizeHint() const
{
    const QFontMetrics metrics(fontAt(m_minPointSize));
    return QSize(0, metrics.height());
}

int SAutoSizeText::heightForWidth(int width) const
{
    const QFont f = fontAt(fittedPointSize(width));
    const int lines = qMin(m_maxLines, qMax(1, linesAt(f, qMax(1, width))));
    return QFontMetrics(f).lineSpacing() * lines;
}

void SAutoSizeText::paintEvent(QPaintEvent *)
{
    const QFont f = fontAt(currentPointSize());
    const QFontMetrics metrics(f);
    QPainter painter(this);
    painter.setFont(f);
    painter.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    // Only the lines that may show are drawn.
    const int shown = qMin(height(), metrics.lineSpacing() * m_maxLines);
    const QRect area(0, (height() - shown) / 2, width(), shown);
    painter.setClipRect(area);
    painter.drawText(area, int(QStyle::visualAlignment(layoutDirection(), m_alignment)) | Qt::TextWordWrap, m_text);
}
