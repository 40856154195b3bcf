/*
 * Checks the rules by which the builder changes an army record: steps of its numbers, changes of
 * kind, and the choice of a combat bonus. The tests call the model's functions on local records
 * and read the fields afterwards. In the last two tests each call works on what the one before it
 * left, so their order matters.
 */
#include "scenario_builder/model/army_rules.h"

#include <gmock/gmock.h>

namespace builder {
namespace {

using testing::ElementsAre;

TEST(ArmyRules, StepsGrowWithTheNumberAndEndAtItsLimits) {
    using enum ArmyNumber;
    constexpr int kRefused = -1;
    // `down` and `up` are the values after one step each way. At a border the step depends on the
    // direction: a build of 100 goes down by 10 to 90 but up by 20 to 120. A step past a limit is
    // cut, so 4700 + 500 ends at 5000.
    const struct {
        ArmyNumber number;
        int from, down, up;
    } cases[] = {
        {Strength, 1, kRefused, 2}, {Strength, 9, 8, kRefused}, {Time, 5, 4, kRefused},
        {Move, 6, kRefused, 7},     {Move, 20, 19, 22},         {Move, 22, 20, 24},
        {Move, 97, 95, 98},         {Cost, 20, 19, 22},         {Cost, 98, 96, kRefused},
        {Build, 0, kRefused, 10},   {Build, 5, 0, 15},          {Build, 100, 90, 120},
        {Build, 110, 90, 130},      {Build, 300, 280, 350},     {Build, 500, 450, 600},
        {Build, 2000, 1900, 2500},  {Build, 4700, 4200, 5000},  {Build, 5000, 4500, kRefused}};
    for (const auto& [number, from, down, up] : cases) {
        for (const bool upwards : {false, true}) {
            ARMYREC army{.strength = from, .time = from, .cost = from, .move = from, .build = from};
            const bool allowed = canStep(army, number, upwards);
            if (allowed) stepNumber(army, number, upwards);
            EXPECT_EQ(allowed ? armyNumber(army, number) : kRefused, upwards ? up : down) << from;
        }
    }
}

TEST(ArmyRules, KindsDecideTheSignOfBuildAndGiveAStackBonus) {
    ARMYREC army{.build = 200, .strBonus = {0, 2, 0, 0}, .woodsMove = 1};
    changeKind(army, KindChange::MakeTemple);
    EXPECT_THAT(army.strBonus, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(army.build, -200);
    EXPECT_THAT((std::array{army.kind, army.flies, army.woodsMove}), ElementsAre(2, 1, 0));

    changeKind(army, KindChange::LeaveTemple);
    EXPECT_THAT((std::array{army.kind, army.build}), ElementsAre(1, 200));
    // The step works on the amount, and the sign follows from the kind: 200 + 20 is stored as -220
    // in kind 1.
    stepNumber(army, ArmyNumber::Build, true);
    EXPECT_EQ(army.build, -220);

    changeKind(army, KindChange::MakeNormal);
    EXPECT_THAT(army.stackBonus, ElementsAre(1, 1, 1, 1));
    // The chosen amount outlasts the change of kind, so the ally has 3 in all four places.
    chooseAmount(army, 3);
    changeKind(army, KindChange::MakeAlly);
    EXPECT_THAT(army.stackBonus, ElementsAre(3, 3, 3, 3));
    EXPECT_EQ(army.build, 220);
}

TEST(ArmyRules, AChoiceLeavesOneBonusAndKeepsWhatStillApplies) {
    ARMYREC army{.strBonus = {2, 2, 0, 0}};
    EXPECT_EQ(combatBonusOf(army), (CombatBonus{Combat::Strength, kEverywhere, 2}));
    choosePlace(army, kInHills);
    EXPECT_THAT(army.strBonus, ElementsAre(0, 0, 0, 2));
    // The 2 and its place for hills move together from the strength bonus to the stack bonus.
    chooseEffect(army, Combat::Stack);
    EXPECT_THAT(army.strBonus, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(army.stackBonus, ElementsAre(0, 0, 0, 2));
    chooseEffect(army, Combat::CancelNonHero);
    EXPECT_THAT(army.stackBonus, ElementsAre(1, 1, 1, 1));
    chooseEffect(army, Combat::Enemy);
    EXPECT_THAT((std::array{army.special, army.enemyBonus}), ElementsAre(0, -1));
    // Place and amount are not kept through the effects in between: strength starts again with 1
    // in the second place.
    chooseEffect(army, Combat::Strength);
    EXPECT_THAT(army.strBonus, ElementsAre(0, 1, 0, 0));
}

}  // namespace
}  // namespace builder
