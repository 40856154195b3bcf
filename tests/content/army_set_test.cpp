/*
 * Tests the stored VALDREN army set. The first two tests read the records and check limits and
 * variety, so that values stay in range and the set as a whole uses the listed kinds and bonuses.
 * The other two read the picture sheets: the side variants must follow from sheet 6 by exchanging
 * one colour, and the figures must differ in outline.
 */
#include "content/sets/armies/army_set.h"

#include <gmock/gmock.h>

#include <set>

#include "content/theme/palette.h"
#include "platform/base/text.h"
#include "tests/content/stored.h"

namespace content {
namespace {

using namespace builder;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr int kPlaceholder = 9;

Bytes setFile(const std::string& ending) { return storedFile("ARMY/VALDREN/VALDREN" + ending); }

auto storedRecords() {
    return recordAt<std::array<ARMYREC, kArmyTypeCount>>(setFile(".DAT")).value();
}

Canvas storedSheet(const std::string& variant) {
    return storedPicture("ARMY/VALDREN/VALDREN" + variant + ".PCX");
}

auto within(int least, int most) { return AllOf(Ge(least), Le(most)); }

// A bit for each place in which a bonus counts.
int placesOf(std::span<const Int16> bonus) {
    // The first bonus lands in the highest bit: {0, 3, 0, 0} gives 0100, or 4, and four bonuses in
    // use give 15. Sign and size do not matter.
    int places = 0;
    for (const int amount : bonus) places = places << 1 | (amount != 0);
    return places;
}

TEST(ArmySet, RecordsKeepToTheEditorsLimits) {
    EXPECT_EQ(setFile(".DAT").size(), 1798u);
    EXPECT_EQ(setFile(".ARM").size(), 20u);
    std::set<std::string> names;
    int type = 0;
    for (const ARMYREC& army : storedRecords()) {
        SCOPED_TRACE(army.name.str());
        EXPECT_TRUE(names.insert(army.name.str()).second);
        // File order and type number must agree, starting at 0.
        EXPECT_EQ(army.type, type++);
        EXPECT_THAT(army.strength, within(1, 9));
        EXPECT_THAT(army.time, within(1, 5));
        EXPECT_THAT(army.cost, within(1, 98));
        EXPECT_THAT(army.move, within(6, 98));
        EXPECT_THAT(army.build, army.kind == kKindNormal ? within(0, 5000) : within(-5000, 0));
        EXPECT_TRUE(army.kind == kKindNormal || placesOf(army.stackBonus) == 0b1111);
        EXPECT_TRUE(army.kind != kKindTemple || army.flies);
    }
}

TEST(ArmySet, EveryBonusAndKindIsInUse) {
    std::set<int> own, stack, enemy, special, kind, gait;
    for (const ARMYREC& army : storedRecords()) {
        own.insert(placesOf(army.strBonus));
        stack.insert(placesOf(army.stackBonus));
        enemy.insert(army.enemyBonus < 0);
        special.insert(army.special);
        kind.insert(army.kind);
        gait.insert(army.woodsMove + 2 * army.hillsMove + 4 * army.flies);
    }
    // Sets are sorted, so the lists must ascend. No bonus, one place alone or all four are
    // allowed; a mix such as 3 would fail.
    EXPECT_THAT(own, ElementsAre(0, 1, 2, 4, 8, 15));
    EXPECT_THAT(stack, ElementsAre(0, 1, 2, 4, 8, 15));
    EXPECT_THAT(enemy, ElementsAre(0, 1));
    EXPECT_THAT(special, ElementsAre(kNoSpecial, kSiege, kCancelHero, kCancelNonHero, kFortified));
    EXPECT_THAT(kind, ElementsAre(kKindNormal, kKindAlly, kKindTemple));
    // Woods count 1, hills 2 and flying 4; with nothing above 4, a flier has neither of the other
    // two.
    EXPECT_THAT(gait, ElementsAre(0, 1, 2, 3, 4));
}

// Otherwise editing all variants at once would change pixels that the designer never touched.
TEST(ArmySet, SheetsAreWhatThePictureEditorDerivesFromTheCyanOne) {
    const Canvas master = storedSheet("6");
    ASSERT_EQ(master.width(), 512);
    ASSERT_EQ(master.height(), 64);
    EXPECT_THAT(master.pixels(), testing::Each(Le(126)));

    int side = 0;
    // The position is the sheet number: 9, at index 6, is the placeholder itself, which makes
    // sheet 6 equal to the master.
    for (const int colour : {255, 60, 57, 53, 71, 21, 9, 1, 38}) {
        Canvas expected = master;
        expected.replace(kPlaceholder, colour);
        EXPECT_TRUE(storedSheet(strf("%d", side++)) == expected) << colour;
    }
    // Pixels up to kBlack stay; the rest become a checkerboard of white and 0, with white where x
    // + y is even, as at (0, 0).
    EXPECT_TRUE(storedSheet("S") == painted(512, 64, [&](int x, int y) {
                    return master.get(x, y) <= kBlack ? master.get(x, y) : (x + y + 1) % 2 * kWhite;
                }));
}

TEST(ArmySet, EveryFigureShowsItsSideAndHasAnOutlineOfItsOwn) {
    constexpr int kLeastSidePixels = 20;
    constexpr int kLeastOutlineDifference = 100;
    const Canvas sheet = storedSheet("6");
    // Sixteen cells to a row, 32 wide and 30 apart, of which 29 lines are compared: cell 17 starts
    // at (32, 30).
    const auto cell = [&](int n) { return sheet.cropped({n % 16 * 32, n / 16 * 30, 32, 29}); };
    for (int a = 0; a < kFigureCount; ++a) {
        const Canvas figure = cell(a);
        EXPECT_GE(std::ranges::count(figure.pixels(), kPlaceholder), kLeastSidePixels) << a;
        for (int b = 0; b < a; ++b) {
            const Canvas other = cell(b);
            const Canvas difference = painted(32, 29, [&](int x, int y) {
                return (figure.get(x, y) == kTransparent) != (other.get(x, y) == kTransparent);
            });
            EXPECT_GE(std::ranges::count(difference.pixels(), 1), kLeastOutlineDifference)
                << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace content
