#pragma once

#include <QList>
#include <optional>

// One column's size in a table: a fixed width in logical pixels, or 0 for a flexible column
// that shares the width left over. `minSize` is a flexible column's minimum (and its width
// whenever the table has to scroll sideways) and, for any column, the minimum width of its cells.
struct TableSize
{
    TableSize() = default;
    explicit TableSize(double width, std::optional<double> minSize = std::nullopt)
        : width(width)
        , minSize(minSize)
    {
    }

    double width = 0;
    std::optional<double> minSize;

    bool isFlexible() const { return width == 0; }
    // The width the column takes when the table does not stretch: its own, or its minimum.
    double fixedWidth() const { return width != 0 ? width : minSize.value_or(kDefaultMinSize); }

    // Flexible columns without a minimum get 100, written into the entries themselves.
    static void fillFlexibleDefaults(QList<TableSize> &sizes)
    {
        for (TableSize &size : sizes) {
            if (size.isFlexible() && !size.minSize)
                size.minSize = kDefaultMinSize;
        }
    }

    static constexpr double kDefaultMinSize = 100;

    bool operator==(const TableSize &) const = default;
};

// One column's entry in the width maps of the list-view report pages: a width (0 = the column
// shares the room left) and, optionally, its minimum.
struct TableWidth
{
    double width = 0;
    std::optional<double> minSize;
};
