#include "content/scenario/roads.h"

#include "content/scenario/geography.h"
#include "content/sets/terrain/cover.h"
#include "content/toolkit/noise.h"
#include "content/toolkit/survey.h"
#include "scenario_builder/model/slots.h"

namespace content {
namespace {

using namespace builder;

constexpr int kRoadCost = 5;
constexpr int kBendCost = 2;
constexpr int kBesideRoadCost = 14;  // keeps two roads from running side by side
constexpr int kStrayingCost = 7;
constexpr int kBridgeCost = 60;
constexpr int kLongestDetour = 9;  // squares aside from the box around two cities

// Whether a square is the near half of a straight river that lies across a step.
bool isNearBank(Point square, Point step) {
    const int ahead = step.x > 0   ? kNorthEastCorner | kSouthEastCorner
                      : step.x < 0 ? kNorthWestCorner | kSouthWestCorner
                      : step.y > 0 ? kSouthWestCorner | kSouthEastCorner
                                   : kNorthWestCorner | kNorthEastCorner;
    return isWater(square) && cornersOfTile(squareAt(square.x, square.y).tile) == ahead;
}

int groundCost(Point square) {
    const int lie = static_cast<int>(26 * smoothNoise(square.x / 2.5, square.y / 2.5, 11));
    switch (classOf(square)) {
        case kClassPlain: return 8 + lie;
        case kClassWoods: return 24 + lie;
        case kClassMarsh: return 36 + lie;
        case kClassHills:
            return lie + (countClass(areaAround(square, 1), kClassMountains) > 0 ? 150 : 45);
        default: return kImpassable;
    }
}

int stepCost(Point before, Point here, Point next) {
    const Point step = next - here;
    const bool straight = here - before == step;
    if (isWater(here) && !straight) return kImpassable;
    if (isWater(next)) {
        if (!(isWater(here) ? isNearBank(next, Point() - step) : isNearBank(next, step))) {
            return kImpassable;
        }
        return hasRoad(next) ? kRoadCost : kBridgeCost;
    }
    if (hasRoad(next)) return kRoadCost;
    const int ground = groundCost(next);
    if (ground == kImpassable) return kImpassable;
    return ground + (straight ? 0 : kBendCost) +
           (countSquares(areaAround(next, 1), hasRoad) > 0 ? kBesideRoadCost : 0);
}

void layRoad(Point from, Point to) {
    const Rect box = Rect::fromCorners(std::min(from.x, to.x), std::min(from.y, to.y),
                                       std::max(from.x, to.x), std::max(from.y, to.y));
    const Rect building = box.grown(kLongestDetour);
    // A little more, so that no new road is built beside one that lies just outside.
    const Rect area = building.grown(2).clippedTo(kMapRect);
    // Without a pull towards a winding line, roads would run north and east like streets.
    const auto cost = [=](Point before, Point here, Point next) {
        const int step = stepCost(before, here, next);
        if (step == kImpassable || hasRoad(next)) return step;
        if (!building.contains(next)) return kImpassable;
        const Point seen = meandered(next);
        return step + static_cast<int>(kStrayingCost * distanceToLine(from, to, seen.x, seen.y));
    };
    for (const Point square : findWay(area, from, to, cost)) {
        if (!isWater(square)) clearSquare(square);
        roadAt(square.x, square.y).setValue(kEastWestRoad + 1);
    }
}

// Two cities are neighbours when no third is nearer to both than they are to each other.
bool areNeighbours(Point a, Point b) {
    return std::ranges::none_of(usedCities(), [&](const CITYREC& third) {
        const Point gate = gateOf(third);
        return std::max(distanceBetween(a, gate), distanceBetween(b, gate)) < distanceBetween(a, b);
    });
}

// Where roads fork they may fill a block of four squares. Its outer corner is then of no use.
void trimLoops() {
    forEachSquare(kMapRect.grown(-1), [](int x, int y) {
        if (!hasRoad({x, y}) || classAt(x, y - 1) == kClassCity) return;
        for (const Direction diagonal : {kNorthEast, kSouthEast, kSouthWest, kNorthWest}) {
            const auto [dx, dy] = kSteps[diagonal];
            const bool block =
                hasRoad({x + dx, y}) && hasRoad({x, y + dy}) && hasRoad({x + dx, y + dy});
            if (block && !hasRoad({x - dx, y}) && !hasRoad({x, y - dy})) roadAt(x, y).setValue(0);
        }
    });
}

void setLinks(Point square, int links) {
    const auto piece = std::ranges::find(kRoadLinks, links) - kRoadLinks.begin();
    roadAt(square.x, square.y).setValue(static_cast<int>(piece) + 1);
}

}  // namespace

int linksOf(Point square) {
    return hasRoad(square) ? kRoadLinks[roadAt(square.x, square.y).value() - 1] : 0;
}

void layRoads() {
    const std::span<CITYREC> cities = usedCities();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        for (const CITYREC& other : cities.subspan(i + 1)) {
            const Point from = gateOf(cities[i]);
            if (areNeighbours(from, gateOf(other))) layRoad(from, gateOf(other));
        }
    }
    trimLoops();
}

void joinGates() {
    for (const CITYREC& city : usedCities()) {
        Point end = gateOf(city);
        if (!hasRoad(end)) continue;
        if (linksOf(end) == kRoadEast) {
            // The gate lies between two squares, and a road from the east stops at the first.
            roadAt(end.x, end.y).setValue(0);
            ++end.x;
            setLinks(end, (linksOf(end) & ~kRoadWest) | kRoadNorth);
        } else {
            setLinks(end, linksOf(end) | kRoadNorth);
        }
    }
}

}  // namespace content
