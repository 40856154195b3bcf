#pragma once

#include "common/id_range.h"
#include "scenario_builder/model/tools.h"

namespace builder::ids::map_sketch {

constexpr int kDialog = 21;

constexpr int kApply = 1;
constexpr int kCancel = 2;
constexpr common::IdRange kTerrainButtons{3, 7};  // by `Tool`
constexpr common::IdRange kModeButtons{10, 2};    // paint, fill
constexpr common::IdRange kBrushButtons{12, 3};   // by how far the brush reaches
constexpr int kClear = 15;

constexpr int kSketchPad = 1;

// By `Tool`.
constexpr int kSketchColours[kToolCount] = {71, 9, 66, 102, 40, 21, 99, 102, 0, 255, 71, 9};

// Marsh in one colour of its own reads as deep water, so only the first of a square's four pixels
// has it, a pool among reeds.
constexpr int kReedColour = 68;
constexpr int sketchPixelColour(Tool tool, int pixelInSquare) {
    return tool == Tool::Marsh && pixelInSquare != 0 ? kReedColour
                                                     : kSketchColours[static_cast<int>(tool)];
}

}  // namespace builder::ids::map_sketch
