/*
 * Fills two read-only dialogs from a game folder: the facts of one scenario, and the scenarios
 * that use one set. Both open their dialog first, because the texts and list rows go into its
 * fields, and both leave the closing to the shared close-only handlers.
 */
#include "installer/dialogs/scenario_info.h"

#include "installer/dialogs/dialog.h"

namespace installer {

void initScenInfo(const OBJREC& scenario, std::string_view gameFolder) {
    using namespace ids::scenario_info;
    if (!common::openDialog(kDialog, closeOnlyEvent, closeOnlyLegal)) return;
    const std::optional<ScenarioFacts> facts = scenarioFacts(scenario, gameFolder);
    // Without facts the dialog stays open with its fields unfilled.
    if (!facts) return;
    xSetStrv(kTitle, facts->name);
    xSetStrvf(kFigures, "Sides: %d   Cities: %d   Ruins: %d", facts->sides, facts->cities,
              facts->ruins);
    for (const SetKind kind : kSetKinds) {
        const std::string& set = facts->sets[kind];
        // An empty name means that the scenario brings no set of this kind.
        xSetStrv(kSets[kind], set.empty() ? "Default" : setTitle(kind, set, gameFolder));
    }
    xRefresh();
}

void scenarioList(SetKind kind, const OBJREC& set, std::string_view gameFolder) {
    using namespace ids::scenario_list;
    constexpr PerSet<const char*> kLabels{{"Army Set", "City Set", "Shield Set", "Terrain Set"}};
    if (!common::openDialog(kDialog, closeOnlyEvent, closeOnlyLegal)) return;
    common::setTexts(kLines, {strf("All scenarios using the %s", kLabels[kind]), set.Name});
    xAddListboxDataList(kList, scenariosUsing(kind, set.Directory, gameFolder));
    // No row is selected, as the list is only for reading.
    xSetListbox(kList, -1);
    xRefresh();
}

}  // namespace installer
