/*
 * Holds the chosen tool, info mode and variant, and keeps the buttons in step with them. The tools
 * and the variant picker share one place on the screen, so showVariantPicker erases the one before
 * the other appears. The functions that change the state do so first and end in updateToolbar,
 * which reads it to decide what each button shows and allows.
 */
#include "scenario_builder/view/toolbar.h"

#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/view/map_view.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::main_screen;

constexpr int kBlack = 1;
constexpr int kRed = 53;
constexpr int kWhite = 255;
constexpr int kNoVariantGround = 194;
constexpr int kNoVariantHatch = 199;

bool gVariantPickerShown = false;

// Looks in the current tool's table, so the answer for an index can change with gTool.
bool hasVariant(int index) { return index >= 0 && index < std::ssize(toolTiles(gTool)); }

// For the road tool an entry is a road piece, not a tile, so plain ground is drawn under it.
void drawVariant(int index, Point at) {
    const int entry = toolTiles(gTool)[index];
    drawTile(gTool == Tool::Road ? firstTile(Tool::Plain) : entry, kOnScreen, at);
    if (gTool == Tool::Road) drawRoadPiece(entry, kOnScreen, at);
}

// Hatched rather than black, which reads as a hole in the map.
void drawNoVariant(Rect place) {
    constexpr int kHatchPitch = 6;
    for (int y = 0; y < place.h; ++y) {
        for (int x = 0; x < place.w; ++x) {
            // Pixels with x + y = 0, 6, 12 and so on are hatched, which gives diagonals that move
            // one pixel left with each row down.
            xSetColor((x + y) % kHatchPitch == 0 ? kNoVariantHatch : kNoVariantGround);
            xSetPixel(place.x + x, place.y + y);
        }
    }
}

void drawVariantPicker() {
    const Rect current = pickerTile(0);
    xSetColor(kBlack);
    xFillRect(kPickerArea.x, current.y - 1, kPickerArea.right(), current.bottom() + 1);
    for (int step : {-1, 0, 1}) {
        // At either end of the table a neighbour is missing: with index 0, the left place has
        // index -1 and is hatched.
        const int index = gVariantIndex + step;
        hasVariant(index) ? drawVariant(index, pickerTile(step).origin())
                          : drawNoVariant(pickerTile(step));
    }
    // Three rings, 1, 2 and 3 pixels outside the current tile, so they never cover the tile
    // itself.
    for (Rect ring = current; int colour : {kWhite, kRed, kWhite}) {
        ring = ring.grown(1);
        xSetColor(colour);
        xDrawRect(ring.x, ring.y, ring.right(), ring.bottom());
    }
    // Counted from 1 for the user: index 0 in a table of four reads "Variant 1 of 4".
    xSetStrvf(kVariantNumber, "Variant %d of %d", gVariantIndex + 1,
              static_cast<int>(toolTiles(gTool).size()));
}

void eraseTools() {
    for (int tool = 0; tool < kToolCount; ++tool) xEraseButton(kToolButtons[tool]);
    for (int id : {kShowVariants, kInspect}) xEraseButton(id);
}

void eraseVariantPicker() {
    for (int id : {kPreviousVariant, kNextVariant, kHideVariants}) xEraseButton(id);
    xRefreshScreen(kPickerArea.x, kPickerArea.y, kPickerArea.right(), kPickerArea.bottom());
    // The text must be gone before the tools are drawn where it stood.
    xDelStrv(kVariantNumber);
    xRefresh();
}

}  // namespace

Tool gTool = Tool::Plain;
bool gInfoMode = false;
int gVariantIndex = 0;

void updateToolbar() {
    // Only the buttons of the set now on show are touched; the other set has been erased.
    if (gVariantPickerShown) {
        enableButtons({kHideVariants});
        allowButton(kPreviousVariant, hasVariant(gVariantIndex - 1));
        allowButton(kNextVariant, hasVariant(gVariantIndex + 1));
    } else {
        common::showChosenButton(kToolButtons, gInfoMode ? kInspect : kToolButtons[gTool]);
        xSetButton(kInspect, gInfoMode ? kButtonChosen : kButtonUp);
        allowButton(kShowVariants, !gInfoMode && hasVariants(gTool));
    }
    enableButtons({kScenarioButton});
    const bool exists = scenarioExists();
    for (int id : {kTerrainButton, kArmiesButton, kCitiesButton, kShieldsButton}) {
        allowButton(id, exists);
    }
    xRefresh();
}

// Leaves gVariantIndex alone, so call it while the picker is hidden and the index is 0.
void selectTool(Tool tool) {
    gTool = tool;
    gInfoMode = false;
    updateToolbar();
}

void selectInfoMode() {
    gInfoMode = true;
    updateToolbar();
}

bool variantPickerShown() { return gVariantPickerShown; }

void showVariantPicker(bool on) {
    gVariantPickerShown = on;
    gInfoMode = false;
    // Reset on closing too, so that any tool chosen afterwards paints with its first entry.
    gVariantIndex = 0;
    if (on) {
        eraseTools();
        drawVariantPicker();
    } else {
        eraseVariantPicker();
    }
    updateToolbar();
}

void stepVariant(int step) {
    // Checked before the index moves, so it stays inside the table: with four entries, a step of 1
    // from index 3 does nothing.
    if (!gVariantPickerShown || !hasVariant(gVariantIndex + step)) return;
    gVariantIndex += step;
    drawVariantPicker();
    updateToolbar();
}

}  // namespace builder
