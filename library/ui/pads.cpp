/*
 * Runs the pads of the current view through l_pads, a list laid over g_view.pads and its count,
 * where they are looked up by id. Marking only sets a pad up for the next xRefreshPads, while
 * xMovePads with redraw and xDrawPadsInd draw at once.
 */
#include "library/ui/pads.h"

#include "library/core/errors.h"
#include "library/ui/cells.h"

int g_padDown = 0;

namespace {

constexpr int kPadDisabled = -1;

constexpr ItemList<xPAD> l_pads{g_view.pads, g_view.numpads, placeOf};

// The Draw callback takes precedence over a cell, and a pad with neither draws nothing and still
// succeeds.
int draw(const xPAD& pad) {
    if (pad.userdrawn) {
        callUserDraw(pad.id);
    } else if (pad.cell != 0) {
        const std::optional<xIMAGECELL> cell = findCell(pad.cell);
        if (!cell) return kErrImageCell;
        if (cell->transparent) redrawBackground(placeOf(pad));
        blitCell(*cell, {pad.x, pad.y});
    }
    return kNoError;
}

}  // namespace

int xGetPadsIndex(int id) { return l_pads.indexOf(id); }

void xAddPads(const xPAD& pad) {
    if (xPAD* added = l_pads.put(pad)) l_pads.mark(*added);
}

void xDelPads(int id) { l_pads.remove(id); }

void xMovePads(int id, int x, int y, bool redraw) {
    const xPAD* pad = l_pads.find(id);
    if (!pad) return;
    // Has to come before moveItem, while the record still holds the place to erase.
    if (redraw) redrawBackground({pad->x, pad->y, pad->w + 1, pad->h + 1});
    moveItem(l_pads, id, {x, y});
    if (redraw) draw(*pad);
}

void xEnablePads(int id) {
    if (xPAD* pad = l_pads.find(id)) pad->disabled = 0;
}

void xDisablePads(int id) {
    if (xPAD* pad = l_pads.find(id)) pad->disabled = kPadDisabled;
}

// Only 0 counts as enabled, so any other value hides a pad from the mouse.
int xPointOverPad(int x, int y) {
    return l_pads.idAt({x, y}, [](const xPAD& pad) { return pad.disabled == 0; });
}

void xInitPads() {
    for (xPAD& pad : l_pads.all()) pad.dirty = 1;
}

void xMarkPads(int id) { l_pads.mark(id); }
void xMarkAllPads() { l_pads.markAll(); }
void xMarkAreaPads(int x1, int y1, int x2, int y2) { l_pads.markArea(x1, y1, x2, y2); }
void xRefreshPads() { l_pads.refresh(draw); }

int xDrawPadsInd(int index) {
    const xPAD* pad = l_pads.at(index);
    return pad ? draw(*pad) : kNoError;
}
