/*
 * Reads and rewrites the numbers, kind and bonuses of an army record in place. The numbers share
 * one table of fields and limits, which serves both the test for a step and the step itself. A
 * combat bonus is spread over several fields, so it is decoded into a `CombatBonus`; a new effect,
 * place or amount starts from the decoded old one and encodes the whole again. The functions that
 * change a record do not consult the `can...` tests, so callers have to ask those first.
 */
#include "scenario_builder/model/army_rules.h"

#include <cstdlib>

#include "scenario_builder/model/scenario.h"

namespace builder {
namespace {

constexpr int kMaxBonus = 3;

struct NumberRule {
    Int16 ARMYREC::*field;
    int least;
    int most;
};

const NumberRule& ruleOf(ArmyNumber number) {
    // Indexed by the value of `ArmyNumber`, so the rows must keep that order.
    static constexpr NumberRule kRules[kArmyNumberCount] = {{&ARMYREC::strength, 1, 9},
                                                            {&ARMYREC::move, 6, 98},
                                                            {&ARMYREC::time, 1, 5},
                                                            {&ARMYREC::cost, 1, 98},
                                                            {&ARMYREC::build, 0, 5000}};
    return kRules[static_cast<int>(number)];
}

// The size of the step that covers the values from `value` to the next.
int stepAbove(ArmyNumber number, int value) {
    constexpr std::pair<int, int> kBuildSteps[] = {{100, 10}, {300, 20}, {500, 50}, {2000, 100}};
    constexpr int kLargestBuildStep = 500;
    constexpr int kDoubleStepsFrom = 20;
    if (number == ArmyNumber::Strength || number == ArmyNumber::Time) return 1;
    if (number != ArmyNumber::Build) return value < kDoubleStepsFrom ? 1 : 2;
    // The bounds are exclusive: 99 still steps by 10, but 100 by 20.
    for (const auto& [below, step] : kBuildSteps) {
        if (value < below) return step;
    }
    return kLargestBuildStep;
}

bool isHero(const ARMYREC& army) { return army.type == kHeroType; }
bool isSet(int value) { return value != 0; }

using PlaceBonuses = Int16[kBonusPlaceCount];

// An amount outside 1 to 3 keeps its effect and place but is reported as 0, so 5 gives 0.
CombatBonus bonusAt(Combat effect, int place, int amount) {
    return {effect, place, amount >= 1 && amount <= kMaxBonus ? amount : 0};
}

// Some entry must be set.
CombatBonus placedBonus(Combat effect, const PlaceBonuses& bonuses) {
    const Int16* first = std::ranges::find_if(bonuses, isSet);
    // Cities and open ground together count as everywhere; the remaining places are not looked at,
    // and the amount is that of the first place set.
    const bool everywhere = isSet(bonuses[kInCities]) && isSet(bonuses[kInOpen]);
    return bonusAt(effect, everywhere ? kEverywhere : static_cast<int>(first - bonuses), *first);
}

void setPlaces(PlaceBonuses& bonuses, const CombatBonus& bonus) {
    for (int place = 0; place < kBonusPlaceCount; ++place) {
        // An empty `place` equals no number, so nothing is written for it.
        if (bonus.place == place || bonus.place == kEverywhere) bonuses[place] = bonus.amount;
    }
}

void setCombatBonus(ARMYREC& army, const CombatBonus& bonus) {
    // All four fields are cleared first, or an earlier effect could remain and be the one that
    // `combatBonusOf` finds.
    std::ranges::fill(army.strBonus, 0);
    std::ranges::fill(army.stackBonus, 0);
    army.special = kNoSpecial;
    army.enemyBonus = 0;
    switch (bonus.effect) {
        case Combat::None: break;
        case Combat::Strength: setPlaces(army.strBonus, bonus); break;
        case Combat::Stack: setPlaces(army.stackBonus, bonus); break;
        case Combat::Enemy: army.enemyBonus = bonus.amount; break;
        case Combat::Siege: army.special = kSiege; break;
        case Combat::Fortified: army.special = kFortified; break;
        case Combat::CancelHero:
        case Combat::CancelNonHero:
            army.special = bonus.effect == Combat::CancelHero ? kCancelHero : kCancelNonHero;
            // The cancelling effects also add 1 to the stack in every place. `combatBonusOf` tells
            // them from a plain stack bonus by `special`.
            std::ranges::fill(army.stackBonus, 1);
            break;
    }
}

void makeAlly(ARMYREC& army, ArmyKind kind) {
    // An ally has to help its stack in every place or cancel a bonus. Any other combat bonus is
    // replaced with 1 for the stack everywhere.
    const bool helpsItsStack = std::ranges::all_of(army.stackBonus, isSet) ||
                               army.special == kCancelHero || army.special == kCancelNonHero;
    if (!helpsItsStack) {
        setCombatBonus(army, {Combat::Stack, kEverywhere, 1});
        army.build = -std::abs(army.build);
    }
    army.kind = kind;
    // This also clears a woods or hills bonus.
    if (kind == kKindTemple) setMoveBonus(army, MoveBonus::Flies);
}

}  // namespace

int armyNumber(const ARMYREC& army, ArmyNumber number) {
    if (number != ArmyNumber::Build) return army.*ruleOf(number).field;
    return isHero(army) ? 0 : std::abs(army.build);
}

bool canStep(const ARMYREC& army, ArmyNumber number, bool up) {
    // The hero's strength and move are the only numbers that can be stepped.
    if (isHero(army) && number != ArmyNumber::Strength && number != ArmyNumber::Move) return false;
    const int value = armyNumber(army, number);
    return up ? value < ruleOf(number).most : value > ruleOf(number).least;
}

void stepNumber(ARMYREC& army, ArmyNumber number, bool up) {
    const NumberRule& rule = ruleOf(number);
    const int old = armyNumber(army, number);
    // A step down is sized by the value just below, so that it undoes the step up: a build of 100
    // goes to 120, and 120 returns to 100 because 119 steps by 20. The limits cut a step short, so
    // a cost of 97 goes to 98.
    const int value = up ? std::min(old + stepAbove(number, old), rule.most)
                         : std::max(old - stepAbove(number, old - 1), rule.least);
    // `old` has no sign, so it is put back here: an ally's build shown as 120 is stored as -120.
    army.*rule.field = number == ArmyNumber::Build && army.kind != kKindNormal ? -value : value;
}

void changeKind(ARMYREC& army, KindChange change) {
    if (change == KindChange::MakeAlly) return makeAlly(army, kKindAlly);
    if (change == KindChange::MakeTemple) return makeAlly(army, kKindTemple);
    // Neither way back touches the bonuses, so a former temple type still flies.
    army.kind = change == KindChange::MakeNormal ? kKindNormal : kKindAlly;
    army.build = std::abs(army.build);
}

MoveBonus moveBonusOf(const ARMYREC& army) {
    if (isHero(army)) return MoveBonus::None;
    // Flying hides a woods or hills bonus that the record may hold as well.
    if (isSet(army.flies)) return MoveBonus::Flies;
    if (isSet(army.woodsMove)) {
        return isSet(army.hillsMove) ? MoveBonus::WoodsAndHills : MoveBonus::Woods;
    }
    return isSet(army.hillsMove) ? MoveBonus::Hills : MoveBonus::None;
}

void setMoveBonus(ARMYREC& army, MoveBonus bonus) {
    army.flies = bonus == MoveBonus::Flies;
    army.woodsMove = bonus == MoveBonus::Woods || bonus == MoveBonus::WoodsAndHills;
    army.hillsMove = bonus == MoveBonus::Hills || bonus == MoveBonus::WoodsAndHills;
}

CombatBonus combatBonusOf(const ARMYREC& army) {
    if (isHero(army)) return {};
    if (std::ranges::any_of(army.strBonus, isSet)) {
        return placedBonus(Combat::Strength, army.strBonus);
    }
    if (std::ranges::any_of(army.stackBonus, isSet) && army.special == kNoSpecial) {
        if (army.kind == kKindNormal) return placedBonus(Combat::Stack, army.stackBonus);
        // An ally's stack bonus counts as everywhere, with the amount for cities standing for all
        // places.
        return bonusAt(Combat::Stack, kEverywhere, army.stackBonus[kInCities]);
    }
    if (isSet(army.enemyBonus)) {
        // Only -3 to -1 can be chosen; -5, for example, is reported as an enemy bonus of 0.
        const bool offered = army.enemyBonus < 0 && army.enemyBonus >= -kMaxBonus;
        return {.effect = Combat::Enemy, .amount = offered ? int{army.enemyBonus} : 0};
    }
    switch (army.special) {
        case kSiege: return {Combat::Siege};
        case kFortified: return {Combat::Fortified};
        case kCancelHero: return {Combat::CancelHero, kEverywhere, 1};
        case kCancelNonHero: return {Combat::CancelNonHero, kEverywhere, 1};
        default: return {};
    }
}

bool canChooseEffect(const ARMYREC& army, Combat effect) {
    const bool forAllies =
        effect == Combat::Stack || effect == Combat::CancelHero || effect == Combat::CancelNonHero;
    return !isHero(army) && (army.kind == kKindNormal || forAllies);
}

bool canChoosePlace(const ARMYREC& army) {
    const Combat effect = combatBonusOf(army).effect;
    // An ally's stack bonus has no choice of place, as it is always read as everywhere.
    return effect == Combat::Strength || (effect == Combat::Stack && army.kind == kKindNormal);
}

bool canChooseAmount(const ARMYREC& army, int amount) {
    const Combat effect = combatBonusOf(army).effect;
    return amount < 0 ? effect == Combat::Enemy
                      : effect == Combat::Strength || effect == Combat::Stack;
}

void chooseEffect(ARMYREC& army, Combat effect) {
    const CombatBonus old = combatBonusOf(army);
    if (effect == Combat::Enemy) return setCombatBonus(army, {.effect = effect, .amount = -1});
    // With nothing to carry over, as after a siege bonus, the new effect starts with 1 in the
    // open. A strength bonus of 2 turned into a stack bonus keeps its place and the 2.
    if (!old.place || old.amount == 0) return setCombatBonus(army, {effect, kInOpen, 1});
    setCombatBonus(army, {effect, old.place, old.amount});
}

void choosePlace(ARMYREC& army, int place) {
    const CombatBonus old = combatBonusOf(army);
    setCombatBonus(army, {old.effect, place, old.amount});
}

void chooseAmount(ARMYREC& army, int amount) {
    const CombatBonus old = combatBonusOf(army);
    setCombatBonus(army, {old.effect, old.place, amount});
}

std::vector<int> listedArmySlots() {
    std::vector<int> slots;
    for (int slot = 0; slot < kArmyTypeCount; ++slot) {
        if (gArmies[slot].type != kBoatType) slots.push_back(slot);
    }
    return slots;
}

bool canMoveArmy(int slot, int step) {
    // Both the slot and its target must lie before the last record, so a step of -1 from slot 0 is
    // refused.
    return std::min(slot, slot + step) >= 0 && std::max(slot, slot + step) < kArmyTypeCount - 1;
}

}  // namespace builder
