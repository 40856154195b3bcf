#include "scenario_builder/dialogs/scenario_list.h"

#include "common/catalogues.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/list_picker.h"
#include "scenario_builder/dialogs/scenario_commands.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/ids/lists.h"

namespace builder {
namespace {

using namespace ids::scenario_list;

constexpr int kRowsAboveCurrent = 5;

std::vector<common::SCENARIO_INFO> l_scenarios;
int gScenarioListSelected = 0;

void select(int entry) {
    gScenarioListSelected = entry;
    const common::SCENARIO_INFO& info = l_scenarios[entry];
    common::setFittedText(kName, info.listname, kNameWidth);
    common::setFittedText(kLongName, info.longname, kNameWidth);
    setTexts(kCounts,
             {strf("%d", info.numCities), strf("%d", info.numRuins), strf("%d", info.numSides)});
    xRefresh();
}

void load(int entry) {
    xCloseDialog();
    loadScenario(l_scenarios[entry].shortname);
}

void ldscnLegal() {
    allowButton(kLoad, !l_scenarios.empty());
    enableButtons({kCancel});
    xRefresh();
}

int ldscnEvent(const xEVENT& event) {
    switch (event.what) {
        case kEventListSelect: select(event.data); break;
        case kEventListDouble: load(event.data); break;
        case kEventButton: event.message == kLoad ? load(gScenarioListSelected) : xCloseDialog();
    }
    return 0;
}

}  // namespace

void initLoadScenario() {
    l_scenarios = common::readScenarioCatalogue();
    if (!openDialog(kDialog, ldscnEvent, ldscnLegal)) return;
    PickList list;
    for (const common::SCENARIO_INFO& info : l_scenarios) {
        if (equalNoCase(info.listname, gScenarioInfo.listname)) {
            list.current = std::ssize(list.entries);
        }
        list.entries.push_back(info.listname.str());
    }
    fillPickList(kList, list, kRowsAboveCurrent);
    if (!l_scenarios.empty()) select(list.current);
    xLegalButtons();
}

}  // namespace builder
