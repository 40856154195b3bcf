// A coarse copy of the map that is painted by terrain and then laid back over it.
#pragma once

#include <vector>

#include "scenario_builder/model/scenario.h"
#include "scenario_builder/model/tools.h"

namespace builder {

// Each square is known by the tool that would paint it. Only the terrains and the road are painted
// here; the other five stand for what the map has and keeps.
struct Sketch {
    std::vector<Tool> squares = std::vector<Tool>(std::size_t{kMapWidth} * kMapHeight, Tool::Water);

    Tool& at(Point square) { return squares[square.y * kMapWidth + square.x]; }
    Tool at(Point square) const { return squares[square.y * kMapWidth + square.x]; }
};

Sketch sketchOfMap();

// Paints the squares up to `reach` from one on the map, and all of every city that it touches.
// Returns an area that holds all that changed.
Rect paintSketch(Sketch& sketch, int x, int y, Tool tool, int reach);

// Paints a square and all of its kind that are joined to it by their sides.
void fillSketch(Sketch& sketch, int x, int y, Tool tool);

// Lays the sketch's terrains and roads on the map, unsmoothed.
void laySketch(const Sketch& sketch);

}  // namespace builder
