/*
 * Checks how names, incomes, production and sign texts are made up from a data file and the land
 * around a place. The dice are passed in as a function: `lowest` and `highest` make a result
 * exact, and only the income test rolls with `xDice`. The fixture sets up the global scenario and
 * armies, but each test has its own copy of the word data and can change it before it calls the
 * generator.
 */
#include "scenario_builder/model/generator.h"

#include <set>

#include "library/core/machine.h"
#include "scenario_builder/model/formats.h"
#include "scenario_builder/model/slots.h"
#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
namespace {

using testing::ElementsAre;

// Dice that all show 1, so that `count` of them add up to `count`.
int lowest(int count, int, int add) { return count + add; }
int highest(int count, int sides, int add) { return count * sides + add; }

std::string linesOf(const SIGNREC& sign) { return strf("%s / %s", sign.line1, sign.line2); }

// The delivered words and armies, on a plain where each tile's number is its class.
class Generating : public BuilderFixture {
protected:
    Generating() {
        gArmies = readRecord<ArmyRecords>("army\\valdren\\valdren.dat");
        for (int tile = 0; tile <= kClassRuin; ++tile) gScenario.scn.tileClass[tile] = tile;
        forEachSquare(kMapRect, [](int x, int y) { squareAt(x, y).tile = kClassPlain; });
    }

    RANDOMFILE data = readRecord<RANDOMFILE>("data\\random.dat");
    // Refers to slot 0, so it is of use only after a test has added a city.
    CITYREC& city = gScenario.scn.cities[0];
};

TEST_F(Generating, IncomeFollowsTheSurroundingsAndProductionComesFromTheArmySet) {
    // A neutral city on a plain gets 15 to 28. A shore raises both ends by 8, and a road by 4
    // more. Woods and marsh lower the top to 26 and 22 but leave the least at 15.
    const struct {
        int owner;
        std::vector<TileClass> near;
        int least, most;
    } cases[] = {{kNeutralSide, {}, 15, 28},
                 {3, {kClassMarsh}, 33, 40},
                 {kNeutralSide, {kClassShore}, 23, 36},
                 {kNeutralSide, {kClassShore, kClassRoad}, 27, 40},
                 {kNeutralSide, {kClassWoods}, 15, 26},
                 {kNeutralSide, {kClassWoods, kClassMarsh}, 15, 22}};
    for (const auto& [owner, near, least, most] : cases) {
        // Down the western edge, where some neighbours are off the map.
        const int y = 10 * gScenario.scn.cityCount;
        const int slot = gScenario.scn.cityCount;
        addCity(0, y);
        CITYREC& made = usedCities()[slot];
        made.owner = owner;
        for (int i = 0; i < std::ssize(near); ++i) squareAt(2, y + i).tile = near[i];

        std::set<int> incomes;
        for (int run = 0; run < 1000; ++run) {
            randomizeCity({data, xDice}, slot);
            incomes.insert(made.income);
            ASSERT_THAT(gScenario.cityTexts[slot][0].str(),
                        testing::StartsWith(made.name.str() + " is a "));
            ASSERT_NE(made.production[0], kNoProduction);
            for (int i = 0; i < kProductionSlots && made.production[i] != kNoProduction; ++i) {
                const auto army = std::ranges::find(gArmies, made.production[i],
                                                    [](auto& each) { return int{each.type}; });
                ASSERT_NE(army, gArmies.end());
                ASSERT_EQ(made.productionTime[i], army->time);
                ASSERT_EQ(made.productionStrength[i], army->strength);
                ASSERT_EQ(made.productionMove[i], army->move);
                ASSERT_EQ(made.productionCost[i], army->cost);
            }
        }
        // The ends are compared exactly, so no roll may fall outside them and both must turn up
        // within the 1000.
        EXPECT_EQ(*incomes.begin(), least) << slot;
        EXPECT_EQ(*incomes.rbegin(), most) << slot;
    }
}

TEST_F(Generating, WordsComeFromTheListsThatTheRollsAndTheLandSelect) {
    addCity(10, 10);
    randomizeCity({data, highest}, 0);
    // The highest roll takes entry 19 of both lists and no middle part; the lowest, below, takes
    // entry 0 and adds a middle part.
    EXPECT_EQ(city.name.str(), strf("%s%s", data.cityBeginnings[19], data.cityEndings[19]));
    EXPECT_EQ(gScenario.cityTexts[0][1].str(),
              strf("%s, %s", data.cityFirstParts[4], data.generalTextsA.traits[9]));

    // Each terrain that is added takes precedence in the name.
    const std::tuple<TileClass, std::string_view, std::string_view> steps[] = {
        {kClassPlain, data.plainEndings[0], data.generalTextsB.objects[0]},
        {kClassHills, data.hillsEndings[0], data.terrainTexts.objects[4]},
        {kClassShore, data.shoreEndings[0], data.terrainTexts.objects[4]},
        {kClassWoods, data.woodsEndings[0], data.terrainTexts.objects[4]},
        {kClassMarsh, data.marshEndings[0], data.terrainTexts.objects[8]}};
    for (int i = 0; const auto& [tile, ending, object] : steps) {
        // The tiles go along the row above the city, from (9, 9) to (12, 9), and the fifth to (9,
        // 12). Earlier tiles stay, so each step shows the new terrain winning over the old.
        squareAt(9 + i % 4, i < 4 ? 9 : 12).tile = tile;
        ++i;
        randomizeCity({data, lowest}, 0);
        EXPECT_EQ(city.name.str(),
                  strf("%s%s%s", data.cityBeginnings[0], data.cityMiddles[0], ending));
        EXPECT_THAT(gScenario.cityTexts[0][2].str(), testing::EndsWith(std::string(object)));
    }
}

TEST_F(Generating, ProductionKeepsToRegionsShoresAndOneExtraFlier) {
    for (int i = 0; i < kArmyTypeCount; ++i) {
        gArmies[i] = {.type = i};
        data.production[i] = {.region = -1};
    }
    data.regionCodes[7] = 77;
    data.production[2] = {.chance = 10, .region = 77};
    data.production[kBoatType] = {.chance = 10, .region = 77};
    data.production[7] = {.chance = 10, .region = -1, .terrain = kClassHills};
    for (const int flier : {8, 9, 10}) {
        gArmies[flier].flies = 1;
        data.production[flier].terrain = kClassPlain;
    }
    gArmies[8].kind = kKindAlly;
    addCity(100, 100);

    randomizeCity({data, lowest}, 0);
    EXPECT_THAT(city.production, ElementsAre(0, 255, 255, 255)) << "a poor city wants none";
    city.owner = 0;
    randomizeCity({data, lowest}, 0);
    // Army 2 comes in through its region. Flier 8 is passed over as an ally, 9 is taken, and 10 is
    // left out because one extra flier is the limit.
    EXPECT_THAT(city.production, ElementsAre(2, 9, 255, 255));
    squareAt(99, 99).tile = kClassShore;
    squareAt(102, 102).tile = kClassHills;
    randomizeCity({data, highest}, 0);
    // The shore admits the boat, and the hills army 7. The flier is gone although a place is free,
    // so it depends on the roll.
    EXPECT_THAT(city.production, ElementsAre(2, kBoatType, 7, 255));
}

TEST_F(Generating, SignsPointToTheNearestCityOrTakeTheFixedMessagesInTurn) {
    data.signCityFormat = "To %s";
    data.signWayFormat = "%d miles %s";
    data.fixedSignCount = 1;
    data.fixedSigns[0] = {"Keep", "out"};
    SIGNREC sign{10, 10};
    randomSignText({data, highest}, sign);
    EXPECT_EQ(linesOf(sign), "You know... / It's lonely out here!");

    addCity(13, 6);
    city.name = "Ash";
    for (const Point at : {Point{20, 6}, {10, 10}, {13, 9}})
        squareAt(at.x, at.y).tile = kClassSignpost;
    SignTable table = collectSigns(formatSigns(std::vector<SIGNREC>{{13, 9, "", "mine"}}));
    randomSignTexts({data, lowest}, table, Sites::Unnamed);
    ASSERT_EQ(table.size(), 3u);
    // The city is 3 columns and 4 rows away, a distance of 5, which is given as 10 miles. The
    // table goes by columns, so (10, 10) comes first and (20, 6) last.
    EXPECT_EQ(linesOf(table[0]), "To Ash / 10 miles northeast");
    // One filled line is enough for a sign to be left as it is.
    EXPECT_EQ(linesOf(table[1]), " / mine");
    EXPECT_EQ(linesOf(table[2]), "Keep / out");
}

TEST_F(Generating, DamagedDataYieldsOnlyPlainTextsThatFit) {
    // The texts now fill their fields without a terminator, and the numbers in the data are
    // overwritten too.
    std::ranges::fill(writableBytesOf(data), 'x');
    data.ruinFormats[4] = "%s%n%s";
    data.signWayFormat = "%s %d";
    addCity(5, 5);
    addRuin(9, 9);
    SIGNREC sign{5, 8};
    randomizeCity({data, highest}, 0);
    randomizeRuin({data, highest}, 0);
    randomSignText({data, highest}, sign);
    EXPECT_EQ(city.name.str(), std::string(15, 'x'));
    EXPECT_EQ(usedRuins()[0].name.str(), std::string(19, 'x'));
    // The format "%s %d" has its conversions in the wrong order, so it is not used, and 3 squares
    // come out as "6 north".
    EXPECT_EQ(linesOf(sign), city.name.str() + " / 6 north");
}

TEST(Formats, OnlyExactlyTheExpectedConversionsAreUsed) {
    EXPECT_EQ(formatOr("%03d%% %-3s.", "%d %s", 7, "a"), "007% a  .");
    // Too few, too many or swapped conversions, `%n`, a width taken from an argument, a size,
    // positions and a huge width all lead to the second format.
    for (const char* format : {"", "%d", "%s %d", "%d %s %s", "%d %s %", "%d %n", "%*d %s",
                               "%ld %s", "%2$d %1$s", "%999999999d %s"}) {
        EXPECT_EQ(formatOr(format, "%d %s", 7, "a"), "7 a") << format;
    }
}

TEST_F(Generating, SignTablesStopAtTheirLimitAndAtTheEndOfTheFile) {
    forEachSquare({0, 0, 30, 20}, [](int x, int y) { squareAt(x, y).tile = kClassSignpost; });
    Bytes file = formatSigns(std::vector<SIGNREC>{{99, 99, "gone"}, {1, 0, "kept"}, {2, 0, "cut"}});
    // The record of (2, 0) loses its last byte and must not be read; its sign stays empty.
    file.pop_back();
    file[1] = 0x7F;

    const SignTable rows = signsByRows(file);
    const SignTable columns = collectSigns(file);
    ASSERT_EQ(rows.size(), kMaxSigns);
    ASSERT_EQ(columns.size(), kMaxSigns);
    EXPECT_EQ(linesOf(rows[1]), "kept / ");
    EXPECT_EQ(linesOf(rows[2]), " / ");
    // By columns, the 20 signposts at x = 0 come before (1, 0); by rows it is the second.
    EXPECT_EQ(linesOf(columns[20]), "kept / ");
}

}  // namespace
}  // namespace builder
