// Where a terrain set's tiles and road pieces lie in its strips.
#pragma once

#include "platform/base/geometry.h"

namespace common {

constexpr int kTileSize = 40;
constexpr int kTilesPerStrip = 16;
constexpr int kTileStrips = 12;
constexpr int kTileCount = kTilesPerStrip * kTileStrips;
constexpr int kStripWidth = kTilesPerStrip * kTileSize;

// Road pieces are as large as tiles but start 48 pixels apart, which leaves 8 unused pixels after
// each. Thirteen of them take 624 pixels of a strip.
constexpr int kRoadPitch = 48;
constexpr int kRoadsPerStrip = 13;
constexpr int kRoadStrips = 2;
constexpr int kRoadPieceCount = 17;

constexpr int stripOfTile(int tile) { return tile / kTilesPerStrip; }
// The area is relative to the tile's own strip, so y stays 0. Tile 37 lies in strip 2 at x = 5 *
// 40 = 200.
constexpr Rect areaOfTile(int tile) {
    return {tile % kTilesPerStrip * kTileSize, 0, kTileSize, kTileSize};
}

constexpr int stripOfRoad(int piece) { return piece / kRoadsPerStrip; }
constexpr Rect areaOfRoad(int piece) {
    return {piece % kRoadsPerStrip * kRoadPitch, 0, kTileSize, kTileSize};
}

}  // namespace common
