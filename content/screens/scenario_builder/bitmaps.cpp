/*
 * Gives the scenario builder its bitmaps, which are of three sorts. Small markers, digits,
 * backgrounds and shield grounds are painted here and stored as they are. Tiles, roads, shields,
 * armies and cities are slots with a fixed size but no file name yet. Work pictures have only a
 * size and are there to be drawn on at run time. Places on the sheets come from the shared cell
 * functions, so the program and this code agree on where each picture lies.
 */
#include "scenario_builder/ids/bitmaps.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/sets/armies/army_set.h"
#include "content/sets/cities.h"
#include "content/sets/shields.h"
#include "content/theme/theme.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/model/overview.h"

namespace content::builder_screens {
namespace {

using namespace builder;
using namespace builder::ids::bitmap;
using namespace common;

// Gives the colour for each letter in the grids below. A new letter in a grid needs an entry here.
constexpr std::pair<char, int> kLegend[] = {{'#', kBlack},   {'w', kWhite},     {'l', kGrey[12]},
                                            {'g', kGrey[8]}, {'Y', kGold[15]},  {'y', kGold[11]},
                                            {'o', kGold[6]}, {'b', kBrown[13]}, {'d', kBrown[7]}};

constexpr std::string_view kRuinGrid = R"(
 ###
 #w# ###
 #l###w#
 #lg#llg###
 #llgllg#w#
 #l##llgll#
 #l##lgllg#
#ggggggggg#
###########)";

constexpr std::string_view kTempleGrid = R"(
    ###
  ##YYy##
 #YYYYyyo#
#YYyyyyyoo#
 #w#w#w#w#
 #w#w#w#w#
 #l#l#l#l#
#wwwwwllll#
###########)";

constexpr std::string_view kSignGrid = R"(
 ########
#bbbbbbbb#
#bddbdddbb#
#bbbbbbbb#
 ###dd###
   #bd#
   #bd#
   #bd#
   ####)";

constexpr std::string_view kCoinsGrid = R"(
         ######
        #YYYYyy#
        #oyyyoo#
  #######YYyyyo#
 #YYYYyy#oooooo#  ####
 #oyyyoo#YYyyyo# #YYyy#
 #YYyyyo#oooooo##YYooyo#
 #oooooo#YYyyyo##Yyoyyo#
 #YYyyyo#oooooo##yyyyoo#
 #oooooo#YYyyyo# #oooo#
  ###### ######   ####)";

// 0 to 9, each five pixels square.
constexpr std::string_view kDigitsGrid = R"(
 www   w  wwww wwww w  w wwwww www wwwww www  www
w   w ww      w    ww  w w    w        ww   ww   w
w   w  w   www  www wwwwwwwww wwww    w  www  wwww
w   w  w  w        w   w     ww   w  w  w   w    w
 www  www wwwwwwwww    w wwww  www   w   www  www)";

Canvas digit(int value) {
    constexpr int kSide = 5;
    Canvas picture(digitCell(value).w, digitCell(value).h);
    // The digits stand side by side without gaps, so digit 3 is cut from columns 15 to 19. It is
    // drawn one pixel in to leave room for the outline, which calls for a cell of at least 7 by 7.
    picture.draw(Canvas::fromGrid(kDigitsGrid, kLegend).cropped({kSide * value, 0, kSide, kSide}),
                 {1, 1});
    picture.outline(kBlack);
    return picture;
}

// What an army stands before: light enough for its dark edge to show.
Canvas niche(Rect cell, bool chosen) {
    const Ramp ground = chosen ? kGold.part(3, 9) : kSlate.part(7, 12);
    Canvas picture = painted(cell.w, cell.h, [&](int x, int y) {
        // The cast matters: whole-number division would give 0 on every row and so a flat colour.
        // In a cell 40 high the last row gets 39 / 40 = 0.975.
        return ground.at(static_cast<double>(y) / cell.h, x, y);
    });
    // A chosen niche has the same bright gold on all its edges and so a flat frame; the other one
    // has two shades of slate.
    picture.bevel(picture.bounds(), chosen ? kBrightGold : kSlate[2],
                  chosen ? kBrightGold : kSlate[5]);
    return picture;
}

Canvas smallCells() {
    // The sheet's size is taken from two cells alone, the income symbol for the width and the ruin
    // marker for the height. Cells that are moved beyond these would not fit.
    Canvas sheet(kIncomeSymbol.right() + 1, kRuinMarker.bottom() + 1);
    const std::pair<std::string_view, Rect> marks[] = {{kRuinGrid, kRuinMarker},
                                                       {kTempleGrid, kTempleMarker},
                                                       {kSignGrid, kSignMarker},
                                                       {kCoinsGrid, kIncomeSymbol}};
    for (const auto& [grid, cell] : marks)
        sheet.draw(Canvas::fromGrid(grid, kLegend), cell.origin());
    for (int value = 0; value <= 9; ++value) sheet.draw(digit(value), digitCell(value).origin());
    for (const Rect cell : {backgroundCell(kPlainBackground), backgroundCell(kChosenBackground),
                            kEmptyBackgroundCell}) {
        // Only the chosen background compares equal, so the empty cell gets the plain look.
        sheet.draw(niche(cell, cell == backgroundCell(kChosenBackground)), cell.origin());
    }
    return sheet;
}

Canvas gridCells() {
    // The height is the top of the face after the last one, a row that does not exist: just enough
    // for rows 0 to kFaceCount - 1.
    Canvas sheet(gridCell(true).right() + 1, shieldFace(0, kFaceCount).y);
    for (int side = 0; side < kSideCount; ++side) {
        for (int face = 0; face < kFaceCount; ++face) {
            // Lays only the ground, one colour for each face and the same for all sides.
            sheet.fill(shieldFace(side, face), kShieldGrounds[face]);
        }
    }
    for (bool chosen : {false, true}) {
        sheet.draw(niche(gridCell(chosen), chosen), gridCell(chosen).origin());
    }
    return sheet;
}

// Bitmaps that get their files' names when a set is bound.
void addSlots(Resources& resources, IdRange ids, PathKind kind, Rect size) {
    // All the slots of a range get one size, so pictures of different sizes need separate calls.
    for (int slot = 0; slot < ids.count; ++slot) {
        resources.addFilePicture(ids[slot], kNoPictureName, kind, size.w, size.h);
    }
}

}  // namespace

void addBitmaps(Resources& resources) {
    resources.addPicture(kCells, smallCells());
    resources.addPicture(kGridCells, gridCells());
    resources.addPicture(kNeutralShields, neutralShieldSheet());

    addPalette(resources, kSheetPalette, gamePalette());

    constexpr Rect kStrip{0, 0, kStripWidth, kTileSize};
    // The sheet is painted just to learn its size, so the colour passed does not matter. Slots for
    // armies, shields and cities thus follow the code that draws those sets.
    const Rect armies = armySheet(kWhite).bounds();
    addSlots(resources, {kFirstTileStrip, kTileStrips}, kPathTerrain, kStrip);
    addSlots(resources, {kFirstRoadStrip, kRoadStrips}, kPathTerrain, kStrip);
    addSlots(resources, {kShields, 1}, kPathShield, shieldSheet().bounds());
    addSlots(resources, {kFirstArmySheet, kArmySheetCount}, kPathArmy, armies);
    // Has its own path kind, apart from the army sheets above, so the chooser can show another set
    // while the edited one stays bound.
    addSlots(resources, {kChooserSheet, 1}, kPathChooserArmy, armies);
    // Measures the first city sheet for the whole range, which relies on all of them having the
    // same size.
    addSlots(resources, {kFirstCitySheet, kCitySheetCount}, kPathCity, citySheets()[0].bounds());

    // Bands differ in height, so each gets its own slot. The marked band is a work picture of the
    // same size, which lets the two match pixel for pixel.
    for (int band = 0; band < kBandCount; ++band) {
        const Rect size{0, 0, kOverviewWidth, kOverviewBands[band].height};
        addSlots(resources, {kFirstBand + band, 1}, kPathTerrain, size);
        resources.addWorkPicture(kFirstMarkedBand + band, size.w, size.h);
    }
    // The view is kept as one picture for each row of squares, as wide as the view and one tile
    // high.
    for (int row = 0; row < kViewSquares; ++row) {
        resources.addWorkPicture(kFirstViewRow + row, ids::main_screen::kViewArea.w, kTileSize);
    }
    // As large as the view's outline on the overview, where each square takes kOverviewScale
    // pixels either way.
    resources.addWorkPicture(kUnderViewFrame, kOverviewScale * kViewSquares,
                             kOverviewScale * kViewSquares);
}

}  // namespace content::builder_screens
