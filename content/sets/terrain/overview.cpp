/*
 * Builds what the strategic map needs to draw a land: lookup tables shared by all lands, the
 * land's colour schemes and a backdrop for open land. The tables give a tile its scheme and shape,
 * and give the four quadrants of a shape slot numbers in three styles, while the schemes list the
 * colours. Quadrants count 0 top left, 1 top right, 2 bottom left and 3 bottom right. Light falls
 * from the north-west in the shapes and in the backdrop alike.
 */
#include "content/sets/terrain/overview.h"

#include "content/sets/terrain/cover.h"
#include "content/theme/palette.h"
#include "scenario_builder/model/overview.h"

namespace content {
namespace {

using namespace builder;
using namespace common;

// The shape of a thing that stands alone on its square.
constexpr int kLoneShape = kOverviewShapes - 1;

// The values are stored in shapeQuadC as they stand, and the ruin scheme lists its colours in this
// order: nothing, middle, light, dark. Reordering one means reordering the other.
enum RaisedSlot : int { kEdge, kBody, kLight, kShade };
// Marks in shapeQuadB the quadrants that would be lit on a raised shape; on a sunken one those
// sides lie in shade.
constexpr int kSunkenShade = 2;

int schemeOfClass(TileClass tileClass) {
    switch (tileClass) {
        case kClassBridge: return kBridgeScheme;
        case kClassWater:
        case kClassShore: return kWaterScheme;
        case kClassWoods: return kWoodsScheme;
        case kClassHills: return kHillsScheme;
        case kClassMountains: return kMountainsScheme;
        case kClassMarsh: return kMarshScheme;
        case kClassCity: return kCityScheme;
        case kClassRuin: return kRuinScheme;
        default: return kPlainScheme;
    }
}

// Tiles without a shape of their own fill the square, except woods and ruins, which stand alone on
// it.
int overviewShape(int tile) {
    const int shape = shapeOfTile(tile);
    if (shape != kNoShape) return shape;
    const TileClass tileClass = standardTileClass(tile);
    return tileClass == kClassWoods || tileClass == kClassRuin ? kLoneShape : kFullShape;
}

// A quadrant is lit when the terrain ends to its north or west, shaded when to its south or east.
RaisedSlot raisedSlot(int shape, int quadrant) {
    if (shape == kFullShape) return kBody;
    // Lit at the top left, shaded at the bottom right. This shape is settled before the corner
    // lookup below.
    if (shape == kLoneShape) return std::array{kLight, kBody, kBody, kShade}[quadrant];
    const auto covered = [shape](int q) { return (kShapeCorners[shape] >> q & 1) != 0; };
    if (!covered(quadrant)) return kEdge;
    // Sums how far the open quadrants lie to the south-east, counting a column or a row as 1. With
    // only quadrant 3 open, quadrant 0 gets 2 and is shaded; with only quadrant 0 open, quadrant 3
    // gets -2 and is lit. A tie, as for quadrant 1 with only 2 open, counts as lit.
    int facing = 0;
    for (int other = 0; other < kQuadrants; ++other) {
        if (!covered(other)) facing += other % 2 + other / 2 - quadrant % 2 - quadrant / 2;
    }

    return facing <= 0 ? kLight : kShade;
}

// Slots beyond the listed colours stay 0. The list must not be longer than Color.
COLORSCHEME scheme(SchemeType type, std::initializer_list<int> colours) {
    COLORSCHEME result{.Type = static_cast<std::int8_t>(type)};
    std::ranges::copy(colours, result.Color);
    return result;
}

COLORSCHEME relief(const Shades& shades, int elevation, bool peaks) {
    COLORSCHEME result{.Elevation = elevation, .Peak = peaks, .Type = kSchemeFractal};
    // Entries are copied one to one, not picked by lightness, so the shades need at least
    // kSchemeSlots of them.
    for (int slot = 0; slot < kSchemeSlots; ++slot) result.Color[slot] = shades.colours[slot];
    return result;
}

COLORSCHEME sea(const Land& land) {
    constexpr std::string_view kRipples =
        "11111111"
        "12211111"
        "11111111"
        "11111111"
        "11111111"
        "11111221"
        "11111111"
        "11111111";
    const Shades& water = land.water;
    COLORSCHEME result =
        scheme(kSchemePatternRaised, {land.beach.at(0.5), water.at(0.14), water.at(0.29),
                                      water.at(0.43), water.at(0.43), water.at(0.57)});
    // Digits become slot numbers, row by row: all 1 but for two short ripples of 2.
    std::ranges::transform(kRipples, result.Pattern, [](char cell) { return cell - '0'; });
    return result;
}

}  // namespace

MAPCOL overviewTables() {
    MAPCOL tables{};
    for (int tile = 0; tile < kTileCount; ++tile) {
        tables.tileScheme[tile] = schemeOfClass(standardTileClass(tile));
        tables.tileShape[tile] = overviewShape(tile);
    }
    for (int shape = 0; shape < kOverviewShapes; ++shape) {
        for (int quadrant = 0; quadrant < kQuadrants; ++quadrant) {
            const RaisedSlot slot = raisedSlot(shape, quadrant);
            tables.shapeQuadA[shape][quadrant] = slot != kEdge;
            // With only the bottom right open, the top left is shaded and gets 1 in A, 1 in B and
            // 3 in C; the open quadrant gets 0 in all three.
            tables.shapeQuadB[shape][quadrant] = slot == kLight ? kSunkenShade : int{slot != kEdge};
            tables.shapeQuadC[shape][quadrant] = slot;
        }
    }
    // A road is one pixel wide: it passes through the bottom-right quadrant of every square.
    for (int piece = 0; piece < kRoadPieceCount; ++piece) {
        tables.roadShape[piece] = piece;
        // Links south and east need nothing here: the neighbour's own top-right or bottom-left
        // quadrant carries the line on. Quadrant 0 keeps the 0 it was given at the start.
        tables.roadQuad[piece][1] = (kRoadLinks[piece] & kRoadNorth) != 0;
        tables.roadQuad[piece][2] = (kRoadLinks[piece] & kRoadWest) != 0;
        tables.roadQuad[piece][3] = 1;
    }
    return tables;
}

std::array<COLORSCHEME, kSchemeCount> colourSchemes(const Land& land) {
    const Shades& leaves = land.leaves;
    const Shades& masonry = land.masonry;
    // Nothing fills in a scheme that is not assigned below, so a new one needs its own line.
    std::array<COLORSCHEME, kSchemeCount> schemes;
    schemes[kRoadScheme] = scheme(kSchemeSolid, {land.overviewRoad});
    schemes[kBridgeScheme] = scheme(kSchemeFeature, {land.overviewRoad, masonry.at(0.88)});
    schemes[kWaterScheme] = sea(land);
    schemes[kWoodsScheme] = scheme(kSchemeRandomRaised,
                                   {kTransparent, leaves.at(0.25), leaves.at(0.38), leaves.at(0.38),
                                    leaves.at(0.5), leaves.at(0.62), leaves.at(0.13)});
    schemes[kHillsScheme] = relief(land.overviewHills, 13, false);
    schemes[kMountainsScheme] = relief(land.overviewPeaks, 30, true);
    schemes[kPlainScheme] = scheme(kSchemeSolid, {kTransparent});
    schemes[kMarshScheme] =
        scheme(kSchemeRandom, {kTransparent, land.mire.at(0.25), land.pool.at(0.4),
                               land.mire.at(0.6), land.pool.at(0.6)});
    schemes[kRuinScheme] =
        scheme(kSchemeRaised, {kTransparent, masonry.at(0.5), masonry.at(0.88), masonry.at(0)});
    schemes[kCityScheme] = scheme(kSchemeSolid, {masonry.at(0.62)});
    return schemes;
}

Canvas backdrop(const Land& land) {
    Canvas picture(kOverviewWidth, kOverviewHeight);
    std::vector<double> above(kOverviewWidth + 1);
    // Starts a row above the picture, so that row 0 has real heights in `above` to compare with.
    for (int y = -1; y < kOverviewHeight; ++y) {
        std::vector<double> row(above.size());
        for (int x = 0; x <= kOverviewWidth; ++x) row[x] = fractalNoise(x / 26.0, y / 22.0, 71, 3);
        picture.paint({0, y, kOverviewWidth, 1}, [&](int x, int) {
            // Compares a point with its neighbour up and to the right's far side: positive where
            // the land rises to the south-east, so slopes that face north-west come out lighter.
            // The extra column in `row` serves x + 1 at the right edge.
            const double slope = row[x + 1] - above[x];
            const double grit = whiteNoise(x, y, 72) - 0.5;
            return land.ground.at(land.openLight + 2.2 * slope + 0.2 * (row[x] - 0.5) + 0.1 * grit);
        });
        above = std::move(row);
    }
    return picture;
}

}  // namespace content
