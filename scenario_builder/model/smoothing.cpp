/*
 * Chooses tiles by looking at what surrounds a square. `smoothArea` first lays base tiles, which
 * also turns bridges back into roads over water, then shapes the terrains in two rounds, and joins
 * the roads last. A shape comes from an eight-bit mask of like neighbours, looked up in `kShapes`,
 * and is the index into the tile tables. Squares are changed in place and a square's class follows
 * from its tile, so each step sees what the one before it laid, and their order matters.
 */
#include "scenario_builder/model/smoothing.h"

#include "scenario_builder/model/tiles.h"

namespace builder {
namespace {

constexpr int kMaskCount = 256;
constexpr Direction kMaskOrder[] = {kSouth, kSouthEast, kEast, kNorthEast,
                                    kNorth, kNorthWest, kWest, kSouthWest};
constexpr int kTriesForAStraightRoad = 1000;

// A corner is covered when the three neighbours around it share the terrain.
constexpr auto kShapes = [] {
    constexpr std::pair<int, int> kCorners[] = {{0b00000111, kSouthEastCorner},
                                                {0b00011100, kNorthEastCorner},
                                                {0b01110000, kNorthWestCorner},
                                                {0b11000001, kSouthWestCorner}};
    std::array<std::uint8_t, kMaskCount> shapes{};
    for (int mask = 0; mask < kMaskCount; ++mask) {
        int covered = 0;
        for (const auto& [neighbours, corner] : kCorners) {
            if ((mask & neighbours) == neighbours) covered |= corner;
        }
        // The sixteen sets of corners stand once each in `kShapeCorners`, so the search succeeds.
        // Neighbours from the south by the east to the north, 0b00011111, cover both eastern
        // corners, 2 + 8 = 10, which is shape 7.
        shapes[mask] = std::ranges::find(kShapeCorners, covered) - kShapeCorners.begin();
    }
    // The one exception to that rule, on which the look of existing maps depends.
    shapes[0b11011100] = kNoShape;
    return shapes;
}();

// Classes that follow each other in `TileClass`.
struct Classes {
    int first;
    // When left out, the range is a single class, as in `{kClassWoods}`.
    int last = first;

    bool hold(int x, int y) const {
        const int found = classAt(x, y);
        return found >= first && found <= last;
    }
};

constexpr Classes kOpenWater{kClassWater, kClassShore};
constexpr Classes kAnyWater{kClassBridge, kClassShore};
constexpr Classes kSites{kClassSignpost, kClassRuin};

// Squares off the map count as kin, so a terrain at the edge seems to go on beyond it. An inland
// square has its eight neighbours on the map and skips that test; elsewhere `outside` keeps `hold`
// from reading past the edge.
int shapeAt(int x, int y, Classes kin) {
    const bool inland = kMapRect.grown(-1).contains(Point{x, y});
    int mask = 0;
#pragma GCC unroll 8
    for (int bit = 0; bit < kDirectionCount; ++bit) {
        const Point next = Point{x, y} + kSteps[kMaskOrder[bit]];
        const bool outside = !inland && !kMapRect.contains(next);
        mask |= (outside || kin.hold(next.x, next.y)) << bit;
    }
    return kShapes[mask];
}

// Cities have none, and neither has a class that no tile should carry.
std::optional<TilePair> baseTilesOf(int tileClass) {
    switch (tileClass) {
        case kClassBridge:
        case kClassWater:
        case kClassShore: return kWaterShapes[kFullShape];
        case kClassWoods: return kWoodsShapes[kFullShape];
        case kClassHills: return kHillShapes[kFullShape];
        case kClassMountains: return kMountainShapes[kFullShape];
        case kClassPlain: return kPlainTiles;
        case kClassMarsh: return kMarshTiles;
        case kClassSignpost: return TilePair{kSignpostTile, kSignpostTile};
        case kClassRuin: return kRuinTiles;
        default: return std::nullopt;
    }
}

// A bridge goes back to a road over water, so that it is built again only where it still fits.
void smoothBaseTiles(Rect area) {
    forEachSquare(area, [](int x, int y) {
        const int tileClass = classAt(x, y);
        // Values are the piece plus one, and 0 means no road. The piece itself is of no weight
        // here, as `buildBridges` and `joinRoad` ask only whether the value is 0.
        if (tileClass == kClassBridge) roadAt(x, y).setValue(kEastWestRoad + 1);
        if (const auto base = baseTilesOf(tileClass)) squareAt(x, y).tile = base->at(x, y);
    });
}

void shapeTerrain(Rect area, Classes terrain, Classes kin, const ShapeTiles& tiles) {
    forEachSquare(area, [&](int x, int y) {
        if (!terrain.hold(x, y)) return;
        const int shape = shapeAt(x, y, kin);
        // Water without a shape is about to become marsh, which cannot keep a port. This has to be
        // asked before the tile is laid, while the square still counts as open water.
        if (shape == kNoShape && kOpenWater.hold(x, y)) squareAt(x, y).setPort(false);
        squareAt(x, y).tile = tiles[shape].at(x, y);
    });
}

void varyMarsh(Rect area, const Dice& dice) {
    forEachSquare(area, [&](int x, int y) {
        if (classAt(x, y) != kClassMarsh) return;
        // A roll of 7 to 10, four in ten, takes one of the variants; the others go back to the
        // chessboard pair.
        const bool varied = dice(1, 10, 0) > 6;
        squareAt(x, y).tile =
            varied ? kMarshVariants[dice(1, kMarshVariants.size(), -1)] : kMarshTiles.at(x, y);
    });
}

// A bridge fits where water covers exactly one half of the square. Shape 5 covers the two northern
// corners, so the land lies to the south and tile 148 is laid. Full water gives no bridge.
std::optional<int> bridgeOver(int waterShape) {
    switch (kShapeCorners[waterShape]) {
        case kNorthWestCorner | kNorthEastCorner: return kBridgeSouthTile;
        case kNorthEastCorner | kSouthEastCorner: return kBridgeWestTile;
        case kSouthWestCorner | kSouthEastCorner: return kBridgeNorthTile;
        case kNorthWestCorner | kSouthWestCorner: return kBridgeEastTile;
        default: return std::nullopt;
    }
}

void buildBridges(Rect area) {
    forEachSquare(area, [](int x, int y) {
        if (roadAt(x, y).value() == 0 || !kOpenWater.hold(x, y)) return;
        // The road goes whether or not a bridge takes its place, so a road that no bridge fits is
        // dropped from the water.
        roadAt(x, y).setValue(0);
        if (const auto bridge = bridgeOver(shapeAt(x, y, kAnyWater))) squareAt(x, y).tile = *bridge;
    });
}

void smoothShapes(Rect area, bool hillsAroundMountains, const Dice& dice) {
    ShapeTiles mountains = kMountainShapes;
    if (!hillsAroundMountains) mountains[kNoShape] = kPlainTiles;

    // The order matters. Thin water turns to marsh, which `varyMarsh` then takes in, and a thin
    // mountain may turn to tile 71, a hill, which the next call shapes with the others. Hills
    // count mountains as kin, so they show no edge towards them.
    shapeTerrain(area, kOpenWater, kAnyWater, kWaterShapes);
    shapeTerrain(area, {kClassWoods}, {kClassWoods}, kWoodsShapes);
    shapeTerrain(area, {kClassMountains}, {kClassMountains}, mountains);
    shapeTerrain(area, {kClassHills}, {kClassHills, kClassMountains}, kHillShapes);
    varyMarsh(area, dice);
    buildBridges(area);
}

int roadLinksAt(int x, int y) {
    constexpr std::pair<Direction, int> kSides[] = {
        {kNorth, kRoadNorth}, {kEast, kRoadEast}, {kSouth, kRoadSouth}, {kWest, kRoadWest}};
    int links = 0;
    for (const auto& [direction, link] : kSides) {
        const Point next = Point{x, y} + kSteps[direction];
        if (!kMapRect.contains(next)) continue;
        // A bridge has to be asked for by its class, since `buildBridges` clears the road value of
        // its square.
        if (roadAt(next.x, next.y).value() != 0 || classAt(next.x, next.y) == kClassBridge) {
            links |= link;
        }
    }
    return links;
}

// A lone road becomes a hill, but a site keeps its tile: a signpost's text is found by its square.
void joinRoad(int x, int y) {
    if (roadAt(x, y).value() == 0) return;
    // Roads to the north and south give 1 + 4 = 5, found at piece 1 and stored as 2. The variants
    // repeat 10 and 5 at the end of the table, where the search does not get to, so joining also
    // undoes earlier variants. A road without links gives 0, which the table lacks.
    const auto piece = std::ranges::find(kRoadLinks, roadLinksAt(x, y));
    if (piece != kRoadLinks.end()) {
        roadAt(x, y).setValue(static_cast<int>(piece - kRoadLinks.begin()) + 1);
    } else if (!kSites.hold(x, y)) {
        squareAt(x, y).tile = kLoneHillTiles.at(x, y);
    }
}

// On the whole map 11 to 20 pieces are varied, on a smaller area one at most. Squares are drawn at
// random, and the limit on attempts ends the search when no such straight road is left.
void varyStraightRoads(Rect area, int piece, int variant, const Dice& dice) {
    for (int left = area == kMapRect ? dice(1, 10, 10) : 1; left > 0; --left) {
        for (int attempt = 0; attempt < kTriesForAStraightRoad; ++attempt) {
            const int x = dice(1, area.w, area.x - 1);
            ROADSQUARE& road = roadAt(x, dice(1, area.h, area.y - 1));
            if (road.value() != piece + 1) continue;
            road.setValue(variant + 1);
            break;
        }
    }
}

void smoothRoads(Rect area, const Dice& dice) {
    forEachSquare(area, joinRoad);
    varyStraightRoads(area, kNorthSouthRoad, kNorthSouthVariantRoad, dice);
    varyStraightRoads(area, kEastWestRoad, kEastWestVariantRoad, dice);
}

}  // namespace

int shapeOfMask(int mask) { return kShapes[mask]; }

void smoothArea(Rect area, bool hillsAroundMountains, const Dice& dice) {
    smoothBaseTiles(area);
    // Squares that the first round turns into another terrain change their neighbours' shapes.
    smoothShapes(area, hillsAroundMountains, dice);
    smoothShapes(area, hillsAroundMountains, dice);
    // Roads wait for both rounds, because they link to the bridges built there.
    smoothRoads(area, dice);
}

}  // namespace builder
