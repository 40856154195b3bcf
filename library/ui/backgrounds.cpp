// The backgrounds of screens and dialogs.
#include <algorithm>

#include "library/core/errors.h"
#include "library/graphics/bitmaps.h"
#include "library/ui/layers.h"
#include "library/ui/menu.h"
#include "library/ui/painting.h"

namespace {

// Draws the part of `place` that lies in `area`; `source` is what belongs at the place's corner.
int drawPiece(int bitmap, Point source, Rect place, Rect area, bool transparent) {
    const Rect part = place.clippedTo(area);
    if (part.empty()) return kNoError;
    const Point from = source + (part.origin() - place.origin());
    return blitArea(bitmap, {from.x, from.y, part.w, part.h}, part.origin(), transparent);
}

// Bands from the top, each as high as its bitmap, which repeats along it.
int drawBands(Rect area) {
    for (int band = 0, y = 0; y <= area.bottom(); ++band) {
        const int bitmap = g_dialog.bitmapid[band % g_dialog.numbitmaps];
        if (const int error = xLoadPic(bitmap)) return error;
        Rect place{0, y, g_currentBM.width, g_currentBM.height};
        if (place.empty()) return kErrBitmap;
        for (; place.x <= area.right(); place.x += place.w) {
            if (const int error = drawPiece(bitmap, {}, place, area, g_dialog.transparent)) {
                return error;
            }
        }
        y += place.h;
    }
    return kNoError;
}

// Along one side of a frame: a stretch of the dialog, and where it starts in the bitmap.
struct Stretch {
    int length;
    int source;
};

// The last cell ends with the dialog, so that a size which is no multiple of it keeps its edge.
Stretch frameStretch(int at, int size) {
    const int lastStart = std::max(size - kFrameCellSize, size / 2);
    if (at >= lastStart) return {size - at, 3 * kFrameCellSize - (size - at)};
    return {std::min(kFrameCellSize, lastStart - at), at == 0 ? 0 : kFrameCellSize};
}

int drawFrame(Rect area) {
    for (int y = 0; y <= area.bottom();) {
        const Stretch row = frameStretch(y, g_dialog.h);
        for (int x = 0; x <= area.right();) {
            const Stretch column = frameStretch(x, g_dialog.w);
            if (const int error =
                    drawPiece(g_dialog.bitmapid[0], {column.source, row.source},
                              {x, y, column.length, row.length}, area, g_dialog.transparent)) {
                return error;
            }
            x += column.length;
        }
        y += row.length;
    }
    return kNoError;
}

}  // namespace

void xRefreshScreen(int x1, int y1, int x2, int y2) {
    const ScreenOrigin origin;
    const Rect area = Rect::fromCorners(x1, y1, x2, y2).clippedTo(host::kScreenRect);
    if (area.empty()) return;
    for (int band = area.y / kScreenBandHeight;
         band < kMaxBackgroundBitmaps && g_screen.bandid[band] != 0; ++band) {
        const Rect place{0, band * kScreenBandHeight, host::kScreenWidth, kScreenBandHeight};
        drawPiece(g_screen.bandid[band], {}, place, area, false);
    }
    if (const int menuHeight = xGetMenuHeight(); menuHeight > 0 && area.y <= menuHeight) {
        xDrawMenuBar(true);
    }
}

int xRefreshDialog(int x1, int y1, int x2, int y2) {
    const Rect area = Rect::fromCorners(x1, y1, x2, y2).clippedTo({0, 0, g_dialog.w, g_dialog.h});
    if (area.empty()) return kNoError;
    return g_dialog.tiled ? drawFrame(area) : drawBands(area);
}
