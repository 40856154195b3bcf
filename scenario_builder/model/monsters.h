#pragma once

#include "scenario_builder/model/records.h"

namespace builder {

struct Monster {
    std::string_view name;
    int strength;
};

// What a new scenario has, and what the report calls the standard set.
constexpr Monster kDefaultMonsters[kMonsterCount] = {
    {"Troll", 5}, {"Giant", 7}, {"Wolf", 4},   {"Goblin", 3}, {"Dragon", 8},
    {"Demon", 8}, {"Devil", 8}, {"Wizard", 8}, {"Ghost", 7},
};

}  // namespace builder
