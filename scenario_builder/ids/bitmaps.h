// The builder's bitmaps that its code draws from or into, and the cells in them.
#pragma once

#include "platform/base/geometry.h"

namespace builder::ids::bitmap {

constexpr int kCells = 9;  // markers, digits and the backgrounds of units

constexpr int kFirstBand = 32;        // the overview's three, as coloured
constexpr int kFirstMarkedBand = 35;  // their copies with markers
constexpr int kFirstTileStrip = 38;
constexpr int kFirstRoadStrip = 50;
constexpr int kFirstViewRow = 52;  // nine, in which the view is composed
constexpr int kUnderViewFrame = 61;

constexpr int kShields = 65;
constexpr int kNeutralShields = 66;

constexpr int kGridCells = 68;  // what lies behind an army in a grid of them

constexpr int kFirstArmySheet = 70;  // of the eight sides and the neutrals, then the extra sheet
constexpr int kExtraArmySheet = 79;
constexpr int kArmySheetCount = 10;
constexpr int kChooserSheet = 80;

constexpr int kFirstCitySheet = 85;  // the sides' cities; the last begins with the neutral one
constexpr int kNeutralCitySheet = 87;
constexpr int kCitySheetCount = 3;

constexpr int kSheetPalette = 3;  // which is written into the sheets' files

constexpr int kFirstWorkBitmap = 93;  // an army picture's variants; the next, the heroine's
constexpr int kCityPreview = 95;

// --- In `kCells` ---

constexpr Rect kRuinMarker{0, 30, 12, 10};
constexpr Rect kTempleMarker{12, 30, 12, 10};
constexpr Rect kSignMarker{24, 30, 12, 10};
constexpr Rect kIncomeSymbol{612, 0, 24, 11};
constexpr Rect digitCell(int digit) { return {247 + 8 * digit, 31, 7, 7}; }

constexpr int kPlainBackground = 1;
constexpr int kChosenBackground = 2;
constexpr Rect backgroundCell(int background) { return {151 + 32 * background, 0, 32, 30}; }
constexpr Rect kEmptyBackgroundCell{471, 0, 32, 30};

// --- In `kGridCells` ---

constexpr Rect gridCell(bool chosen) { return {450, chosen ? 30 : 0, 32, 30}; }

// The faces of the city picture editor's buttons, on which it lays the shields in use.
constexpr int kFaceCount = 4;
constexpr Rect shieldFace(int side, int face) { return {138 + 13 * side, 15 + 15 * face, 13, 15}; }

}  // namespace builder::ids::bitmap
