/*
 * Works out which corners of a tile a terrain covers, how strongly it covers any point between
 * them, and noise that roughens the surface without spoiling the joins. shapeOfTile turns a tile
 * number into a shape, whose corners coverAt blends into a value with straight contours. Both
 * noise functions mix a pattern common to all tiles at the edge with one of the tile's own inside,
 * weighted by inwardness. fieldNoise also asks parityOfTile whether a tile alternates with a
 * partner, and then lets both take their parts from one larger pattern.
 */
#include "content/sets/terrain/cover.h"

#include <cmath>

#include "content/toolkit/noise.h"

namespace content {

int shapeOfTile(int tile) {
    using namespace builder;
    const auto shapeCovering = [](int corners) {
        return static_cast<int>(std::ranges::find(kShapeCorners, corners) - kShapeCorners.begin());
    };
    switch (tile) {
        // A bridge is named for the side opposite its water: under the north one, the two southern
        // corners are covered.
        case kBridgeNorthTile: return shapeCovering(kSouthWestCorner | kSouthEastCorner);
        case kBridgeWestTile: return shapeCovering(kNorthEastCorner | kSouthEastCorner);
        case kBridgeEastTile: return shapeCovering(kNorthWestCorner | kSouthWestCorner);
        case kBridgeSouthTile: return shapeCovering(kNorthWestCorner | kNorthEastCorner);
    }
    for (const ShapeTiles& tiles : {kWaterShapes, kWoodsShapes, kHillShapes, kMountainShapes}) {
        for (int shape = 0; shape < kShapeCount; ++shape) {
            if (tiles[shape].odd == tile || tiles[shape].even == tile) return shape;
        }
    }
    const TileClass kind = standardTileClass(tile);
    // Water and mountain tiles outside the tables count as covered at all four corners; other
    // tiles have no shape.
    return kind == kClassWater || kind == kClassMountains ? kFullShape : kNoShape;
}

double coverAt(int corners, double x, double y) {
    const double u = std::clamp(x / kTile, 0.0, 1.0);
    const double v = std::clamp(y / kTile, 0.0, 1.0);
    const auto level = [corners](int corner) { return (corners & corner) != 0 ? 1.0 : -1.0; };
    const double nw = level(builder::kNorthWestCorner);
    const double ne = level(builder::kNorthEastCorner);
    const double sw = level(builder::kSouthWestCorner);
    const double se = level(builder::kSouthEastCorner);

    // Two flat triangles, parted along a diagonal whose ends agree.
    if (nw == se && (ne != sw || nw > 0)) {
        // With the north-east corner alone covered, the point u = 0.75, v = 0.25 gets -1 + 2 * 0.5
        // = 0 and lies on the contour. Two covered corners at north-west and south-east stay
        // joined, as the diagonal between them is 1 throughout.
        return u > v ? nw + (ne - nw) * (u - v) : nw + (sw - nw) * (v - u);
    }
    // The cut runs from north-east to south-west here, which joins those two corners when they are
    // the covered ones.
    return u + v < 1 ? nw + (ne - nw) * u + (sw - nw) * v
                     : se + (sw - se) * (1 - u) + (ne - se) * (1 - v);
}

double inwardness(double x, double y, double margin) {
    const auto rise = [margin](double at) {
        // The last pixel, kTile - 1, counts as edge just like pixel 0. The margin must be above 0,
        // as it divides.
        const double t = std::clamp(std::min(at, kTile - 1 - at) / margin, 0.0, 1.0);
        return t * t * (3 - 2 * t);
    };
    return rise(x) * rise(y);
}

double tileNoise(double x, double y, int cells, int seed, int variant) {
    const double u = x * cells / kTile + 0.37;
    const double v = y * cells / kTile + 0.61;
    const double own = inwardness(x, y, 20.0 / cells + 2);
    const double shared = 1 - own;
    double sum = 0;
    // The last argument makes this noise repeat after one tile, so a tile's right edge runs on
    // into the left edge of its neighbour.
    if (shared > 0) sum += shared * (2 * smoothNoise(u, v, seed, cells) - 1);
    if (own > 0) sum += own * (2 * smoothNoise(u, v, seed + 977 * (variant + 1)) - 1);
    // A blend of two unrelated noises is flatter than either. At half and half the root is 0.71,
    // and dividing by it restores the contrast. The weights add up to 1, so the root cannot be 0.
    return sum / std::sqrt(own * own + shared * shared);
}

Parity parityOfTile(int tile) {
    using namespace builder;
    const auto pairs = {kPlainTiles, kMarshTiles, kRuinTiles, kCopseTiles};
    for (const TilePair pair : pairs) {
        // A pair with one tile for both squares says nothing about parity; such a tile falls
        // through to kEither.
        if (pair.odd == pair.even) continue;
        if (pair.odd == tile) return Parity::kOdd;
        if (pair.even == tile) return Parity::kEven;
    }
    for (const ShapeTiles& tiles : {kWaterShapes, kWoodsShapes, kHillShapes, kMountainShapes}) {
        for (const TilePair pair : tiles) {
            if (pair.odd == pair.even) continue;
            if (pair.odd == tile) return Parity::kOdd;
            if (pair.even == tile) return Parity::kEven;
        }
    }
    return Parity::kEither;
}

// In a field of alternating forms, the even ones lie at x 0 to 39 of a pattern and the odd ones at
// x 40 to 79; the pattern repeats one square down and one across, and two squares across.
std::vector<Point> fieldRepeats(Parity parity) {
    std::vector<Point> repeats;
    for (int a = -2; a <= 2; ++a) {
        for (int b = -2; b <= 2; ++b) {
            // Squares across plus squares down come to 2 * (a + b), an even number, so the offset
            // leads to a square of the same form. The result has 25 offsets, with no move among
            // them.
            repeats.push_back(parity == Parity::kEither ? Point{a * kTile, b * kTile}
                                                        : Point{(a + 2 * b) * kTile, a * kTile});
        }
    }
    return repeats;
}

double fieldNoise(double x, double y, int cells, int seed, int tile) {
    const double u = x * cells / kTile + 0.37;
    const double v = y * cells / kTile + 0.61;
    const double own = inwardness(x, y, kFieldMargin);
    const double shared = 1 - own;
    double sum = 0;
    if (shared > 0) sum += shared * (2 * smoothNoise(u, v, seed, cells) - 1);
    if (own > 0) {
        const Parity parity = parityOfTile(tile);
        double value = 0;
        if (parity == Parity::kEither) {
            value = smoothNoise(u, v, seed + 977 * (tile + 1));
        } else {
            // Along the diagonals the pattern repeats every square.
            const double across = x + (parity == Parity::kOdd ? kTile : 0);
            const double s = (across + y) * cells / kTile;
            const double t = (across - y) * cells / kTile;
            // One square down and across adds 2 * cells to s and nothing to t; two squares across
            // add 2 * cells to both. So this period repeats just where the field does, and the
            // seed leaves out the tile, as both forms share the pattern.
            value = smoothNoise(s + 0.29, t + 0.53, seed + 613, 2 * cells);
        }
        sum += own * (2 * value - 1);
    }
    return sum / std::sqrt(own * own + shared * shared);
}

}  // namespace content
