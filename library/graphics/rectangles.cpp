/*
 * Draws, fills, shades and bevels rectangles on the screen, and fills them in bitmaps in memory.
 * Outline, fill and shade share one path, which hides the pointer, turns the corners into screen
 * points and passes them to a drawing function. The memory fills write straight to a surface, with
 * no pointer to hide and no origin to add.
 */
#include "library/graphics/rectangles.h"

#include "library/graphics/bitmaps.h"
#include "library/graphics/lines.h"
#include "library/graphics/palette.h"
#include "library/ui/mouse.h"

namespace {

using RectFn = void (*)(int x1, int x2, int y1, int y2);

void drawWith(RectFn draw, int x1, int y1, int x2, int y2) {
    const PointerHidden hidden(x1, y1, x2, y2);
    const Point first = xScreenPoint(x1, y1);
    const Point last = xScreenPoint(x2, y2);
    // The order changes here: both x values go first, as fg_box and fg_rect take them.
    draw(first.x, last.x, first.y, last.y);
}

void shade(int x1, int x2, int y1, int y2) {
    const Rect area = Rect::fromCorners(x1, y1, x2, y2).clippedTo(host::kScreenRect);
    if (area.empty()) return;
    Bytes pixels(static_cast<std::size_t>(area.w) * area.h);
    const Surface copy{pixels.data(), area.w, area.h};
    // The position set here serves both blits: the first copies the screen into `pixels`, the
    // second puts the darkened pixels back.
    fg_move(area.x, area.y);
    fg_blitsm(copy, copy.bounds());
    for (std::uint8_t& pixel : pixels) pixel = g_darker[pixel];
    fg_blitms(copy, copy.bounds());
}

}  // namespace

void xDrawRect(int x1, int y1, int x2, int y2) { drawWith(fg_box, x1, y1, x2, y2); }
void xFillRect(int x1, int y1, int x2, int y2) { drawWith(fg_rect, x1, y1, x2, y2); }
void xShadeRect(int x1, int y1, int x2, int y2) { drawWith(shade, x1, y1, x2, y2); }

void xShadowRect(int x1, int y1, int x2, int y2, int topLeftColour, int bottomRightColour) {
    const PointerHidden hidden(x1, y1, x2, y2);
    // Kept so that the caller's colour can be put back, as xLine draws in the current one.
    const int colour = xGetColor();
    xSetColor(topLeftColour);
    xLine(x1, y1, x1, y2);
    xLine(x1, y1, x2, y1);
    xSetColor(bottomRightColour);
    xLine(x2, y2, x1, y2);
    xLine(x2, y2, x2, y1);
    xSetColor(colour);
}

int xFillRectBM(int bitmap, int x1, int y1, int x2, int y2) {
    const int error = xLoadPic(bitmap);
    if (error == 0) xFillRectMem(xCurrentBmapPixels(), x1, y1, x2, y2);
    return error;
}

void xFillRectMem(Surface target, int x1, int y1, int x2, int y2) {
    target.fill(Rect::fromCorners(x1, y1, x2, y2), xGetColor());
}
