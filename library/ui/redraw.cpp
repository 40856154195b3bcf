/*
 * Repaints the current view in layers and keeps a stack of saved screen rectangles. A redraw
 * paints the background, marks the items that this covered and then refreshes the marked ones from
 * bottom to top. The stack's lowest region goes to the extra memory pages when there are any;
 * other regions go to scratch files named by depth. Saving and restoring therefore have to see the
 * same l_regionDepth for the same region.
 */
#include "library/ui/redraw.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "library/core/errors.h"
#include "library/core/startup.h"
#include "library/emm/memory.h"
#include "library/files/file.h"
#include "library/graphics/bitmaps.h"
#include "library/ui/animations.h"
#include "library/ui/buttons.h"
#include "library/ui/edit_fields.h"
#include "library/ui/images.h"
#include "library/ui/list_boxes.h"
#include "library/ui/painting.h"
#include "library/ui/primitives.h"
#include "library/ui/scroll_bars.h"
#include "library/ui/strings.h"

namespace {

struct ItemKind {
    void (*markAll)();
    void (*markArea)(int x1, int y1, int x2, int y2);
    void (*refresh)();
};

// From the bottom of a view to its top.
constexpr ItemKind kItemKinds[] = {
    {xMarkAllPrim, xMarkAreaPrim, xRefreshPrim},
    {xMarkAllButton, xMarkAreaButton, xRefreshButton},
    {xMarkAllStrc, xMarkAreaStrc, xRefreshStrc},
    {xMarkAllStrv, xMarkAreaStrv, xRefreshStrv},
    {xMarkAllStre, xMarkAreaStre, xRefreshStre},
    {xMarkAllImage, xMarkAreaImage, xRefreshImage},
    {xMarkAllAnim, xMarkAreaAnim, xRefreshAnim},
    {xMarkAllListbox, xMarkAreaListbox, xRefreshListbox},
    {xMarkAllScrollbar, xMarkAreaScrollbar, xRefreshScrollbar},
};

constexpr int kMaxStrips = 5;
constexpr int kMaxStripSize = 64000;
// A strip of the full screen width holds the fewest rows, so if five of those cover the height,
// five are enough for any narrower region too.
static_assert(kMaxStripSize / host::kScreenWidth * kMaxStrips >= host::kScreenHeight);

// Comes before the strips of a saved region, each of which fits into one block.
struct RegionHeader {
    Int16 x, y, w, h;
    Int16 strips;
    Int16 widths[kMaxStrips];
    Int16 heights[kMaxStrips];

    Rect area() const { return {x, y, w, h}; }
};
static_assert(sizeof(RegionHeader) == 30);

int l_regionDepth = 0;

// The pages have room for one region, so only the one saved at depth 0 may use them.
bool regionInPages() { return l_regionDepth == 0 && g_extraScreen[0] != 0; }
std::string regionFileName() { return xScratchName('R', l_regionDepth); }

RegionHeader headerFor(Rect area) {
    RegionHeader header{area.x, area.y, area.w, area.h};
    // A 640 x 250 area gets 64000 / 640 = 100 rows in a strip, hence strips of 100, 100 and 50
    // rows. An empty patch has no rows and never reaches the division by its width.
    for (int rows = area.h; rows > 0; ++header.strips) {
        header.widths[header.strips] = area.w;
        header.heights[header.strips] = std::min(rows, kMaxStripSize / area.w);
        rows -= header.heights[header.strips];
    }
    return header;
}

// Maps the extra page of a strip and gives the strip's bytes in it.
ByteSpan lockStrip(const RegionHeader& header, int strip) {
    // The first page starts with the header, so its strip begins 30 bytes in.
    return xLockBytes(g_extraScreen[strip])
        .subspan(strip == 0 ? sizeof(RegionHeader) : 0,
                 static_cast<std::size_t>(header.widths[strip]) * header.heights[strip]);
}

void saveToPages(const ScreenPatch& patch) {
    const RegionHeader header = headerFor(patch.area);
    xLock<RegionHeader>(g_extraScreen[0]) = header;
    ByteView rest = patch.pixels;
    for (int i = 0; i < header.strips; ++i) {
        const ByteSpan strip = lockStrip(header, i);
        std::ranges::copy(rest.first(strip.size()), strip.begin());
        // Strips follow each other without gaps in the patch, and loadFromPages relies on the same
        // order when it appends them.
        rest = rest.subspan(strip.size());
    }
}

ScreenPatch loadFromPages() {
    const RegionHeader header = xLock<RegionHeader>(g_extraScreen[0]);
    ScreenPatch patch{header.area()};
    for (int i = 0; i < header.strips; ++i) append(patch.pixels, lockStrip(header, i));
    return patch;
}

bool saveToFile(const ScreenPatch& patch) {
    xFile file(regionFileName(), kOpenCreate);
    return file && file.write(bytesOf(headerFor(patch.area))) && file.write(patch.pixels) &&
           file.close();
}

std::optional<ScreenPatch> loadFromFile() {
    const xFile file(regionFileName());
    RegionHeader header;
    if (!file || !file.read(writableBytesOf(header))) return std::nullopt;
    const Rect area = header.area();
    // A region that lay wholly off the screen was saved as a bare header. Restoring it succeeds
    // and draws nothing.
    if (area.empty()) return ScreenPatch{};
    // The header sizes the buffer and the later copy, so an area that reaches beyond the screen is
    // rejected before either.
    if (!host::kScreenRect.contains(area)) return std::nullopt;
    ScreenPatch patch{area, Bytes(static_cast<std::size_t>(area.w) * area.h)};
    if (!file.read(patch.pixels)) return std::nullopt;
    return patch;
}

}  // namespace

void xRefresh() {
    const host::Drawing drawing;
    for (const ItemKind& kind : kItemKinds) kind.refresh();
    g_view.dirty = 0;
}

void xRedraw() {
    const host::Drawing drawing;
    redrawBackground(g_dialogLevel > 0 ? Rect{0, 0, g_dialog.w, g_dialog.h} : host::kScreenRect);
    // The new background has painted over the items, so all are marked, changed or not.
    for (const ItemKind& kind : kItemKinds) kind.markAll();
    xRefresh();
}

void xRedrawArea(int x1, int y1, int x2, int y2) {
    const host::Drawing drawing;
    redrawBackground(Rect::fromCorners(x1, y1, x2, y2));
    for (const ItemKind& kind : kItemKinds) kind.markArea(x1, y1, x2, y2);
    // Also draws items outside the rectangle that were already marked.
    xRefresh();
}

int xSaveRegion(int x, int y, int w, int h) {
    // Nothing is pushed for such a size, so no xRestoreRegion belongs to this call. A region off
    // the screen, by contrast, is pushed.
    if (w <= 0 || h <= 0) return kNoError;
    const ScreenPatch patch = capturePatch({x, y, w, h});
    if (regionInPages()) {
        saveToPages(patch);
    } else if (!saveToFile(patch)) {
        return kErrFileNotCreated;
    }
    // Rises only after a successful save, so a failed one leaves the stack as it was.
    ++l_regionDepth;
    return kNoError;
}

int xRestoreRegion() {
    if (l_regionDepth == 0) return kNoError;
    // Goes down before loading, because the choice of pages and the file name must come out as
    // they did at the save. It stays down if the load fails.
    --l_regionDepth;
    std::optional<ScreenPatch> patch = regionInPages() ? loadFromPages() : loadFromFile();
    if (!patch) return kErrFileNotOpened;
    restorePatch(std::move(*patch));
    return kNoError;
}
