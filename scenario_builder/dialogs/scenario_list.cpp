/*
 * Lists the scenarios, shows the details of the selected one and loads it by button or double
 * click. Entries are known by index alone, and their details are read anew each time they are
 * needed. The count and selection are shared with the callbacks.
 */
#include "scenario_builder/dialogs/scenario_list.h"

#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/list_picker.h"
#include "scenario_builder/dialogs/scenario_commands.h"
#include "scenario_builder/files/catalogue_readers.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/ids/lists.h"

namespace builder {
namespace {

using namespace ids::scenario_list;

constexpr int kRowsAboveCurrent = 5;

int gScenarioListCount = 0;
int gScenarioListSelected = 0;

void select(int entry) {
    gScenarioListSelected = entry;
    common::SCENARIO_INFO info;
    // An entry that cannot be read, as in an empty list, leaves the texts unchanged.
    if (!readScenarioEntry(entry, info)) return;
    common::setFittedText(kName, info.listname, kNameWidth);
    common::setFittedText(kLongName, info.longname, kNameWidth);
    setTexts(kCounts,
             {strf("%d", info.numCities), strf("%d", info.numRuins), strf("%d", info.numSides)});
    xRefresh();
}

void load(int entry) {
    // Closed first, so that messages from loading do not appear over the list.
    xCloseDialog();
    common::SCENARIO_INFO info;
    if (readScenarioEntry(entry, info)) loadScenario(info.shortname);
}

void ldscnLegal() {
    allowButton(kLoad, gScenarioListCount > 0);
    enableButtons({kCancel});
    xRefresh();
}

int ldscnEvent(const xEVENT& event) {
    switch (event.what) {
        case kEventListSelect: select(event.data); break;
        case kEventListDouble: load(event.data); break;
        // Any button but Load closes the dialog.
        case kEventButton: event.message == kLoad ? load(gScenarioListSelected) : xCloseDialog();
    }
    return 0;
}

}  // namespace

void initLoadScenario() {
    if (!openDialog(kDialog, ldscnEvent, ldscnLegal)) return;
    int next = 0;
    // Called once per row until it returns false; with three scenarios the fourth call ends the
    // list.
    const auto fill = [&](std::string& text, bool& current) {
        common::SCENARIO_INFO info;
        if (!readScenarioEntry(next++, info)) return false;
        text = info.listname.str();
        // Marks the scenario now in memory, so that the list opens on it.
        current = equalNoCase(text, gScenarioInfo.listname);
        return true;
    };
    const FilledList list = fillPickList(kList, fill, kRowsAboveCurrent);
    gScenarioListCount = list.count;
    select(list.selected);
    // Load depends on the count, which is known only now that the list is filled.
    xLegalButtons();
}

}  // namespace builder
