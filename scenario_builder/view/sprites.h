// Drawing cells of bitmaps: any cell, shields and army units.
#pragma once

#include <array>
#include <vector>

#include "scenario_builder/ids/cell_grid.h"

namespace builder {

// In place of a target bitmap: the screen, from the current dialog's origin.
constexpr int kOnScreen = 0;

// The second leaves out colour 0.
void copyCell(int source, Rect cell, int target, Point to);
void layCell(int source, Rect cell, int target, Point to);

enum ShieldSize : int {
    kShieldMarker,       // 8 x 8
    kShieldSmall,        // 11 x 14
    kShieldMedium,       // 13 x 15
    kShieldLarge,        // 26 x 27
    kShieldHuge,         // 31 x 36
    kShieldMediumLow,    // 5 pixels lower
    kShieldTiny,         // 9 x 10
    kShieldOtherMarker,  // 8 x 8
    kShieldBanner,       // 16 x 29
};

constexpr int kNoSide = -1;

// Any side but the eight and `kNoSide` is drawn as neutral, which lacks some sizes.
void drawShield(int side, int size, int bitmap, int x, int y);

constexpr int kNoUnitPicture = -1;
constexpr int kChooserSide = 66;  // as a side: the picture comes from the chooser's sheet

enum UnitLayout : int { kUnitPlain, kUnitLowered, kUnitNumbered };

// A type's cell in an army sheet.
constexpr Rect unitCell(int picture) { return {32 * (picture % 16), 30 * (picture / 16), 32, 29}; }

// Background 0 is none. Only the third number is ever shown. `special` takes the extra sheet.
void drawUnit(int picture, int side, int bitmap, int x, int y, const std::array<int, 4>& numbers,
              int background, int layout, bool special);

struct TypeCell {
    int type;
    Rect cell;
};

// The bound set's types but the boat and the hero, in their order and as far as a grid holds them.
std::vector<TypeCell> troopCells(const CellGrid& grid);

// An army type in a grid of them, on the screen: of the bound set, or from any sheet.
void drawGridCell(int type, bool chosen, Point at);
void drawGridCell(int sheet, int type, bool chosen, Point at);

}  // namespace builder
