#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <optional>

// A linear gradient across a box; begin and end are alignments (-1..1 on each axis, (-1, 0) the
// middle of the left edge).
struct LinearGradient
{
    QPointF begin{-1, 0};
    QPointF end{1, 0};
    QList<QColor> colors;
    bool operator==(const LinearGradient &) const = default;
};

struct BoxShadow
{
    QColor color;
    QPointF offset;
    double blurRadius = 0;
    double spreadRadius = 0;
    bool operator==(const BoxShadow &) const = default;
};

// How a box is painted: fill, gradient over the fill, rounded corners, border, shadows.
struct BoxDecoration
{
    std::optional<QColor> color;
    std::optional<LinearGradient> gradient;
    std::optional<double> borderRadius;  // the same on all four corners
    std::optional<QColor> borderColor;
    double borderWidth = 0;
    QList<BoxShadow> shadows;
    bool operator==(const BoxDecoration &) const = default;
};
