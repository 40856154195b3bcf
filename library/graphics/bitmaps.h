// Bitmaps: resources that name a picture, which is loaded on first use. Every operation clips, and
// those with a result give 0 or an error number.
//
// A bitmap that lies in a block is mapped by whatever uses it, so a `Surface` from here is good
// only until the next mapping by anyone.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "library/graphics/records.h"
#include "platform/kit/surface.h"

constexpr int kNoBitmap = -1;

// The record of the bitmap used last, if there is one.
extern xBITMAP g_currentBM;

// Blocks of 64 KB for a saved screen, or all 0 when expanded memory is scarce.
extern std::array<int, 5> g_extraScreen;

// Takes the shared bitmap page and, from a pool of `kb` or more, the extra screen pages.
void xSetExtraScreenLimit(int kb);
int xInitPic();

// Makes the bitmap loaded, current and mapped.
int xLoadPic(int id);

// The pixels of `g_currentBM`.
Surface xCurrentBmapPixels();

// Frees a resident bitmap's memory; its next use reads the picture again.
int xUnloadPic(int id);

// Takes the shared page away from its bitmap and returns its block, as scratch memory.
int xDirtyTempBM();

// Unloads the bitmap and gives it another picture. A name too long for the record is refused.
int xSetBmapName(int id, std::string_view name);

// The record of the bitmap after `xLoadPic`, or nothing when that fails.
std::optional<xBITMAP> xGetBmap(int id);

// The pixels of a loaded bitmap, else an empty surface. Nothing is loaded or mapped.
Surface xGetBmapAddress(int id);

void xFillBmap(int id, int colour);
void xClearBmap(int id);

// --- Copies. The Trans forms leave out colour 0 of the source. ---

// To and from the screen, where (x, y) counts from the current dialog's origin.
int xBlitScr(int id, int srcX, int srcY, int w, int h, int x, int y);
int xTransScr(int id, int srcX, int srcY, int w, int h, int x, int y);
int xBlitFromScr(int id, int x, int y, int w, int h, int dstX, int dstY);

int xBlit(int srcId, int srcX, int srcY, int w, int h, int dstId, int dstX, int dstY);
int xTrans(int srcId, int srcX, int srcY, int w, int h, int dstId, int dstX, int dstY);

// Memory to memory. `xDirectBlitIfDest` writes only where the target is not colour 0.
void xDirectBlit(Surface src, int srcX, int srcY, int w, int h, Surface dst, int dstX, int dstY);
void xDirectTrans(Surface src, int srcX, int srcY, int w, int h, Surface dst, int dstX, int dstY);
void xDirectBlitIfDest(Surface src, int srcX, int srcY, int w, int h, Surface dst, int dstX,
                       int dstY);
