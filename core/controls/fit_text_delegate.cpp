#include "core/controls/fit_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kPadding = 8;
constexpr int kStartSize = 12;

// The label laid out in at most maxLines lines of the width; the last line is elided.
QStringList wrapped(const QString &text, const QFont &font, int width, int maxLines)
{
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

FitTextDelegate::FitTextDelegate(int lineHeight, std::optional<int> maxLines, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_lineHeight(lineHeight)
    , m_maxLines(maxLines)
{
}

int FitTextDelegate::fittedPointSize(const QString &text, QFont font, int width, std::optional<int> maxLines)
{
    const int smallest = maxLines ? 11 : 2;
    for (int size = kStartSize; size > smallest; --size) {
        font.setPointSize(size);
        const QFontMetrics metrics(font);
        if (!maxLines && metrics.horizontalAdvance(text) <= width)
            return size;
        if (maxLines && metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height()
                            <= metrics.lineSpacing() * *maxLines)
            return size;
    }
    return smallest;
}

void FitTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect area = opt.rect.adjusted(kPadding, 0, -kPadding, 0);
    QFont font = m_baseFont.value_or(opt.font);
    font.setPointSize(fittedPointSize(text, font, area.width(), m_maxLines));
    painter->save();
    painter->setFont(font);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const Qt::Alignment align = Qt::AlignVCenter | Qt::AlignLeading;
    if (m_maxLines)
        painter->drawText(area, align, wrapped(text, font, area.width(), *m_maxLines).join(QLatin1Char('\n')));
    else
        painter->drawText(area, align | Qt::TextSingleLine, text);
    painter->restore();
}

QSize FitTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!m_maxLines) {
        size.setHeight(m_lineHeight);
        return size;
    }
    // Lines as tall as their wrapped content.
    QFont font = m_baseFont.value_or(option.font);
    const int width = std::max(option.rect.width(), option.widget ? option.widget->width() : 0) - 2 * kPadding;
    font.setPointSize(fittedPointSize(index.data().toString(), font, width, m_maxLines));
    const int lines = int(wrapped(index.data().toString(), font, std::max(width, 1), *m_maxLines).size());
    size.setHeight(std::max(lines, 1) * QFontMetrics(font).lineSpacing() + 2 * kPadding);
    return size;
}
