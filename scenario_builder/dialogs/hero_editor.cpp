/*
 * Edits the hero names of all sides in memory, one side on show at a time. Opening reads every
 * side's file, the shields switch `l_side`, and the rows show that side's part of `l_heroes`. Each
 * edit goes through `changeHeroIn`, which notes the side in `l_changedSides`. Closing writes the
 * noted sides and then warns of lists that are too short.
 */
#include "scenario_builder/dialogs/hero_editor.h"

#include <set>

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/editing.h"
#include "scenario_builder/ids/row_editors.h"
#include "scenario_builder/model/list_files.h"
#include "scenario_builder/model/scenario.h"
#include "scenario_builder/model/sides.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::scrolling_rows;
using namespace ids::hero_names;

constexpr int kRequiredNames = 8;

// Holds every side at once, so switching sides needs no saving and loses no edits.
std::array<HeroNames, kSideCount> l_heroes;
std::set<int> l_changedSides;
int l_side = 0;  // outlives the dialog, so that it reopens on the same side

// --- The files ---

std::string heroFileName(int side) { return strf("heronam%d.dat", side); }

bool readHeroNames() {
    // Forgets the sides noted in an earlier session, whose changes may have been discarded.
    l_changedSides.clear();
    for (int side = 0; side < kSideCount; ++side) {
        const auto file = readOrRefuse(heroFileName(side), heroFileName(side), isWholeHeroNameFile);
        // The lists read so far have already been replaced, but the dialog does not open, so
        // nothing of them is shown or written.
        if (!file) return false;
        l_heroes[side] = parseHeroNames(bytesText(*file));
    }
    return true;
}

FailedFile writeHeroNames() {
    xFileTransaction transaction;
    for (const int side : l_changedSides) {
        xFileSave(scenarioPath(heroFileName(side)), textBytes(formatHeroNames(l_heroes[side])));
    }
    return commit(transaction);
}

// Only informs, after the names have been written. It looks at changed sides alone: one with 7
// named heroes is reported, one with 8 is not.
void warnOfShortLists() {
    std::vector<std::string> names;
    for (const int side : l_changedSides) {
        if (std::ranges::count_if(l_heroes[side], isNamed) >= kRequiredNames) continue;
        names.push_back(gScenario.scn.sideNames[side].str());
    }
    if (names.empty()) return;
    messageBox(names.size() == 1 ? strf("Warning: %s hero set has", names[0])
                                 : "Warning: Some hero sets have",
               "less than the required 8 hero names.");
}

// --- The dialog ---

const HERONAME& heroIn(int row) { return l_heroes[l_side][entryInRow(row)]; }

// Notes the side as changed before handing out the entry. Code that only reads must use `heroIn`,
// or untouched files would be written too.
HERONAME& changeHeroIn(int row) {
    l_changedSides.insert(l_side);
    return l_heroes[l_side][entryInRow(row)];
}

constexpr Fields kNameFields{kNames, [](int row) { return heroIn(row).name.str(); },
                             [](int row, std::string_view name) { changeHeroIn(row).name = name; }};

// Wraps around the 16 colours, so index 17 gives 47, the same as index 1. The cast to an unsigned
// type keeps a negative index inside the array.
int sideColour(int index) {
    constexpr std::array kColours{1, 47, 40, 38, 36, 9, 21, 60, 57, 53, 71, 69, 66, 102, 99, 255};
    return kColours[static_cast<std::size_t>(index) % kColours.size()];
}

void frameShield(Point at) {
    const int inner = sideColour(gScenario.scn.sideColour1[l_side]);
    const int outer = sideColour(gScenario.scn.sideColour2[l_side]);
    Rect frame = Rect::fromCorners(at.x - 4, at.y - 4, at.x + 34, at.y + 38);
    // Draws three frames, each one pixel inside the last. For a shield at (100, 50) they start at
    // (96, 46), (97, 47) and (98, 48), with the side's first colour between two lines of its
    // second.
    for (const int colour : {outer, inner, outer}) {
        xSetColor(colour);
        xDrawRect(frame.x, frame.y, frame.right(), frame.bottom());
        frame = frame.grown(-1);
    }
}

void showSideName() {
    constexpr int kBlack = 1;
    constexpr int kShade = 35;
    constexpr int kLight = 40;
    const int colour = sideColour(gScenario.scn.sideColour1[l_side]);
    xSetStrvf(kSideName, "Editing names for %s", gScenario.scn.sideNames[l_side]);
    // Black would vanish on the dark ground that the other colours need.
    xSetStrvColor(kSideName, colour == kBlack ? kLight : colour, kShade, kLight);
}

void heroesDraw(int) {
    // Restores the background first, which removes the frame around the shield chosen before.
    xRefreshDialog(kShieldsArea.x, kShieldsArea.y, kShieldsArea.right(), kShieldsArea.bottom());
    for (int side = 0; side < kSideCount; ++side) {
        const Point at = shieldPlace(side);
        drawShield(isInPlay(side) ? side : kNoSide, kShieldHuge, kOnScreen, at.x, at.y);
    }
    frameShield(shieldPlace(l_side));
    showSideName();
}

void showSide() {
    xMarkPads(kShieldsPad);
    xRefreshPads();
    showRows(kNameFields);
}

void onShieldsPad(Point where) {
    constexpr Point kPitch{40, 41};
    if (!kShieldsArea.contains(where)) return;
    const Point inPad = where - kShieldsArea.origin();
    // The shields stand in two columns, numbered across and then down. A press at (50, 90) within
    // the area gives 50 / 40 + 2 * (90 / 41) = 1 + 4 = side 5.
    const int side = inPad.x / kPitch.x + 2 * (inPad.y / kPitch.y);
    // A drag reports many points on the same shield, and only a change of side needs a redraw.
    // Sides out of play cannot be chosen.
    if (side == l_side || !isInPlay(side)) return;
    l_side = side;
    showSide();
}

void onButton(int id) {
    if (id == kClose) {
        if (writeAndClose("the names", writeHeroNames)) warnOfShortLists();
        return;
    }
    // Finds the row for either column, which relies on the women's ids following the men's
    // directly. The women's button in row 2 has index 10 from the first man, and 10 % 8 = 2. The
    // flag becomes 1 for a woman and 0 for a man.
    changeHeroIn(kMen.indexOf(id) % kRowCount).flag = kWomen.contains(id);
    xLegalButtons();
}

void heroesLegal() {
    enableButtons({kClose});
    xEnablePads(kShieldsPad);
    for (int row = 0; row < kRowCount; ++row) {
        enableButtons({kMen[row], kWomen[row]});
        xSetButton(heroIn(row).flag == 0 ? kMen[row] : kWomen[row], kButtonChosen);
    }
    xRefresh();
}

int heroesEvent(const xEVENT& event) {
    attendToRows(kNameFields, event);
    if (event.what == kEventPadDown || event.what == kEventPadDrag) onShieldsPad(event.where);
    if (event.what == kEventButton) onButton(event.message);
    return 0;
}

void openHeroNamesDialog() {
    resetScrollingRows();
    if (!openDialog(kDialog, heroesEvent, heroesLegal, heroesDraw)) return;
    startScrollingRows(kHeroNamesPerSide);
    showSide();
}

}  // namespace

void editHeroNames() {
    if (checkScenarioLocked("hero names")) return;
    const std::optional<int> first = firstSideInPlay();
    if (!first) return messageBox("No sides are alive!", "One side (at least) must be alive!");
    // The side remembered from last time may no longer be in play, since the scenario can have
    // changed in between.
    if (!isInPlay(l_side)) l_side = *first;
    if (readHeroNames()) openHeroNamesDialog();
}

}  // namespace builder
