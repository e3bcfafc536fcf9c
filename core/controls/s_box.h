#pragma once

#include "core/theme/box_decoration.h"

#include <QMargins>
#include <QWidget>
#include <functional>

class QPainter;
class QVBoxLayout;

// Paints a box decoration: shadows first (a soft ring of layers, no graphics effect), then the
// fill or gradient and the border, all with the decoration's corner radius.
void paintBoxDecoration(QPainter &painter, const QRectF &box, const BoxDecoration &decoration);
// The raised-surface look of a given elevation: one soft shadow below the box.
BoxShadow elevationShadow(double elevation, const QColor &color);
// Margins given as start/end turned into left/right for the layout direction.
QMargins visualMargins(const QMargins &startEnd, Qt::LayoutDirection direction);

// The base of the container family: outer space, a decoration painted in paintEvent, inner
// space, and a start-aligned column of content. The decoration is read at paint time so the
// box follows the theme and template in force.
class SBox : public QWidget
{
    Q_OBJECT
public:
    explicit SBox(QWidget *parent = nullptr);

    // Outer and inner space, start/end as given.
    QMargins margin() const { return m_margin; }
    QMargins padding() const { return m_padding; }
    // The decoration the box paints now.
    virtual BoxDecoration decoration() const { return {}; }
    // The painted area: the widget less the outer space.
    QRect boxRect() const;
    QVBoxLayout *column() const { return m_column; }

protected:
    void setSpacing(const QMargins &margin, const QMargins &padding);
    void setBoxSize(std::optional<int> width, std::optional<int> height);
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyMargins();

    QMargins m_margin;
    QMargins m_padding;
    QVBoxLayout *m_column = nullptr;
};

// A box with a decoration of the caller's, read at paint time so that it follows the theme in
// force, around one child (or none).
class SDecoratedBox : public SBox
{
    Q_OBJECT
public:
    SDecoratedBox(QWidget *child, std::function<BoxDecoration()> decoration, const QMargins &padding = {},
                  const QMargins &margin = {}, QWidget *parent = nullptr);
    BoxDecoration decoration() const override;

private:
    std::function<BoxDecoration()> m_decoration;
};
