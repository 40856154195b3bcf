// What may be done to an army type: the steps of its numbers, its kind and its bonuses.
#pragma once

#include <optional>
#include <vector>

#include "scenario_builder/model/records.h"

namespace builder {

// --- Numbers ---

enum class ArmyNumber { Strength, Move, Time, Cost, Build };
constexpr int kArmyNumberCount = 5;

// As it is shown: `build` without its sign, and 0 for the hero.
int armyNumber(const ARMYREC& army, ArmyNumber number);

// A step grows with the number, and ends at the number's limit.
bool canStep(const ARMYREC& army, ArmyNumber number, bool up);
void stepNumber(ARMYREC& army, ArmyNumber number, bool up);

// --- Kinds. A temple type is an ally too. ---

enum class KindChange { MakeAlly, MakeTemple, MakeNormal, LeaveTemple };
void changeKind(ARMYREC& army, KindChange change);

// --- Bonuses. The hero has none, whatever its record says. ---

enum class MoveBonus { None, Woods, Hills, WoodsAndHills, Flies };
MoveBonus moveBonusOf(const ARMYREC& army);
void setMoveBonus(ARMYREC& army, MoveBonus bonus);

enum class Combat { None, Strength, Stack, Enemy, Siege, CancelHero, CancelNonHero, Fortified };

// One more place after those of `BonusPlace`.
constexpr int kEverywhere = kBonusPlaceCount;

struct CombatBonus {
    Combat effect = Combat::None;
    std::optional<int> place;
    int amount = 0;  // also for one that cannot be chosen

    friend bool operator==(const CombatBonus&, const CombatBonus&) = default;
};

// Of a record that holds several, the first in the order of `Combat`.
CombatBonus combatBonusOf(const ARMYREC& army);

bool canChooseEffect(const ARMYREC& army, Combat effect);
bool canChoosePlace(const ARMYREC& army);
bool canChooseAmount(const ARMYREC& army, int amount);

// Each leaves the type with one bonus, and keeps the other two choices where they still apply.
void chooseEffect(ARMYREC& army, Combat effect);
void choosePlace(ARMYREC& army, int place);
void chooseAmount(ARMYREC& army, int amount);

// --- The order of `gArmies` ---

// The slots of all records but the boat's.
std::vector<int> listedArmySlots();

// The last record, which is the hero's, keeps its place.
bool canMoveArmy(int slot, int step);

}  // namespace builder
