#pragma once

#include <vector>

#include "scenario_builder/model/scenario.h"

namespace builder {

// Gives a new value to the cell at `start` and to all like it that are joined to it by their
// sides. `cellAt` gives a reference to a cell within `bounds`.
template <class CellAt, class Value>
void floodFill(Rect bounds, Point start, CellAt cellAt, Value value) {
    const Value old = cellAt(start);
    if (old == value) return;
    std::vector<Point> waiting{start};
    while (!waiting.empty()) {
        const Point at = waiting.back();
        waiting.pop_back();
        if (!bounds.contains(at) || cellAt(at) != old) continue;
        cellAt(at) = value;
        for (Direction side : {kNorth, kEast, kSouth, kWest}) waiting.push_back(at + kSteps[side]);
    }
}

}  // namespace builder
