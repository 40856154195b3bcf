// The terrain editor's resources and items, and the places that its code computes with.
#pragma once

#include "common/city_tiles.h"
#include "common/dialog_ids.h"
#include "common/overview_bands.h"
#include "common/records.h"

namespace terrain::ids {

using common::IdRange;
using common::ids::kCancel;
using common::ids::kOk;

constexpr char kResourceFile[] = "QKTERR\\QKT.FGI";

constexpr int kPathCitySet = 3;
constexpr int kPathWork = 9;

// The colours that a scheme may use.
constexpr int kSchemeColours = 192;

namespace bitmaps {
constexpr int kOwn = 8;
// An IdRange is a first id and a count.
constexpr IdRange kTileStrips{11, common::kTileStrips};
constexpr int kCityBack = 23;
constexpr IdRange kRoadStrips{24, common::kRoadStrips};
constexpr IdRange kBackdrop{26, common::kBandCount};
// Ids 11 to 28. The tile strips, city background, road strips and backdrop begin within it, while
// the city sheets begin at 32, outside it.
constexpr IdRange kOfTheSet{11, 18};
constexpr IdRange kCitySheets{32, common::kCitySheets};

// In `kOwn`.
constexpr Rect kStamp{366, 31, 40, 40};
constexpr Rect kNoColour{475, 0, 16, 16};
// Five pixels wider and higher than kPaletteArea, which covers the colours without the picture's
// border.
constexpr Rect kPalette{492, 0, 65, 85};
}  // namespace bitmaps

namespace main_screen {
constexpr int kCreate = 1;
constexpr int kCopy = 2;
constexpr int kLoad = 3;
constexpr int kImport = 4;
constexpr int kExport = 5;
constexpr int kNames = 6;
constexpr int kColours = 7;
constexpr int kSettings = 8;
constexpr int kExit = 9;
constexpr int kDelete = 10;
constexpr int kSave = 11;
// Starts again at 1, because buttons, texts and images are numbered separately.
constexpr int kTitle = 1;
constexpr int kHint = 2;
constexpr int kPreview = 1;
}  // namespace main_screen

namespace terrain_list {
constexpr int kDialog = 4;
}

namespace names {
constexpr int kDialog = 6;
constexpr IdRange kNameButtons{3, common::kTerrainItemCount};
// Follows straight on kNameButtons: ten items take 3 to 12 there and 13 to 22 here. An overlap
// would make one button stand for both a name and a description.
constexpr IdRange kDescriptionButtons{13, common::kTerrainItemCount};
constexpr IdRange kNames{1, common::kTerrainItemCount};
constexpr IdRange kDescriptions{11, common::kTerrainItemCount};
constexpr int kNameWidth = 116;
constexpr int kDescriptionWidth = 296;
}  // namespace names

namespace settings {
constexpr int kDialog = 7;
constexpr int kImportBackdrop = 3;
constexpr int kHillsOn = 4;
constexpr int kHillsOff = 5;
constexpr IdRange kMoveOn{6, 4};
// Each button has its partner at the same index of kMoveOn, so 6 goes with 10 and 9 with 13.
constexpr IdRange kMoveOff{10, 4};
constexpr IdRange kSetButtons{14, 3};  // by `SetKind`
constexpr int kBackdropOn = 17;
constexpr int kBackdropOff = 18;
constexpr IdRange kSetNames{1, 3};
constexpr IdRange kMoveTexts{4, 4};
constexpr int kHillsText = 8;
constexpr int kNameField = 1;
constexpr int kFlightField = 2;
constexpr int kPreview = 4;
constexpr int kPreviewHeight = 100;
constexpr int kRuleWidth = 384;
constexpr Point kImportPlace{148, 30};
}  // namespace settings

namespace set_picker {
constexpr int kDialog = 8;
}

// A colour with its frame.
constexpr int kSwatchSide = 18;

namespace strat {
constexpr int kDialog = 9;
// One fewer than the schemes, since one of them is no more than a base colour.
constexpr int kRows = common::kSchemeCount - 1;
constexpr IdRange kEditButtons{3, kRows};
constexpr IdRange kLabels{1, common::kSchemeCount};
constexpr IdRange kSummaries{2, common::kSchemeCount};  // the first shows only the base colour
constexpr int kBaseBar = 1;
constexpr int kLabelWidth = 104;
constexpr int kBaseWidth = 44;
constexpr int kSummaryWidth = 402;
}  // namespace strat

namespace scheme {
constexpr int kDialog = 10;
constexpr IdRange kTypeButtons{3, common::kSchemeTypeCount};
constexpr int kPeakOn = 12;
constexpr int kPeakOff = 13;
constexpr IdRange kSlotButtons{14, common::kSchemeSlots};
constexpr int kTitle = 1;
// Seven slots take ids 2 to 8 here and 9 to 15 for the values, with kElevation next at 16. Another
// slot would run into the following ids, here as among the buttons and swatches.
constexpr IdRange kSlotLabels{2, common::kSchemeSlots};
constexpr IdRange kSlotValues{9, common::kSchemeSlots};
constexpr int kElevation = 16;
constexpr int kPeak = 17;
// In slot order, as colDraw turns an image's id back into its slot by its index here.
constexpr IdRange kSwatches{1, common::kSchemeSlots};
constexpr int kPatternImage = 8;
constexpr int kPaletteImage = 9;
constexpr int kPalettePad = 1;
constexpr int kPatternPad = 2;
constexpr int kElevationBar = 1;

constexpr int kPaletteStep = 5;
// Colours are numbered down the columns, so one column to the right is 16 colours on.
constexpr int kPaletteRows = 16;
constexpr int kPaletteInset = 2;  // of the first colour in the palette's picture
// Twelve columns of 16 rows at 5 pixels each, which makes the 192 of kSchemeColours. It must lie
// over the colours of the palette's picture, since drawPalette measures from the picture and
// pickColour from here.
constexpr Rect kPaletteArea{287, 96, 60, 80};
// Eight swatches of kSwatchSide each way, 8 * 18 = 144. A change to either number needs the other.
constexpr Rect kPatternArea{360, 69, 144, 144};
}  // namespace scheme

}  // namespace terrain::ids
