/*
 * Shows the kinds of terrain as names and as coloured cells. The names come from a text file in
 * the work folder, so they must be set again whenever another set is copied there. The cells are
 * drawn straight from the colours in the library that is passed in.
 */
#include "geomorph_editor/kinds.h"

#include "common/controls.h"
#include "common/records.h"
#include "common/work_folder.h"
#include "geomorph_editor/ids.h"
#include "library/ui/painting.h"
#include "library/vexa3.h"

namespace geomorph {
namespace {

constexpr common::TerrainItem kItemOfKind[kKindCount] = {
    common::kItemPlain, common::kItemWater,     common::kItemWoods,
    common::kItemHills, common::kItemMountains, common::kItemMarsh};

constexpr int kFirstNameLine = 1;
constexpr int kFrameColour = 0;
constexpr int kSlotColour = 193;    // darker than the screen's slate
constexpr int kStrokeColour = 198;  // a little lighter than it

}  // namespace

void showKindNames() {
    const std::string file = common::workPath("TERRINFO.DAT");
    for (int kind = 0; kind < kKindCount; ++kind) {
        // A line that cannot be read leaves the name empty.
        const std::string name = xTextFile(file, kFirstNameLine + kItemOfKind[kind]).value_or("");
        common::setFittedText(ids::kKindNames[kind], name, ids::kKindNameWidth);
    }
}

void drawCell(const GEO& geo, int kind, Point at) {
    const Rect frame{at.x, at.y, ids::kCellSide, ids::kCellSide};
    outlineArea(frame, kFrameColour);
    fillArea(frame.grown(-1), geo.header.terrColor[kind]);
}

void drawUnusedCell(Point at) {
    const Rect frame{at.x, at.y, ids::kCellSide, ids::kCellSide};
    outlineArea(frame, kFrameColour);
    const Rect slot = frame.grown(-1);
    fillArea(slot, kSlotColour);
    // Draws a diagonal rising to the right, one pixel at a time. The slot is 14 pixels wide, so
    // steps 2 to 11 leave a margin at both ends.
    for (int step = 2; step < slot.w - 2; ++step) {
        fillArea({slot.x + step, slot.bottom() - step, 1, 1}, kStrokeColour);
    }
}

}  // namespace geomorph
