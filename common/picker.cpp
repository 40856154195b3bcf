/*
 * Runs a list dialog from a record that openPicker stores in l_picker. fillPicker writes through
 * that record, so it has to come after openPicker. Every change of row passes through select,
 * which keeps l_ind and the caller's `lastRow` alike.
 */
#include "common/picker.h"

#include "common/dialogs.h"
#include "library/vexa3.h"

namespace common {
namespace {

using namespace ids::picker;

Picker l_picker;
int l_ind = 0;

void select(int row) {
    l_ind = row;
    if (l_picker.lastRow) *l_picker.lastRow = row;
}

void pick() {
    // The text is read while the dialog is still open, since closing comes before the callback.
    const std::string text = xGetListboxData(kList, l_ind);
    xCloseDialog();
    // Emptying l_picker first lets the callback open another picker, whose record would otherwise
    // be wiped.
    std::exchange(l_picker, {}).picked(l_ind, text);
    xLegalButtons();
}

void pickerLegal() {
    enableButtons({ids::kOk, ids::kCancel});
    allowButton(kThirdButton, l_picker.onThirdButton != nullptr);
    xRefresh();
}

int pickerEvent(const xEVENT& event) {
    if (event.what == kEventListSelect || event.what == kEventListDouble) {
        select(event.data);
        if (event.what == kEventListDouble) pick();
    } else if (event.what == kEventButton) {
        switch (event.message) {
            case ids::kOk: pick(); break;
            case ids::kCancel: xCloseDialog(); break;
            case kThirdButton: l_picker.onThirdButton(); break;
        }
    }
    return 0;
}

}  // namespace

bool openPicker(std::string_view title, Picker picker) {
    l_picker = std::move(picker);
    if (!openDialog(l_picker.dialog, pickerEvent, pickerLegal)) return false;
    xSetStrv(kTitle, title);
    return true;
}

void fillPicker(std::span<const std::string> rows, int row, std::string_view subtitle) {
    // Keeps the row within the list: of 3 rows, 7 gives 2 and -1 gives 0. An empty list also gives
    // 0.
    select(std::max(std::min<int>(row, std::ssize(rows) - 1), 0));
    fillList(kList, rows, l_ind);
    xSetStrv(kSubtitle, subtitle);
    xLegalButtons();
}

void fillList(int id, std::span<const std::string> entries, int selected) {
    xResetListboxData(id);
    xAddListboxDataList(id, entries);
    xSetListbox(id, selected);
    xShowListbox(id, selected);
}

}  // namespace common
