/*
 * Paints the squares around the view centre into the main screen's view area. A full redraw
 * composes each row in an off-screen strip, laying road and port mark over the ground, and then
 * copies the strip to the screen; a single square is painted straight onto the screen. The full
 * redraw also renews the city tiles inside the tile bitmaps when the city set has changed, and
 * redrawSquare relies on that having been done. Scrolling and centring both end in a full redraw.
 */
#include "scenario_builder/view/map_view.h"

#include "library/graphics/bitmaps.h"
#include "library/ui/layers.h"
#include "platform/base/text.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/model/tiles.h"
#include "scenario_builder/view/overview_display.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace common;
using namespace ids::bitmap;
using ids::main_screen::kViewArea;

int bitmapOfTile(int tile) { return kFirstTileStrip + stripOfTile(tile); }

// Overwrites the tile's own cell in its strip, so this changes the source that later squares are
// drawn from, not the map.
void clearToGround(int tile) {
    drawTile(kPlainTiles.even, bitmapOfTile(tile), areaOfTile(tile).origin());
}

// The four tiles at `offset` from those of the neutral city take the n-th city of a sheet.
void composeCity(int offset, int sheet, int n) {
    for (std::size_t i = 0; i < kCityTiles.size(); ++i) {
        const int tile = kCityTiles[i] + offset;
        const Point quarter = kCityQuarters[i];
        // A city is two cells wide in the sheet: for n = 3, a quarter with x = 1 comes from column
        // 2 * 3 + 1 = 7.
        const Rect cell{(2 * n + quarter.x) * kTileSize, quarter.y * kTileSize, kTileSize,
                        kTileSize};
        // layCell leaves out colour 0, so without fresh ground the city composed before would show
        // through the gaps.
        clearToGround(tile);
        layCell(sheet, cell, bitmapOfTile(tile), areaOfTile(tile).origin());
    }
}

void prepareCityTiles() {
    constexpr int kFirstRazedCityTile = 160;  // the game's, which the builder shows as bare ground
    // The composed tiles last until the set's name changes, so strips that are loaded anew need
    // the remembered name changed too.
    if (equalNoCase(gCitySetName, gCityTilesSetName)) return;
    gCityTilesSetName = gCitySetName;
    composeCity(0, kNeutralCitySheet, 0);
    for (int side = 0; side < kSideCount; ++side) {
        composeCity(kCapitalTileOffsets[side], kFirstCitySheet, side);
    }
    for (int tile = kFirstRazedCityTile; tile < kTileCount; ++tile) clearToGround(tile);
}

// A capital covers 2 x 2 squares from its stored corner. A neutral city tile inside it is shifted
// to the same quarter of that side's own city; sides out of play or without a capital are passed
// over, and the tile stays neutral.
int capitalTile(int tile, int x, int y) {
    const SCNFILE& scn = gScenario.scn;
    for (int side = 0; side < kSideCount; ++side) {
        const Rect capital{scn.sides[side].capitalX, scn.sides[side].capitalY, 2, 2};
        if (scn.inPlay[side] != 0 && capital.x != kNowhere && capital.contains(Point{x, y})) {
            return tile + kCapitalTileOffsets[side];
        }
    }
    return tile;
}

void drawSquare(int x, int y, int target, Point to) {
    const MAPSQUARE square = squareAt(x, y);
    const bool city = std::ranges::count(kCityTiles, square.tile) > 0;
    drawTile(city ? capitalTile(square.tile, x, y) : square.tile, target, to);
    // Road value 0 means no road: it becomes piece -1, which drawRoadPiece ignores.
    drawRoadPiece(roadAt(x, y).value() - 1, target, to);
    if (square.port()) layCell(bitmapOfTile(kPortMarkTile), areaOfTile(kPortMarkTile), target, to);
}

}  // namespace

void drawTile(int tile, int target, Point to) {
    if (tile >= kTileCount) tile = kPlainTiles.odd;
    copyCell(bitmapOfTile(tile), areaOfTile(tile), target, to);
}

void drawRoadPiece(int piece, int target, Point to) {
    if (piece < 0 || stripOfRoad(piece) >= kRoadStrips) return;
    layCell(kFirstRoadStrip + stripOfRoad(piece), areaOfRoad(piece), target, to);
}

void redrawMapView() {
    if (g_dialogLevel > 0) return;
    prepareCityTiles();
    moveViewFrame(viewCentre().x, viewCentre().y);
    const Rect view = viewRect();
    for (int row = 0; row < view.h; ++row) {
        const int strip = kFirstViewRow + row;
        xClearBmap(strip);
        for (int column = 0; column < view.w; ++column) {
            drawSquare(view.x + column, view.y + row, strip, {column * kTileSize, 0});
        }
        // Copying the finished row at once keeps its separate layers from being seen as they are
        // drawn.
        copyCell(strip, {0, 0, kViewArea.w, kTileSize}, kOnScreen,
                 {kViewArea.x, kViewArea.y + row * kTileSize});
    }
}

void redrawSquare(int x, int y) {
    const Rect view = viewRect();
    if (g_dialogLevel > 0 || !view.contains(Point{x, y})) return;
    // If the view starts at column 40, square 43 lies 3 * kTileSize from the left of the area.
    const Point inView{(x - view.x) * kTileSize, (y - view.y) * kTileSize};
    drawSquare(x, y, kOnScreen, kViewArea.origin() + inView);
}

void setViewCentre(int x, int y) {
    // A centre closer to an edge than kViewReach is pulled inwards.
    constexpr Rect kCentres = kMapRect.grown(-kViewReach);
    placeView(std::clamp(x, kCentres.x, kCentres.right()),
              std::clamp(y, kCentres.y, kCentres.bottom()));
    redrawMapView();
}

// From the middle of the view, not its stored centre: near an edge that would swallow a step.
void scrollView(Direction direction) {
    const Point centre = viewRect().centre() + kSteps[direction];
    setViewCentre(centre.x, centre.y);
}

// The result counts from the view's corner, so add the origin of viewRect() for a map square.
// Points outside the area give the nearest square at its edge.
Point screenToSquare(int px, int py) {
    return {std::clamp((px - kViewArea.x) / kTileSize, 0, kViewSquares - 1),
            std::clamp((py - kViewArea.y) / kTileSize, 0, kViewSquares - 1)};
}

}  // namespace builder
