/*
 * Edits monster names and strengths in the local arrays l_names and l_strengths, which are loaded
 * before the dialog opens and copied back only on OK. Name fields write into the first and the
 * arrow buttons step the second. After each step the numbers are shown again and the buttons at
 * the limits are updated.
 */
#include "scenario_builder/dialogs/monster_editor.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/editing.h"
#include "scenario_builder/ids/row_editors.h"
#include "scenario_builder/model/scenario.h"

namespace builder {
namespace {

using namespace ids::monsters;

constexpr int kWeakest = 1;
constexpr int kStrongest = 9;

// Taking the types from SCNFILE keeps the copies the same size as the scenario's arrays.
decltype(SCNFILE::monsterNames) l_names;
decltype(SCNFILE::monsterStrength) l_strengths;

void setMonsterName(int monster, std::string_view name) { l_names[monster] = name; }

constexpr Fields kNameFields{kNames, [](int monster) { return l_names[monster].str(); },
                             setMonsterName};

void loadMonsterEdit() {
    std::ranges::copy(gScenario.scn.monsterNames, l_names);
    std::ranges::copy(gScenario.scn.monsterStrength, l_strengths);
}

void storeMonsterEdit() {
    std::ranges::copy(l_names, gScenario.scn.monsterNames);
    std::ranges::copy(l_strengths, gScenario.scn.monsterStrength);
}

void showMonsterStrengths() {
    for (int monster = 0; monster < kMonsterCount; ++monster) {
        xSetStrvf(kStrengths[monster], "%d", l_strengths[monster]);
    }
}

void stepMonsterStrength(int monster, bool up) {
    // Values are loaded as they stand, and a step brings them into range: 12 stepped down gives
    // 11, which is clamped to 9.
    l_strengths[monster] = std::clamp(l_strengths[monster] + (up ? 1 : -1), kWeakest, kStrongest);
    showMonsterStrengths();
    xLegalButtons();
}

void setMonsterButtons() {
    for (int monster = 0; monster < kMonsterCount; ++monster) {
        // At strength 1 the weaker button is off, and at 9 the stronger one.
        allowButton(kWeaker[monster], l_strengths[monster] > kWeakest);
        allowButton(kStronger[monster], l_strengths[monster] < kStrongest);
    }
}

void monsterLegal() {
    enableButtons({kOk, kCancel});
    setMonsterButtons();
    xRefresh();
}

void onButton(int id) {
    if (kWeaker.contains(id)) return stepMonsterStrength(kWeaker.indexOf(id), false);
    if (kStronger.contains(id)) return stepMonsterStrength(kStronger.indexOf(id), true);
    if (id == kOk) storeMonsterEdit();
    // OK and Cancel both end here; Cancel has stored nothing, so the edit is lost.
    xCloseDialog();
}

int monsterEvent(const xEVENT& event) {
    // The fields come before the button, so that a name still being typed is in l_names when OK
    // stores it.
    attendToFields(kNameFields, event);
    if (event.what == kEventButton) onButton(event.message);
    return 0;
}

}  // namespace

void editMonsters() {
    if (checkScenarioLocked("monsters")) return;
    loadMonsterEdit();
    if (!openDialog(kDialog, monsterEvent, monsterLegal)) return;
    showFields(kNameFields);
    showMonsterStrengths();
    xLegalButtons();
    xActivateStre(kNames[0]);
}

}  // namespace builder
