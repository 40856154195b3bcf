/*
 * Checks the data files that the build has written to VIRURIZI/DATA: their sizes, the scenario and
 * items that a new map starts from, the hero names, and the tables behind random names and city
 * production. Each test reads its files afresh through storedFile and decodes them with the
 * builder's own records and parsers, so a change to a record layout can fail here too. The tests
 * share no state and need no order, but the medium must have been built first.
 */
#include "content/sets/templates.h"

#include <gmock/gmock.h>

#include <set>

#include "content/sets/armies/army_set.h"
#include "platform/base/text.h"
#include "scenario_builder/model/random_data.h"
#include "scenario_builder/model/storage.h"
#include "tests/content/stored.h"

namespace content {
namespace {

using namespace builder;

RANDOMFILE randomData() { return recordAt<RANDOMFILE>(storedFile("DATA/RANDOM.DAT")).value(); }

TEST(Templates, FilesHaveTheirSizes) {
    const std::pair<std::string, std::size_t> kSizes[] = {
        {"NEWSCEN.SCN", 12001},       {"NEWSCEN.MAP", 56944}, {"NEWSCEN.RD", 17472},
        {"NEWSCEN.ITM", 4 + 39 * 26}, {"NEWSCEN.CTY", 0},     {"NEWSCEN.SPC", 0},
        {"NEWSCEN.SGN", 2},           {"USER.DAT", 1},        {"RANDOM.DAT", 42336}};
    for (const auto& [name, size] : kSizes) {
        // Without an error code argument file_size throws when the file is missing, which ends the
        // test at that name.
        EXPECT_EQ(std::filesystem::file_size(rig::mediumFolder() / "VIRURIZI/DATA" / name), size)
            << name;
    }
    const Canvas picture = storedPicture("DATA/SCENARIO.PCX");
    EXPECT_EQ(picture.bounds(), (Rect{0, 0, 264, 225}));
    EXPECT_EQ(std::ranges::count(picture.pixels(), 0), 0);
}

TEST(Templates, ANewScenarioHasEightSidesInTheirColoursAndNoSite) {
    constexpr int kInks[] = {1, 47, 40, 38, 36, 9, 21, 60, 57, 53, 71, 69, 66, 102, 99, 255};
    const SCNFILE scn = recordAt<SCNFILE>(storedFile("DATA/NEWSCEN.SCN")).value();

    std::vector<int> colours;
    for (int side = 0; side < kSideCount; ++side) {
        // The scenario stores a place in kInks, not a colour: the first side must hold 15 to give
        // 255, and the last 0 to give 1.
        colours.push_back(kInks[scn.sideColour1[side]]);
        EXPECT_NE(scn.inPlay[side], 0);
        EXPECT_EQ(scn.sides[side].capitalX, kNowhere);
    }
    EXPECT_THAT(colours, testing::ElementsAre(255, 60, 57, 53, 71, 21, 9, 1));
    EXPECT_TRUE(hasPossibleSites(scn));
    EXPECT_EQ(scn.cities[0].x, kNowhere);
    EXPECT_EQ(scn.tileClass[39], kClassWater);
    EXPECT_EQ(scn.tileClass[254], kClassPlain);
}

TEST(Templates, EveryItemHasABonusThatTheEditorOffers) {
    const std::map<int, std::set<int>> kOffered{{kPowerBattle, {1, 2, 3}},
                                                {kPowerLeader, {1, 2, 3}},
                                                {kPowerFlying, {0}},
                                                {kPowerMovement, {0}},
                                                {kPowerGold, {2, 4, 6}}};
    ItemList items;
    const Bytes bytes = storedFile("DATA/NEWSCEN.ITM");
    const std::string_view file = bytesText(bytes);
    // Asserted, since the loop below reads whole records and means little after a short parse.
    ASSERT_EQ(parseItems(file, items), kItemCount);
    EXPECT_TRUE(isWholeItemFile(file));
    for (const ITEMREC& item : items) {
        // A type missing from kOffered makes at() throw, so an unlisted power fails as well as a
        // wrong bonus.
        EXPECT_TRUE(kOffered.at(item.type).contains(item.bonus)) << item.name.view();
    }
}

TEST(Templates, NoHeroSharesAName) {
    // One set serves all sides, so a name may not recur on another side either. The empty string
    // is in it from the start, so a nameless hero counts as a duplicate.
    std::set<std::string> seen{""};
    for (int side = 0; side < kSideCount; ++side) {
        const Bytes file = storedFile(strf("DATA/HERONAM%d.DAT", side));
        EXPECT_TRUE(isWholeHeroNameFile(bytesText(file))) << side;
        for (const HERONAME& hero : parseHeroNames(bytesText(file))) {
            EXPECT_TRUE(seen.insert(hero.name.str()).second) << side << ": " << hero.name.view();
        }
    }
}

TEST(RandomData, EveryNameFitsItsField) {
    using Words = std::span<const Text<10>>;
    const auto longest = [](Words words) {
        return std::ranges::max(words, {}, [](auto& word) { return word.view().size(); }).str();
    };
    const RANDOMFILE data = randomData();
    // The spans point into data, which must outlive them. Testing the longest word of each part
    // covers every mixture.
    for (const Words endings :
         std::initializer_list<Words>{data.cityEndings, data.woodsEndings, data.shoreEndings,
                                      data.marshEndings, data.hillsEndings, data.plainEndings}) {
        const auto name =
            longest(data.cityBeginnings) + longest(data.cityMiddles) + longest(endings);
        // Strictly less, so a byte stays over: parts of 5, 6 and 4 letters make 15 and need a
        // field of 16.
        EXPECT_LT(name.size(), sizeof(CITYREC::name)) << name;
    }
    for (const auto& format : data.ruinFormats) {
        // The format comes from the file and gets both parts joined as one string; its own letters
        // count towards the length.
        const auto name =
            strf(format.chars, longest(data.ruinFirstParts) + longest(data.ruinSecondParts));
        EXPECT_LT(name.size(), sizeof(RUINREC::name)) << name;
    }
    EXPECT_LT(strf("%s Temple", longest(data.templeWords)).size(), sizeof(RUINREC::name));
}

TEST(RandomData, CitiesCanRaiseEveryOrdinaryArmyAndNoOther) {
    const RANDOMFILE data = randomData();
    for (const ARMYREC& army : armyRecords()) {
        const PRODUCTIONRULE& rule = data.production[army.type];
        const bool hasPlace =
            rule.terrain != 0 || std::ranges::count(data.regionCodes, rule.region) > 0;
        const bool ordinary =
            army.kind == kKindNormal && army.type != kBoatType && army.type != kHeroType;
        // Compared for equality, so it works both ways: an ordinary army needs a chance and a
        // place, and any other must lack one of them.
        EXPECT_EQ(rule.chance > 0 && hasPlace, ordinary) << army.name.view();
    }
}

}  // namespace
}  // namespace content
