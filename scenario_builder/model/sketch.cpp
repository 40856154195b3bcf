/*
 * Works on a plain grid of tools that stands for the map, so that painting and filling leave the
 * scenario alone until laySketch() writes terrain and roads back.
 */
#include "scenario_builder/model/sketch.h"

#include "scenario_builder/model/flood_fill.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/slots.h"

namespace builder {
namespace {

Tool toolOfSquare(int x, int y) {
    constexpr Tool kByClass[] = {Tool::Road,  Tool::Bridge,   Tool::Water,     Tool::Water,
                                 Tool::Woods, Tool::Hills,    Tool::Mountains, Tool::Plain,
                                 Tool::Marsh, Tool::Signpost, Tool::City,      Tool::Ruin};
    // The order matters: a port or a road lies over a tile whose class would name something else,
    // and a port hides a road.
    if (squareAt(x, y).port()) return Tool::Port;
    if (roadAt(x, y).value() != 0) return Tool::Road;
    const int tileClass = classAt(x, y);
    // A damaged class table can hold values past the last class, which count as plain.
    return tileClass < std::ssize(kByClass) ? kByClass[tileClass] : Tool::Plain;
}

}  // namespace

Sketch sketchOfMap() {
    Sketch sketch;
    forEachSquare(kMapRect, [&](int x, int y) { sketch.at({x, y}) = toolOfSquare(x, y); });
    return sketch;
}

Rect paintSketch(Sketch& sketch, int x, int y, Tool tool, int reach) {
    const auto paint = [&](int sx, int sy) { sketch.at({sx, sy}) = tool; };
    // A reach of 1 gives 3 x 3 squares, but only 2 x 2 in a map corner.
    const Rect brush = Rect{x, y, 1, 1}.grown(reach).clippedTo(kMapRect);
    forEachSquare(brush, [&](int sx, int sy) {
        // A city is painted over as a whole, so that no part of it stays behind. City squares
        // without a city in the scenario are left as they are.
        if (sketch.at({sx, sy}) != Tool::City) {
            paint(sx, sy);
        } else if (const int slot = findCityAt(sx, sy); slot != kNoSlot) {
            forEachSquare(areaOf(usedCities()[slot]), paint);
        }
    });
    // The extra square on each side covers cities that stick out of the brush.
    return brush.grown(1).clippedTo(kMapRect);
}

void fillSketch(Sketch& sketch, int x, int y, Tool tool) {
    floodFill(
        kMapRect, {x, y}, [&](Point square) -> Tool& { return sketch.at(square); }, tool);
}

void laySketch(const Sketch& sketch) {
    forEachSquare(kMapRect, [&](int x, int y) {
        // Squares with a tool after Tool::Road in the enum are passed over.
        if (const Tool tool = sketch.at({x, y}); tool <= Tool::Road) layTerrain(tool, x, y);
    });
}

}  // namespace builder
