// Changing the map: one square with a tool, an area with a terrain, or all of it from a picture.
#pragma once

#include "platform/kit/surface.h"
#include "scenario_builder/model/scenario.h"
#include "scenario_builder/model/tools.h"

namespace builder {

// Where a ruin or the top-left square of a city may lie.
constexpr Rect kSiteArea = Rect::fromCorners(5, 5, 107, 151);

// `Sites` when a city or a ruin came or went, which may have changed other squares too.
enum class Painted { Nothing, Square, Sites };

// Applies a tool to a square, with the given entry of its table.
Painted applyTool(Tool tool, int x, int y, int variant = 0);

// Replaces all that is on a square by one of the six terrains, or by a road over plain.
void layTerrain(Tool tool, int x, int y);

enum class FillArea { WholeMap, View, AroundView };
Rect fillRect(FillArea area);

// Lays a terrain over the squares of an area that are on the map.
void fillSquares(Rect area, Tool tool);

// The pixel value that stands for a terrain or the road in a map picture.
constexpr int pixelOfTool(Tool tool) { return static_cast<int>(tool) + 1; }

// Replaces the whole map by what a picture of the map's size says. No site is left.
void importSquares(Surface picture);

}  // namespace builder
