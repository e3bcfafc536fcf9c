#pragma once

#include "core/theme/icons.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <Qt>
#include <functional>
#include <optional>

class QPainter;
class QRect;
class QWidget;

// What one cell of a report table shows, as a plain value: the table's delegate paints it, so a
// table of any length costs no widget per cell. Only a cell whose column brings its own control
// carries a widget factory; the table makes that widget while the cell is visible.
struct ReportCell
{
    enum class Kind
    {
        empty,   // nothing
        text,    // `text`, aligned by `alignment`
        number,  // `text` aligned to the end, tabular figures
        icon,    // `icon` (icon-font name) in `iconColor`, 16 px, centred
        avatar,  // round picture of `avatarUrl` with the initials of `avatarName`, 50 x 50
        fields,  // `fields`: caption/value pairs, one under the other
        widget,  // a control made by `widget` while the cell is visible
    };

    Kind kind = Kind::empty;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignVCenter;
    std::optional<QColor> color;  // text colour; the theme's when absent
    Icon icon;
    QColor iconColor;
    QString avatarUrl;
    QString avatarName;
    bool avatarWoman = false;
    QList<QPair<QString, QString>> fields;
    std::function<QWidget *(QWidget *parent)> widget;
    // A cell that draws itself (a group row as a full row): the table's delegate hands it the
    // cell's whole rectangle and paints nothing else there; its height is `paintHeight`. `text`
    // stays what the cell reads as.
    std::function<void(QPainter *painter, const QRect &rect, Qt::LayoutDirection direction)> paint;
    int paintHeight = 0;

    static ReportCell ofText(const QString &text)
    {
        ReportCell cell;
        cell.kind = Kind::text;
        cell.text = text;
        return cell;
    }
};
