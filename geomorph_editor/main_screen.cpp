// The main screen: the current set, its colours, background and percentage, and the commands.
#include "geomorph_editor/main_screen.h"

#include "common/catalogues.h"
#include "common/dialogs.h"
#include "common/editor_program.h"
#include "common/resource_ids.h"
#include "common/work_folder.h"
#include "geomorph_editor/entry_editor.h"
#include "geomorph_editor/ids.h"
#include "geomorph_editor/kinds.h"
#include "library/vexa3.h"
#include "terrain_editor/terrain_list.h"

namespace geomorph {
namespace {

using namespace ids::main_screen;

GEOHDR& header() { return getGeomorphs().header; }

// Goes by the name of the current set, not by the library, which exists even before a set is
// selected.
bool isLoaded() { return !common::g_terrain.empty(); }

// Refreshes the numbers and scrollbars from the header but leaves the swatches alone; a changed
// colour needs its image marked as well.
void drawMain() {
    common::showOnScrollbar(kChanceBar, header().chance);
    xSetStrvf(kChance, "%d %%", header().chance);
    xSetStrvf(kCounts, "Blocks: %d    H-Edges: %d    V-Edges: %d", header().numBlock,
              header().numHoriz, header().numVert);
    for (int kind = 0; kind < kKindCount; ++kind) {
        xSetStrvf(kColourValues[kind], "%d", header().terrColor[kind]);
        common::showOnScrollbar(kColourBars[kind], header().terrColor[kind]);
    }
}

// Until a set is loaded there is no colour to show.
void mainDraw(int id) {
    if (!isLoaded()) return drawUnusedCell(xWhereIsImage(id));
    drawCell(getGeomorphs(), kSwatches.indexOf(id), xWhereIsImage(id));
}

// Without a set, only selecting and exiting are offered. The numbers are filled in only once a set
// is loaded, since until then the header holds no real values.
void mainLegal() {
    common::enableButtons({kSelect, kExit});
    common::allowButton(kSave, common::canSaveTerrain());
    for (const int id : {kHorizontal, kVertical, kBlocks}) common::allowButton(id, isLoaded());
    common::allowScrollbar(kChanceBar, isLoaded());
    for (int kind = 0; kind < kKindCount; ++kind) {
        common::allowScrollbar(kColourBars[kind], isLoaded());
        if (!isLoaded()) xSetButton(kBackgroundButtons[kind], kButtonDisabled);
    }
    xSetStrv(kTitle, common::terrainTitle("%s (%s)", "Not Loaded"));
    xSetStrv(kHint, isLoaded() ? common::saveHint() : "Select a terrain set to begin.");
    if (isLoaded()) {
        common::showChoice(kBackgroundButtons, header().terrBg);
        drawMain();
    }
    xRefresh();
}

void setTerrainName(std::string_view name) {
    // Choosing the current set again does nothing, so unsaved changes are not replaced by what is
    // on disk.
    if (common::isCurrentTerrain(name)) return;
    // Read before the copy, so that a refusal leaves the current set and its work copy alone.
    const std::optional<GEO> geo = readGeomorphs(common::terrainFolder(name));
    if (!geo) {
        common::sendMessage("Terrain Not Loaded",
                            strf("The %s of that set is damaged", kLibraryFile),
                            "or cannot be read. It has been left as it is");
        return;
    }
    // The open library is replaced only after the copy has succeeded. The names come afterwards
    // because they are read from the work folder, which by then holds the new set.
    if (!common::copyToTempDir(name)) return;
    getGeomorphs() = *geo;
    showKindNames();
    xMarkAllImage();
}

void doSetTerrain(std::string_view name) {
    if (common::terrainExists(name)) setTerrainName(name);
}

void doSave() {
    // The background counts as a block, so a count of one means that nothing has been added.
    if (header().numBlock <= 1) {
        common::sendMessage("Terrain Not Saved", "The library needs at least one block",
                            "besides the Background");
        return;
    }
    // The library goes into the work folder first, and the folder is copied back only if that
    // write succeeded.
    common::reportSave(saveGeomorphs(getGeomorphs(), common::g_workFolder) &&
                       common::copyFromTempDir());
}

void onButton(int id) {
    switch (id) {
        case kSelect: terrain::initTerrainList("Select Terrain", false, doSetTerrain); break;
        case kSave: doSave(); break;
        case kHorizontal: initHoriz(); break;
        case kVertical: initVert(); break;
        case kBlocks: initBlock(); break;
        case kExit: xForceExit(); break;
        default:
            // The remaining buttons are the six backgrounds, numbered from 7. Button 9, for
            // example, is index 2, which is kWoods.
            header().terrBg = kBackgroundButtons.indexOf(id);
            // Repaints entry 0 of each table in the new kind. Other blocks keep their cells, even
            // those bound to a background edge, because binding copies cells only once.
            defaultGeomorphs(getGeomorphs(), false);
            xLegalButtons();
    }
}

void onScroll(int id, int value) {
    if (id == kChanceBar) {
        header().chance = value;
    } else {
        header().terrColor[kColourBars.indexOf(id)] = value;
        // The swatch shows the colour itself, so it has to be drawn again along with the number.
        xMarkImage(kSwatches[kColourBars.indexOf(id)]);
    }
    drawMain();
    xRefresh();
}

int mainEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    if (event.what == kEventScroll) onScroll(event.message, event.data);
    return 0;
}

}  // namespace

int initMain() {
    // Gives the library a known empty state before the screen and its callbacks come into use.
    initGeomorphs();
    const int error = xOpenScreen(common::kMainScreen, common::fadeMainScreen, mainDraw, mainEvent,
                                  mainLegal, common::stdCursor);
    common::remakeTerrainList();
    for (int kind = 0; kind < kKindCount; ++kind) {
        // The ranges match the limits of the values that onScroll stores: colours run from 0 to
        // 255 and the percentage from 0 to 100.
        xSetScrollbarRange(kColourBars[kind], 0, kLastColour);
    }
    xSetScrollbarRange(kChanceBar, 0, kMaxChance);
    return error;
}

}  // namespace geomorph
