/*
 * Lets the user change the army records of the bound set directly in gArmies, one selected slot at
 * a time. Clicks on the grid choose the slot, and buttons go through onButton, which first stores
 * a name still being typed and then moves, closes, opens the picture editor or changes the record.
 * The Legal callback then works out which buttons apply. A copy taken before the dialog opens
 * shows on closing whether there is anything to save; discarding binds and loads the set again,
 * because the edits are already in memory.
 */
#include "scenario_builder/dialogs/army_editor.h"

#include "scenario_builder/dialogs/army_picture.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/report_command.h"
#include "scenario_builder/dialogs/set_commands.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/army_editor.h"
#include "scenario_builder/model/army_rules.h"
#include "scenario_builder/model/scenario.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::army_editor;
using common::SetKind;

// A slot in gArmies, not a position in the grid: the grid shows the slots from listedArmySlots, so
// the two can differ.
int l_selected = 0;

ArmyRecords l_armiesAtOpening;

ARMYREC& selectedArmy() { return gArmies[l_selected]; }

void drawArmyRecord() {
    const ARMYREC& army = selectedArmy();
    xRedrawArea(kPictureArea.x, kPictureArea.y, kPictureArea.right(), kPictureArea.bottom());
    drawUnit(army.type, 0, kOnScreen, kPictureArea.x, kPictureArea.y, {}, 0, kUnitPlain, false);
    xSetStre(kNameField, army.name);
    const std::vector<int> slots = listedArmySlots();
    for (int index = 0; index < std::min<int>(std::ssize(slots), kGrid.count()); ++index) {
        drawGridCell(gArmies[slots[index]].type, slots[index] == l_selected,
                     kGrid.cell(index).origin());
    }
    xLegalButtons();
}

// --- The Legal callback ---

void showNumbers(const ARMYREC& army) {
    for (int index = 0; index < kArmyNumberCount; ++index) {
        const auto number = static_cast<ArmyNumber>(index);
        xSetStrvf(kNumbers[number], "%d", armyNumber(army, number));
        // Buttons come in pairs: number 3 has buttons 6 and 7, and the odd one passes true.
        // changeRecord undoes this with index / 2 and index % 2.
        allowButton(kStepButtons[2 * index], canStep(army, number, false));
        allowButton(kStepButtons[2 * index + 1], canStep(army, number, true));
    }
}

void showKindAndMovement(const ARMYREC& army) {
    using enum KindChange;
    const bool free = army.type != kHeroType;
    // The test is for anything but the normal kind, so a temple army counts as on for this switch
    // as well as for the next.
    showSwitch(kKindButtons[MakeAlly], kKindButtons[MakeNormal], free && army.kind != kKindNormal,
               free);
    showSwitch(kKindButtons[MakeTemple], kKindButtons[LeaveTemple],
               free && army.kind == kKindTemple, free);
    for (int index = 0; index < kMoveButtons.count; ++index) {
        showOption(kMoveButtons[index], moveBonusOf(army) == static_cast<MoveBonus>(index), free);
    }
}

void showCombatBonus(const ARMYREC& army) {
    const CombatBonus bonus = combatBonusOf(army);
    for (int index = 0; index < kEffectButtons.count; ++index) {
        const auto effect = static_cast<Combat>(index);
        showOption(kEffectButtons[effect], effect == bonus.effect, canChooseEffect(army, effect));
    }
    for (int place = 0; place < kPlaceButtons.count; ++place) {
        showOption(kPlaceButtons[place], place == bonus.place, canChoosePlace(army));
    }
    for (int index = 0; index < kAmountButtons.count; ++index) {
        const int amount = kAmounts[index];
        showOption(kAmountButtons[index], amount == bonus.amount, canChooseAmount(army, amount));
    }
}

void armyeditLegal() {
    enableButtons({kClose, kEditPicture});
    // moveRecord checks no bounds itself and relies on these two tests.
    allowButton(kMoveUp, canMoveArmy(l_selected, -1));
    allowButton(kMoveDown, canMoveArmy(l_selected, 1));
    xEnablePads(kGridPad);
    showNumbers(selectedArmy());
    showKindAndMovement(selectedArmy());
    showCombatBonus(selectedArmy());
    xRefresh();
}

// --- Closing ---

void saveChangedArmySet() {
    if (!saveSet(SetKind::Army, "Your army set has not been saved!")) return;
    messageBox("Your army set has been saved!");
}

// Since the editor opened, or since the set was last read or saved.
bool armySetChanged() {
    // A name that is typed again loses whatever a file held after its end.
    const auto asEdited = [](ArmyRecords armies) {
        for (ARMYREC& army : armies) army.name = army.name.view();
        return armies;
    };
    // The flags cover changes made elsewhere, such as kept pictures; the comparison finds edits
    // made here. An edit that was put back by hand counts as no change.
    return gArmyDataChanged || gArmyPicturesChanged ||
           !std::ranges::equal(bytesOf(asEdited(gArmies)), bytesOf(asEdited(l_armiesAtOpening)));
}

void saveArmySet() {
    if (!armySetChanged()) return xCloseDialog();  // nothing to save or to discard
    const SaveChoice choice =
        askThreeChoice("Save Army Set", "Save the current army set", gArmySetName);
    if (choice == SaveChoice::Cancel) return;
    xCloseDialog();
    if (choice == SaveChoice::Save) {
        // The comparison may have found a change that no flag records yet, so the flag is raised
        // before saveSet runs.
        gArmyDataChanged = true;
        saveChangedArmySet();
    } else {
        bindArmySet(gArmySetName);
        loadScenarioSets();
    }
}

// --- Events ---

void commitName() {
    if (xGetActiveStre() == 0) return;
    selectedArmy().name = xGetStre(kNameField);
    xDeactivateStre();
    // An event still queued for the field would be handled by kEventFieldDone, perhaps after
    // another army has been selected, and would then rename that one.
    xFlushEvents();
}

void onGrid(Point at) {
    // Must come before l_selected changes, since the typed name belongs to the army selected so
    // far.
    commitName();
    const std::vector<int> slots = listedArmySlots();
    const std::optional<int> index = kGrid.indexAt(at);
    // The order matters: the index must exist before it is compared, and be in range before it is
    // looked up. The last test spares a redraw at each drag event within the selected cell.
    if (!index || *index >= std::ssize(slots) || slots[*index] == l_selected) return;
    l_selected = slots[*index];
    drawArmyRecord();
}

// Whole records change places and the selection follows, so the same army stays selected: from
// slot 4 a step of -1 leaves it in slot 3.
void moveRecord(int step) {
    std::swap(selectedArmy(), gArmies[l_selected + step]);
    l_selected += step;
    drawArmyRecord();
}

void changeRecord(ARMYREC& army, int id) {
    if (int index = 0; takeChoice(kStepButtons, id, index)) {
        stepNumber(army, static_cast<ArmyNumber>(index / 2), index % 2 != 0);
    }
    if (KindChange change{}; takeChoice(kKindButtons, id, change)) changeKind(army, change);
    if (MoveBonus bonus{}; takeChoice(kMoveButtons, id, bonus)) setMoveBonus(army, bonus);
    if (Combat effect{}; takeChoice(kEffectButtons, id, effect)) chooseEffect(army, effect);
    if (int place = 0; takeChoice(kPlaceButtons, id, place)) choosePlace(army, place);
    if (int index = 0; takeChoice(kAmountButtons, id, index)) chooseAmount(army, kAmounts[index]);
    xLegalButtons();
}

void onButton(int id) {
    // The name has to be in the record before the closing check compares it or the picture editor
    // is given it.
    commitName();
    switch (id) {
        case kClose: return saveArmySet();
        case kEditPicture: return editArmyPicture(selectedArmy().type, selectedArmy().name);
        case kMoveUp: return moveRecord(-1);
        case kMoveDown: return moveRecord(1);
        default: return changeRecord(selectedArmy(), id);
    }
}

void onKey(int key) {
    if (key != kReportKey) return;
    commitName();
    writeScenarioReport();
}

int armyeditEvent(const xEVENT& event) {
    switch (event.what) {
        case kEventKey: onKey(event.message); break;
        case kEventButton: onButton(event.message); break;
        case kEventFieldDone: selectedArmy().name = g_eventString; break;
        case kEventPadDown:
        case kEventPadDrag: onGrid(event.where); break;
    }
    return 0;
}

// The picture may have changed while another dialog was on top.
void armyeditPrePost(int phase) {
    dialogPrePost(phase);
    if (phase == kPhaseOpened || phase == kPhaseRevived) drawArmyRecord();
}

}  // namespace

void editArmySet() {
    if (!requireSetDefined(SetKind::Army) || !requireSetInstalled(SetKind::Army)) return;
    if (checkScenarioLocked("armies")) return;
    const std::vector<int> slots = listedArmySlots();
    // Slot 0 stands in when no type is listed, so selectedArmy still has a record to refer to.
    l_selected = slots.empty() ? 0 : slots.front();
    l_armiesAtOpening = gArmies;
    openDialog(kDialog, armyeditEvent, armyeditLegal, nullptr, armyeditPrePost);
}

}  // namespace builder
