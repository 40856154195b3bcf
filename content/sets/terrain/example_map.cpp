/*
 * Makes a sample map, one pixel to a square, and a palette to show it in. Lists of strokes sketch
 * land, water, ranges, forests and fens; terrainAt measures how deep a square lies in them,
 * roughens that with noise and picks the terrain. exampleMap then rings the mountains with hills
 * and lays the roads one by one along the cheapest ways. The pixel values are those of the
 * painting tools, so the palette gives these entries new colours.
 */
#include "content/sets/terrain/example_map.h"

#include "content/theme/palette.h"
#include "content/toolkit/survey.h"
#include "scenario_builder/model/painting.h"

namespace content {
namespace {

using builder::kMapHeight;
using builder::kMapRect;
using builder::kMapWidth;
using builder::pixelOfTool;
using builder::Tool;

constexpr int kPixelPlain = pixelOfTool(Tool::Plain);
constexpr int kPixelWater = pixelOfTool(Tool::Water);
constexpr int kPixelWoods = pixelOfTool(Tool::Woods);
constexpr int kPixelHills = pixelOfTool(Tool::Hills);
constexpr int kPixelMountains = pixelOfTool(Tool::Mountains);
constexpr int kPixelMarsh = pixelOfTool(Tool::Marsh);
constexpr int kPixelRoad = pixelOfTool(Tool::Road);

// A stretch of terrain: everything within `reach` of a line.
struct Stroke {
    Point from;
    Point to;
    double reach;
};

// Points are columns and rows of the map, and reaches are in squares. Strokes that overlap merge
// into one mass, and a small one apart from the rest, such as the last, makes an island.
constexpr Stroke kLand[] = {
    {{36, 32}, {72, 28}, 21},   {{50, 50}, {58, 100}, 31},  {{80, 52}, {92, 70}, 14},
    {{30, 112}, {24, 132}, 14}, {{66, 112}, {80, 128}, 17}, {{22, 66}, {30, 72}, 13},
    {{50, 143}, {54, 145}, 5},  {{99, 98}, {101, 104}, 6},  {{9, 13}, {12, 8}, 3},
};
// One broad stroke makes the lake, and narrow ones make the rivers. A river that bends has its
// strokes share an end, as at 54, 56, so that it runs on unbroken.
constexpr Stroke kWaters[] = {
    {{57, 76}, {62, 80}, 5.5},  {{60, 40}, {54, 56}, 1.7},   {{54, 56}, {58, 76}, 1.7},
    {{60, 82}, {52, 102}, 1.8}, {{52, 102}, {48, 130}, 2.2}, {{34, 42}, {22, 50}, 1.7},
    {{22, 50}, {8, 48}, 2.2},   {{80, 74}, {92, 90}, 1.8},
};
constexpr Stroke kRanges[] = {
    {{30, 24}, {52, 30}, 9},  {{52, 30}, {72, 22}, 9},    {{72, 24}, {82, 56}, 8},
    {{33, 84}, {36, 102}, 8}, {{74, 116}, {82, 128}, 8},  {{20, 128}, {24, 134}, 4},
    {{72, 92}, {76, 98}, 4},  {{99, 100}, {100, 102}, 3},
};
constexpr Stroke kForests[] = {
    {{38, 52}, {40, 66}, 8},   {{64, 104}, {64, 122}, 7}, {{90, 58}, {96, 70}, 6},
    {{22, 112}, {32, 122}, 7}, {{42, 14}, {58, 13}, 5},   {{66, 46}, {70, 60}, 5},
};
constexpr Stroke kFens[] = {
    {{44, 112}, {54, 116}, 6}, {{14, 62}, {16, 72}, 5}, {{82, 84}, {84, 88}, 4}};

// A picture has no value for a bridge, so the roads keep to the land.
constexpr std::pair<Point, Point> kRoads[] = {
    {{46, 42}, {51, 62}}, {{51, 62}, {44, 78}},  {{44, 78}, {24, 68}}, {{44, 78}, {30, 130}},
    {{46, 42}, {22, 34}}, {{46, 42}, {68, 38}},  {{68, 38}, {72, 76}}, {{72, 76}, {88, 120}},
    {{72, 76}, {92, 76}}, {{72, 76}, {60, 100}},
};

// How far inside the strokes a point lies; negative outside.
double depthIn(std::span<const Stroke> strokes, double x, double y) {
    double deepest = -kMapHeight;
    for (const auto& [from, to, reach] : strokes) {
        // The deepest stroke decides: 2 squares from a line with a reach of 5.5 gives 3.5. The
        // start value is what an empty list would return.
        deepest = std::max(deepest, reach - distanceToLine(from, to, x, y));
    }
    return deepest;
}

int terrainAt(int column, int row) {
    const auto rough = [=](double size, int seed) {
        return 2 * fractalNoise(column / size, row / size, seed, 2) - 1;
    };
    // Shifts the point by up to 4.5 squares before measuring, so the straight strokes come out
    // with winding borders. The same shifted point serves all the lists, which keeps rivers,
    // ranges and woods in place towards each other.
    const double x = column + 4.5 * rough(13, 81);
    const double y = row + 4.5 * rough(13, 82);
    const double inland = depthIn(kLand, x, y) + 4 * rough(8, 83);
    // Above 0 only on land and outside the waters; it grows with the distance from both.
    const double dry = std::min(inland, -depthIn(kWaters, x, y));
    if (dry < 0) return kPixelWater;
    // The second limit keeps heights off the shore: mountains need dry above 4.8 / 1.6 = 3, and
    // hills above 0.75.
    const double height = std::min(depthIn(kRanges, x, y) + 5 * rough(5, 84) - 0.5, 1.6 * dry);
    if (height > 4.8) return kPixelMountains;
    if (height > 1.2) return kPixelHills;
    if (depthIn(kFens, x, y) + 5 * rough(3, 85) > 0) return kPixelMarsh;
    const bool wooded = depthIn(kForests, x, y) + 6 * rough(6, 86) > 0 || rough(6, 87) > 0.5;
    // Woods keep back from the water, so a strip of plain or marsh can lie along the shore.
    return wooded && dry > 1 ? kPixelWoods : kPixelPlain;
}

// The mountain tiles are painted over hills, so hills have to lie all around them.
void addFoothills(Canvas& map) {
    builder::forEachSquare(kMapRect, [&](int x, int y) {
        for (const Point step : builder::kSteps) {
            const int beside = map.get(x + step.x, y + step.y);
            // Mountains themselves are not changed and only hills are written, so the sweep can
            // work in place without spreading further.
            if (map.get(x, y) == kPixelMountains && beside != kPixelMountains) {
                map.set(x + step.x, y + step.y, kPixelHills);
            }
        }
    });
}

int marchingCost(const Canvas& map, Point at) {
    switch (map.get(at.x, at.y)) {
        // A road is cheaper than any other ground, so later roads run into earlier ones and follow
        // them. Plain costs from 5 to about 29 by noise, which makes the ways wind. Water and
        // mountains are dear rather than barred.
        case kPixelRoad: return 4;
        case kPixelPlain: return 5 + static_cast<int>(24 * smoothNoise(at.x / 4.0, at.y / 4.0, 88));
        case kPixelWoods: return 40;
        case kPixelHills:
        case kPixelMarsh: return 60;
        default: return 2000;
    }
}

void addRoad(Canvas& map, Point from, Point to) {
    const auto cost = [&](Point, Point, Point next) { return marchingCost(map, next); };
    for (const Point at : findWay(kMapRect, from, to, cost)) map.set(at.x, at.y, kPixelRoad);
}

}  // namespace

// The foothills have to come before the roads: they would otherwise overwrite road squares, and
// the ways would be reckoned on ground that changes later. The order of kRoads counts too, since a
// finished road draws the next.
Canvas exampleMap() {
    Canvas map = painted(kMapWidth, kMapHeight, terrainAt);
    addFoothills(map);
    for (const auto& [from, to] : kRoads) addRoad(map, from, to);
    return map;
}

Palette exampleMapPalette() {
    constexpr std::pair<int, int> kLooks[] = {
        {kPixelPlain, kGreen[8]},     {kPixelWater, kWater[2]}, {kPixelWoods, kGreen[2]},
        {kPixelHills, kOlive[10]},    {kPixelMarsh, kTeal[4]},  {kPixelRoad, kBrown[14]},
        {kPixelMountains, kStone[6]},
    };
    Palette palette = gamePalette();
    // Colours are read from the untouched game palette, because an entry changed earlier in the
    // loop might be the source of a later one.
    for (const auto& [pixel, colour] : kLooks) palette[pixel] = gamePalette()[colour];
    return palette;
}

}  // namespace content
