/*
 * Measures distances to lines and outlines, and searches a grid for cheap ways. The outline's
 * depth is its distance to the nearest edge, with the sign taken from a count of crossings.
 * findWay is Dijkstra's search, with the price of every step set by the caller.
 */
#include "content/toolkit/survey.h"

#include <cmath>
#include <limits>
#include <queue>

namespace content {
namespace {

double lengthOf(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace

double distanceBetween(Point a, Point b) { return lengthOf(a.x - b.x, a.y - b.y); }

double distanceToLine(Point from, Point to, double x, double y) {
    const Point way = to - from;
    // How far along the line the nearest point lies, 0 at `from` and 1 at `to`. The two must
    // differ, as their squared distance is the divisor.
    const double along =
        ((x - from.x) * way.x + (y - from.y) * way.y) / (way.x * way.x + way.y * way.y);
    const double share = std::clamp(along, 0.0, 1.0);
    return lengthOf(x - from.x - way.x * share, y - from.y - way.y * share);
}

double depthInOutline(std::span<const Point> corners, double x, double y) {
    double nearest = std::numeric_limits<double>::max();
    bool inside = false;
    // Starting from the last corner closes the outline. There must be at least one.
    Point from = corners.back();
    for (const Point to : corners) {
        nearest = std::min(nearest, distanceToLine(from, to, x, y));
        // Counts edges to the right that cross the height of y. A level edge never does, so the
        // division below is never by zero, and a corner shared by two edges is not counted twice.
        const bool level = (from.y > y) != (to.y > y);
        if (level && x < from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside ? nearest : -nearest;
}

std::vector<Point> findWay(Rect area, Point from, Point to, const StepCost& stepCost) {
    const auto indexOf = [&](Point p) { return (p.y - area.y) * area.w + p.x - area.x; };
    std::vector<int> cost(area.w * area.h, std::numeric_limits<int>::max());
    std::vector<Point> cameFrom(cost.size(), from);
    // The queue hands out its greatest entry, so costs go in negated to bring the cheapest square
    // first.
    std::priority_queue<std::pair<int, int>> open;
    cost[indexOf(from)] = 0;
    open.emplace(0, indexOf(from));
    while (!open.empty() && open.top().second != indexOf(to)) {
        const int index = open.top().second;
        const Point here{area.x + index % area.w, area.y + index / area.w};
        open.pop();
        for (const Point step : {Point{0, -1}, Point{1, 0}, Point{0, 1}, Point{-1, 0}}) {
            const Point next = here + step;
            // The price may depend on the square before, of which only one is kept, so the way
            // found is cheap but not surely the cheapest.
            const int price =
                area.contains(next) ? stepCost(cameFrom[index], here, next) : kImpassable;
            if (price == kImpassable || cost[index] + price >= cost[indexOf(next)]) continue;
            cost[indexOf(next)] = cost[index] + price;
            cameFrom[indexOf(next)] = here;
            open.emplace(-cost[indexOf(next)], indexOf(next));
        }
    }
    // The queue ran dry without reaching `to`. If both ends are the same square, the way is that
    // one square.
    if (open.empty()) return {};
    std::vector<Point> way{to};
    while (way.back() != from) way.push_back(cameFrom[indexOf(way.back())]);
    std::ranges::reverse(way);
    return way;
}

}  // namespace content
