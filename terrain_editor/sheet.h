// The layout of the picture on which a set's hand-drawn tiles go out to a paint program and back.
#pragma once

#include "common/tiles.h"

namespace terrain {

constexpr char kTemplateFile[] = "QKTERR\\TEMPLATE.PCX";

constexpr int kSheetColumns = 15;
constexpr int kSheetRows = 11;
constexpr int kSheetPitch = common::kTileSize + 1;
constexpr int numExpData = kSheetColumns * kSheetRows;

constexpr int kEmptyCell = -1;
constexpr int kFirstRoadValue = 500;

// What each cell holds: a tile, or a road piece from `kFirstRoadValue` on.
// clang-format off
constexpr int expData[numExpData] = {
      9,  31,   1,   2,   3,   4,   5,   6,   7,   8,  -1,  -1,  -1,  -1,  -1,
      0,  13,  14,  15,  29,  30,  46, 133, 134, 132, 148,  -1,  -1,  -1,  -1,
     39,  45,  23,  47,  63,  10,  12,  11, 153,  -1,  -1,  -1, 500, 515,  -1,
     25,  20,  26,  22,  24,  27,  17,  28,  16,  18,  19,  21, 501, 516,  -1,
     41,  36,  42,  38,  40,  43,  33,  44,  32,  34,  35,  37, 510, 507,  -1,
     55, 142,  61,  62,  78,  79,  -1,  -1,  -1,  -1,  -1,  -1, 509, 508,  -1,
     48,  49,  50,  54,  56,  51,  52,  53,  57,  58,  59,  60, 513, 511,  -1,
    138, 139, 140, 141, 143, 135, 136, 137, 149, 150, 151, 152, 514, 512,  -1,
     71,  77,  93,  95,  87,  94,  -1,  -1,  -1,  -1,  -1,  -1, 506, 504,  -1,
     64,  65,  66,  70,  72,  67,  68,  69,  73,  74,  75,  76, 505, 503, 502,
     80,  81,  82,  86,  88,  83,  84,  85,  89,  90,  91,  92, 110, 126,  -1,
};
// clang-format on

constexpr Rect sheetCell(int cell) {
    return {cell % kSheetColumns * kSheetPitch + 1, cell / kSheetColumns * kSheetPitch + 1,
            common::kTileSize, common::kTileSize};
}

// Six small pictures take the place of two tiles.
struct ExtraItem {
    Rect inStrip;
    Point onSheet;
};

constexpr int kExtraItemStrip = 9;
constexpr ExtraItem kExtraItems[] = {
    {{400, 0, 32, 10}, {493, 28}}, {{400, 10, 32, 10}, {493, 39}}, {{400, 20, 32, 10}, {493, 50}},
    {{440, 0, 32, 10}, {493, 61}}, {{440, 10, 32, 10}, {493, 72}}, {{440, 31, 28, 9}, {493, 16}},
};
constexpr Point kExtraItemStamp{489, 35};

}  // namespace terrain
