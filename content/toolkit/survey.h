// Measuring on a map that is drawn as lines: distances, and the ways between places.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/base/geometry.h"

namespace content {

double distanceBetween(Point a, Point b);

// From (x, y) to the nearest point of a straight line.
double distanceToLine(Point from, Point to, double x, double y);

// How far inside a polygon (x, y) lies; negative outside.
double depthInOutline(std::span<const Point> corners, double x, double y);

// What a step from `here` to `next` costs one who came from `before`.
using StepCost = std::function<int(Point before, Point here, Point next)>;
constexpr int kImpassable = -1;

// The squares of a cheap way without diagonal steps, both ends included. Empty if there is none.
std::vector<Point> findWay(Rect area, Point from, Point to, const StepCost& stepCost);

}  // namespace content
