#include "scenario_builder/dialogs/list_picker.h"

#include "common/catalogues.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/ids/lists.h"

namespace builder {
namespace {

using namespace ids::list_picker;

constexpr int kRowsAboveCurrent = 3;

std::function<void(int)> l_onResult;
int l_selected = kNothingPicked;

void finish(int index) {
    xCloseDialog();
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

void pickFromList(std::function<void(int)> onResult, const PickList& list, std::string_view title) {
    l_onResult = std::move(onResult);
    l_selected = list.entries.empty() ? kNothingPicked : list.current;
    if (!openDialog(kDialog, pickEvent, pickLegal)) return;
    xSetStrv(kTitle, title);
    fillPickList(kList, list, kRowsAboveCurrent);
    xLegalButtons();
}

void pickSet(common::SetKind kind, std::string_view current, std::string_view title,
             std::function<void(const common::SET_INFO&)> onPicked) {
    const std::vector<common::SET_INFO> sets = common::readSetCatalogue(kind);
    PickList list;
    for (const common::SET_INFO& set : sets) {
        if (equalNoCase(set.filename, current)) list.current = std::ssize(list.entries);
        const std::string_view name = common::firstLineOf(set.longname);
        list.entries.emplace_back(name.empty() ? set.filename.view() : name);
    }
    const auto onResult = [sets, onPicked = std::move(onPicked)](int index) {
        if (index != kNothingPicked) onPicked(sets[index]);
    };
    pickFromList(onResult, list, title);
}

void fillPickList(int id, const PickList& list, int rowsAbove) {
    xResetListboxData(id);
    xAddListboxDataList(id, list.entries);
    if (list.entries.empty()) return;
    xSetListbox(id, list.current);
    const int lastTop = static_cast<int>(list.entries.size()) - ids::kListRows;
    if (lastTop > 0) xMoveListbox(id, std::clamp(list.current - rowsAbove, 0, lastTop));
}

}  // namespace builder
