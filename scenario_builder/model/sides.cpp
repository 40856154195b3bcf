/*
 * Keeps each side's capital coordinates and the owner of that city in step, and handles gold and
 * unused sides.
 */
#include "scenario_builder/model/sides.h"

#include "scenario_builder/model/slots.h"

namespace builder {
namespace {

void loseCapital(int side) {
    // A side without a capital city only has its coordinates reset.
    if (const int slot = capitalOf(side); slot != kNoSlot) usedCities()[slot].owner = kNeutralSide;
    SIDEREC& record = gScenario.scn.sides[side];
    record.capitalX = record.capitalY = kNowhere;
}

}  // namespace

bool isInPlay(int side) { return gScenario.scn.inPlay[side] != 0; }

std::optional<int> firstSideInPlay() {
    for (int side = 0; side < kSideCount; ++side) {
        if (isInPlay(side)) return side;
    }
    return std::nullopt;
}

void addGold(int side, int amount) {
    Int16& gold = gScenario.scn.sides[side].gold;
    // The sum is an int, so it cannot wrap before the clamp: 32000 + 1000 gives 32767.
    gold = std::clamp(gold + amount, 0, INT16_MAX);
}

void makeCapital(int side, int citySlot) {
    for (int other = 0; other < kSideCount; ++other) {
        // This also turns the side's own old capital neutral, even when it is the same city, so
        // the new owner must be set after the loop.
        if (other == side || capitalOf(other) == citySlot) loseCapital(other);
    }
    CITYREC& city = usedCities()[citySlot];
    city.owner = side;
    gScenario.scn.sides[side].capitalX = city.x;
    gScenario.scn.sides[side].capitalY = city.y;
}

void retireUnusedSides() {
    for (int side = 0; side < kSideCount; ++side) {
        if (isInPlay(side)) continue;
        gScenario.scn.sideNames[side] = kUnusedSideName;
        loseCapital(side);
    }
}

}  // namespace builder
