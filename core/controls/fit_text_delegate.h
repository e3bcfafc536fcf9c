#pragma once

#include <QStyledItemDelegate>
#include <optional>

// Draws drop-down lines the way the design system asks: a label on one line shrinks from 12
// points in steps of 1 (down to 2) until it fits the width; with a line limit it may wrap onto
// that many lines, shrinks only down to 11 and is cut with an ellipsis.
class FitTextDelegate : public QStyledItemDelegate
{
public:
    FitTextDelegate(int lineHeight, std::optional<int> maxLines, QObject *parent = nullptr);

    void setBaseFont(const std::optional<QFont> &font) { m_baseFont = font; }
    // The point size the label gets in the given width.
    static int fittedPointSize(const QString &text, QFont font, int width, std::optional<int> maxLines);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_lineHeight;
    std::optional<int> m_maxLines;
    std::optional<QFont> m_baseFont;
};
