/*
 * Checks the scenario report at two levels. The plain tests hand records to formatReport and
 * combatBonusText and compare the text letter by letter, with lone carriage returns as line ends.
 * The fixture test presses the report key in the running builder and reads back the file that was
 * written. formatReport also draws on the globals gArmies and gScenario, so those must be filled
 * before it is called.
 */
#include "scenario_builder/model/report.h"

#include "platform/base/text.h"
#include "scenario_builder/dialogs/report_command.h"
#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
namespace {

using testing::HasSubstr;
using testing::Not;
using Report = BuilderFixture;

TEST(ReportText, MatchesAHandWrittenOne) {
    // Boats are left out of the report, so filling the whole table with them keeps the slots not
    // set below from printing rows.
    gArmies.fill({.type = kBoatType});
    // The record's order is not that of the columns: 3, 1, 12, 8, 150 are strength, time, cost,
    // move and build, but the move is printed second.
    gArmies[0] = {0, "Pikemen", 3, 1, 12, 8, 150, {1, 0, 0, 0}};
    gArmies[1] = {.type = 1, .name = "Elves", .move = 20, .woodsMove = 1, .hillsMove = 1};
    gArmies[2] = {.type = 2, .name = "Drakes", .build = -900, .kind = kKindAlly, .flies = 1};
    // Flying and a hill bonus together print as Hills, while the Drakes, who just fly, print Fly.
    gArmies[3] = {.type = 3, .name = "Saints", .kind = kKindTemple, .flies = 1, .hillsMove = 1};
    gArmies[9] = {kHeroType, "Hero", 5, 0, 0, 14};
    for (int i = 0; i < kMonsterCount; ++i) {
        // Names of one to nine letters show that the strengths stay in one column.
        gScenario.scn.monsterNames[i] = std::string(i + 1, 'M');
        gScenario.scn.monsterStrength[i] = 9 - i;
    }
    // An item without a name or without a power is left out and uses up no number, so Crown is 2.
    // An unknown power is printed, but without a number.
    const ItemList items{{{"Long Sword", kPowerBattle, 2},
                          {"", kPowerBattle, 1},
                          {"Pebble", kNoPower, 0},
                          {"Crown", kPowerLeader, 3},
                          {"Wings", kPowerFlying, 0},
                          {"Boots", kPowerMovement, 0},
                          {"Purse", kPowerGold, 4},
                          {"Riddle", 9, 0}}};

    EXPECT_EQ(
        formatReport({{.shortname = "Isles", .dirname = "ISLES"}, "Mine", false, items, false}),
        "Scenario: Isles  File: ISLES  Army: Mine\r"
        "\r"
        "Unit Name          Strn Move MoveBonus Time Cost  Build   CombatBonus\r"
        "\r"
        "Pikemen               3    8     -        1   12    150   +1 Str in Cities\r"
        "Elves                 0   20 Wood/Hill    0    0    N/A   None\r"
        "Drakes                0    0   Fly        0    0   Ally   None\r"
        "Saints                0    0   Hills      0    0 Temple   None\r"
        "Hero                  5   14 \r"
        "\r"
        "\r"
        "Item Name               Power     Bonus\r"
        "\r"
        "Long Sword           1  Battle     +2\r"
        "Crown                2  Leader     +3\r"
        "Wings                3  Flying\r"
        "Boots                4  Movement\r"
        "Purse                5  Gold       +4 gp\r"
        "Riddle               unknown\r"
        "\r"
        "Monster Name     Strength\r"
        "\r"
        "M                  9\r"
        "MM                 8\r"
        "MMM                7\r"
        "MMMM               6\r"
        "MMMMM              5\r"
        "MMMMMM             4\r"
        "MMMMMMM            3\r"
        "MMMMMMMM           2\r"
        "MMMMMMMMM          1\r");
}

TEST(ReportText, NamesTheFirstCombatBonusThatApplies) {
    // The order is cancelling, enemy, strength, stack. If all four terrains have a bonus, the
    // second number is printed as the general one: 1, 2, 3, 4 gives +2. Otherwise the first
    // terrain with a bonus is named.
    const std::pair<ARMYREC, std::string_view> cases[] = {
        {{.enemyBonus = 1, .special = kCancelNonHero}, "  Cancel Non Hero"},
        {{.strBonus = {1, 1, 1, 1}, .enemyBonus = -2}, "  -2 to Enemy"},
        {{.strBonus = {1, 2, 3, 4}}, "  +2 to Str"},
        {{.strBonus = {0, 0, 0, 3}, .stackBonus = {1, 1, 1, 1}}, "  +3 Str in Hills"},
        {{.stackBonus = {3, 1, 3, 3}}, "  +1 to Stack"},
        {{.stackBonus = {0, 0, 2, 1}}, "  +2 Stack in Woods"}};
    for (const auto& [army, text] : cases) EXPECT_EQ(combatBonusText(army), text);
}

TEST_F(Report, MarksWhatIsStandardAndTellsOfAFailure) {
    const std::string path = "scendata\\isles.txt";
    // Valdren is the standard the report compares with, and a new scenario's items start as
    // newscen.itm. Equal bytes in both make the item set count as standard.
    writeFile("scenario\\valdren\\valdren.itm", readFile("data\\newscen.itm"));
    startWithScenario();
    key(kReportKey);
    EXPECT_THAT(dismissAll(), testing::ElementsAre("Scenario Data sent to text file"));
    const Bytes first = readFile(path);
    for (const char* set : {"Army", "Item", "Monster"}) {
        EXPECT_THAT(bytesText(first), HasSubstr(strf("\r\r[ Standard Valdren %s Set ]\r", set)));
    }

    // An empty item list no longer matches the standard, so a new report would differ from the
    // first. The failed attempt must leave the first one whole, and the next press, with the
    // failure lifted, must drop the item mark.
    writeText("scenario\\isles\\isles.itm", formatItems({}));
    dos::faults::failOpen(".txt");
    key(kReportKey);
    EXPECT_THAT(dismissAll(), testing::ElementsAre(HasSubstr("Cannot write SCENDATA\\ISLES.TXT")));
    EXPECT_EQ(readFile(path), first);

    dos::faults::clear();
    key(kReportKey);
    EXPECT_THAT(readText(path), Not(HasSubstr("Item Set")));
}

}  // namespace
}  // namespace builder
