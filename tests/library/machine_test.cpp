/*
 * Checks the processor's name against set probe values, and the dice against the full set of their
 * totals.
 */
#include "library/core/machine.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/dos/machine.h"

namespace {

TEST(Machine, TheClockIsRoundedAndSnappedToAUsualOne) {
    // More ticks mean a slower clock. 31.4 rounds to 31 and goes up to 33, 28 is too far from it
    // and stays, and 18, midway between 16 and 20, goes to the lower.
    const std::tuple<int, int, const char*> cases[] = {
        {4, 703, "486/33"},       // 32.6
        {4, 730, "486/33"},       // 31.4
        {4, 818, "486/28"},       // 28.0
        {3, 1167, "386/16"},      // 18.0, as near to 20
        {0, 28800, "8086/5"},     // 4.77
        {5, 179, "Pentium-133"},  // 133.3
        {6, 100, "Unknown"},
    };
    for (const auto& [family, ticks, name] : cases) {
        dos::probes() = {.processorFamily = family, .divisionTicks = ticks};
        EXPECT_EQ(xNameCPU(), name);
        EXPECT_EQ(xDetect386(), family >= 3 ? family : 0);
    }
    EXPECT_EQ(xDetectCPU().mhz, 0);
}

TEST(Machine, DiceShowEveryPossibleTotalAndNoOther) {
    const std::tuple<int, int, int, std::set<int>> cases[] = {
        {1, 4, 0, {1, 2, 3, 4}},
        {2, 3, -3, {-1, 0, 1, 2, 3}},
        {3, 0, 5, {5}},
        {0, 6, 1, {1}},
    };
    xInitDice();
    for (const auto& [count, sides, add, possible] : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(xDice(count, sides, add));
        EXPECT_EQ(seen, possible);
    }
    // A random value of 1.0 must still give the highest face: 2 * 6 + 1 = 13.
    EXPECT_EQ(xRollDice(2, 6, 1, [] { return 1.0; }), 13);
}

}  // namespace
