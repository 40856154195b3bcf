/*
 * Builds the main screen of the terrain editor. addMainScreen takes a form from editorScreen, puts
 * the preview with its notes at the left and the commands at the right, and finishes it. Until a
 * set is loaded, the preview's place shows a brown sketch made by sketchedLand from the preview
 * map and the Grasslands tiles.
 */
#include <cmath>

#include "content/screens/editors.h"
#include "content/screens/terrain_editor/terrain_screens.h"
#include "content/sets/terrain/preview_map.h"
#include "content/sets/terrain/terrain.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/preview.h"

namespace content::terrain_screens {
namespace {

using namespace terrain::ids::main_screen;
using terrain::kPreviewSize;
// The side is defined both with the control ids and with the preview code. The build stops if they
// drift apart.
static_assert(terrain::kPreviewSide == kPreviewSide);

// The preview's land as an old drawing, which shows while no set is loaded.
Canvas sketchedLand() {
    Canvas land(kPreviewSize, kPreviewSize);
    // Land goes down first and the road over it. The road map holds 0 for no road and otherwise
    // the shape plus one, so a 3 draws shape 2.
    for (int cell = 0; cell < terrain::kPreviewCells; ++cell) {
        land.paste(grassTile(terrain::terr[cell]), terrain::previewPlace(cell));
        if (const int road = terrain::road[cell]) {
            land.draw(grassRoad(road - 1), terrain::previewPlace(cell));
        }
    }
    // Repaints the finished land in browns on a second canvas, so that reading a pixel never meets
    // one already changed.
    return painted(kPreviewSize, kPreviewSize, [&](int x, int y) {
        const Rgb rgb = gamePalette()[land.get(x, y)];
        // Green counts most and blue least, with weights adding up to 10. A grey of 43 in each
        // part gives exactly 1.0.
        const double light = (3 * rgb.r + 6 * rgb.g + rgb.b) / 430.0;
        // Darkens towards the corners by the square of the distance: at 100 pixels from the middle
        // 0.89 of the light is left, at 200 pixels 0.55.
        const double fromMiddle = std::hypot(x - kPreviewSize / 2, y - kPreviewSize / 2) / 200;
        return kBrown.at(light * (1 - 0.45 * fromMiddle * fromMiddle), x, y);
    });
}

void addPreview(Form& form) {
    const Rect preview{kEditorBody.x, kEditorBody.y, kPreviewSize, kPreviewSize};
    // The sketch and the notice are painted in the rectangle of the drawn image, which covers them
    // once it has a picture to show.
    form.canvas().paste(sketchedLand(), preview.origin());
    form.frame(preview);
    form.drawnImage(kPreview, preview);

    const Rect notice{preview.x + 40, preview.y + 114, preview.w - 80, 52};
    form.panel(notice);
    form.label({notice.x, notice.y + 9, notice.w, 16}, "No terrain set is loaded", Style::Value,
               kAlignCentre);
    form.label({notice.x, notice.y + 29, notice.w, 14}, "Choose Create or Load to begin.",
               Style::Small, kAlignCentre);

    const Rect note =
        Rect::fromCorners(preview.x, preview.bottom() + 13, preview.right(), kEditorBody.bottom());
    form.panel(note);
    addHints(form, note.origin() + Point{8, 10}, note.w - 12,
             {"To repaint the tiles, export them, edit the sheet in a paint",
              "program that keeps its palette, and import it again."});
}

void addCommands(Form& form) {
    const Rect panel =
        Rect::fromCorners(312, kEditorBody.y, kEditorBody.right(), kEditorBody.bottom());
    // The running place for the whole column. Both helpers below use it and move it down, so the
    // order of the calls is the order on the screen.
    Rect row{panel.x + 12, panel.y + 3, panel.w - 24, kButtonHeight};
    const auto group = [&](std::string_view caption) {
        form.group({row.x, row.y + 5}, row.w, caption);
        row.y += 24;
    };
    // Takes one or two lines of explanation and passes them on as they come.
    const auto command = [&](int id, auto... texts) {
        addCommand(form, id, row, texts...);
        row.y += 28;
    };

    form.panel(panel);
    // Three headings of 24 and nine commands of 28 use 324 pixels after the first 3. Another
    // command needs 28 more in the panel.
    group("Terrain sets");
    command(kCreate, "Create", "Start a new set from Grasslands");
    command(kLoad, "Load", "Open a set to work on");
    command(kCopy, "Copy", "Fill this set from another one");
    command(kDelete, "Delete", "Erase a set at once, for good");
    group("Tiles");
    command(kExport, "Export", "Write all tiles to one PCX sheet", "in the game folder");
    command(kImport, "Import", "Read a repainted sheet back");
    group("Details");
    command(kNames, "Names", "What each kind of land is called");
    command(kColours, "Colors", "How the strategic map shows it");
    command(kSettings, "Settings", "Movement, backdrop, default sets");
}

}  // namespace

void addMainScreen(Resources& resources) {
    // Title, hint, Save and Exit come with the form, so the parts added here have to keep within
    // kEditorBody.
    Form form = editorScreen(resources, {"Terrain Editor", "The look and the lie of the land",
                                         kTitle, kHint, kSave, kExit});
    addPreview(form);
    addCommands(form);
    form.finish();
}

}  // namespace content::terrain_screens
