/*
 * Turns a hand-drawn map of lines and outlines into terrain tiles. For a corner of the grid, the
 * drawing gives a depth inside a belt or outline, noise shifts that depth, and a threshold decides
 * whether the terrain covers the corner. `shapeLand` lays one terrain after another on the
 * builder's map, where a later one replaces an earlier one, then adds the rivers and smooths the
 * result. `adornLand` is a separate last step, because it puts in single tiles that another
 * smoothing would remove. The noise uses fixed seeds, so its part comes out the same each time.
 */
#include "content/scenario/geography.h"

#include <cmath>

#include "content/sets/terrain/landmarks.h"
#include "content/sets/terrain/ranges.h"
#include "content/toolkit/noise.h"
#include "content/toolkit/survey.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/smoothing.h"
#include "scenario_builder/model/tiles.h"

namespace content {
namespace {

using namespace builder;

// The drawing's points are the corners of squares, because tiles show a terrain around the corners
// that it covers. A river is thus a line of corners, and two squares wide: just what a bridge
// spans.
using Line = std::vector<Point>;

// All that lies within `reach` of a line.
struct Belt {
    // Measured in squares to either side of the line, so a belt is about twice as wide as this.
    double reach;
    Line line;
};

// clang-format off
constexpr Point kCoast[] = {
    // The Rime Shore and the Gloaming
    {30, 10}, {36, 5}, {43, 5}, {50, 3}, {58, 4}, {66, 4}, {72, 9}, {69, 15}, {72, 23}, {78, 25},
    {81, 17}, {88, 13}, {97, 16}, {103, 24}, {100, 31}, {106, 38}, {103, 47}, {95, 51}, {88, 53},
    // The Dawn Coast
    {84, 58}, {90, 62}, {98, 62}, {103, 66}, {99, 70}, {96, 73}, {96, 77}, {94, 79}, {91, 79},
    {89, 81}, {88, 83}, {95, 86}, {102, 85}, {98, 92}, {88, 93}, {83, 98},
    // The Cinderlands and Sunreach
    {91, 101}, {100, 103}, {106, 112}, {103, 121}, {106, 130}, {99, 139}, {90, 141}, {84, 135},
    {78, 130}, {74, 136}, {77, 144}, {69, 150}, {58, 148}, {49, 151}, {42, 145}, {45, 137},
    {41, 130}, {43, 122},
    // The Hook
    {36, 117}, {31, 123}, {34, 132}, {29, 141}, {19, 145}, {10, 139}, {13, 131}, {6, 123},
    {10, 114}, {19, 111}, {25, 106},
    // The Marches and the Greenwood
    {21, 100}, {12, 98}, {7, 90}, {11, 82}, {19, 79}, {25, 73}, {17, 68}, {9, 66}, {5, 56}, {9, 48},
    {5, 39}, {12, 31}, {21, 30}, {28, 33}, {33, 29}, {28, 23}, {25, 17},
};

// These are joined to the mainland by "or": a corner is dry if either holds it. A belt that comes
// near the coast may therefore grow together with it.
const Belt kIslands[] = {
    {5.2, {{10, 17}, {14, 11}}},   {2.2, {{20, 5}, {23, 6}}},    {2.2, {{4, 25}, {6, 26}}},
    {3.0, {{102, 55}, {106, 56}}}, {2.4, {{104, 6}, {107, 10}}}, {3.4, {{88, 149}, {99, 148}}},
    {2.6, {{5, 105}, {12, 105}}},  {2.4, {{33, 150}, {36, 147}}}, {2.4, {{8, 74}, {13, 74}}},
    {2.2, {{106, 95}, {107, 98}}}, {2.2, {{79, 7}, {84, 6}}},    {2.0, {{104, 75}, {106, 78}}},
    {2.0, {{4, 148}, {7, 150}}},
};

// Lakes are cut out after the mainland and the islands are joined, so they make water in both.
const Belt kLakes[] = {
    {4.2, {{53, 73}, {58, 76}, {62, 73}}}, {1.8, {{40, 14}, {43, 13}}}, {1.8, {{16, 55}, {19, 57}}},
    {2.0, {{88, 24}, {90, 26}}},           {1.6, {{64, 138}, {66, 139}}},
};

// Two rivers that share a corner, such as {23, 74}, do meet, since `meandered` moves equal points
// equally. The other ends should lie in the sea, a lake or another river.
const Line kRivers[] = {
    {{57, 31}, {57, 37}, {61, 43}, {60, 50}, {54, 56}, {54, 63}, {56, 72}},
    {{62, 74}, {68, 76}, {72, 82}, {79, 84}, {84, 82}, {91, 83}},
    {{85, 66}, {89, 66}, {91, 69}, {91, 81}},
    {{56, 78}, {54, 86}, {55, 94}, {62, 100}, {63, 107}, {71, 113}, {71, 122}, {78, 132}},
    {{34, 46}, {29, 50}, {29, 58}, {26, 63}, {26, 68}, {23, 74}},
    {{43, 93}, {38, 88}, {37, 81}, {32, 76}, {23, 74}},
    {{79, 39}, {85, 41}, {88, 45}, {88, 55}},
    {{57, 127}, {53, 131}, {41, 131}},
    {{61, 13}, {61, 10}, {61, 2}},
    {{92, 127}, {90, 131}, {90, 143}},
};

// The reach also decides what a range is made of. One below `kFoothills`, like the downs with 2.6,
// has no peaks except where noise lifts it; one of 5 has them along its middle.
const Belt kRanges[] = {
    {5.0, {{32, 18}, {39, 24}, {46, 24}}},              // the Icewall, west of its pass
    {5.0, {{57, 24}, {63, 22}, {65, 17}}},              // and east
    {4.2, {{34, 11}, {36, 10}}},
    {4.6, {{48, 10}, {54, 9}}},
    {4.0, {{43, 45}, {48, 42}}},
    {4.0, {{39, 54}, {35, 52}}},
    {4.0, {{70, 43}, {66, 46}}},
    {4.0, {{39, 103}, {37, 107}}},
    {5.0, {{41, 37}, {43, 46}, {39, 55}, {42, 63}}},    // the Spine
    {5.0, {{72, 35}, {70, 44}, {76, 53}}},              // the Shrouds
    {5.2, {{77, 67}, {82, 70}, {87, 73}}},              // the Morning Peaks
    {5.2, {{77, 108}, {84, 107}}},                      // the Cinders, a ring with three gates
    {5.2, {{97, 109}, {98, 114}, {95, 120}}},
    {4.6, {{80, 119}, {83, 126}}},
    {4.6, {{32, 100}, {39, 103}, {47, 102}}},           // the March Fells
    {4.6, {{55, 115}, {61, 119}}},
    {4.2, {{70, 93}, {74, 92}}},
    {4.2, {{13, 88}, {15, 91}}},
    {4.2, {{19, 137}, {24, 137}}},
    {4.2, {{96, 21}, {97, 24}}},
    {4.4, {{13, 11}, {14, 10}}},
    {2.6, {{47, 84}, {46, 76}}},                        // downs
    {2.6, {{64, 58}, {68, 64}}},
    {2.4, {{50, 143}, {53, 145}}},
    {2.4, {{96, 133}, {100, 131}}},
};

const Belt kForests[] = {
    {9.0, {{14, 39}, {24, 40}, {21, 52}, {13, 59}}},  // the Greenwood
    {4.0, {{33, 60}, {34, 67}}},
    {5.5, {{84, 20}, {83, 31}, {97, 42}}},            // the Gloaming
    {3.0, {{33, 93}, {36, 95}}},
    {4.0, {{50, 36}, {51, 47}}},
    {4.5, {{78, 89}, {90, 87}}},
    {4.5, {{44, 112}, {50, 118}}},
    {2.6, {{85, 80}, {87, 80}}},
    {2.6, {{94, 71}, {94, 72}}},
    {3.0, {{18, 93}, {23, 96}}},
    {3.0, {{46, 16}, {44, 18}}},
    {3.5, {{62, 86}, {63, 92}}},
    {3.0, {{13, 117}, {18, 115}}},
};

const Belt kFens[] = {
    {4.0, {{93, 29}, {97, 35}}},  {3.5, {{83, 47}, {93, 47}}}, {3.5, {{72, 124}, {69, 131}}},
    {3.0, {{49, 66}, {50, 70}}},  {3.0, {{27, 113}, {34, 112}}}, {2.6, {{24, 79}, {29, 80}}},
};
// clang-format on

constexpr double kDryShare = 0.2;      // of a fen's squares
// Applied to every square that is not fen, but plains stay plains, so only the woods show it.
constexpr double kGladeShare = 0.012;  // of a forest's
constexpr double kFoothills = 2.9;     // how deep into a range its peaks begin

// From -1 to 1, with a hill about every `size` squares. It dies away around the opening view, which
// is to stay as it was drawn.
double roughness(Point at, double size, int seed) {
    // No roughness within 6 squares of the opening view and the whole of it from 12 squares on; at
    // 9 squares it is half.
    const double share = std::clamp((distanceBetween(at, kOpeningView) - 6) / 6, 0.0, 1.0);
    return share * (2 * fractalNoise(at.x / size, at.y / size, seed, 2) - 1);
}

double depthIn(std::span<const Belt> belts, Point at) {
    // Positive inside a belt and negative outside, in squares. With a reach of 5, a corner 2
    // squares from the line has depth 3 and one 7 squares away has -2. Where belts overlap the
    // deepest counts, and the start value stands for being far from them all.
    double deepest = -kMapHeight;
    for (const auto& [reach, line] : belts) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            // Works on pairs of points, so a line of a single point would cover nothing.
            deepest = std::max(deepest, reach - distanceToLine(line[i - 1], line[i], at.x, at.y));
        }
    }
    return deepest;
}

bool isUnderWater(Point corner) {
    // The rim of the map is sea whatever the drawing says, so the land never runs off the edge.
    if (!kMapRect.grown(-2).contains(corner)) return true;
    // Inside the coast the depth is positive, and the noise moves the shoreline by up to 3.4
    // squares either way. Lakes and islands get a finer and weaker noise, or the small ones could
    // vanish.
    const double mainland =
        depthInOutline(kCoast, corner.x, corner.y) + 3.4 * roughness(corner, 5, 1);
    const double ragged = 2 * roughness(corner, 3, 2);
    return (mainland <= 0 && depthIn(kIslands, corner) + ragged < 0) ||
           depthIn(kLakes, corner) + ragged > 0;
}

double heightAt(Point corner) {
    return depthIn(kRanges, corner) + 2.2 * roughness(corner, 5, 3) + roughness(corner, 2, 12);
}

// The limit for hills is below `kFoothills`, so every peak corner is hilly as well. The second
// test scatters hills away from the ranges.
bool isHilly(Point corner) { return heightAt(corner) > 1.3 || roughness(corner, 5, 4) > 0.66; }
bool isPeak(Point corner) { return heightAt(corner) > kFoothills; }
bool isFen(Point corner) { return depthIn(kFens, corner) + 4.5 * roughness(corner, 2.5, 5) > 1.8; }

bool isWooded(Point corner) {
    // The same noise frays the edges of the drawn forests and, where it exceeds 0.5, plants groves
    // far from them.
    const double groves = roughness(corner, 4.5, 6);
    return depthIn(kForests, corner) + 6 * groves + 2 * roughness(corner, 2, 13) > 1.4 ||
           groves > 0.5;
}

// Covers the four squares that meet at the corner: for {10, 10} those from 9 to 10 both ways.
void layAround(Point corner, Tool terrain) {
    fillSquares({corner.x - 1, corner.y - 1, 2, 2}, terrain);
}

void layWhere(bool (*covers)(Point), Tool terrain) {
    // A row of squares has one more corner than it has squares, hence the extra column and row.
    forEachSquare({0, 0, kMapWidth + 1, kMapHeight + 1}, [&](int x, int y) {
        if (covers({x, y})) layAround({x, y}, terrain);
    });
}

void layRiver(const Line& line) {
    constexpr int kStretch = 3;  // the course is bent at every third corner
    // Each stretch starts from the corner where the last one ended, so the river has no gaps even
    // where both ends have been moved.
    Point reached = meandered(line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const std::vector<Point> course = pathBetween(line[i - 1], line[i]);
        // The start is chosen so that the steps of three end exactly on the last corner. With 8
        // corners n is 1, 4 and 7. Starting at 0 would miss the drawn point, and with it a mouth
        // or a confluence.
        for (std::size_t n = (course.size() - 1) % kStretch; n < course.size(); n += kStretch) {
            // The path is built before the loop begins, so changing `reached` inside it does not
            // disturb it.
            for (const Point corner : pathBetween(reached, meandered(course[n]))) {
                layAround(corner, Tool::Water);
                reached = corner;
            }
        }
    }
}

// What a road or a shore has left of a wood or of hills would stand in a row like an orchard.
bool isInARow(Point square) {
    const auto isLone = [](Point at) {
        const int tile = squareAt(at.x, at.y).tile;
        return tile == kCopseTiles.at(at.x, at.y) || tile == kLoneHillTiles.at(at.x, at.y);
    };
    // The square itself is among those counted, so more than one means that it has a lone
    // neighbour.
    return isLone(square) && countSquares(areaAround(square, 1), isLone) > 1;
}

int ornamentAt(Point square) {
    constexpr int kCommon[] = {kFlowersTile,  kFlowersTile,  kBushesTile,   kBushesTile,
                               kLoneTreeTile, kLoneTreeTile, kLoneTreeTile, kBouldersTile};
    const auto near = [&](int tileClass) {
        return countClass(areaAround(square, 1), tileClass) > 1;
    };
    // One number from 0 to 59 runs through all the tests, so their order sets the odds. A 12 gives
    // a log beside woods, boulders beside hills, and otherwise kCommon[12 % 8], a lone tree.
    // Beside a marsh the first test wins: half of the ornaments there are ponds.
    const std::uint32_t lot = scramble(square.x, square.y, 8) % 60;
    if (lot < 30 && near(kClassMarsh)) return kPondTile;
    if (lot == 0) return kStonesTile;
    if (lot < 3) return kPondTile;
    if (lot < 10 && countSquares(areaAround(square, 1), hasRoad) > 0) return kCampTile;
    if (lot < 14 && near(kClassWoods)) return kLogTile;
    if (lot < 30 && near(kClassHills)) return kBouldersTile;
    return kCommon[lot % std::size(kCommon)];
}

}  // namespace

Point meandered(Point at) {
    // Both directions have their own seed, or points would move along one diagonal only. Near the
    // opening view the roughness is 0, so points there stay where they are.
    constexpr double kSwing = 2.6;
    return at + Point{static_cast<int>(std::lround(kSwing * roughness(at, 5, 7))),
                      static_cast<int>(std::lround(kSwing * roughness(at, 5, 14)))};
}

void shapeLand(const Dice& dice) {
    fillSquares(kMapRect, Tool::Plain);
    layWhere(isWooded, Tool::Woods);
    layWhere(isFen, Tool::Marsh);
    // Clearings are made before hills, mountains and water are laid, so they open woods and fens
    // but never pierce those.
    forEachSquare(kMapRect, [](int x, int y) {
        const double share = classAt(x, y) == kClassMarsh ? kDryShare : kGladeShare;
        if (whiteNoise(x, y, 16) < share) clearSquare({x, y});
    });
    layWhere(isHilly, Tool::Hills);
    layWhere(isPeak, Tool::Mountains);
    layWhere(isUnderWater, Tool::Water);
    // Rivers come after all land, so they cut through ranges and woods, and before the smoothing,
    // which has to shape their banks.
    std::ranges::for_each(kRivers, layRiver);
    settleLand(dice);
}

void clearSquare(Point square) {
    // Writes the tile alone and leaves the neighbours as they are, so edges need smoothing where
    // that matters.
    squareAt(square.x, square.y).tile = kPlainTiles.at(square.x, square.y);
}

void settleLand(const Dice& dice) {
    forEachSquare(kMapRect, [](int x, int y) {
        if (classAt(x, y) != kClassMountains) return;
        const Rect around = areaAround({x, y}, 1);
        const int high = countClass(around, kClassHills) + countClass(around, kClassMountains);
        // A peak stays only if all nine squares are high. Squares off the map are not counted but
        // are expected, so a peak on the map's edge always becomes a hill. A lowered peak still
        // counts as high, so one change does not set off the next.
        if (high < around.w * around.h) layTerrain(Tool::Hills, x, y);
    });
    smoothArea(kMapRect, true, dice);
}

void adornLand() {
    constexpr int kOtherSea = 23;
    forEachSquare(kMapRect, [&](int x, int y) {
        // A reference, so the tests further down see the square as cleared if the next step clears
        // it.
        std::uint8_t& tile = squareAt(x, y).tile;
        const double lot = whiteNoise(x, y, 9);
        // Squares are cleared as the scan goes, so each one cleared can leave the next without a
        // neighbour to stand in a row with.
        if (isInARow({x, y}) && whiteNoise(x, y, 15) < 0.7) clearSquare({x, y});
        // The share of ornaments varies slowly from 5 to 33 in a hundred, which gathers them in
        // patches.
        if (isOpenLand({x, y}) && lot < 0.05 + 0.28 * smoothNoise(x / 4.0, y / 4.0, 10)) {
            tile = ornamentAt({x, y});
        } else if (tile == kWaterShapes[kFullShape].at(x, y) && lot < 0.33) {
            tile = kOtherSea;
        } else if (tile == kMountainShapes[kFullShape].at(x, y) && lot < 0.5) {
            // One lot serves both choices: below 0.25 a summit, from there to 0.5 crags, and above
            // that the tile stays.
            tile = lot < 0.25 ? kSummitTile : kCragsTile;
        }
    });
}

}  // namespace content
