/*
 * Runs the dialog that picks one entry, and fills list boxes for it and for other dialogs.
 * `pickFromList` returns while the dialog is still open, so the answer arrives later through the
 * callback kept in `l_onResult`. `pickSet` builds on it: it lists a catalogue, and reads the
 * chosen entry again once an index comes back.
 */
#include "scenario_builder/dialogs/list_picker.h"

#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/files/catalogue_readers.h"
#include "scenario_builder/ids/lists.h"

namespace builder {
namespace {

using namespace ids::list_picker;

constexpr int kRowsAboveCurrent = 3;

// Waits here while the dialog is open. There is one slot, so only one picker can be pending.
std::function<void(int)> l_onResult;
int l_selected = kNothingPicked;

void finish(int index) {
    xCloseDialog();
    // The slot is emptied before the callback runs, not after. The callback may therefore open
    // another picker without having its new callback wiped.
    std::exchange(l_onResult, nullptr)(index);
}

void pickLegal() {
    allowButton(kOk, l_selected != kNothingPicked);
    enableButtons({kCancel});
    xRefresh();
}

int pickEvent(const xEVENT& event) {
    switch (event.what) {
        case kEventListSelect: l_selected = event.data; break;
        case kEventListDouble: finish(event.data); break;
        case kEventButton: finish(event.message == kOk ? l_selected : kNothingPicked); break;
    }
    return 0;
}

}  // namespace

void pickFromList(std::function<void(int)> onResult, const PickFillFn& fill,
                  std::string_view title) {
    l_onResult = std::move(onResult);
    l_selected = kNothingPicked;
    // If the dialog does not open, `onResult` is not called at all, not even with
    // `kNothingPicked`.
    if (!openDialog(kDialog, pickEvent, pickLegal)) return;
    xSetStrv(kTitle, title);
    const FilledList list = fillPickList(kList, fill, kRowsAboveCurrent);
    // An empty list keeps `kNothingPicked`, which leaves OK disabled.
    if (list.count > 0) l_selected = list.selected;
    xLegalButtons();
}

void pickSet(common::SetKind kind, std::string_view current, std::string_view title,
             std::function<void(const common::SET_INFO&)> onPicked) {
    const SetReaders& readers = readersOf(kind);
    const xFHANDLE list = readers.open();
    if (list < 0) return;
    // May capture by reference, since the list is filled before `pickFromList` returns. For the
    // same reason the catalogue can be closed straight after. `onResult` runs later and must own
    // what it uses.
    const auto fill = [&](std::string& text, bool& isCurrent) {
        common::SET_INFO set;
        if (!readers.next(list, set)) return false;
        const std::string_view name = common::firstLineOf(set.longname);
        text = name.empty() ? set.filename.view() : name;
        isCurrent = equalNoCase(set.filename, current);
        return true;
    };
    const auto onResult = [read = readers.entry, onPicked = std::move(onPicked)](int index) {
        common::SET_INFO set;
        // The reader counts entries from 1, so index 4 reads entry 5.
        if (index != kNothingPicked && read(index + 1, set)) onPicked(set);
    };
    pickFromList(onResult, fill, title);
    xFileClose(list);
}

FilledList fillPickList(int id, const PickFillFn& fill, int rowsAbove) {
    FilledList list;
    std::string text;
    xResetListboxData(id);
    for (bool current = false; fill(text, current); ++list.count) {
        xAddListboxData_NoUpdate(id, text);
        // Clears the mark for the next entry, because `fill` need not set it. If several entries
        // are marked, the last one wins.
        if (std::exchange(current, false)) list.selected = list.count;
    }
    xAddListboxData(id, std::nullopt);
    if (list.count > 0) xSetListbox(id, list.selected);
    const int lastTop = list.count - ids::kListRows;
    // With 20 entries in a box of 10 rows, `lastTop` is 10. For 3 rows above, selecting entry 8
    // puts 5 at the top, entry 15 stops at 10 and entry 1 at 0. The test before it also keeps the
    // clamp's upper limit from falling below 0.
    if (lastTop > 0) xMoveListbox(id, std::clamp(list.selected - rowsAbove, 0, lastTop));
    return list;
}

}  // namespace builder
