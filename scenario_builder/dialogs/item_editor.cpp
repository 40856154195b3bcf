/*
 * Edits the scenario's item list in a working copy, eight rows at a time. The rows' buttons and
 * name fields change `l_items` through `itemIn`, and the Legal callback shows the result again
 * from there. Close is a pad with pictures, not a button, so its looks follow the pointer in the
 * Cursor callback and its action sits in the pad events. Closing writes the whole list, changed or
 * not.
 */
#include "scenario_builder/dialogs/item_editor.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/editing.h"
#include "scenario_builder/ids/row_editors.h"
#include "scenario_builder/model/items.h"

namespace builder {
namespace {

using namespace ids::scrolling_rows;
using namespace ids::items;

// In the order of their buttons.
constexpr ItemPower kPowers[] = {kPowerBattle, kPowerLeader, kPowerFlying, kPowerMovement,
                                 kPowerGold};

ItemList l_items;

ITEMREC& itemIn(int row) { return l_items[entryInRow(row)]; }

constexpr Fields kNameFields{kNames, [](int row) { return itemIn(row).name.str(); },
                             [](int row, std::string_view name) { itemIn(row).name = name; }};

std::string itemFileName() { return scenarioFileName(".itm"); }

FailedFile writeItems() {
    return writeScenarioFile(itemFileName(), textBytes(formatItems(l_items)));
}

void closeItems() { writeAndClose("the items", writeItems); }

void itemsLegal() {
    xEnablePads(kClose);
    for (int row = 0; row < kRowCount; ++row) {
        const ITEMREC& item = itemIn(row);
        // A type that is not in `kPowers` gives 5, one past the last button's index.
        showChoice(powerButtons(row), std::ranges::find(kPowers, item.type) - kPowers);
        // Grades count from 1 and buttons from 0, so grade 3 is button 2. `onRowButton` adds the 1
        // back.
        showChoice(bonusButtons(row), bonusGrade(item) - 1);
        // A power without a bonus unit has no amount to choose. Its buttons are disabled after
        // `showChoice`, so that this has the last word on them.
        if (bonusUnit(item.type) != 0) continue;
        for (int i = 0; i < kBonusGrades; ++i) allowButton(bonusButtons(row)[i], false);
    }
    xRefresh();
}

void onRowButton(int id) {
    // `choice` is only scratch space. `takeChoice` tells whether the button belongs to the group,
    // and if so leaves its place there.
    for (int row = 0, choice = 0; row < kRowCount; ++row) {
        if (takeChoice(powerButtons(row), id, choice)) setPower(itemIn(row), kPowers[choice]);
        if (takeChoice(bonusButtons(row), id, choice)) setBonusGrade(itemIn(row), choice + 1);
    }
    xLegalButtons();
}

// Gives Close the looks of a button.
void itemsCursor(int x, int y) {
    dialogCursor(x, y);
    // The pressed picture needs both the press to have begun on Close and the pointer to be over
    // it still.
    const int pointedAt = g_padDown == kClose ? kCloseDownCell : kCloseHighlightedCell;
    const int cell = xPointOverPad(x, y) == kClose ? pointedAt : kCloseUpCell;
    // Pointer moves that leave the picture as it is must not redraw the dialog.
    if (cell == xGetImage(kClose)) return;
    xSetImage(kClose, cell);
    xRefresh();
}

int itemsEvent(const xEVENT& event) {
    attendToRows(kNameFields, event);
    switch (event.what) {
        case kEventButton: onRowButton(event.message); break;
        case kEventPadUp:
            // Close acts on release, so sliding off it first leaves the dialog open. The press
            // itself has already finished any field being edited.
            if (xPointOverPad(event.where.x, event.where.y) == kClose) closeItems();
            break;
        case kEventKey:
            if (event.message == kKeyEscape) closeItems();
    }
    return 0;
}

}  // namespace

void editItems() {
    if (checkScenarioLocked("items")) return;
    const auto items = readItems();
    if (!items) return;
    // The copy is replaced only after a successful read.
    l_items = *items;
    resetScrollingRows();
    if (!openDialog(kDialog, itemsEvent, itemsLegal, nullptr, dialogPrePost, itemsCursor)) return;
    startScrollingRows(kItemCount);
    showRows(kNameFields);
}

std::optional<ItemList> readItems() {
    const auto file = readOrRefuse(itemFileName(), {}, isWholeItemFile);
    if (!file) return std::nullopt;
    // Starts from empty entries, because parsing need not reach them all.
    ItemList items{};
    parseItems(bytesText(*file), items);
    return items;
}

}  // namespace builder
