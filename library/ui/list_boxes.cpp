/*
 * Stores the entries of the current view's list boxes in chains of memory blocks and draws the
 * rows in sight. An entry takes a slot of fixed size, so its place follows from its index and the
 * width of its box. Setters mark what has changed, and `xRefreshListbox` paints the marked boxes
 * later, while a press or a move of the linked scroll bar refreshes at once. `xInitListbox` has to
 * run before entries are added, and `xEndListbox` gives the blocks back.
 */
#include "library/ui/list_boxes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "library/core/timer.h"
#include "library/emm/memory.h"
#include "library/graphics/fonts.h"
#include "library/ui/items.h"
#include "library/ui/painting.h"
#include "library/ui/scroll_bars.h"

namespace {

constexpr int kBlockSize = 16384;
// With the header's 8 bytes this stays inside a block: at width 32 a slot is 33 bytes, so 484
// entries fill 15972 of them.
constexpr int kEntryBytesPerBlock = 16000;
constexpr int kUsualWidth = 32;
constexpr int kDoubleClickTicks = 5;
constexpr int kNoEntry = -1;

// Starts each block of a box's chain; the entries follow, each with a NUL after it.
struct xLBB {
    Int16 next;
    // The range is fixed when the block joins the chain, whether or not its slots are filled yet.
    Int16 first, last;  // the entries that belong here
    Int16 count;
};
static_assert(sizeof(xLBB) == 8);

constexpr ItemList<xLBOX> l_boxes{g_view.lboxes, g_view.numlboxes, placeOf};

// When the last press on a row came; empty until there has been one.
std::optional<int> l_clickTick;

// --- Storage ---

void freeChain(xMHANDLE block) {
    while (block != 0) xFreeBlock(std::exchange(block, xLock<xLBB>(block).next));
}

// The block that an entry belongs in, or the last one when the chain is too short.
xMHANDLE blockFor(const xLBOX& box, int index) {
    // At 484 entries per block, entry 500 lies beyond the first block's last, 483, and is found in
    // the second, which covers 484 to 967. The walk needs a first block, so callers check for one
    // or for an existing entry.
    xMHANDLE block = box.firstBlock;
    for (;;) {
        const xLBB& header = xLock<xLBB>(block);
        if (index <= header.last || header.next == 0) return block;
        block = header.next;
    }
}

// Maps an entry that exists and gives its bytes.
ByteSpan lockEntry(const xLBOX& box, int index) {
    const xMHANDLE block = blockFor(box, index);
    const std::size_t size = box.width + 1;
    // Entry 500 in a block that starts at 484 is slot 16, at 8 + 16 * 33 = 536.
    const std::size_t offset = sizeof(xLBB) + (index - xLock<xLBB>(block).first) * size;
    return xLockBytes(block).subspan(offset, size);
}

std::string readEntry(const xLBOX& box, int index) {
    const std::string_view slot = bytesText(lockEntry(box, index));
    return std::string(slot.substr(0, slot.find('\0')));
}

// The text is a copy, since the caller's may lie in the page frame.
void writeEntry(const xLBOX& box, int index, std::string text) {
    // Cuts a long text and fills up a short one with NULs, so that nothing of the slot's former
    // text remains.
    text.resize(box.width);
    text.push_back('\0');
    std::ranges::copy(textBytes(text), lockEntry(box, index).begin());
}

// Makes room for one more entry; false when there is no memory for it.
bool growChain(const xLBOX& box) {
    if (box.firstBlock == 0) return false;
    xMHANDLE block = blockFor(box, box.count);
    // At 484 entries in the usual width, the next index is past the first block's last, 483, and a
    // second block is needed. It is linked after its allocation has succeeded, so a failure leaves
    // the chain as it was.
    if (box.count > xLock<xLBB>(block).last) {
        const xMHANDLE added = xAllocBlock(kBlockSize);
        if (added == 0) return false;
        xLock<xLBB>(std::exchange(block, added)).next = added;
        xLock<xLBB>(added) = {.first = box.count, .last = box.count + box.perBlock - 1};
    }
    ++xLock<xLBB>(block).count;
    return true;
}

void forgetEntries(xLBOX& box) {
    box.top = box.last = box.selected = box.drawnSel = kNoEntry;
    box.visible = box.count = 0;
}

// Empties a box for its current width. The first block stays with it and gets a fresh header, and
// the blocks after it are freed.
void reset(xLBOX& box) {
    forgetEntries(box);
    box.perBlock = kEntryBytesPerBlock / (box.width + 1);
    l_boxes.mark(box);
    if (box.firstBlock == 0) return;
    freeChain(std::exchange(xLock<xLBB>(box.firstBlock), {.last = box.perBlock - 1}).next);
}

// Also the null check for its callers, which pass on whatever the search by id gave.
bool hasEntry(const xLBOX* box, int index) { return box && index >= 0 && index < box->count; }

xLBOX* findFilled(int id) {
    xLBOX* box = l_boxes.find(id);
    return box && box->count > 0 ? box : nullptr;
}

// --- The linked scroll bar ---

void enableScrollbarIfNeeded(const xLBOX& box) {
    if (box.sbarId == 0) return;
    if (box.count > box.rows) {
        xEnableScrollbar(box.sbarId);
    } else {
        xDisableScrollbar(box.sbarId);
    }
}

// For 20 entries in 8 rows the range is 0 to 12, the last top that still fills the box, and a page
// is 7, which keeps one row in sight.
void updateScrollbar(int id) {
    const xLBOX* box = l_boxes.find(id);
    if (!box || box->sbarId == 0) return;
    xSetScrollbarRange(box->sbarId, 0, box->count - box->rows);
    xSetScrollbar(box->sbarId, box->selected);
    xSetScrollbarPage(box->sbarId, box->rows - 1);
    enableScrollbarIfNeeded(*box);
}

// --- Drawing ---

int rowTop(const xLBOX& box, int index) { return box.textY + (index - box.top) * box.rowHeight; }

void fillRow(const xLBOX& box, int index) {
    // The bar starts a pixel above the text and reaches into the next row's bar, hence the
    // clipping at the box's edge.
    const Rect bar{box.x, rowTop(box, index) - 1, box.w, box.rowHeight + 1};
    fillArea(bar.clippedTo(placeOf(box)), index == box.selected ? box.selColour : box.backColour);
}

void drawRowText(const xLBOX& box, int index) {
    if (index == box.selected) {
        xSetFont(box.font, box.selTextColour, box.selShadowColour, box.selThirdColour, box.effects);
    } else {
        xSetFont(box.font, box.colour, box.shadowColour, box.thirdColour, box.effects);
    }
    const std::string text = readEntry(box, index);
    xStringL(box.textX, rowTop(box, index),
             fittedText(text, box.font, placeOf(box).right() - box.textX));
}

void drawWhole(const xLBOX& box) {
    fillArea(placeOf(box), box.backColour);
    for (int index = box.top; index < box.top + box.visible; ++index) {
        if (index == box.selected) fillRow(box, index);
        drawRowText(box, index);
    }
}

void drawSelection(const xLBOX& box) {
    // The old row goes first: its bar overlaps its neighbour's by a pixel, so the new selection
    // has to be painted over it. Rows out of sight are skipped, and so is `kNoEntry`.
    for (const int index : {box.drawnSel, box.selected}) {
        if (index < box.top || index >= box.top + box.visible) continue;
        fillRow(box, index);
        drawRowText(box, index);
    }
}

}  // namespace

int xGetListboxIndex(int id) { return l_boxes.indexOf(id); }

void xResetListboxData(int id) {
    if (xLBOX* box = l_boxes.find(id)) reset(*box);
}

void xSetListboxWidth(int id, int width) {
    // The upper limit leaves room for the NUL, so that a block holds at least one entry.
    width = std::clamp(width, 0, kEntryBytesPerBlock - 1);
    xLBOX* box = l_boxes.find(id);
    if (!box || box->width == width) return;
    box->width = width;
    reset(*box);
}

void xAddListboxData_NoUpdate(int id, std::string_view text) {
    // Copied before the calls below map any block, which could change what the caller's text
    // points to.
    std::string copy(text);
    xLBOX* box = l_boxes.find(id);
    if (!box || box->count >= kMaxListEntries || !growChain(*box)) return;
    // The slot just past the end is written before the count includes it. A full box or a lack of
    // memory has already dropped the text silently.
    writeEntry(*box, box->count, std::move(copy));
    if (box->count == 0) box->top = box->selected = 0;
    ++box->count;
    // Once all rows are taken, a new entry lands out of sight and needs no repainting. Before
    // that, `last` climbs from -1 along with the rows.
    if (box->visible < box->rows) {
        ++box->visible;
        ++box->last;
        l_boxes.mark(*box);
    }
}

void xAddListboxData(int id, std::optional<std::string_view> text) {
    if (text) xAddListboxData_NoUpdate(id, *text);
    updateScrollbar(id);
}

void xAddListboxDataList(int id, std::span<const std::string> texts) {
    // The scroll bar is adjusted once, after the last text, rather than for each of them.
    for (const std::string& text : texts) xAddListboxData_NoUpdate(id, text);
    updateScrollbar(id);
}

void xSetListboxData(int id, int index, std::string_view text) {
    xLBOX* box = l_boxes.find(id);
    if (!hasEntry(box, index)) return;
    writeEntry(*box, index, std::string(text));
    l_boxes.mark(*box);
}

std::string xGetListboxData(int id, int index) {
    const xLBOX* box = l_boxes.find(id);
    return hasEntry(box, index) ? readEntry(*box, index) : "";
}

void xSortListbox(int id, int first, int count) {
    const xLBOX* box = l_boxes.find(id);
    if (!box) return;
    first = std::max(first, 0);
    const int end = count < 0 ? int{box->count} : std::min<int>(first + count, box->count);

    std::vector<std::string> entries;
    // The texts are collected as strings of their own, sorted, and written back over the same
    // slots. The selection keeps its index, so it may end up on another text. A range that starts
    // past the end is empty and changes nothing.
    for (int index = first; index < end; ++index) entries.push_back(readEntry(*box, index));
    std::ranges::sort(entries);
    for (std::string& entry : entries) writeEntry(*box, first++, std::move(entry));
}

void xSetListbox(int id, int index) {
    xLBOX* box = findFilled(id);
    if (!box) return;
    // An index past the end selects the last entry: 50 in a box of 10 becomes 9.
    index = std::clamp(index, kNoEntry, box->count - 1);
    if (index == box->selected) return;
    box->selected = index;
    // `drawnSel` keeps the row that is lit on the screen until the refresh has repainted it.
    box->selDirty = 1;
}

void xMoveListbox(int id, int top) {
    xLBOX* box = findFilled(id);
    if (!box) return;
    // With 20 entries in 8 rows a top of 15 becomes 12, and rows 12 to 19 show. With 5 entries the
    // limit is -3, which the clamp raises to 0.
    top = std::clamp(std::min(top, box->count - box->rows), 0, box->count - 1);
    if (top == box->top) return;
    box->top = top;
    box->last = std::min<int>(box->count, top + box->rows) - 1;
    box->visible = box->last - top + 1;
    l_boxes.mark(*box);
    if (box->sbarId != 0) xSetScrollbar(box->sbarId, top);
}

void xShowListbox(int id, int index) {
    const xLBOX* box = findFilled(id);
    if (!box) return;
    index = std::clamp(index, 0, box->count - 1);
    // Entry 12 in a box of 8 rows gives top 5, so that 12 is the last row. Near the start the top
    // is held at 0.
    if (index < box->top || index > box->last) xMoveListbox(id, index + 1 - box->rows);
}

int xGetListboxTop(int id) {
    const xLBOX* box = l_boxes.find(id);
    return box ? int{box->top} : 0;
}

bool xProcessListboxEvents(int x, int y) {
    // The height counts filled rows, so the space below the last entry and an empty box take no
    // press.
    const xLBOX* box = l_boxes.first([&](const xLBOX& each) {
        return Rect{each.x, each.textY, each.w, each.visible * each.rowHeight}.contains(
            Point{x, y});
    });
    if (!box) return false;

    const int before = box->selected;
    // With text from 50 and rows of 10 pixels, a press at 73 is on row 2, counted from the top
    // entry.
    xSetListbox(box->id, box->top + (y - box->textY) / box->rowHeight);
    xRefreshListbox();

    const int now = xGetTimer();
    // A double click needs a press on the entry that was already selected, less than 5 ticks after
    // the previous one.
    const bool again =
        box->selected == before && l_clickTick && now < *l_clickTick + kDoubleClickTicks;
    l_clickTick = now;
    xAddEvent(
        xMakeEvent(again ? kEventListDouble : kEventListSelect, {x, y}, box->id, box->selected));
    return true;
}

void xListboxScrollbarEvent(int sbarId, int value) {
    const xLBOX* box = l_boxes.first([&](const xLBOX& each) { return each.sbarId == sbarId; });
    if (!box) return;
    xMoveListbox(box->id, value);
    xRefreshListbox();
}

void xInitListbox() {
    l_clickTick.reset();
    for (xLBOX& box : l_boxes.all()) {
        box.firstBlock = xAllocBlock(kBlockSize);
        // The header is cleared first because `reset` frees the chain that it finds there. A box
        // that got no block keeps 0 and refuses entries.
        if (box.firstBlock != 0) xLock<xLBB>(box.firstBlock) = {};
        box.width = kUsualWidth;
        reset(box);
    }
}

void xEndListbox() {
    for (xLBOX& box : l_boxes.all()) {
        freeChain(std::exchange(box.firstBlock, 0));
        forgetEntries(box);
    }
}

void xMarkListbox(int id) { l_boxes.mark(id); }
void xMarkAllListbox() { l_boxes.markAll(); }
void xMarkAreaListbox(int x1, int y1, int x2, int y2) { l_boxes.markArea(x1, y1, x2, y2); }

void xRefreshListbox() {
    for (xLBOX& box : l_boxes.all()) {
        // A full repaint includes the selection, so it takes precedence over `selDirty`.
        if (box.dirty) {
            drawWhole(box);
        } else if (box.selDirty) {
            drawSelection(box);
        } else {
            continue;
        }
        box.dirty = box.selDirty = 0;
        box.drawnSel = box.selected;
        enableScrollbarIfNeeded(box);
    }
}
