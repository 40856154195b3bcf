/*
 * Lets the user draw a coarse copy of the map's terrain by brush or fill, and lays it on the map
 * only on Apply. The copy and the current choices live in l_open, which is filled before the
 * dialog opens and emptied when Apply or Cancel closes it. Buttons change the choices, pad events
 * change the sketch, and changed squares are drawn straight into the overview area.
 */
#include "scenario_builder/dialogs/map_sketch.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/map_commands.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/ids/map_sketch.h"
#include "scenario_builder/model/overview.h"
#include "scenario_builder/model/sketch.h"
#include "scenario_builder/view/overview_display.h"

namespace builder {
namespace {

using namespace ids::map_sketch;
using ids::main_screen::kDialogOverviewArea;

enum class Mode { Paint, Fill };

struct Sketching {
    Sketch sketch;
    Tool terrain = Tool::Plain;
    Mode mode = Mode::Paint;
    int brushReach = 0;
    Point lastSquare;
};

std::optional<Sketching> l_open;

void drawSketchSquares(Rect area) {
    forEachSquare(area, [](int x, int y) {
        const Point at =
            kDialogOverviewArea.origin() + Point{kOverviewScale * x, kOverviewScale * y};
        const Tool tool = l_open->sketch.at({x, y});
        // Pixels are counted row by row: at a scale of 2, pixel 3 would lie in column 1 of row 1.
        for (int pixel = 0; pixel < kOverviewScale * kOverviewScale; ++pixel) {
            xSetColor(sketchPixelColour(tool, pixel));
            xSetPixel(at.x + pixel % kOverviewScale, at.y + pixel / kOverviewScale);
        }
    });
}

void sketchAt(Point square) {
    Sketching& open = *l_open;
    // A drag can run off the map, so squares outside it are dropped before the sketch is touched.
    if (!kMapRect.contains(square)) return;
    if (open.mode == Mode::Paint) {
        drawSketchSquares(
            paintSketch(open.sketch, square.x, square.y, open.terrain, open.brushReach));
    } else if (open.sketch.at(square) != open.terrain) {
        // The fill gives back no area, so the whole map is redrawn. The test above keeps a drag
        // over squares just filled from doing this again.
        fillSketch(open.sketch, square.x, square.y, open.terrain);
        drawSketchSquares(kMapRect);
    }
}

void onPad(const xEVENT& event) {
    const Point square = squareInDialogOverview(event.where);
    // Stored on a press too, so that the next drag starts its path from there.
    const Point last = std::exchange(l_open->lastSquare, square);
    if (event.what == kEventPadDown || l_open->mode == Mode::Fill) return sketchAt(square);
    // The pointer can skip squares between two events; painting the whole path leaves no gaps in
    // the line.
    for (Point crossed : pathBetween(last, square)) sketchAt(crossed);
}

void clearMapSketch() {
    l_open->sketch = {};
    drawSketchSquares(kMapRect);
}

void cancelMapSketch() {
    // The callbacks read l_open without testing it, so the dialog closes before the sketch is
    // dropped.
    xCloseDialog();
    l_open.reset();
}

void applyMapSketch() {
    // Smoothing works on the map, so the sketch must be laid first; the strategic map comes last,
    // to take in the smoothed terrain.
    laySketch(l_open->sketch);
    smoothWholeMap();
    rebuildStrategicMap();
    cancelMapSketch();
}

void setSketchBrush(int reach) { l_open->brushReach = reach; }
// The tool is the button's index, so the terrain buttons must stand in the order of Tool.
void setSketchClass(int tool) { l_open->terrain = static_cast<Tool>(tool); }
void setSketchMode(int mode) { l_open->mode = static_cast<Mode>(mode); }

void onButton(int id) {
    // Apply and Cancel return at once: l_open is empty after them, and sketchLegal would read it.
    if (id == kApply) return applyMapSketch();
    if (id == kCancel) return cancelMapSketch();
    if (id == kClear) return clearMapSketch();
    if (kTerrainButtons.contains(id)) setSketchClass(kTerrainButtons.indexOf(id));
    if (kModeButtons.contains(id)) setSketchMode(kModeButtons.indexOf(id));
    if (kBrushButtons.contains(id)) setSketchBrush(kBrushButtons.indexOf(id));
    xLegalButtons();
}

void sketchLegal() {
    enableButtons({kApply, kCancel, kClear});
    showChoice(kTerrainButtons, l_open->terrain);
    showChoice(kModeButtons, l_open->mode);
    showChoice(kBrushButtons, l_open->brushReach);
    xEnablePads(kSketchPad);
    xRefresh();
}

int sketchEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    if (event.what == kEventPadDown || event.what == kEventPadDrag) onPad(event);
    return 0;
}

}  // namespace

void initMapSketch() {
    if (checkScenarioLocked("the map")) return;
    try {
        l_open = Sketching{sketchOfMap()};
    } catch (const std::bad_alloc&) {
        return messageBox("Not Enough Memory Found!");
    }
    if (openDialog(kDialog, sketchEvent, sketchLegal)) drawSketchSquares(kMapRect);
}

}  // namespace builder
