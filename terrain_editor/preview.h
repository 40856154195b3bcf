// The piece of land on which the main screen shows a set's tiles.
#pragma once

#include "common/tiles.h"

namespace terrain {

constexpr int kPreviewSide = 7;
constexpr int kPreviewCells = kPreviewSide * kPreviewSide;
constexpr int kPreviewSize = kPreviewSide * common::kTileSize;

// clang-format off
constexpr int terr[kPreviewCells] = {
    67, 74, 71, 72, 86,  93,  95,
     9, 67, 68, 69, 83,  90,  93,
    31,  9, 31, 13, 31,  83,  84,
    20, 26, 14, 31, 48,  49, 139,
    39, 19, 26,  9, 54,  55, 142,
    45, 39, 24, 31, 51,  58,  55,
    39, 45, 40,  9, 31, 135,  52,
};

// 0 for none, else the road piece plus one.
constexpr int road[kPreviewCells] = {
    0, 0, 0,  0, 0, 0, 0,
    0, 0, 0,  0, 0, 0, 0,
    0, 0, 0,  0, 0, 0, 0,
    0, 0, 0,  0, 0, 0, 0,
    0, 0, 0, 13, 0, 0, 0,
    0, 0, 0,  2, 0, 0, 0,
    0, 0, 0, 10, 8, 0, 0,
};
// clang-format on

constexpr Point previewPlace(int cell) {
    return {cell % kPreviewSide * common::kTileSize, cell / kPreviewSide * common::kTileSize};
}

}  // namespace terrain
