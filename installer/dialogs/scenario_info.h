#pragma once

#include "installer/files/items.h"

namespace installer {

// Shows a scenario's figures and the sets that it uses.
void initScenInfo(const OBJREC& scenario, std::string_view gameFolder);

// Lists the scenarios of the game folder that use a set.
void scenarioList(SetKind kind, const OBJREC& set, std::string_view gameFolder);

}  // namespace installer
