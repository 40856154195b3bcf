// The pictures of the army set Valdren.
#pragma once

#include "content/toolkit/canvas.h"

namespace content {

// A figure's number is its cell in the sheets. Up to the hero it is also the number of its army
// type and the place of that type's record.
enum class Figure {
    kSpearLevy,
    kSlingers,
    kYewBowmen,
    kShieldguard,
    kDelvers,
    kBoat,
    kFenLurkers,
    kOutriders,
    kLancers,
    kWarBoars,
    kMoonWolves,
    kCrownStags,
    kTrebuchet,
    kBombard,
    kStormHawks,
    kSkyBarge,
    kDuneScorpions,
    kCragOgres,
    kCaveBears,
    kMammoths,
    kHoodedSerpents,
    kHeralds,
    kOakWardens,
    kRuneGolems,
    kStarMages,
    kBarrowWraiths,
    kFirebirds,
    kDragons,
    kHero,
    kHeroine,
};

constexpr int kFigureCount = static_cast<int>(Figure::kHeroine) + 1;
constexpr int kFigureWidth = 32;
constexpr int kFigureHeight = 29;

// The outlined figure in a side's colour, standing on the bottom edge of a canvas of that size.
Canvas armyFigure(Figure figure, int sideColour);

}  // namespace content
