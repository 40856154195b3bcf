/*
 * Works out road pieces and bridge tiles pixel by pixel. A road is shaded by each pixel's distance
 * from its middle line, and a bridge by how far the pixel lies from the land and across the span.
 * A colour of 0 leaves a pixel undrawn, so that what lies below shows. A bridge tile is built up
 * in order: water, a stub of road on the land side, then the bridge as a prop whose shadow falls
 * on both.
 */
#include "content/sets/terrain/ways.h"

#include <bit>
#include <cmath>

#include "content/sets/terrain/cover.h"
#include "content/sets/terrain/ground.h"
#include "content/sets/terrain/props.h"

namespace content {
namespace {

using builder::kRoadEast;
using builder::kRoadNorth;
using builder::kRoadSouth;
using builder::kRoadWest;

constexpr double kMiddle = kTile / 2.0;
// Half the road's width before noise frays its edge, so a road is about nine pixels wide.
constexpr double kRoadReach = 4.7;

double length(double x, double y) { return std::sqrt(x * x + y * y); }

// From the middle line of the road, for a point given from the middle of the square.
double distanceFromRoad(int exits, double x, double y) {
    const auto has = [exits](int wanted) { return (exits & wanted) == wanted; };
    // A straight road has two exits as well, but the loops below pair only an exit across with one
    // along, so it falls through to the arms.
    const bool bend = std::popcount(static_cast<unsigned>(exits)) == 2;
    // With no exits this stays at 40, far beyond the road's reach, and nothing is drawn.
    double nearest = kTile;
    for (const int across : {kRoadEast, kRoadWest}) {
        for (const int along : {kRoadNorth, kRoadSouth}) {
            if (!bend || !has(across | along)) continue;
            // Measured from the corner between the two exits. The middle of an exit's edge gives 0
            // and 20, and 0.65 * 20 + 0.35 * 20 - 20 = 0, so a bend meets its neighbours at
            // mid-edge. On the diagonal the line passes where both are about 12.4; a circle would
            // give 14.1 and a straight cut 10. The factor 0.9 offsets the sum's growing faster
            // than true distance, which would narrow the road.
            const double dx = kMiddle - (across == kRoadEast ? x : -x);
            const double dy = kMiddle - (along == kRoadSouth ? y : -y);
            // Between a circle and a straight cut, so that a run of bends reads as a slant.
            return std::abs(0.65 * length(dx, dy) + 0.35 * (dx + dy) - kMiddle) * 0.9;
        }
    }
    // Each arm is a ray from the middle out through its edge. For the north arm, a point at (3,
    // -10) is 3 away, but one at (3, 4), behind the ray's start, is 5 away, which rounds the end
    // off.
    if (has(kRoadNorth)) nearest = std::min(nearest, length(x, std::max(y, 0.0)));
    if (has(kRoadSouth)) nearest = std::min(nearest, length(x, std::min(y, 0.0)));
    if (has(kRoadWest)) nearest = std::min(nearest, length(std::max(x, 0.0), y));
    if (has(kRoadEast)) nearest = std::min(nearest, length(std::min(x, 0.0), y));
    return nearest;
}

// Half a bridge that runs from land in the west; the other half is its mirror image.
constexpr int kRampEnd = 7;
constexpr int kDeckHalfWidth = 5;

// Courses are three pixels deep, and each shifts its joints by two: they fall at 0, 5, 10 in the
// first course and at 3, 8, 13 in the next. The integer division must come before the doubling.
int paving(const Land& land, int along, int across) {
    const bool joint = (along + across / 3 * 2) % 5 == 0 || across % 3 == 0;
    return land.masonry.at((joint ? 0.62 : 0.78) + 0.14 * (whiteNoise(along, across, 51) - 0.5));
}

int coping(const Land& land, int along, double light) {
    return land.masonry.at(light - (along % 6 == 0 ? 0.2 : 0));
}

// Seen from the side, with an arch. `along` counts from the land.
int bridgeFromSide(const Land& land, int along, int y) {
    if (along < kRampEnd) return 0;
    // The deck climbs a pixel every four, from 0 at 7 to its full 3 at 19. Rows count down from
    // the dark outline at 0: paving fills 3 to 11 between the copings at 1 and 12, and the side
    // wall lies below.
    const int rise = std::min(3, (along - kRampEnd) / 4);
    const int row = y + rise - (kTile / 2 - kDeckHalfWidth - 3);
    if (row < 0) return 0;
    if (row == 0) return land.masonry.at(0.12);
    if (row == 1 || row == 12) return coping(land, along, 1);
    if (row == 2) return coping(land, along, 0.36);
    if (row < 12) return paving(land, along, row);
    const int waterLine = 27 + std::min(5, (along - kRampEnd) / 2);
    if (y > waterLine) return y <= waterLine + 2 ? kCastShadow : 0;
    // The ellipse is centred just below the water line, which is 32 there, so only its upper half
    // shows. From y = 29 down, the opening shows dark water instead of the vault.
    const double arch = length((along - 28.5) / 8, (y - 32.5) / 7);
    if (arch < 1) return y < 29 ? land.masonry.at(0) : land.water.at(0);
    if (arch < 1.25) return land.masonry.at((along + y) % 3 == 0 ? 0.5 : 0.8);
    return land.masonry.at(y % 3 == 0 || (along + y / 3 * 2) % 5 == 0 ? 0.27 : 0.48);
}

int bridgeFromAbove(const Land& land, int along, int x) {
    if (along < kRampEnd) return 0;
    // The last two pixels are half a pier, which the mirrored half completes to four, as wide as
    // the others.
    const bool pier = along < kRampEnd + 4 || (along >= 21 && along < 25) || along >= kTile - 2;
    const int out = x < kTile / 2 ? kTile / 2 - 1 - x : x - kTile / 2;
    const int wall = kDeckHalfWidth + (pier ? 4 : 2);
    if (out < kDeckHalfWidth) {
        return x == kTile / 2 - kDeckHalfWidth ? land.masonry.at(0.4) : paving(land, x, along);
    }
    if (out < wall) return coping(land, along, x < kTile / 2 || out == kDeckHalfWidth ? 1 : 0.55);
    if (out == wall) return land.masonry.at(0.12);
    // The shadow falls to the east only, and widens from one pixel at the ramp to four at 16.
    return x > kTile / 2 && out <= wall + std::min(4, along / 4) ? kCastShadow : 0;
}

}  // namespace

Canvas roadPiece(const Land& land, int piece) {
    const double winding =
        piece >= builder::kEastWestVariantRoad ? 4 : 2 * whiteNoise(piece, 0, 52) - 1;
    return painted(kTile, kTile, [&](int x, int y) {
        // Each shift depends only on the other coordinate, so a whole row or column moves together
        // and the road sways.
        const double dx = winding * inwardness(kMiddle, y, kMiddle);
        const double dy = winding * inwardness(x, kMiddle, kMiddle);
        const double out = distanceFromRoad(builder::kRoadLinks[piece], x + 0.5 - kMiddle + dx,
                                            y + 0.5 - kMiddle + dy);
        // How far the pixel lies inside the frayed edge; negative is off the road.
        const double verge = kRoadReach + 0.8 * tileNoise(x, y, 10, 53, piece) - out;
        const double grit = whiteNoise(x, y, 54 + piece) - 0.5;
        if (verge < 0) return 0;
        if (verge < 1) return land.road.at(0.2 + 0.4 * grit);
        if (grit > 0.47) return land.road.at(0.2);
        // `out` has no sign, so one test makes a rut on both sides of the middle line. The noise
        // breaks them up.
        const bool rut = std::abs(out - 2) < 0.6 && tileNoise(x, y, 6, 55, piece) > -0.35;
        return land.road.at((rut ? 0.45 : 0.7) + 0.3 * grit);
    });
}

Canvas bridgeTile(const Land& land, int corners, int variant) {
    // A set corner is water here. With only the two eastern corners set, the bridge runs from land
    // in the west and `along` is x; with only the western two, it is 39 - x.
    const bool westward = ((corners & builder::kNorthWestCorner) != 0) ==
                          ((corners & builder::kSouthWestCorner) != 0);
    const bool landFirst = (corners & builder::kNorthWestCorner) == 0;
    const auto fromLand = [&](int x, int y) {
        const int along = westward ? x : y;
        return landFirst ? along : kTile - 1 - along;
    };
    Canvas tile = waterTile(land, corners, variant);
    const Canvas road =
        roadPiece(land, westward ? builder::kEastWestRoad : builder::kNorthSouthRoad);
    tile.paint(kTileRect,
               [&](int x, int y) { return fromLand(x, y) <= kRampEnd ? road.get(x, y) : 0; });
    const Canvas bridge = painted(kTile, kTile, [&](int x, int y) {
        return westward ? bridgeFromSide(land, fromLand(x, y), y)
                        : bridgeFromAbove(land, fromLand(x, y), x);
    });
    // Comes last, since the kCastShadow pixels darken what the tile already holds.
    stand(tile, land, bridge, {0, 0});
    return tile;
}

}  // namespace content
