// The pictures of a terrain set that are not drawn by hand but composed from other pictures.
#pragma once

#include <array>

#include "common/tiles.h"

namespace common {

constexpr int kCitySheets = 3;

// A city sheet has two rows of tile-sized cells.
constexpr Rect areaOfCityCell(int column, int row) {
    return {column * kTileSize, row * kTileSize, kTileSize, kTileSize};
}

// `count` tiles from `firstTile` on: the plain tile, and over it cells of a city sheet.
struct CityTileRun {
    int firstTile;
    int count;
    int sheet;
    int firstColumn;
    int row;
};

constexpr int kTileUnderCities = 9;
constexpr std::array<CityTileRun, 8> kCityTileRuns{{
    {96, 2, 2, 0, 0},
    {112, 2, 2, 0, 1},
    {98, 12, 0, 0, 0},
    {114, 12, 0, 0, 1},
    {128, 4, 0, 12, 0},
    {144, 4, 0, 12, 1},
    {160, 16, 1, 0, 0},
    {176, 16, 1, 0, 1},
}};

// The sides' towers are copied as they are from the last city sheet to follow the road pieces.
constexpr int kTowerCount = 8;
constexpr int kTowerSheet = 2;
constexpr Rect areaOfTower(int tower) { return areaOfCityCell(2 + tower % 4, tower / 4); }
constexpr int roadPieceOfTower(int tower) { return kRoadPieceCount + tower; }

// CITYBACK.PCX is a chessboard of the two plain tiles, of whose top row only a band shows.
constexpr int kCityBackWidth = 240;
constexpr int kCityBackHeight = 86;
constexpr int kCityBackColumns = kCityBackWidth / kTileSize;
constexpr int kCityBackRows = 3;
constexpr int cityBackTile(int column, int row) { return (column + row) % 2 != 0 ? 9 : 31; }
constexpr Point cityBackPlace(int column, int row) {
    return {column * kTileSize, kCityBackHeight - (kCityBackRows - row) * kTileSize};
}

}  // namespace common
