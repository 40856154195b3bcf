// The scenario in memory. All of the model works on `gScenario` and draws nothing.
#pragma once

#include <array>
#include <functional>

#include "scenario_builder/model/records.h"

namespace builder {

using SiteTexts = std::array<Text<80>, 3>;
using ArmyRecords = std::array<ARMYREC, kArmyTypeCount>;

struct Scenario {
    SCNFILE scn;
    SiteTexts ruinTexts[kMaxRuins];
    SiteTexts cityTexts[kMaxCities];
    MAPFILE map;
    ROADFILE roads;
};

extern Scenario gScenario;
extern ArmyRecords gArmies;  // of the bound army set

// Rolls as `xDice` does: count, sides, add.
using Dice = std::function<int(int, int, int)>;

// --- Squares. The position must lie on the map. ---

inline MAPSQUARE& squareAt(int x, int y) { return gScenario.map.squares[y][x]; }
inline ROADSQUARE& roadAt(int x, int y) { return gScenario.roads.squares[y][x]; }

// A value of `TileClass`, unless the scenario's table is damaged.
inline int classOfTile(std::size_t tile) {
    const auto& classes = gScenario.scn.tileClass;
    return tile < std::size(classes) ? int{classes[tile]} : kClassPlain;
}
inline int classAt(int x, int y) { return classOfTile(squareAt(x, y).tile); }

// Calls `visit(x, y)` for an area's squares, row by row.
template <class Visit>
void forEachSquare(Rect area, Visit visit) {
    for (int y = area.y; y <= area.bottom(); ++y) {
        for (int x = area.x; x <= area.right(); ++x) visit(x, y);
    }
}

// All water, no road, no site and the view in the top-left corner. The rest stays as it is.
void blankMap();

// --- Directions ---

enum Direction : int {
    kNorth,
    kNorthEast,
    kEast,
    kSouthEast,
    kSouth,
    kSouthWest,
    kWest,
    kNorthWest,
    kDirectionCount,
};

constexpr std::array<Point, kDirectionCount> kSteps{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// From a square to a city; north for the city's own square.
Direction compassDirection(int x, int y, int cityX, int cityY);

// The points after `from` up to `to`, along a straight line and without a diagonal step.
std::vector<Point> pathBetween(Point from, Point to);

// --- The view ---

constexpr int kViewSquares = 9;
constexpr int kViewReach = kViewSquares / 2;

// The squares in view; always inside the map.
Rect viewRect();
Point viewCentre();

// Keeps the centre as given and puts the view as nearly around it as the map allows.
void placeView(int centreX, int centreY);

}  // namespace builder
