// The land of Valdren, before anyone lived there. All of this works on `builder::gScenario`.
#pragma once

#include "scenario_builder/model/scenario.h"

namespace content {

// The middle of the view that the scenario opens with: Ostmere, between its peaks and its bridge.
constexpr Point kOpeningView{91, 76};

// A point a square or two aside, such that straight lines come to wind.
Point meandered(Point at);

// Lays sea, rivers, ranges, woods and fens over the whole map, smoothed.
void shapeLand(const builder::Dice& dice);

// Makes a square open land.
void clearSquare(Point square);

// Smooths the map, and leaves no peak without hills around it.
void settleLand(const builder::Dice& dice);

// Strews the plains with ornaments and varies the open sea and the high peaks. Smoothing undoes it.
void adornLand();

inline int classOf(Point square) { return builder::classAt(square.x, square.y); }
inline bool hasRoad(Point square) { return builder::roadAt(square.x, square.y).value() != 0; }
inline bool isWater(Point square) {
    return classOf(square) == builder::kClassWater || classOf(square) == builder::kClassShore;
}
inline bool isOpenLand(Point square) {
    return classOf(square) == builder::kClassPlain && !hasRoad(square);
}

inline Rect areaAround(Point square, int reach) {
    return Rect{square.x, square.y, 1, 1}.grown(reach);
}

// How many of an area's squares are on the map and pass a test.
template <class Test>
int countSquares(Rect area, Test test) {
    int count = 0;
    builder::forEachSquare(area.clippedTo(builder::kMapRect), [&](int x, int y) {
        count += test(Point{x, y}) ? 1 : 0;
    });
    return count;
}

inline int countClass(Rect area, int tileClass) {
    return countSquares(area, [=](Point square) { return classOf(square) == tileClass; });
}

}  // namespace content
