/*
 * Defines the global scenario and army records and the geometry that works on them. Blanking the
 * map resets squares, roads, sites and view together. Directions and paths are worked out from
 * coordinates alone, while the view is stored in the scenario record and clamped to the map both
 * when placed and when read.
 */
#include "scenario_builder/model/scenario.h"

#include <cstdlib>

#include "scenario_builder/model/slots.h"
#include "scenario_builder/model/tools.h"

namespace builder {
namespace {

int signOf(int value) { return (value > 0) - (value < 0); }

Rect viewFrom(int left, int top) {
    // The corner is held to 0..103 across and 0..147 down, so that nine squares always fit.
    return {std::clamp(left, 0, kMapWidth - kViewSquares),
            std::clamp(top, 0, kMapHeight - kViewSquares), kViewSquares, kViewSquares};
}

}  // namespace

Scenario gScenario;
ArmyRecords gArmies;

void blankMap() {
    const auto water = static_cast<std::uint8_t>(firstTile(Tool::Water));
    forEachSquare(kMapRect, [&](int x, int y) { squareAt(x, y) = {water, kBlankSquareFlags}; });
    gScenario.roads = {};
    gScenario.scn.cityCount = 0;
    gScenario.scn.ruinCount = 0;
    freeUnusedSlots();
    gScenario.scn.terrainType = 0;
    placeView(kViewReach, kViewReach);
}

Direction compassDirection(int x, int y, int cityX, int cityY) {
    // Only the signs of the distances count: a city ten squares east and one south is south-east.
    // Equal positions give a zero step, which is not in the table.
    const auto step = std::ranges::find(kSteps, Point{signOf(cityX - x), signOf(cityY - y)});
    return step == kSteps.end() ? kNorth : static_cast<Direction>(step - kSteps.begin());
}

std::vector<Point> pathBetween(Point from, Point to) {
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);
    std::vector<Point> path;
    for (Point at = from; at != to; path.push_back(at)) {
        // Step along the axis whose next grid line the straight line meets first.
        const Point done{std::abs(at.x - from.x), std::abs(at.y - from.y)};
        // Multiplying crosswise avoids fractions, and a tie steps down or up. From (0, 0) to (3,
        // 1) the path is (1, 0), (1, 1), (2, 1), (3, 1).
        if ((2 * done.x + 1) * down < (2 * done.y + 1) * across) {
            at.x += signOf(to.x - from.x);
        } else {
            at.y += signOf(to.y - from.y);
        }
    }
    return path;
}

Rect viewRect() { return viewFrom(gScenario.scn.viewLeft, gScenario.scn.viewTop); }

Point viewCentre() { return {gScenario.scn.viewCentreX, gScenario.scn.viewCentreY}; }

void placeView(int centreX, int centreY) {
    SCNFILE& scn = gScenario.scn;
    const Rect view = viewFrom(centreX - kViewReach, centreY - kViewReach);
    scn.viewCentreX = centreX;
    scn.viewCentreY = centreY;
    scn.viewLeft = view.x;
    scn.viewTop = view.y;
    scn.viewRight = view.right();
    scn.viewBottom = view.bottom();
}

}  // namespace builder
