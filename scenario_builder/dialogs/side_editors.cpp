/*
 * Runs the Sides and the Capitals dialogs, which are built alike. Each opening function checks the
 * scenario lock, opens its dialog with an event handler and a function that decides which buttons
 * are allowed, fills in the contents and calls xLegalButtons. The handlers change the scenario,
 * show the result and call xLegalButtons again where the choice of buttons may have changed. Only
 * the Capitals dialog keeps state of its own between events: l_side, the side that gets the next
 * city clicked.
 */
#include "scenario_builder/dialogs/side_editors.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/editing.h"
#include "scenario_builder/ids/row_editors.h"
#include "scenario_builder/ids/site_editors.h"
#include "scenario_builder/model/sides.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/view/overview_display.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

void drawShields(Point (*placeOf)(int side)) {
    for (int side = 0; side < kSideCount; ++side) {
        drawShield(side, kShieldLarge, kOnScreen, placeOf(side).x, placeOf(side).y);
    }
}

// --- Sides ---

constexpr int kGoldStep = 5;

std::string shownName(int side) {
    return std::string(isInPlay(side) ? gScenario.scn.sideNames[side].view() : kUnusedSideName);
}

void storeName(int side, std::string_view name) { gScenario.scn.sideNames[side] = name; }

constexpr Fields kNameFields{ids::sides::kNames, shownName, storeName};

void showSide(int side) {
    xSetStre(ids::sides::kNames[side], shownName(side));
    xSetStrvf(ids::sides::kGoldTexts[side], "%d gp", gScenario.scn.sides[side].gold);
}

void onSidesButton(int id) {
    using namespace ids::sides;
    if (id == kClose) {
        // Left until the dialog closes. The switch below only flips the flag, so a side that is
        // turned off and on again still has its gold.
        retireUnusedSides();
        return xCloseDialog();
    }
    // The button ids run in groups of kSideCount counted from kOutOfPlay, so the remainder is the
    // side whichever group was hit: position kSideCount + 2 gives side 2.
    const int side = kOutOfPlay.indexOf(id) % kSideCount;
    if (id == kLessGold[side] || id == kMoreGold[side]) {
        addGold(side, id == kMoreGold[side] ? kGoldStep : -kGoldStep);
    } else {
        gScenario.scn.inPlay[side] = !isInPlay(side);
    }
    showSide(side);
    xLegalButtons();
}

void sidesLegal() {
    using namespace ids::sides;
    enableButtons({kClose});
    for (int side = 0; side < kSideCount; ++side) {
        showSwitch(kOutOfPlay[side], kInPlay[side], isInPlay(side));
        allowButton(kMoreGold[side], isInPlay(side));
        // Allowed for any gold above zero, even less than a full step: with 3 gp left, addGold is
        // still asked to take 5.
        allowButton(kLessGold[side], isInPlay(side) && gScenario.scn.sides[side].gold > 0);
    }
    xRefresh();
}

int sidesEvent(const xEVENT& event) {
    attendToFields(kNameFields, event);
    if (event.what == kEventButton) onSidesButton(event.message);
    return 0;
}

// --- Capitals ---

int l_side = 0;

void setCapitalAt(Point square) {
    const int slot = nearestCity(square.x, square.y);
    if (slot == kNoSlot) return;
    makeCapital(l_side, slot);
    drawOverview(true, true);
}

void capitalLegal() {
    using ids::capitals::kSideButtons;
    for (int side = 0; side < kSideCount; ++side) allowButton(kSideButtons[side], isInPlay(side));
    // l_side falls back to 0 when no side is in play, and then no button may be marked as chosen.
    if (isInPlay(l_side)) xSetButton(kSideButtons[l_side], kButtonChosen);
    enableButtons({ids::site_editor::kClose});
    xEnablePads(ids::site_editor::kOverviewPad);
    xRefresh();
}

int capitalEvent(const xEVENT& event) {
    if (const auto square = squareChosenBy(event)) setCapitalAt(*square);
    if (event.what != kEventButton) return 0;
    // takeChoice is true when the button belongs to a side, which is then in l_side. The only
    // other button enabled is the one that closes.
    takeChoice(ids::capitals::kSideButtons, event.message, l_side) ? xLegalButtons()
                                                                   : xCloseDialog();
    return 0;
}

}  // namespace

void editSides() {
    if (checkScenarioLocked("sides")) return;
    if (!openDialog(ids::sides::kDialog, sidesEvent, sidesLegal)) return;
    for (int side = 0; side < kSideCount; ++side) showSide(side);
    drawShields(ids::sides::shieldPlace);
    xLegalButtons();
}

void editCapitals() {
    using namespace ids::capitals;
    // Set before the dialog opens, because capitalLegal and the event handler read it.
    l_side = firstSideInPlay().value_or(0);
    if (checkScenarioLocked("capitals") || !openDialog(kDialog, capitalEvent, capitalLegal)) return;
    for (int side = 0; side < kSideCount; ++side) {
        xSetStrv(kNames[side], gScenario.scn.sideNames[side]);
    }
    drawShields(shieldPlace);
    drawOverview(true, true);
    xLegalButtons();
}

}  // namespace builder
