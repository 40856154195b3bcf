// The piece of land on which the main screen shows a set's tiles.
#pragma once

#include "common/tiles.h"
#include "terrain_editor/preview_map.h"  // made by the build

namespace terrain {

constexpr int kPreviewSide = 7;
constexpr int kPreviewCells = kPreviewSide * kPreviewSide;
constexpr int kPreviewSize = kPreviewSide * common::kTileSize;

// A small map with its roads, made by the builder's smoothing: `terr` holds the tiles and `road`
// 0 for none, else the road piece plus one.
static_assert(std::size(terr) == kPreviewCells && std::size(road) == kPreviewCells);

constexpr Point previewPlace(int cell) {
    return {cell % kPreviewSide * common::kTileSize, cell / kPreviewSide * common::kTileSize};
}

}  // namespace terrain
