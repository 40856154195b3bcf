/*
 * Draws rectangles, text cuts and background for interface items, and copies screen pixels out and
 * back through one helper, copyPatch.
 */
#include "library/ui/painting.h"

#include "library/graphics/bitmaps.h"
#include "library/graphics/fonts.h"
#include "library/graphics/palette.h"
#include "library/graphics/rectangles.h"
#include "library/ui/mouse.h"

namespace {

// The function passed sets the direction: fg_getimage fills the pixels from the screen,
// fg_putimage writes them to it.
void copyPatch(ScreenPatch& patch, void (*copy)(Surface)) {
    if (patch.area.empty()) return;
    // The zeroed origin comes before the pointer check, which counts from that origin, and it
    // outlives the hiding because destructors run in reverse.
    const ScreenOrigin origin;
    const PointerHidden hidden(patch.area.grown(1));
    // Fastgraph places an image by its lower left corner.
    fg_move(patch.area.x, patch.area.bottom());
    copy({patch.pixels.data(), patch.area.w, patch.area.h});
}

}  // namespace

void fillArea(Rect area, int colour) {
    xSetColor(colour);
    if (!area.empty()) xFillRect(area.x, area.y, area.right(), area.bottom());
}

void outlineArea(Rect area, int colour) {
    xSetColor(colour);
    if (!area.empty()) xDrawRect(area.x, area.y, area.right(), area.bottom());
}

void redrawBackground(Rect area) {
    if (area.empty()) return;
    if (g_dialogLevel > 0) {
        xRefreshDialog(area.x, area.y, area.right(), area.bottom());
    } else {
        xRefreshScreen(area.x, area.y, area.right(), area.bottom());
    }
}

int blitArea(int bitmap, Rect source, Point to, bool transparent) {
    const auto blit = transparent ? xTransScr : xBlitScr;
    return blit(bitmap, source.x, source.y, source.w, source.h, to.x, to.y);
}

// The result is a view into the caller's characters, empty when not even the first one fits.
std::string_view fittedText(std::string_view text, int font, int width) {
    while (!text.empty() && xStringLengthId(text, font) > width) text.remove_suffix(1);
    return text;
}

ScreenPatch capturePatch(Rect area) {
    // An area wholly off the screen gives an empty patch, which copyPatch later ignores.
    area = area.clippedTo(host::kScreenRect);
    if (area.empty()) return {};
    ScreenPatch patch{area, Bytes(static_cast<std::size_t>(area.w) * area.h)};
    copyPatch(patch, fg_getimage);
    return patch;
}

void restorePatch(ScreenPatch patch) { copyPatch(patch, fg_putimage); }
