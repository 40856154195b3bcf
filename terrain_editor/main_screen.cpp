// The main screen: the commands, and a preview of the current set.
#include "terrain_editor/main_screen.h"

#include "common/catalogues.h"
#include "common/dialogs.h"
#include "common/editor_program.h"
#include "common/resource_ids.h"
#include "common/work_folder.h"
#include "library/ui/painting.h"
#include "library/vexa3.h"
#include "terrain_editor/dialogs.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/preview.h"
#include "terrain_editor/set_operations.h"
#include "terrain_editor/terrain_list.h"
#include "terrain_editor/tile_graphics.h"

namespace terrain {
namespace {

using namespace ids::main_screen;
using common::g_terrain;

// The name also names the set's folder, and a DOS folder name has at most eight characters before
// its dot.
constexpr int kMaxSetName = 8;
constexpr int kMaxFileName = 24;

void mainDraw(int) {
    const Point origin = xWhereIsImage(kPreview);
    // Also under a set, since one of its strips may be missing.
    redrawBackground({origin.x, origin.y, kPreviewSize, kPreviewSize});
    // Without a set there are no tiles to draw, and the cleared background is the whole preview.
    if (g_terrain.empty()) return;
    for (int cell = 0; cell < kPreviewCells; ++cell) {
        const Patch tile = tilePatch(terr[cell]);
        blitArea(tile.bitmap, tile.area, origin + previewPlace(cell), false);
        // Zero means no road, so pieces are stored one higher: a 5 in the map is piece 4.
        if (road[cell] == 0) continue;
        const Patch piece = roadPatch(road[cell] - 1);
        // Has to follow the tile of the same cell, which would otherwise cover it.
        blitArea(piece.bitmap, piece.area, origin + previewPlace(cell), true);
    }
}

// Sets the buttons and also the title and hint, so these follow the current set whenever the
// library asks what is allowed.
void mainLegal() {
    common::enableButtons({kCreate, kLoad, kDelete, kExit});
    // These commands work on the current set or copy into it, so they need one. The others can be
    // used without.
    for (const int id : {kCopy, kImport, kExport, kNames, kColours, kSettings}) {
        common::allowButton(id, !g_terrain.empty());
    }
    common::allowButton(kSave, common::canSaveTerrain());
    xSetStrv(kTitle, common::terrainTitle("Terrain: %s (%s)", "Terrain: Not Loaded"));
    xSetStrv(kHint, common::saveHint());
    xRefresh();
}

// Commands that need a name only open a dialog here. The work is done later by the function passed
// along, which isn't called after Cancel or for an empty text.
void onButton(int id) {
    switch (id) {
        case kCreate:
            askText("Terrain Name",
                    {"Type in a unique name for this", "new terrain", "(Up to 8 characters)"}, "",
                    kMaxSetName, doCreateTerrain);
            break;
        case kImport:
            askText("Import Terrain",
                    {"Type in the PCX file name of the file",
                     "containing the graphics to be imported", "(Up to 24 characters)"},
                    "", kMaxFileName, doImport);
            break;
        case kExport:
            askText("Export Terrain",
                    {"Type in a PCX file name for the", "graphics to be saved into",
                     "(Up to 24 characters)"},
                    "", kMaxFileName, doExport);
            break;
        // The one list opened with true. doCopyTerrain asks getTerrainListDir for the folder that
        // the chosen name belongs to.
        case kCopy: initTerrainList("Copy Terrain", true, doCopyTerrain); break;
        case kLoad: initTerrainList("Load Terrain", false, doLoadTerrain); break;
        case kDelete: initTerrainList("Delete Terrain", false, doDeleteTerrain); break;
        case kNames: initNames(); break;
        case kColours: initStrat(); break;
        case kSettings: initSettings(); break;
        case kSave: doSave(); break;
        case kExit: xForceExit(); break;
    }
}

int mainEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    return 0;
}

}  // namespace

// Opens the main screen and then makes the lists of sets. The lists are made even when opening
// failed, and the error is returned afterwards.
int initMain() {
    const int error = xOpenScreen(common::kMainScreen, common::fadeMainScreen, mainDraw, mainEvent,
                                  mainLegal, common::stdCursor);
    // The settings offer sets of every kind, whose merged lists no other program need have made.
    common::remakeArmySetList();
    common::remakeCitySetList();
    common::remakeShieldSetList();
    common::remakeTerrainList();
    return error;
}

// Marks the preview for mainDraw. The call after it brings the title, hint and buttons up to date
// through mainLegal, so a change of set needs no other call.
void drawMain() {
    xMarkImage(kPreview);
    xLegalButtons();
}

}  // namespace terrain
