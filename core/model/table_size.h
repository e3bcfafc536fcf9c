#pragma once

#include <optional>

// One column's size in a report or list table: a fixed width in logical pixels, or 0 for a
// flexible column; minSize bounds a flexible column and every cell of the column.
struct TableSize
{
    double width = 0;
    std::optional<double> minSize;

    TableSize() = default;
    explicit TableSize(double width, std::optional<double> minSize = std::nullopt)
        : width(width)
        , minSize(minSize)
    {
    }

    bool operator==(const TableSize &) const = default;
};
