// The strategic colours dialog: a summary of how the overview map draws each kind of terrain.
#include "common/dialogs.h"
#include "common/terrain_info.h"
#include "library/ui/painting.h"
#include "library/vexa3.h"
#include "terrain_editor/colour_scheme.h"
#include "terrain_editor/dialogs.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/swatches.h"

namespace terrain {
namespace {

using namespace ids::strat;
using namespace common;

// The colour of the type's name, which sets it apart from the swatch labels in kBrightColour.
constexpr int kTypeNameColour = 7;

// The items of the schemes before those of ruins and cities.
constexpr TerrainItem indtrans[kRuinScheme] = {kItemRoad,  kItemBridge,    kItemWater, kItemWoods,
                                               kItemHills, kItemMountains, kItemPlain, kItemMarsh};

// Stands in Swatch::slot for the sample of the whole pattern. Being negative, it cannot clash with
// an index into Color.
constexpr int kThePattern = -1;

// One swatch of a summary: `x` is its distance from the summary's left edge and `slot` the entry
// of Color that it shows. Where several swatches share a caption, only the last has a label.
struct Swatch {
    int x = 0;  // 0 where a summary has ended
    int slot = 0;
    std::string_view label;
};

// Where the next swatch follows closely, "Edges" would run into it.
// clang-format off
constexpr Swatch kEdges{90, 0, "Edges"};
// Indexed by scheme.Type, in the order of kTypeNames. Entries left out are zero, and their x of 0
// ends the row. Type 3, "Raised", thus draws slot 0 at 90, slot 1 at 160, slot 2 at 220 and slot 3
// at 280, then stops.
constexpr Swatch kSummaryOfType[kSchemeTypeCount][kSchemeSlots] = {
    {{90, 0, "Color"}},
    {kEdges, {160, kThePattern, "Patt'n"}},
    {{90, 0}, {110, 1}, {130, 2}, {150, 3}, {170, 4}, {190, 5}, {210, 6, "Colors"}},
    {kEdges, {160, 1, "Color"}, {220, 2, "Light"}, {280, 3, "Shade"}},
    {kEdges, {160, 1, "Color"}, {220, 2, "Shade"}},
    {kEdges, {160, 1, "Color"}},
    {{90, 0, "Edge"}, {140, 1}, {160, 2}, {180, 3}, {200, 4, "Colors"}},
    {kEdges, {160, 1}, {180, 2}, {200, 3}, {220, 4, "Colors"}, {280, 5, "Light"}, {335, 6, "Shade"}},
    {kEdges, {160, kThePattern, "Patt'n"}, {220, 4, "Light"}, {280, 5, "Shade"}},
};
// clang-format on

Int16& baseColour() { return g_ti->ColorScheme[kRoadScheme].Color[0]; }

// Terrain takes its name from the set, by way of indtrans. Ruins and cities have no entry there,
// so the caller passes their words, singular for a label and plural for a title. An index above
// kRuinScheme gives the city's word.
std::string_view nameOfScheme(int index, std::string_view ruin, std::string_view city) {
    if (index < kRuinScheme) return g_ti->Name[indtrans[index]];
    return index == kRuinScheme ? ruin : city;
}

void drawSummary(Point at, const COLORSCHEME& scheme) {
    // A type without colours leaves the area blank, as stratDraw() has already cleared it.
    if (schemeColourCount(scheme.Type) == 0) return;
    drawLabel(at, kTypeNames[scheme.Type], kTypeNameColour);
    for (const auto& [x, slot, label] : kSummaryOfType[scheme.Type]) {
        if (x == 0) break;
        if (slot == kThePattern) {
            drawPattern(at + Point{x, 0}, scheme, label);
        } else {
            drawBox(at + Point{x, 0}, scheme.Color[slot], label);
        }
    }
}

// The position of the image's id in kSummaries is the scheme's index. The area is cleared first
// because the new type may have fewer swatches than the old one. The road scheme has no summary,
// only its base colour with the number beside it.
void stratDraw(int id) {
    const int index = kSummaries.indexOf(id);
    const Point at = xWhereIsImage(id);
    const bool base = index == kRoadScheme;
    redrawBackground({at.x, at.y, base ? kBaseWidth : kSummaryWidth, ids::kSwatchSide});
    if (base) {
        drawBox(at, baseColour(), strf("%d", baseColour()));
    } else {
        drawSummary(at, g_ti->ColorScheme[index]);
    }
}

void stratLegal() {
    enableButtons({ids::kOk, ids::kCancel});
    enableButtons(kEditButtons);
    xRefresh();
}

// The callback stores the edited scheme in g_ti and marks just that summary for drawing. It holds
// the index by value, so it does not depend on this call still running. The file changes only on
// OK.
void editScheme(int index) {
    initColors(strf("Colors for %s", nameOfScheme(index, "Ruins", "Cities")),
               g_ti->ColorScheme[index], [index](const COLORSCHEME& scheme) {
                   g_ti->ColorScheme[index] = scheme;
                   xMarkImage(kSummaries[index]);
                   xRefresh();
               });
}

int stratEvent(const xEVENT& event) {
    // The scrollbar sets the base colour directly, so the road scheme has no edit button.
    if (event.what == kEventScroll) {
        baseColour() = event.data;
        xMarkImage(kSummaries[kRoadScheme]);
        xRefresh();
    } else if (event.what == kEventButton && kEditButtons.contains(event.message)) {
        // The edit buttons start at the bridge scheme: the first gives kBridgeScheme, the next the
        // scheme after it.
        editScheme(kBridgeScheme + kEditButtons.indexOf(event.message));
    } else if (event.what == kEventButton) {
        // Of the buttons that are left, only OK writes; another one closes the dialog and leaves
        // the file alone.
        event.message == ids::kOk ? writeInfoAndClose() : xCloseDialog();
    }
    return 0;
}

}  // namespace

void initStrat() {
    // The order of the tests matters: the dialog draws from g_ti, so it opens only once the info
    // has been loaded.
    if (!loadTerrInfo() || !openInfoDialog(kDialog, stratEvent, stratLegal, stratDraw)) return;
    // The range is set before the position, and its top is the last colour number, one less than
    // the count.
    xSetScrollbarRange(kBaseBar, 0, ids::kSchemeColours - 1);
    xSetScrollbar(kBaseBar, baseColour());
    for (int index = 0; index < kSchemeCount; ++index) {
        setFittedText(kLabels[index], strf("%s:", nameOfScheme(index, "Ruin", "City")),
                      kLabelWidth);
    }
    xRefresh();
}

}  // namespace terrain
