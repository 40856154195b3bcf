// What a scenario goes through on its way to and from its files, apart from the files themselves.
#pragma once

#include <span>
#include <string>

#include "common/records.h"
#include "scenario_builder/model/scenario.h"

namespace builder {

// --- Reading ---

// Whether the counts fit their tables and every used site lies on the map.
bool hasPossibleSites(const SCNFILE& scn);

// A line of a .cty or .spc file for each slot, in order. What a line lacks is empty.
void parseSiteTexts(std::string_view file, std::span<SiteTexts> slots);

// For a scenario just read: frees the unused slots, gives the capitals to their sides, takes boats
// out of production, makes the ornaments plain and brings the view onto the map.
void settleAfterReading();

// --- Writing ---

// The whole file. A text cannot carry a bar or a line end: they become a slash and a blank.
std::string formatSiteTexts(std::span<const SiteTexts> slots);

bool allSidesHaveCapitals();
void nameStandards();

// Ranks the types of `gArmies` by strength. A type that the set lacks is weaker than none and
// is not counted.
void countWeakerArmies();

// The record of a new scenario.
common::SCENARIO_INFO newScenarioInfo(std::string_view name);

// Brings a record's counts of cities, ruins and sides up to date.
void countIntoInfo(common::SCENARIO_INFO& info);

}  // namespace builder
