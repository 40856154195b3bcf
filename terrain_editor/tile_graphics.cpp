/*
 * Moves a set's tiles between the strips in memory, the screen and the PCX files of the work
 * folder. An export draws the strips on an empty sheet and saves the screen; an import shows a
 * sheet, cuts the strips from the screen, recomposes the cities and writes the result. Strips must
 * be loaded before they are drawn on, and are dropped after an import so that memory agrees with
 * the files again.
 */
#include "terrain_editor/tile_graphics.h"

#include "common/dialogs.h"
#include "common/resource_ids.h"
#include "common/sets.h"
#include "common/work_folder.h"
#include "library/ui/painting.h"
#include "library/vexa3.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/sheet.h"

namespace terrain {
namespace {

namespace bitmaps = ids::bitmaps;
using common::sendMessage;

constexpr std::string_view kStandardCitySet = "VALDREN";
constexpr int kCityPictureStem = 7;  // characters of the set's name in its pictures' names

constexpr int kSheetTicks = 10;
constexpr int kCellTicks = 2;

// Values from kFirstRoadValue on are road pieces: cell 42 holds 500, which is piece 0, and cell 43
// holds 515, piece 15. Callers skip empty cells first, because -1 would pass for a tile.
Patch patchOfCell(int cell) {
    const int value = expData[cell];
    return value < kFirstRoadValue ? tilePatch(value) : roadPatch(value - kFirstRoadValue);
}

Patch patchOf(const ExtraItem& item) {
    return {bitmaps::kTileStrips[kExtraItemStrip], item.inStrip};
}

void copyPatch(const Patch& from, int bitmap, Point to, bool transparent = false) {
    const auto [x, y, w, h] = from.area;
    (transparent ? xTrans : xBlit)(from.bitmap, x, y, w, h, bitmap, to.x, to.y);
}

// A step of the sheet's progress.
void showPatch(const Patch& patch, Point at) {
    const host::Drawing drawing;
    blitArea(patch.bitmap, patch.area, at, false);
}

// The reverse of showPatch(): the pixels on the screen replace the patch in the strip's bitmap, in
// memory only.
void takePatch(const Patch& patch, Point from) {
    const auto [x, y, w, h] = patch.area;
    xBlitFromScr(patch.bitmap, from.x, from.y, w, h, x, y);
}

// Marks a cell as done and holds it for a moment, so that the user sees the import advance.
void stamp(Point at) {
    blitArea(bitmaps::kOwn, bitmaps::kStamp, at, true);
    xWait(kCellTicks);
}

bool writeBitmap(int bitmap, std::string_view file, int width, int height) {
    // The corners are inclusive, hence the -1.
    return xMakePCXBM(bitmap, common::workPath(file), 0, 0, width - 1, height - 1) == kNoError;
}

// Puts the strip's index into the format, so strip 3 with SCEN%02d.PCX is SCEN03.PCX. Stops at the
// first failure and leaves undoing the earlier files to the caller's transaction.
bool writeStrips(common::IdRange strips, const char* nameFormat) {
    for (int i = 0; i < strips.count; ++i) {
        if (!writeBitmap(strips[i], strf(nameFormat, i), common::kStripWidth, common::kTileSize)) {
            return false;
        }
    }
    return true;
}

// What a paint program writes unless it is told otherwise.
bool isTrueColourPcx(std::string_view file) {
    constexpr int kPcxMark = 10;
    // A file that cannot be read gives empty bytes and so no header, and is then reported as no
    // PCX at all.
    const auto header = recordAt<xPCXHEADER>(xFileLoad(file).value_or(Bytes()));
    // Eight bits in a single plane is a picture with a palette; more planes of eight bits are
    // separate colour channels.
    return header && header->manufacturer == kPcxMark && header->bits_per_pixel == 8 &&
           header->colour_planes > 1;
}

// Copies from the strips in memory, so during an import it has to run after the new tiles have
// been taken.
bool setupCityBack() {
    for (int row = 0; row < common::kCityBackRows; ++row) {
        for (int column = 0; column < common::kCityBackColumns; ++column) {
            copyPatch(tilePatch(common::cityBackTile(column, row)), bitmaps::kCityBack,
                      common::cityBackPlace(column, row));
        }
    }
    return writeBitmap(bitmaps::kCityBack, "CITYBACK.PCX", common::kCityBackWidth,
                       common::kCityBackHeight);
}

// Does the work with a sheet covering the screen. Nothing when the sheet cannot be shown.
template <class Work>
std::optional<bool> withSheet(std::string_view file, Work work) {
    // Hidden for the whole of the work, since a pointer on the sheet would be saved or cut out
    // along with the pixels.
    const PointerHidden hidden;
    xMove(0, 0);
    // Kept apart from a result of false, so that callers can tell a sheet that would not show from
    // work that failed.
    if (xShowPCX(file, 0) != kNoError) return std::nullopt;
    xWait(kSheetTicks);
    const bool done = work();
    // The sheet came with its own palette. The game's is restored and the screen redrawn whether
    // or not the work succeeded.
    xFadeToPal(common::kGamePalette);
    xRedraw();
    return done;
}

bool fillSheet(std::string_view file) {
    for (int cell = 0; cell < numExpData; ++cell) {
        if (expData[cell] == kEmptyCell) continue;
        showPatch(patchOfCell(cell), sheetCell(cell).origin());
        xWait(kCellTicks);
    }
    for (const ExtraItem& item : kExtraItems) {
        showPatch(patchOf(item), item.onSheet);
        // No pause after the last picture. Comparing addresses works because `item` refers to the
        // array's own element.
        if (&item != std::end(kExtraItems) - 1) xWait(kCellTicks);
    }
    return xMakePCX(file, 0, 0, host::kScreenRect.right(), host::kScreenRect.bottom()) == kNoError;
}

bool takeSheet() {
    for (int cell = 0; cell < numExpData; ++cell) {
        if (expData[cell] == kEmptyCell) continue;
        // The patch is taken before the stamp is drawn; the other way round, the stamp would
        // become part of the tile.
        takePatch(patchOfCell(cell), sheetCell(cell).origin());
        stamp(sheetCell(cell).origin());
    }
    // The six pictures share one stamp, so all of them are taken before it is drawn.
    for (const ExtraItem& item : kExtraItems) takePatch(patchOf(item), item.onSheet);
    stamp(kExtraItemStamp);

    // The cities are composed again because their cells lie on plain land, which the sheet may
    // have changed.
    setupCity(defaultCitySet());
    xFileTransaction transaction;
    const bool written = setupCityBack() && writeOutTerrain() && transaction.commit();
    // After a failure this also throws away the imported tiles in memory, so the old files are
    // what is seen next.
    unloadSetPictures();
    return written;
}

}  // namespace

// Loading is also what makes the strips ready to be copied from and drawn on. The first one that
// fails ends the loop, so there is one message however many are damaged.
bool loadStrips(std::string_view failureTitle) {
    for (const common::IdRange strips : {bitmaps::kTileStrips, bitmaps::kRoadStrips}) {
        for (int i = 0; i < strips.count; ++i) {
            if (xLoadPic(strips[i]) == kNoError) continue;
            sendMessage(failureTitle, "Some of the tiles of this terrain set are missing",
                        "or damaged. Copy another set to replace them");
            return false;
        }
    }
    return true;
}

Patch tilePatch(int tile) {
    return {bitmaps::kTileStrips[common::stripOfTile(tile)], common::areaOfTile(tile)};
}

Patch roadPatch(int piece) {
    return {bitmaps::kRoadStrips[common::stripOfRoad(piece)], common::areaOfRoad(piece)};
}

// Changes that have not been written out are lost, so this has to come after writeOutTerrain().
void unloadSetPictures() {
    for (int i = 0; i < bitmaps::kOfTheSet.count; ++i) xUnloadPic(bitmaps::kOfTheSet[i]);
}

// Reads the file on each call and remembers nothing; the settings dialog relies on this when it
// composes the cities straight after writing the name.
std::string defaultCitySet() {
    const std::string named =
        common::readNameFile(common::workPath(common::layoutOf(common::SetKind::City).nameFile));
    return named.empty() ? std::string(kStandardCitySet) : named;
}

std::string pcxPath(std::string_view typed) {
    const dos::PathParts parts = dos::splitPath(typed);
    constexpr std::size_t kLongestName = 8;
    // Whatever extension was typed is replaced: LONGPICTURE.GIF becomes LONGPICT.PCX.
    return parts.drive + parts.folder + parts.name.substr(0, kLongestName) + ".PCX";
}

void reportNotPcx() { sendMessage("PCX Error", "The file you specified is not", "a PCX file"); }

bool checkPicture(std::string_view file, int width, int height) {
    xPCXHEADER header;
    if (xGetPCXHeader(file, header) != kNoError) {
        if (isTrueColourPcx(file)) {
            sendMessage("PCX Error", "The PCX file you specified is in true color.",
                        "Save it with its palette of 256 colors");
        } else {
            reportNotPcx();
        }
        return false;
    }
    // The header holds the first and last pixel, both inclusive, so a picture of 224 x 312
    // starting at 0 ends at 223 and 311.
    if (header.xmax - header.xmin + 1 == width && header.ymax - header.ymin + 1 == height) {
        return true;
    }
    sendMessage("Size Error", "The PCX file you specified is not", strf("%d x %d", width, height));
    return false;
}

void exportTerrainGraphics(std::string_view file) {
    constexpr std::string_view kFailed = "Export Failed";
    if (!loadStrips(kFailed)) return;
    const std::optional<bool> written = withSheet(kTemplateFile, [&] { return fillSheet(file); });
    if (!written) {
        sendMessage(kFailed, "The empty sheet could not be loaded from", kTemplateFile);
    } else if (!*written) {
        sendMessage(kFailed, "The sheet could not be written to", upperCase(file));
    }
}

void importTerrainGraphics(std::string_view file) {
    constexpr std::string_view kFailed = "Import Failed";
    // The sheet must fill the screen exactly, as takeSheet() cuts at fixed places. Both checks
    // come before the screen is touched.
    if (!checkPicture(file, host::kScreenWidth, host::kScreenHeight) || !loadStrips(kFailed))
        return;
    const std::optional<bool> written = withSheet(file, takeSheet);
    if (!written) {
        // The header has passed checkPicture() by now, so a picture that still cannot be shown has
        // something wrong after it.
        sendMessage(kFailed, "The PCX file you specified is", "cut short or damaged");
    } else if (!*written) {
        sendMessage(kFailed, "The new tiles could not be written,",
                    "so the old ones have been kept");
    }
}

void setupCity(std::string_view citySet) {
    for (int sheet = 0; sheet < common::kCitySheets; ++sheet) {
        // Seven characters and a digit make the eight that DOS allows: sheet 2 of VALDREN is
        // VALDREN2.
        xSetBmapName(bitmaps::kCitySheets[sheet],
                     strf("%s%d", citySet.substr(0, kCityPictureStem), sheet));
    }
    // A run maps neighbouring cells of a city sheet to consecutive tiles: its third cell, in
    // column firstColumn + 2, goes to tile firstTile + 2.
    for (const common::CityTileRun& run : common::kCityTileRuns) {
        for (int i = 0; i < run.count; ++i) {
            const auto [strip, area] = tilePatch(run.firstTile + i);
            const Rect cell = common::areaOfCityCell(run.firstColumn + i, run.row);
            // Plain land covers the old city first. The new picture is then laid over it
            // transparently, or the old one would show through the gaps.
            copyPatch(tilePatch(common::kTileUnderCities), strip, area.origin());
            copyPatch({bitmaps::kCitySheets[run.sheet], cell}, strip, area.origin(), true);
        }
    }
    for (int tower = 0; tower < common::kTowerCount; ++tower) {
        const auto [strip, area] = roadPatch(common::roadPieceOfTower(tower));
        // Towers are copied opaquely and replace the whole piece, so they need no ground beneath.
        copyPatch({bitmaps::kCitySheets[common::kTowerSheet], common::areaOfTower(tower)}, strip,
                  area.origin());
    }
}

// Many files are written one after another with no transaction here; the callers hold one around
// it.
bool writeOutTerrain() {
    return writeStrips(bitmaps::kTileStrips, "SCEN%02d.PCX") &&
           writeStrips(bitmaps::kRoadStrips, "ROAD%d.PCX");
}

}  // namespace terrain
