// The eight sides as the show presents them.
#pragma once

#include <array>

#include "content/sets/armies/figures.h"

namespace content {

enum Side : int {
    kDawnWardens,
    kSunreachLeague,
    kEmberClans,
    kCrimsonMarch,
    kGreenholt,
    kTidelords,
    kRimefolk,
    kNightCourt,
    kSideCount,
};

struct SideLook {
    std::string_view name;
    int colour;  // in the game's palette
    int cloth;   // in full colour
    std::array<Figure, 3> host;
};

constexpr std::array<SideLook, kSideCount> kSides = [] {
    using enum Figure;
    return std::array<SideLook, kSideCount>{{
        {"Dawn Wardens", 255, 0xE8E8F0, {kLancers, kShieldguard, kShieldguard}},
        {"Sunreach League", 60, 0xF0C830, {kOutriders, kSlingers, kDuneScorpions}},
        {"Ember Clans", 57, 0xE87820, {kWarBoars, kDelvers, kBombard}},
        {"Crimson March", 53, 0xC82828, {kHero, kSpearLevy, kLancers}},
        {"Greenholt", 71, 0x409838, {kCrownStags, kYewBowmen, kOakWardens}},
        {"Tidelords", 21, 0x3050C0, {kStarMages, kFenLurkers, kSpearLevy}},
        {"Rimefolk", 9, 0x48B8E0, {kHeroine, kMammoths, kCaveBears}},
        {"Night Court", 1, 0x382848, {kBarrowWraiths, kCragOgres, kRuneGolems}},
    }};
}();

}  // namespace content
