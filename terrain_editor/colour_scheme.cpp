/*
 * Runs the dialog in which one colour scheme is edited. initColors copies the scheme to l_cs, has
 * clean bring it within range, and opens the dialog. From then on colEvent changes l_cs or the
 * current slot l_ind, and drawIt writes the texts anew and marks the images for colDraw, while
 * colLegal settles which controls may be used. OK hands l_cs to l_callback, and Cancel drops it.
 * This state is shared by the whole file, so it serves one dialog at a time.
 */
#include "terrain_editor/colour_scheme.h"

#include "common/dialogs.h"
#include "common/editor_program.h"
#include "common/terrain_info.h"
#include "library/ui/painting.h"
#include "library/vexa3.h"
#include "terrain_editor/dialogs.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/swatches.h"

namespace terrain {
namespace {

using namespace ids::scheme;
using common::COLORSCHEME;
using common::kPatternSide;
using common::kSchemeSlots;
using ids::kSwatchSide;

constexpr int kMaxElevation = 60;
constexpr int kUsualElevation = 10;
constexpr int kMarkerSide = 8;

// Rows go by scheme type and columns by slot. Slots without a text hold an empty one, with which
// drawIt wipes the label of the type shown before.
constexpr std::string_view l_coltext[common::kSchemeTypeCount][kSchemeSlots] = {
    {"Color"},
    {"Edge", "Color 1", "Color 2", "Color 3"},
    {"Darkest", "...", "...", "Middle", "...", "...", "Lightest"},
    {"Edge", "Color", "Light", "Shade"},
    {"Edge", "Color", "Shade"},
    {"Edge", "Color"},
    {"Edge", "Color 1", "Color 2", "Color 3", "Color 4"},
    {"Edge", "Color 1", "Color 2", "Color 3", "Color 4", "Light", "Shade"},
    {"Edge", "Color 1", "Color 2", "Color 3", "Light", "Shade"},
};

COLORSCHEME l_cs;
int l_ind = 0;  // the current slot
std::function<void(const COLORSCHEME&)> l_callback;

bool isFractal() { return l_cs.Type == common::kSchemeFractal; }
bool hasPattern() { return common::schemeHasPattern(l_cs.Type); }
bool usesSlot(int slot) { return slot < common::schemeColourCount(l_cs.Type); }

// Must run before anything is drawn, since the type and the colours are used as indexes and in
// drawing.
void clean() {
    // Comes first because the tests below depend on the type. A type without even a first colour
    // becomes a solid one.
    if (!usesSlot(0)) l_cs.Type = common::kSchemeSolid;
    if (l_cs.Elevation < 0 || l_cs.Elevation > kMaxElevation) l_cs.Elevation = kUsualElevation;
    if (!isFractal()) l_cs.Peak = 0;
    for (Int16& colour : l_cs.Color) {
        // Colours 0 to 191 stay, and 192 or a negative one becomes 0.
        if (colour < 0 || colour >= ids::kSchemeColours) colour = 0;
    }
    if (!hasPattern()) std::ranges::fill(l_cs.Pattern, 0);
}

void drawPatternCell(int cell) {
    const Point at = kPatternArea.origin() +
                     Point{cell % kPatternSide * kSwatchSide, cell / kPatternSide * kSwatchSide};
    frameSwatch(at);
    // A cell holds a slot, not a colour, so a new colour for a slot shows in each cell painted
    // with it.
    if (hasPattern()) fillSwatch(at, l_cs.Color[l_cs.Pattern[cell]]);
}

void drawPatternGrid() {
    // Without a pattern the cells get frames but no filling, so the old colours have to be cleared
    // away here.
    if (!hasPattern()) redrawBackground(kPatternArea);
    outlineArea(kPatternArea.grown(1), kFrameColour);
    for (int cell = 0; cell < common::kPatternCells; ++cell) drawPatternCell(cell);
}

// Colours run down columns of 16. Colour 35 is in column 2, row 3, so its marker starts 11 pixels
// right of and 16 below the picture's corner.
void drawPalette(Point at) {
    const int colour = l_cs.Color[l_ind];
    blitArea(ids::bitmaps::kOwn, ids::bitmaps::kPalette, at, false);
    outlineArea({at.x + colour / kPaletteRows * kPaletteStep + 1,
                 at.y + colour % kPaletteRows * kPaletteStep + 1, kMarkerSide, kMarkerSide},
                kBrightColour);
}

void drawSlot(int slot, Point at) {
    if (usesSlot(slot)) {
        fillSwatch(at, l_cs.Color[slot]);
    } else {
        // Wipes the colour that the slot may have had under another type.
        redrawBackground({at.x, at.y, kSwatchSide, kSwatchSide});
    }
    frameSwatch(at, slot == l_ind ? kBrightColour : kFrameColour);
}

void colDraw(int id) {
    if (id == kPatternImage) {
        drawPatternGrid();
    } else if (id == kPaletteImage) {
        drawPalette(xWhereIsImage(id));
    } else {
        // Any other image is taken for a swatch, so a new image in the dialog needs its own branch
        // above.
        drawSlot(kSwatches.indexOf(id), xWhereIsImage(id));
    }
}

void colLegal() {
    common::enableButtons({ids::kOk, ids::kCancel});
    common::showChoice(kTypeButtons, l_cs.Type);
    common::allowScrollbar(kElevationBar, isFractal());
    showPair(kPeakOn, kPeakOff, l_cs.Peak != 0, isFractal());
    for (int slot = 0; slot < kSchemeSlots; ++slot) {
        common::showOption(kSlotButtons[slot], slot == l_ind, usesSlot(slot));
    }
    // Cells are painted with the current slot, and only the first kPatternSlots slots may stand in
    // a pattern.
    const bool paintable = hasPattern() && l_ind < common::kPatternSlots;
    paintable ? xEnablePads(kPatternPad) : xDisablePads(kPatternPad);
    xRefresh();
}

void drawIt() {
    xSetStrv(kElevation, isFractal() ? strf("%d", l_cs.Elevation) : "");
    xSetStrv(kPeak, !isFractal() ? "" : l_cs.Peak != 0 ? "On" : "Off");
    common::showOnScrollbar(kElevationBar, l_cs.Elevation);
    for (int slot = 0; slot < kSchemeSlots; ++slot) {
        xSetStrv(kSlotLabels[slot], l_coltext[l_cs.Type][slot]);
        xSetStrv(kSlotValues[slot], usesSlot(slot) ? strf("%d", l_cs.Color[slot]) : "");
    }
    xMarkAllImage();
    xLegalButtons();
}

void onButton(int id) {
    if (id == ids::kOk || id == ids::kCancel) {
        // The texts and l_cs outlive the dialog, so the scheme can still be passed on after
        // closing.
        xCloseDialog();
        if (id == ids::kOk) l_callback(l_cs);
        return;
    }
    // Back to the first slot, as the new type may lack the old one. Colours and pattern are kept,
    // so returning to the former type brings them back.
    if (common::takeChoice(kTypeButtons, id, l_cs.Type)) l_ind = 0;
    common::takeChoice(kSlotButtons, id, l_ind);
    if (id == kPeakOn || id == kPeakOff) l_cs.Peak = id == kPeakOn;
    drawIt();
}

void pickColour(Point at) {
    const Point inside = at - kPaletteArea.origin();
    // The reverse of drawPalette: 12 across and 17 down is column 2, row 3, hence 2 * 16 + 3 = 35.
    // The clamp keeps a pointer beyond the edge within 0 to 191.
    l_cs.Color[l_ind] = std::clamp(inside.x / kPaletteStep * kPaletteRows + inside.y / kPaletteStep,
                                   0, ids::kSchemeColours - 1);
    drawIt();
}

void paintCell(Point at) {
    // A drag can leave the grid, and the cell worked out below would then be wrong.
    if (!kPatternArea.contains(at)) return;
    const Point inside = at - kPatternArea.origin();
    // With a swatch side of 18, a point 40 across and 20 down is column 2 of row 1, which is cell
    // kPatternSide + 2.
    const int cell = inside.x / kSwatchSide + inside.y / kSwatchSide * kPatternSide;
    l_cs.Pattern[cell] = static_cast<std::uint8_t>(l_ind);
    // Nothing else on the dialog depends on the pattern, so one cell is enough.
    drawPatternCell(cell);
}

int colEvent(const xEVENT& event) {
    if (event.what == kEventButton) {
        onButton(event.message);
    } else if (event.what == kEventPadDown || event.what == kEventPadDrag) {
        event.message == kPalettePad ? pickColour(event.where) : paintCell(event.where);
    } else if (event.what == kEventScroll) {
        l_cs.Elevation = event.data;
        drawIt();
    }
    return 0;
}

}  // namespace

void initColors(std::string_view title, const COLORSCHEME& scheme,
                std::function<void(const COLORSCHEME&)> setColorScheme) {
    l_cs = scheme;
    l_ind = 0;
    l_callback = std::move(setColorScheme);
    clean();
    // If the dialog doesn't open, the callback is not called for this scheme.
    if (!common::openDialog(kDialog, colEvent, colLegal, colDraw, common::stdPrePost,
                            common::padCursor)) {
        return;
    }
    xSetScrollbarRange(kElevationBar, 0, kMaxElevation);
    xSetScrollbar(kElevationBar, l_cs.Elevation);
    xSetStrv(kTitle, title);
    drawIt();
}

}  // namespace terrain
