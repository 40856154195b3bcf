#pragma once

#include <optional>

#include "platform/base/geometry.h"

namespace builder {

// Rows of like cells without gaps, which are numbered from 0 in reading order.
struct CellGrid {
    Point origin;
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;

    constexpr int count() const { return columns * rows; }
    constexpr Rect area() const {
        return {origin.x, origin.y, columns * cellWidth, rows * cellHeight};
    }

    // By column and row, or by number.
    constexpr Rect cell(Point place) const {
        return {origin.x + place.x * cellWidth, origin.y + place.y * cellHeight, cellWidth,
                cellHeight};
    }
    constexpr Rect cell(int index) const { return cell(Point{index % columns, index / columns}); }

    // Both give nothing for a point outside.
    constexpr std::optional<Point> placeAt(Point at) const {
        if (!area().contains(at)) return std::nullopt;
        return Point{(at.x - origin.x) / cellWidth, (at.y - origin.y) / cellHeight};
    }
    constexpr std::optional<int> indexAt(Point at) const {
        const std::optional<Point> place = placeAt(at);
        return place ? std::optional(place->y * columns + place->x) : std::nullopt;
    }
};

}  // namespace builder
