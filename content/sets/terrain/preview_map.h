// The piece of land that the terrain editor's main screen shows: painted with the builder's tools
// and smoothed by its rules, so that the tiles join as they do on a map.
#pragma once

#include <array>

#include "common/tiles.h"

namespace content {

constexpr int kPreviewSide = 7;

struct PreviewMap {
    std::array<int, kPreviewSide * kPreviewSide> tiles;
    std::array<int, kPreviewSide * kPreviewSide> roads;  // 0 for none, else the road piece plus one
};

// Uses the scenario in memory.
PreviewMap previewMap();

}  // namespace content
