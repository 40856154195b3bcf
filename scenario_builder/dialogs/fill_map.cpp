#include "scenario_builder/dialogs/fill_map.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/ids/fill_map.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/view/main_screen.h"

namespace builder {
namespace {

using namespace ids::fill_map;

// Both choices outlive the dialog, so that it reopens as it was left.
Tool l_tool = Tool::Plain;
FillArea l_area = FillArea::WholeMap;

void fillMap() {
    fillSquares(fillRect(l_area), l_tool);
    // Sites may have gone, so their markers and counts follow. The overview's colours stay.
    refreshMainScreen(true, true, true);
}

void fillmapLegal() {
    enableButtons({kFill, kCancel});
    showChoice(kTerrainButtons, l_tool);
    showChoice(kAreaButtons, l_area);
    xRefresh();
}

void onButton(int id) {
    if (id == kFill || id == kCancel) {
        xCloseDialog();
        if (id == kFill) fillMap();
        return;
    }
    takeChoice(kTerrainButtons, id, l_tool);
    takeChoice(kAreaButtons, id, l_area);
    xLegalButtons();
}

int fillmapEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    return 0;
}

}  // namespace

void fillMapDialog() {
    if (!checkScenarioLocked("the map")) openDialog(kDialog, fillmapEvent, fillmapLegal);
}

}  // namespace builder
