// Copies among bitmaps, the screen and memory.

#include "library/core/errors.h"
#include "library/graphics/bitmaps.h"
#include "library/graphics/lines.h"
#include "library/ui/mouse.h"

namespace {

using ScreenCopy = void (*)(Surface bitmap, Rect area);
using MemoryCopy = void (*)(Surface source, Rect area, Surface target, Point to);

// `area` lies in the bitmap and `onScreen` is the matching corner on the screen, whichever way the
// copy goes. The copy itself takes no screen position, so `xMove` has to set it first.
int copyWithScreen(ScreenCopy copy, int id, Rect area, Point onScreen) {
    if (const int error = xLoadPic(id)) return error;
    xMove(onScreen.x, onScreen.y);
    // Lasts until the return, so the pointer is neither drawn over nor copied into a bitmap.
    const PointerHidden hidden(Rect{onScreen.x, onScreen.y, area.w, area.h});
    copy(xCurrentBmapPixels(), area);
    return kNoError;
}

int copyBetween(MemoryCopy copy, int srcId, Rect area, int dstId, Point to) {
    if (const int error = xLoadPic(srcId)) return error;
    Surface source = xCurrentBmapPixels();

    // Loading the target unmaps a source in a block, and may evict one that shares its memory.
    Bytes lifted;
    const Rect inside = area.clippedTo(source.bounds());
    // Only pixels outside a block and without a share id stay put while the target is loaded, so
    // all others are lifted out first.
    if (!inside.empty() && (g_currentBM.block != 0 || g_currentBM.shareId != 0)) {
        lifted.resize(static_cast<std::size_t>(inside.w) * inside.h);
        const Surface spare{lifted.data(), inside.w, inside.h};
        fg_blitmm(source, inside, spare, {});
        source = spare;
        // The spare holds just the part inside the source, so the origin moves with it. For a 100
        // by 100 source, 20 by 5 pixels at (90, 10) give a spare of 10 by 5 and an area at (0, 0),
        // still 20 wide, which the copy clips.
        area = area.moved(-inside.x, -inside.y);
    }

    // This makes the target the current bitmap, so the source's surface had to be taken before.
    if (const int error = xLoadPic(dstId)) return error;
    copy(source, area, xCurrentBmapPixels(), to);
    return kNoError;
}

}  // namespace

int xBlitScr(int id, int srcX, int srcY, int w, int h, int x, int y) {
    return copyWithScreen(fg_blitms, id, {srcX, srcY, w, h}, {x, y});
}

int xTransScr(int id, int srcX, int srcY, int w, int h, int x, int y) {
    return copyWithScreen(fg_transms, id, {srcX, srcY, w, h}, {x, y});
}

int xBlitFromScr(int id, int x, int y, int w, int h, int dstX, int dstY) {
    // The bitmap receives the pixels here, so its target position goes in as the area and the
    // screen position as the corner.
    return copyWithScreen(fg_blitsm, id, {dstX, dstY, w, h}, {x, y});
}

int xBlit(int srcId, int srcX, int srcY, int w, int h, int dstId, int dstX, int dstY) {
    return copyBetween(fg_blitmm, srcId, {srcX, srcY, w, h}, dstId, {dstX, dstY});
}

int xTrans(int srcId, int srcX, int srcY, int w, int h, int dstId, int dstX, int dstY) {
    return copyBetween(fg_transmm, srcId, {srcX, srcY, w, h}, dstId, {dstX, dstY});
}

void xDirectBlit(Surface src, int srcX, int srcY, int w, int h, Surface dst, int dstX, int dstY) {
    fg_blitmm(src, {srcX, srcY, w, h}, dst, {dstX, dstY});
}

void xDirectTrans(Surface src, int srcX, int srcY, int w, int h, Surface dst, int dstX, int dstY) {
    fg_transmm(src, {srcX, srcY, w, h}, dst, {dstX, dstY});
}

void xDirectBlitIfDest(Surface src, int srcX, int srcY, int w, int h, Surface dst, int dstX,
                       int dstY) {
    fg_blitmmd(src, {srcX, srcY, w, h}, dst, {dstX, dstY});
}
