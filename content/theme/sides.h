// The eight sides of Valdren.
#pragma once

#include "scenario_builder/model/picture.h"
#include "scenario_builder/model/records.h"

namespace content {

using builder::kSideCount;

enum SideId : int {
    kDawnWardens,
    kSunreachLeague,
    kEmberClans,
    kCrimsonMarch,
    kGreenholt,
    kTidelords,
    kRimefolk,
    kNightCourt,
};

constexpr std::string_view kSideNames[kSideCount] = {
    "Dawn Wardens", "Sunreach League", "Ember Clans", "Crimson March",
    "Greenholt",    "Tidelords",       "Rimefolk",    "Night Court",
};

// In the game's palette. The last is the neutral side's.
using builder::kSideColours;

}  // namespace content
