/*
 * Builds the terrain editor's resource file and its blank tile sheet and writes both to a medium.
 * Screens and pictures are collected in one Resources object, which is written once everything has
 * been added. The small pictures drawn in code share one canvas, where each sits at the rectangle
 * the ids give it; strips, backdrops and city sheets are registered as file pictures instead.
 */
#include "content/screens/terrain_editor/terrain_screens.h"

#include "content/screens/editors.h"
#include "content/screens/shared_dialogs.h"
#include "platform/base/text.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/sheet.h"

namespace content {
namespace {

namespace ids = terrain::ids;
using namespace ids::bitmaps;

Canvas stamp() {
    Canvas stamp(kStamp.w, kStamp.h);
    stamp.fillPolygon({{8, 21}, {12, 17}, {17, 22}, {28, 10}, {32, 14}, {17, 30}}, kBrightGold);
    stamp.outline(kBlack);
    return stamp;
}

Canvas chequers() {
    // Adding the two quotients flips the shade at each 4-pixel boundary: (0, 0) gives 0 and grey
    // 10, (4, 0) gives 1 and grey 6, (4, 4) gives 2 and grey 10 again.
    return painted(kNoColour.w, kNoColour.h,
                   [](int x, int y) { return (x / 4 + y / 4) % 2 != 0 ? kGrey[6] : kGrey[10]; });
}

Canvas colourChart() {
    using namespace ids::scheme;
    Canvas chart(kPalette.w, kPalette.h, kBlack);
    for (int colour = 0; colour < ids::kSchemeColours; ++colour) {
        // Colours run down a column first, so colour kPaletteRows starts the second column at the
        // top. A cell is one pixel smaller than the step, which leaves the black of the canvas
        // visible as grid lines.
        const Rect cell{kPaletteInset + 1 + colour / kPaletteRows * kPaletteStep,
                        kPaletteInset + 1 + colour % kPaletteRows * kPaletteStep, kPaletteStep - 1,
                        kPaletteStep - 1};
        chart.fill(cell, colour);
        // The chequers go over the fill of colour 0; in the other order the fill would hide them.
        if (colour == 0) chart.paste(chequers().cropped({2, 2, cell.w, cell.h}), cell.origin());
    }
    return chart;
}

Canvas ownGraphics() {
    // The size comes from the palette's corner alone, so the stamp and the chequers must not reach
    // beyond it.
    Canvas graphics(kPalette.right() + 1, kPalette.bottom() + 1);
    graphics.paste(stamp(), kStamp.origin());
    graphics.paste(chequers(), kNoColour.origin());
    graphics.paste(colourChart(), kPalette.origin());
    return graphics;
}

void addBitmaps(Resources& resources) {
    using common::kStripWidth, common::kTileSize, ids::kPathWork;
    resources.addPicture(kOwn, ownGraphics());
    for (int i = 0; i < kTileStrips.count; ++i) {
        resources.addFilePicture(kTileStrips[i], strf("SCEN%02d", i), kPathWork, kStripWidth,
                                 kTileSize);
    }
    for (int i = 0; i < kRoadStrips.count; ++i) {
        resources.addFilePicture(kRoadStrips[i], strf("ROAD%d", i), kPathWork, kStripWidth,
                                 kTileSize);
    }
    resources.addFilePicture(kCityBack, "CITYBACK", kPathWork, common::kCityBackWidth,
                             common::kCityBackHeight);
    for (int i = 0; i < kBackdrop.count; ++i) {
        resources.addFilePicture(kBackdrop[i], strf("BG%d", i), kPathWork, common::kOverviewWidth,
                                 common::kOverviewBands[i].height);
    }
    for (int i = 0; i < kCitySheets.count; ++i) {
        resources.addFilePicture(kCitySheets[i], kNoPictureName, ids::kPathCitySet, kStripWidth,
                                 2 * kTileSize);
    }
}

}  // namespace

void makeTerrainEditorResources(const Medium& medium) {
    using namespace terrain_screens;
    Resources resources(ids::kResourceFile, "QKTERR\\");
    addSharedResources(resources, common::kTerrainDialogs);
    addBitmaps(resources);

    addMainScreen(resources);
    addPicker(resources, ids::terrain_list::kDialog, true, "Change Directory");
    addNames(resources);
    addSettings(resources);
    addPicker(resources, ids::set_picker::kDialog, false);
    addStrategicColours(resources);
    addColourScheme(resources);

    resources.write(medium);
    medium.writePicture(terrain::kTemplateFile, emptySheet());
}

}  // namespace content
