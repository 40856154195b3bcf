/*
 * Reads and draws pixels and lines on the screen and in bitmaps. Screen calls take coordinates
 * from the current dialog's origin, add g_xOffsetX and g_xOffsetY and hand over to the kit, whose
 * graphics position links one line to the next. The bitmap calls load their bitmap first and take
 * coordinates within it, whatever the dialog.
 */
#include "library/graphics/lines.h"

#include <cstdlib>

#include "library/graphics/bitmaps.h"
#include "library/ui/layers.h"
#include "library/ui/mouse.h"

namespace {

using LineFn = void (*)(int x, int y);

// The graphics position, from the dialog's origin.
Point position() { return Point{fg_getxpos(), fg_getypos()} - xScreenPoint(0, 0); }

void lineTo(Point end, LineFn draw) {
    // Read before drawing, as drawing moves it. The pointer's area is given in dialog coordinates,
    // while draw wants the screen's.
    const Point start = position();
    const PointerHidden hidden(start.x, start.y, end.x, end.y);
    const Point onScreen = xScreenPoint(end.x, end.y);
    draw(onScreen.x, onScreen.y);
}

}  // namespace

Point xScreenPoint(int x, int y) { return {x + g_xOffsetX, y + g_xOffsetY}; }

int xGetPixel(int x, int y) {
    const Point at = xScreenPoint(x, y);
    return fg_getpixel(at.x, at.y);
}

void xSetPixel(int x, int y) {
    const PointerHidden hidden(x, y, x, y);
    const Point at = xScreenPoint(x, y);
    fg_point(at.x, at.y);
}

int xGetPixelBM(int bitmap, int x, int y) {
    if (const int error = xLoadPic(bitmap)) return error;
    return xCurrentBmapPixels().pixel({x, y});
}

void xSetPixelBM(int bitmap, int x, int y) {
    if (xLoadPic(bitmap) == 0) xCurrentBmapPixels().plot({x, y}, fg_getcolor());
}

void xMove(int x, int y) {
    const Point at = xScreenPoint(x, y);
    fg_move(at.x, at.y);
}

void xLine(int x1, int y1, int x2, int y2) {
    xMove(x1, y1);
    xLineAbs(x2, y2);
}

void xLineRel(int dx, int dy) { lineTo(position() + Point{dx, dy}, fg_draw); }
void xLineAbs(int x, int y) { lineTo({x, y}, fg_draw); }

void xXorLine(int x1, int y1, int x2, int y2) {
    xMove(x1, y1);
    xXorLineAbs(x2, y2);
}

void xXorLineRel(int dx, int dy) { lineTo(position() + Point{dx, dy}, fg_drawx); }
void xXorLineAbs(int x, int y) { lineTo({x, y}, fg_drawx); }

void xHLine(int x, int y, int length) {
    // The end is inclusive: x 10 with length 5 covers 10 to 14.
    if (length > 0) xLine(x, y, x + length - 1, y);
}

void xVLine(int x, int y, int length) {
    if (length > 0) xLine(x, y, x, y + length - 1);
}

void xLineBM(int bitmap, int x1, int y1, int x2, int y2) {
    if (xLoadPic(bitmap) != 0) return;
    const Surface pixels = xCurrentBmapPixels();

    Point at{x1, y1};
    Point end{x2, y2};
    // Leaves the left end first, or the upper one when the line is vertical, so that either order
    // of the ends gives the same pixels.
    if (at.y > end.y) std::swap(at, end);
    if (at.x > end.x) std::swap(at, end);

    const int dx = end.x - at.x;
    const int dy = std::abs(end.y - at.y);
    const Point across{1, 0};
    const Point along{0, end.y < at.y ? -1 : 1};
    const auto [shorter, longer] = std::minmax(dx, dy);
    // Steps along the longer side, and along the shorter one as well whenever sum reaches longer.
    // From 0, 0 to 4, 2 it plots (0, 0), (1, 0), (2, 1), (3, 1) and (4, 2). Equal ends plot one
    // pixel.
    for (int step = 0, sum = 0; step <= longer; ++step) {
        pixels.plot(at, fg_getcolor());
        at = at + (dx >= dy ? across : along);
        sum += shorter;
        if (sum >= longer) {
            sum -= longer;
            at = at + (dx >= dy ? along : across);
        }
    }
}
