/*
 * Draws cells of numbered bitmaps onto another bitmap or the screen. copyCell and layCell choose
 * the library call that fits the target; the shield, unit and grid functions work out a sheet and
 * a cell and hand them to layCell. Since that leaves out colour 0, whatever is drawn later lies on
 * top, and the order of the calls matters. troopCells draws nothing: it pairs army types with
 * places in a grid.
 */
#include "scenario_builder/view/sprites.h"

#include "library/graphics/bitmaps.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/model/scenario.h"

namespace builder {
namespace {

using namespace ids::bitmap;

constexpr int kLowShieldDrop = 5;
constexpr int kLoweredUnitDrop = 20;
constexpr Point kFirstDigit{8, 31};
constexpr int kDigitPitch = 8;

bool isSide(int side) { return side >= 0 && side < kSideCount; }

// By size, the cell of side 0. The other sides follow it to the right.
constexpr Rect kShieldCells[] = {{312, 0, 8, 8},   {280, 16, 11, 14}, {208, 0, 13, 15},
                                 {0, 0, 26, 27},   {0, 27, 31, 36},   {208, 0, 13, 15},
                                 {208, 15, 9, 10}, {312, 8, 8, 8},    {248, 34, 16, 29}};

// Sizes that neutral shields lack give an empty cell, 0 x 0. Only the huge size tells kNoSide from
// other sides that are not among the eight.
Rect neutralShieldCell(int side, int size) {
    switch (size) {
        case kShieldMarker: return {0, 0, 8, 8};
        case kShieldLarge: return {10, 0, 40, 40};
        case kShieldHuge: return {side == kNoSide ? 80 : 49, 0, 31, 36};
        case kShieldTiny: return {0, 8, 9, 10};
        default: return {};
    }
}

// The chooser's sheet wins even over `special`. The neutral sheet follows those of the sides.
int sheetOf(int side, bool special) {
    if (side == kChooserSide) return kChooserSheet;
    if (special) return kExtraArmySheet;
    return kFirstArmySheet + (isSide(side) ? side : kSideCount);
}

}  // namespace

void copyCell(int source, Rect cell, int target, Point to) {
    if (target == kOnScreen) {
        xBlitScr(source, cell.x, cell.y, cell.w, cell.h, to.x, to.y);
    } else {
        xBlit(source, cell.x, cell.y, cell.w, cell.h, target, to.x, to.y);
    }
}

void layCell(int source, Rect cell, int target, Point to) {
    if (target == kOnScreen) {
        xTransScr(source, cell.x, cell.y, cell.w, cell.h, to.x, to.y);
    } else {
        xTrans(source, cell.x, cell.y, cell.w, cell.h, target, to.x, to.y);
    }
}

void drawShield(int side, int size, int bitmap, int x, int y) {
    if (!isSide(side))
        return layCell(kNeutralShields, neutralShieldCell(side, size), bitmap, {x, y});
    // `size` indexes the table directly, so its rows must keep the order of ShieldSize. A medium
    // shield of side 3 starts at x = 208 + 3 * 13 = 247.
    const Rect first = kShieldCells[size];
    const int drop = size == kShieldMediumLow ? kLowShieldDrop : 0;
    layCell(kShields, first.moved(side * first.w, 0), bitmap, {x, y + drop});
}

void drawUnit(int picture, int side, int bitmap, int x, int y, const std::array<int, 4>& numbers,
              int background, int layout, bool special) {
    if (layout == kUnitNumbered) {
        // Two digits are drawn in every case: 7 appears as 07, and 130 as 99.
        const int number = std::clamp(numbers[2], 0, 99);
        // 31 pixels down is below the unit's 29 rows, so the picture drawn later does not cover
        // the digits.
        const Point tens = Point{x, y} + kFirstDigit;
        layCell(kCells, digitCell(number / 10), bitmap, tens);
        layCell(kCells, digitCell(number % 10), bitmap, {tens.x + kDigitPitch, tens.y});
    }
    const Point at{x, layout == kUnitLowered ? y + kLoweredUnitDrop : y};
    if (background != 0) {
        const bool empty = background == kPlainBackground && picture == kNoUnitPicture;
        layCell(kCells, empty ? kEmptyBackgroundCell : backgroundCell(background), bitmap, at);
    }
    // A negative picture leaves out the unit only; background and number have been drawn by now.
    if (picture >= 0) layCell(sheetOf(side, special), unitCell(picture), bitmap, at);
}

std::vector<TypeCell> troopCells(const CellGrid& grid) {
    std::vector<TypeCell> cells;
    for (const ARMYREC& army : gArmies) {
        const int index = static_cast<int>(cells.size());
        // The index counts the types taken so far, so skipped ones leave no gap in the grid. Once
        // the grid is full, the remaining types are dropped.
        if (army.type == kBoatType || army.type == kHeroType || index == grid.count()) continue;
        cells.push_back({army.type, grid.cell(index)});
    }
    return cells;
}

// Colour shows the choice as well: the chosen type wears side 0's, the others side 6's.
void drawGridCell(int type, bool chosen, Point at) {
    constexpr int kChosenSide = 0;
    constexpr int kUnchosenSide = 6;
    drawGridCell(kFirstArmySheet + (chosen ? kChosenSide : kUnchosenSide), type, chosen, at);
}

void drawGridCell(int sheet, int type, bool chosen, Point at) {
    layCell(kGridCells, gridCell(chosen), kOnScreen, at);
    layCell(sheet, unitCell(type), kOnScreen, at);
}

}  // namespace builder
