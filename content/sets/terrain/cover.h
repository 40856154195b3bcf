// How tiles come to join: along an edge, nothing depends on more than that edge's two corners.
#pragma once

#include <vector>

#include "scenario_builder/model/tiles.h"

namespace content {

constexpr int kTile = common::kTileSize;
constexpr Rect kTileRect{0, 0, kTile, kTile};

// Sets of the corners of a square that a terrain covers.
constexpr int kNoCorner = 0;
constexpr int kAllCorners = builder::kShapeCorners[builder::kFullShape];

// The shape of a tile that smoothing lays; of a bridge, that of the water under it. Any other tile
// has `kNoShape`.
int shapeOfTile(int tile);
inline int cornersOfTile(int tile) { return builder::kShapeCorners[shapeOfTile(tile)]; }

// From -1 at an uncovered corner to 1 at a covered one. Its contours are straight, so that a
// slanting coast does not climb in steps.
double coverAt(int corners, double x, double y);

// Noise from about -1 to 1 with `cells` hills across a tile. Variants differ only inside the tile.
double tileNoise(double x, double y, int cells, int seed, int variant);

// 0 on the tile's edge, rising smoothly to 1 at `margin` pixels inside.
double inwardness(double x, double y, double margin);

// Where smoothing lays a tile: only on odd squares, only on even ones, or on either.
enum class Parity { kOdd, kEven, kEither };
Parity parityOfTile(int tile);

// Noise from about -1 to 1 with `cells` hills across a tile, that runs on across a field in which
// the odd and even forms of a tile alternate: each form holds its own part of one pattern. Along
// the very edges it is the same for every tile, so that a tile of either parity joins any other.
double fieldNoise(double x, double y, int cells, int seed, int tile);

// How far in from the edge `fieldNoise` is a tile's own.
constexpr double kFieldMargin = 4;

// The offsets that bring a point of the field to the same place in another square of its form.
std::vector<Point> fieldRepeats(Parity parity);

}  // namespace content
