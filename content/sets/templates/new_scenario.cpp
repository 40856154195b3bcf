/*
 * Fills the global scenario with its starting state and writes that state out as the template
 * files. makeTemplates first calls startNewScenario, then saves the scenario record, map and roads
 * straight from gScenario and adds the items, picture and hero names, which come from functions of
 * their own. Whatever gScenario held before is lost.
 */
#include "content/sets/templates.h"
#include "content/theme/sides.h"
#include "platform/base/text.h"
#include "scenario_builder/model/monsters.h"
#include "scenario_builder/model/storage.h"
#include "scenario_builder/model/tiles.h"

namespace content {
namespace {

using namespace builder;

// Places in the table of sixteen colours that a side's frame and title are drawn from.
enum SideColour : int {
    // These values are stored in the scenario record and so reach NEWSCEN.SCN. They are fixed
    // places from 0 to 15, not a running count, and the gaps are colours that no side here uses.
    kInkBlack = 0,
    kInkLightGrey = 2,
    kInkDarkGrey = 4,
    kInkCyan = 5,
    kInkBlue = 6,
    kInkYellow = 7,
    kInkOrange = 8,
    kInkRed = 9,
    kInkGreen = 10,
    kInkDarkGreen = 12,
    kInkBrown = 13,
    kInkWhite = 15,
};

struct Side {
    SideColour colour;
    SideColour trim;
    int gold;
};

// Indexed by side number, in step with kSideNames: startNewScenario joins the two by position.
constexpr Side kSides[kSideCount] = {
    {kInkWhite, kInkBlue, 200},    {kInkYellow, kInkBrown, 260},    {kInkOrange, kInkDarkGrey, 160},
    {kInkRed, kInkLightGrey, 200}, {kInkGreen, kInkDarkGreen, 180}, {kInkBlue, kInkLightGrey, 240},
    {kInkCyan, kInkWhite, 180},    {kInkBlack, kInkLightGrey, 220},
};

}  // namespace

void startNewScenario() {
    // Has to come first, since it wipes everything that the steps below fill in.
    gScenario = {};
    blankMap();
    nameStandards();
    SCNFILE& scn = gScenario.scn;
    for (int side = 0; side < kSideCount; ++side) {
        scn.sideNames[side] = kSideNames[side];
        scn.sideColour1[side] = kSides[side].colour;
        scn.sideColour2[side] = kSides[side].trim;
        scn.inPlay[side] = 1;
        // Replaces the side's whole record, so fields not named here fall back to their defaults.
        // Both coordinates are kNowhere because the map has no cities yet.
        scn.sides[side] = {.gold = kSides[side].gold, .capitalX = kNowhere, .capitalY = kNowhere};
    }
    for (int tile = 0; tile < std::ssize(scn.tileClass); ++tile) {
        scn.tileClass[tile] = standardTileClass(tile);
    }
    for (int i = 0; i < kMonsterCount; ++i) {
        scn.monsterNames[i] = kDefaultMonsters[i].name;
        scn.monsterStrength[i] = kDefaultMonsters[i].strength;
    }
}

// The last number grades the battle and leader items from 1 to 3 and is 2, 4 or 6 for gold; flying
// and movement items carry 0.
ItemList standardItems() {
    return {{
        {"Drover's Cudgel", kPowerBattle, 1},      {"Thornwood Bow", kPowerBattle, 1},
        {"Ferryman's Hook", kPowerBattle, 1},      {"Boar Spear of Aln", kPowerBattle, 1},
        {"Buckler of Brass", kPowerBattle, 1},     {"Wolfbite Dagger", kPowerBattle, 1},
        {"Cinder Axe", kPowerBattle, 2},           {"Rimeglass Lance", kPowerBattle, 2},
        {"Mail of Nine Smiths", kPowerBattle, 2},  {"Tidecaller Trident", kPowerBattle, 2},
        {"Barrow King's Mace", kPowerBattle, 2},   {"Sword of First Dawn", kPowerBattle, 3},
        {"Starfall Hammer", kPowerBattle, 3},      {"Midnight's Edge", kPowerBattle, 3},
        {"Muster Drum", kPowerLeader, 1},          {"Captain's Sash", kPowerLeader, 1},
        {"Horn of the Marches", kPowerLeader, 1},  {"Oathkeeper's Ring", kPowerLeader, 1},
        {"Lantern of Courage", kPowerLeader, 1},   {"Antlered Helm", kPowerLeader, 2},
        {"Seal of the Regent", kPowerLeader, 2},   {"Book of Old Battles", kPowerLeader, 2},
        {"Sunreach Sceptre", kPowerLeader, 2},     {"Crown of Valdren", kPowerLeader, 3},
        {"Unfallen Banner", kPowerLeader, 3},      {"Heron Feather Cloak", kPowerFlying, 0},
        {"Bottled Gale", kPowerFlying, 0},         {"Cloudwalker's Staff", kPowerFlying, 0},
        {"Pilgrim's Sandals", kPowerMovement, 0},  {"Silver Spurs", kPowerMovement, 0},
        {"Map of Hidden Ways", kPowerMovement, 0}, {"Restless Lodestone", kPowerMovement, 0},
        {"Tinker's Luck Penny", kPowerGold, 2},    {"Tollkeeper's Key", kPowerGold, 2},
        {"Amber Abacus", kPowerGold, 2},           {"Merchant's Scales", kPowerGold, 4},
        {"Pearl of the Deeps", kPowerGold, 4},     {"Alchemist's Kettle", kPowerGold, 6},
        {"Dragon's Tithe", kPowerGold, 6},
    }};
}

void makeTemplates(const Medium& medium) {
    // The three writes that follow take their bytes from gScenario, so it must be set up before
    // them.
    startNewScenario();
    medium.write("DATA\\NEWSCEN.SCN", bytesOf(gScenario.scn));
    medium.write("DATA\\NEWSCEN.MAP", bytesOf(gScenario.map));
    medium.write("DATA\\NEWSCEN.RD", bytesOf(gScenario.roads));
    medium.write("DATA\\NEWSCEN.ITM", textBytes(formatItems(standardItems())));
    // A new scenario has nothing to list here, but the files are still written, with no content;
    // the .SGN file differs in holding a 16-bit zero.
    medium.write("DATA\\NEWSCEN.CTY", {});
    medium.write("DATA\\NEWSCEN.SPC", {});
    medium.write("DATA\\NEWSCEN.SGN", bytesOf(Int16(0)));
    medium.write("DATA\\USER.DAT", textBytes("1"));
    medium.writePicture("DATA\\SCENARIO.PCX", scenarioPicture());
    // The side's number goes into the file name, giving HERONAM0.DAT for the first side.
    for (int side = 0; side < kSideCount; ++side) {
        medium.write(strf("DATA\\HERONAM%d.DAT", side),
                     textBytes(formatHeroNames(heroNames(side))));
    }
}

}  // namespace content
