// The army picture editor and the city picture editor.
#pragma once

#include "common/id_range.h"
#include "scenario_builder/ids/cell_grid.h"

namespace builder {

enum class DrawingTool { Pencil, Fill, Picker };

// In the order of their sheets.
enum class CityKind { Standing, Razed, Tower };

// The items that both editors have.
struct PixelItems {
    int zoomPad;
    CellGrid zoom;
    int palettePad;
    CellGrid palette;
    int backgroundPad;
    CellGrid backgrounds;
    common::IdRange toolButtons;  // by `DrawingTool`
    int showGrid;
    int hideGrid;
};

constexpr CellGrid paletteGrid(Point origin) { return {origin, 16, 8, 9, 9}; }
constexpr CellGrid backgroundGrid(Point origin) { return {origin, 8, 1, 18, 18}; }

// A colour's outline shares its right and lower edge with its neighbours'.
constexpr Rect withOutline(Rect cells) { return {cells.x, cells.y, cells.w + 1, cells.h + 1}; }

}  // namespace builder

namespace builder::ids::army_picture {

constexpr int kDialog = 14;

constexpr int kCloseBoat = 1;
constexpr int kKeep = 2;
constexpr int kCancel = 3;
constexpr int kAllVariants = 4;
constexpr int kOneVariant = 5;
constexpr int kClear = 11;
constexpr int kCopyType = 12;
constexpr common::IdRange kShiftButtons{13, 8};  // by `Direction`
constexpr int kTypeName = 1;
constexpr int kHint = 2;

constexpr PixelItems kItems{.zoomPad = 1,
                            .zoom = {{18, 71}, 32, 29, 8, 8},
                            .palettePad = 3,
                            .palette = paletteGrid({293, 151}),
                            .backgroundPad = 4,
                            .backgrounds = backgroundGrid({293, 283}),
                            .toolButtons = {6, 3},
                            .showGrid = 9,
                            .hideGrid = 10};

constexpr int kVariantsPad = 2;
constexpr Rect kVariantsArea{286, 80, 161, 62};
constexpr CellGrid kVariants{{}, 5, 2, 32, 30};  // within that area and in the work bitmaps

constexpr Rect variantMarker(int variant) {
    const Rect cell = kVariants.cell(variant);
    return {298 + cell.x, cell.y == 0 ? 74 : 145, 4, 4};
}

// The pictures as the set has them.
constexpr common::IdRange kHeroPads{5, 2};
constexpr CellGrid kHeroPictures{{16, 318}, 2, 1, 32, 30};
constexpr Point kOnlyPicture{24, 318};

}  // namespace builder::ids::army_picture

namespace builder::ids::city_picture {

constexpr int kDialog = 16;

constexpr int kClose = 1;
constexpr common::IdRange kKindButtons{2, 3};  // by `CityKind`
constexpr int kClear = 10;
constexpr int kCopyToRazed = 11;
constexpr common::IdRange kSideButtons{12, 9};  // the last is the neutrals'
constexpr int kNoNeutral = 21;                  // in its place, where they have no picture

constexpr PixelItems kItems{.zoomPad = 1,
                            .zoom = {{11, 11}, 80, 80, 5, 5},
                            .palettePad = 2,
                            .palette = paletteGrid({417, 188}),
                            .backgroundPad = 3,
                            .backgrounds = backgroundGrid({417, 322}),
                            .toolButtons = {5, 3},
                            .showGrid = 8,
                            .hideGrid = 9};

constexpr Rect kPreviewArea{450, 11, 80, 80};
constexpr Rect sideButtonArea(int side) { return {423 + 15 * side, 99, 13, 15}; }

}  // namespace builder::ids::city_picture
