// The text of the scenario report: the army types, the items and the monsters.
#pragma once

#include <string>

#include "common/records.h"
#include "scenario_builder/model/list_files.h"

namespace builder {

std::string combatBonusText(const ARMYREC& army);

// Whether the items begin with those of an item file, names in any case.
bool matchesItemFile(const ItemList& items, std::string_view file);

struct ReportSubject {
    const common::SCENARIO_INFO& info;
    std::string_view armySet;
    bool standardArmies;
    const ItemList& items;
    bool standardItems;
};

// With the armies of `gArmies` and the monsters of `gScenario`. Every line ends in a lone CR.
std::string formatReport(const ReportSubject& subject);

}  // namespace builder
