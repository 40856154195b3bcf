// What the tiles of a terrain set show: their classes, and the shapes that smoothing lays.
#pragma once

#include <array>

#include "scenario_builder/model/records.h"

namespace builder {

// Most tiles come in two forms that alternate like the squares of a chessboard.
struct TilePair {
    int odd;
    int even;

    constexpr int at(int x, int y) const { return (x + y) % 2 != 0 ? odd : even; }
};

constexpr int kSignpostTile = 0;
constexpr int kFirstOrnamentTile = 2;
constexpr int kLastOrnamentTile = 8;
constexpr int kPortMarkTile = 153;  // laid over the water of a port

constexpr TilePair kPlainTiles{9, 31};
constexpr TilePair kMarshTiles{13, 14};
constexpr TilePair kRuinTiles{10, 12};
constexpr TilePair kCopseTiles{61, 62};
constexpr TilePair kLoneHillTiles{77, 77};
constexpr std::array<int, 4> kMarshVariants{15, 30, 29, 46};

// Named by the side on which the land lies.
constexpr int kBridgeNorthTile = 132;
constexpr int kBridgeWestTile = 133;
constexpr int kBridgeEastTile = 134;
constexpr int kBridgeSouthTile = 148;

// A city's squares from its top-left one, and the tiles of a city that is nobody's capital.
constexpr std::array<Point, 4> kCityQuarters{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr std::array<int, 4> kCityTiles{96, 97, 112, 113};

// Added to those tiles, they give the pictures of a side's capital.
constexpr std::array<int, kSideCount> kCapitalTileOffsets{2, 4, 6, 8, 10, 12, 32, 34};

// --- Shapes: which corners of its square a terrain covers ---

constexpr int kNorthWestCorner = 1;
constexpr int kNorthEastCorner = 2;
constexpr int kSouthWestCorner = 4;
constexpr int kSouthEastCorner = 8;

constexpr int kShapeCount = 16;
constexpr int kFullShape = 0;
constexpr int kNoShape = 13;  // covers no corner and has no tile

constexpr std::array<int, kShapeCount> kShapeCorners{15, 13, 12, 14, 7, 3, 11, 10,
                                                     5,  8,  4,  2,  1, 0, 9,  6};

// The tiles of a terrain by shape. At `kNoShape` stand the tiles that replace a square of it that
// is too thin for any shape.
using ShapeTiles = std::array<TilePair, kShapeCount>;

// clang-format off
constexpr ShapeTiles kWaterShapes{{
    {39, 45}, {35, 19}, {36, 20}, {37, 21}, {32, 16}, {33, 17}, {34, 18}, {38, 22},
    {40, 24}, {41, 25}, {42, 26}, {43, 27}, {44, 28}, kMarshTiles, {47, 47}, {63, 63}}};
constexpr ShapeTiles kWoodsShapes{{
    {55, 142}, {59, 151}, {49, 139}, {60, 152}, {57, 149}, {52, 136}, {58, 150}, {54, 141},
    {56, 143}, {48, 138}, {50, 140}, {51, 135}, {53, 137}, kCopseTiles, {78, 78}, {79, 79}}};
constexpr ShapeTiles kHillShapes{{
    {71, 71}, {75, 75}, {65, 65}, {76, 76}, {73, 73}, {68, 68}, {74, 74}, {70, 70},
    {72, 72}, {64, 64}, {66, 66}, {67, 67}, {69, 69}, kLoneHillTiles, {71, 71}, {71, 71}}};
constexpr ShapeTiles kMountainShapes{{
    {93, 95}, {91, 91}, {81, 110}, {92, 92}, {89, 89}, {84, 126}, {90, 90}, {86, 86},
    {88, 88}, {80, 80}, {82, 82}, {83, 83}, {85, 85}, {71, 71}, {93, 95}, {93, 95}}};
// clang-format on

// --- Roads ---

constexpr int kRoadNorth = 1;
constexpr int kRoadEast = 2;
constexpr int kRoadSouth = 4;
constexpr int kRoadWest = 8;

// The sides of its square that each road piece reaches.
constexpr std::array<int, common::kRoadPieceCount> kRoadLinks{10, 5, 15, 14, 13, 11, 7,  12, 9,
                                                              3,  6, 8,  4,  2,  1,  10, 5};

constexpr int kEastWestRoad = 0;
constexpr int kNorthSouthRoad = 1;
constexpr int kEastWestVariantRoad = 15;
constexpr int kNorthSouthVariantRoad = 16;

// --- Classes ---

// The class that the scenario template gives a tile.
TileClass standardTileClass(int tile);

}  // namespace builder
