// The army set Valdren.
#pragma once

#include <array>

#include "content/sets/armies/figures.h"
#include "content/toolkit/medium.h"
#include "scenario_builder/model/records.h"

namespace content {

// The records, in the order of `Figure`.
std::array<builder::ARMYREC, builder::kArmyTypeCount> armyRecords();

// All figures in their cells, in a side's colour.
Canvas armySheet(int sideColour);

// Writes ARMY\VALDREN: the long name, the records, the nine sides' sheets and the extra sheet.
void makeArmySet(const Medium& medium);

}  // namespace content
