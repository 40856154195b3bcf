// The eight sides of Valdren.
#pragma once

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
constexpr int kSideColours[kSideCount + 1] = {255, 60, 57, 53, 71, 21, 9, 1, 38};

}  // namespace content
