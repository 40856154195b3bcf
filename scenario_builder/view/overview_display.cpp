/*
 * Keeps the strategic map as bands in two copies: unmarked ones coloured from the map, and marked
 * ones that carry shields, ruins, signs and selection frames. drawOverview copies the first over
 * the second, which wipes the markers; the mark functions then add to the second, and
 * refreshOverview shows it. Markers added after drawOverview therefore need another
 * refreshOverview to be seen. The frame of the view is in neither copy: it is drawn on the screen,
 * and the pixels beneath it are saved so that it can be moved.
 */
#include "scenario_builder/view/overview_display.h"

#include "common/terrain_info.h"
#include "library/vexa3.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/model/overview.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::bitmap;
using ids::main_screen::kDialogOverviewArea;
using ids::main_screen::kOverviewArea;

constexpr int kFrameColour = 255;
constexpr int kFrameSize = kOverviewScale * kViewSquares;
// In squares, for each axis and each step of the frame's glide.
constexpr int kLongestFrameStep = 8;
constexpr Point kLastSignSquare{107, 152};  // beyond it the marker would leave the map

// What the last drawOverview was asked for. It is set even when citiesHidden() kept the shields
// off.
bool gCitiesMarked = false;

// The top-left square under the frame; nothing until it is first shown.
std::optional<Point> l_frame;

// --- Colours ---

// Starts a band as the terrain set's backdrop picture, or empty when it has no usable one.
void resetBand(int band, const common::TERRINFO& info) {
    const int bitmap = kFirstBand + band;
    const std::string picture = strf("%s%d", info.BGFile, band);
    if (common::hasBackdrop(info) && dos::isPlainName(picture)) {
        xSetBmapName(bitmap, strf("%s\\%s", gTerrainSetName, picture));
        // A picture that fails to load falls through to the nameless, cleared bitmap, so the band
        // never keeps its old contents.
        if (xLoadPic(bitmap) == kNoError) return;
    }
    xSetBmapName(bitmap, kNoPictureName);
    xClearBmap(bitmap);
}

struct OverviewColours {
    MAPCOL tables;
    common::TERRINFO info;
};

std::optional<OverviewColours> loadOverviewColours() {
    const auto tables = xFileLoadRecord<MAPCOL>(kindFilePath(kPathData, "mapcol.dat"));
    const auto text = loadKindFile(kPathTerrain, strf("%s\\%s", gTerrainSetName, kTerrainInfoFile));
    if (!tables || !text) return std::nullopt;
    return OverviewColours{*tables, common::parseTerrInfo(bytesText(*text))};
}

void renderOverview(const MAPCOL& tables, const common::TERRINFO& info) {
    const Bytes colours = colourOverview(tables, info);
    for (int band = 0; band < kBandCount; ++band) {
        resetBand(band, info);
        // plotBand writes to the pixels of the current bitmap, so the band is loaded right before
        // it. One that cannot be loaded is skipped, and the others are still plotted.
        if (xLoadPic(kFirstBand + band) != kNoError) continue;
        plotBand(colours, kOverviewBands[band], xCurrentBmapPixels());
    }
}

// --- The frame ---

Rect frameArea() {
    return {kOverviewArea.x + kOverviewScale * l_frame->x,
            kOverviewArea.y + kOverviewScale * l_frame->y, kFrameSize, kFrameSize};
}

// Puts back what the last showFrame saved. It must run before l_frame changes, because the place
// is worked out from it.
void hideFrame() {
    if (!l_frame) return;
    copyCell(kUnderViewFrame, {0, 0, kFrameSize, kFrameSize}, kOnScreen, frameArea().origin());
}

// Saves the pixels before drawing over them. An old frame must be gone from the screen by then, or
// it would be saved as part of the map and come back with the next hideFrame.
void showFrame(Point at) {
    l_frame = at;
    const Rect area = frameArea();
    xBlitFromScr(kUnderViewFrame, area.x, area.y, area.w, area.h, 0, 0);
    xSetColor(kFrameColour);
    // The second outline lies just inside the first, which makes the frame two pixels thick.
    for (const Rect line : {area, area.grown(-1)}) {
        xDrawRect(line.x, line.y, line.right(), line.bottom());
    }
}

// --- Markers ---

// Calls `draw(bitmap, position)` for each band that a marker at a pixel of the overview may touch.
template <class Draw>
void inEachBand(Point at, Draw draw) {
    // A marker across a seam is drawn in both bands. In a band that starts at row 100, a marker at
    // row 95 gets y = -5, which is above -11, so its lower part is drawn there. Raise this number
    // before adding a taller marker.
    constexpr int kTallestMarker = 11;
    for (int band = 0; band < kBandCount; ++band) {
        const Point inBand{at.x, at.y - kOverviewBands[band].top};
        if (inBand.y > -kTallestMarker && inBand.y < kOverviewBands[band].height) {
            draw(kFirstMarkedBand + band, inBand);
        }
    }
}

void frameMarker(Rect area) {
    xSetColor(kFrameColour);
    inEachBand(area.origin(), [&](int bitmap, Point at) {
        const Rect r{at.x, at.y, area.w, area.h};
        xLineBM(bitmap, r.x, r.y, r.right(), r.y);
        xLineBM(bitmap, r.x, r.bottom(), r.right(), r.bottom());
        xLineBM(bitmap, r.x, r.y, r.x, r.bottom());
        xLineBM(bitmap, r.right(), r.y, r.right(), r.bottom());
    });
}

void mark(Rect cell, Point at, bool selected) {
    inEachBand(at, [&](int bitmap, Point inBand) { layCell(kCells, cell, bitmap, inBand); });
    // This frame has the size of the cell and covers the marker's outermost pixels.
    if (selected) frameMarker({at.x, at.y, cell.w, cell.h});
}

// One pixel up and left of the square's corner, so a marker in column 0 starts at x = -1.
Point markerOf(int x, int y) { return {kOverviewScale * x - 1, kOverviewScale * y - 1}; }

// The game's own setting, for scenarios that hide the map from a player.
bool citiesHidden() {
    const SCNFILE& scn = gScenario.scn;
    // Tested first, because markerSide is used as an index below. A number outside the sides
    // counts as not hidden.
    const bool known = scn.markerSide >= 0 && scn.markerSide < kSideCount;
    return known && scn.markerFlagA != 0 && scn.sideMarkerFlags[scn.markerSide] != 0 &&
           scn.markerFlagB == 0;
}

}  // namespace

// Changes the unmarked bands only. The new colours are seen after the next drawOverview, which
// must be forced if the cities are already marked.
void rebuildOverviewColours() {
    if (const auto colours = loadOverviewColours()) renderOverview(colours->tables, colours->info);
}

void drawOverview(bool showCities, bool force) {
    // Leaving here also keeps ruin and sign markers that were added since. Force it when cities
    // have changed.
    if (showCities && gCitiesMarked && !force) return;
    for (int band = 0; band < kBandCount; ++band) {
        const Rect whole{0, 0, kOverviewWidth, kOverviewBands[band].height};
        copyCell(kFirstBand + band, whole, kFirstMarkedBand + band, {});
    }
    if (showCities) markCitiesOnOverview(kNoSlot);
    gCitiesMarked = showCities;
    refreshOverview();
}

void refreshOverview() {
    const bool inDialog = g_dialogLevel > 0;
    const Rect area = inDialog ? kDialogOverviewArea : kOverviewArea;
    for (int band = 0; band < kBandCount; ++band) {
        copyCell(kFirstMarkedBand + band, kOverviewBands[band].shown(), kOnScreen,
                 {area.x, area.y + kOverviewBands[band].firstRow});
    }
    // The bands just copied have painted over the old frame, so showFrame can save clean pixels
    // without a hideFrame first.
    if (!inDialog) showFrame(l_frame.value_or(Point()));
}

void markCitiesOnOverview(int selected) {
    constexpr int kCityFrameSize = 11;
    if (citiesHidden()) return;
    // `selected` is a position among the used cities, counted from 0 in the order of usedCities().
    for (int slot = 0; const CITYREC& city : usedCities()) {
        const Point at = markerOf(city.x, city.y);
        inEachBand(at, [&](int bitmap, Point inBand) {
            drawShield(city.owner, kShieldMarker, bitmap, inBand.x, inBand.y);
        });
        // The frame starts one pixel outside the 8 x 8 shield and is 11 pixels wide, so it leaves
        // the shield uncovered.
        if (slot++ == selected) frameMarker({at.x - 1, at.y - 1, kCityFrameSize, kCityFrameSize});
    }
}

void markRuinsOnOverview(int selected) {
    for (int slot = 0; const RUINREC& ruin : usedRuins()) {
        mark(ruin.kind == kTemple ? kTempleMarker : kRuinMarker, markerOf(ruin.x, ruin.y),
             slot++ == selected);
    }
}

void markSignsOnOverview(int selected) {
    for (int number = 0; const Point sign : signSquares()) {
        // Signs at x = 0 and x = 1 both land at pixel 0, and one at x = 110 is treated as 107, so
        // that the whole marker stays on the map.
        const Point at{kOverviewScale * (std::clamp(sign.x, 1, kLastSignSquare.x) - 1),
                       kOverviewScale * (std::clamp(sign.y, 1, kLastSignSquare.y) - 1)};
        mark(kSignMarker, at, number++ == selected);
    }
}

Point squareInDialogOverview(Point where) {
    return squareOfOverview(where - kDialogOverviewArea.origin());
}

void moveViewFrame(int x, int y) {
    // The new place is stored even while a dialog is open; only the frame on the screen waits.
    placeView(x, y);
    if (g_dialogLevel > 0) return;
    if (!l_frame) showFrame({});
    const Point target = viewRect().origin();
    // Glides to the target in steps of up to 8 squares an axis: from (0, 0) to (20, 5) it passes
    // (8, 5) and (16, 5).
    while (*l_frame != target) {
        const Point way = target - *l_frame;
        hideFrame();
        showFrame(*l_frame + Point{std::clamp(way.x, -kLongestFrameStep, kLongestFrameStep),
                                   std::clamp(way.y, -kLongestFrameStep, kLongestFrameStep)});
        xWait(0);
    }
}

}  // namespace builder
