/*
 * Turns one table of army types into the records and picture sheets of an army set and writes them
 * to a medium. The position of a row in the table is its type number, and the same number picks
 * its figure, so table and figures must keep the same order. Each side gets the same sheet drawn
 * again in its own colour, and the extra sheet is derived pixel by pixel from a white one.
 */
#include "content/sets/armies/army_set.h"

#include "content/theme/palette.h"
#include "content/theme/sides.h"
#include "platform/base/text.h"
#include "scenario_builder/model/picture.h"

namespace content {
namespace {

using namespace builder;

constexpr int kSheetWidth = 512;
// Holds two rows of cells, which start at y 0 and y 30.
constexpr int kSheetHeight = 64;
constexpr int kCellHeight = 30;
constexpr int kCellsPerRow = kSheetWidth / kFigureWidth;

enum Gait { kWalks, kWoods, kHills, kWoodsAndHills, kFlies };

// One past the last real place, so it never equals a loop index and needs its own test in
// recordOf.
constexpr BonusPlace kEverywhere = kBonusPlaceCount;

// The defaults make an empty bonus. The place only decides where own and stack count, while enemy
// and special are copied whatever it holds.
struct Bonus {
    BonusPlace place = kEverywhere;
    int own = 0;
    int stack = 0;
    int enemy = 0;
    ArmySpecial special = kNoSpecial;
};

constexpr Bonus kNoBonus;
constexpr Bonus own(int amount, BonusPlace place) { return {.place = place, .own = amount}; }
constexpr Bonus stack(int amount, BonusPlace place) { return {.place = place, .stack = amount}; }
constexpr Bonus enemy(int amount) { return {.enemy = amount}; }
constexpr Bonus special(ArmySpecial which) { return {.special = which}; }

// The army editor pairs either cancelling power with +1 to the whole stack.
constexpr Bonus cancels(ArmySpecial which) { return {.stack = 1, .special = which}; }

// Build is given here without a sign; recordOf adds one according to the kind.
struct Army {
    std::string_view name;
    int strength, time, cost, move, build;
    Gait gait;
    Bonus bonus;
    ArmyKind kind = kKindNormal;
};

// Cheap and common types come first, since a random city tries them in this order and falls back
// on the first. Prices grow with strength, speed and bonuses.
// clang-format off
constexpr Army kArmies[] = {
    // name             str time cost move build
    {"Spear Levy",        2,  1,   3,  10,   50, kWalks,         kNoBonus},
    {"Slingers",          1,  1,   2,  16,   40, kWoodsAndHills, own(1, kInHills)},
    {"Yew Bowmen",        2,  1,   5,  12,  120, kWoods,         own(2, kInWoods)},
    {"Shieldguard",       4,  2,   7,   8,  300, kWalks,         special(kFortified)},
    {"Delvers",           4,  2,   7,   9,  280, kHills,         own(2, kInHills)},
    {"Boat",              3,  2,   8,  20,  300, kWalks,         kNoBonus},
    {"Fen Lurkers",       3,  1,   5,  10,  160, kWoods,         kNoBonus},
    {"Outriders",         3,  2,   7,  24,  260, kWalks,         own(1, kInOpen)},
    {"Lancers",           5,  3,  13,  18,  600, kWalks,         own(2, kInOpen)},
    {"War Boars",         4,  2,   8,  14,  350, kWoods,         own(1, kEverywhere)},
    {"Moon Wolves",       3,  2,   8,  20,  350, kWoodsAndHills, enemy(-1)},
    {"Crown Stags",       4,  3,  11,  22,  500, kWoods,         stack(1, kInWoods)},
    {"Trebuchet",         2,  3,  12,   8,  500, kWalks,         special(kSiege)},
    {"Bombard",           3,  4,  17,   6,  800, kWalks,         stack(2, kInCities)},
    {"Storm Hawks",       2,  2,   9,  28,  400, kFlies,         kNoBonus},
    {"Sky Barge",         4,  4,  18,  18,  900, kFlies,         own(2, kInCities)},
    {"Dune Scorpions",    5,  3,  12,  14,  550, kHills,         own(1, kInOpen)},
    {"Crag Ogres",        6,  3,  16,  12,  800, kHills,         stack(1, kInHills)},
    {"Cave Bears",        5,  3,  14,  14,  700, kWoodsAndHills, own(3, kInWoods)},
    {"Mammoths",          8,  5,  26,  12, 1500, kWalks,         stack(1, kInOpen)},
    {"Hooded Serpents",   5,  4,  20,  12, 1100, kWalks,         enemy(-2)},
    {"Heralds",           1,  3,  12,  16,  600, kWalks,         stack(1, kEverywhere)},
    {"Oak Wardens",       7,  4,  22,  10, 1400, kWoods,         stack(1, kEverywhere),   kKindAlly},
    {"Rune Golems",       8,  5,  28,  10, 1800, kHills,         cancels(kCancelNonHero), kKindAlly},
    {"Star Mages",        5,  4,  26,  20, 1700, kWalks,         stack(2, kEverywhere),   kKindAlly},
    {"Barrow Wraiths",    6,  4,  26,  16, 1600, kWoodsAndHills, cancels(kCancelHero),    kKindAlly},
    {"Firebirds",         7,  5,  34,  30, 2500, kFlies,         stack(1, kEverywhere), kKindTemple},
    {"Dragons",           9,  5,  44,  22, 3500, kFlies,         stack(2, kEverywhere), kKindTemple},
    {"Hero",              5,  1,   1,  16,    0, kWalks,         kNoBonus},
};
// clang-format on
static_assert(std::size(kArmies) == kArmyTypeCount);
// Boat and Hero have fixed type numbers, so moving their figures stops the build here. Moving only
// their rows in kArmies does not, since just the number of rows is checked there.
static_assert(static_cast<int>(Figure::kBoat) == kBoatType &&
              static_cast<int>(Figure::kHero) == kHeroType);

ARMYREC recordOf(int type) {
    const Army& army = kArmies[type];
    ARMYREC record;
    record.type = type;
    record.name = army.name;
    record.strength = army.strength;
    record.time = army.time;
    record.cost = army.cost;
    record.move = army.move;
    // The sign sets apart armies that are not of the normal kind: Spear Levy keeps 50, while Oak
    // Wardens become -1400.
    record.build = army.kind == kKindNormal ? army.build : -army.build;
    record.kind = army.kind;
    for (int place = 0; place < kBonusPlaceCount; ++place) {
        // A bonus for one place fills that entry alone: Slingers get 1 in hills and skip the rest.
        // War Boars, with kEverywhere, get 1 in each entry.
        if (army.bonus.place != place && army.bonus.place != kEverywhere) continue;
        record.strBonus[place] = army.bonus.own;
        record.stackBonus[place] = army.bonus.stack;
    }
    record.enemyBonus = army.bonus.enemy;
    record.special = army.bonus.special;
    // The gait unfolds into three flags. Storm Hawks set this one and neither of the next two,
    // while Moon Wolves set both woods and hills.
    record.flies = army.gait == kFlies;
    record.woodsMove = army.gait == kWoods || army.gait == kWoodsAndHills;
    record.hillsMove = army.gait == kHills || army.gait == kWoodsAndHills;
    return record;
}

// Black lines around a white chequer, which is how the picture editor derives this sheet.
Canvas extraSheet() {
    // Drawn once outside the lambda, which would otherwise redraw all figures for each pixel.
    const Canvas sheet = armySheet(kWhite);
    return painted(kSheetWidth, kSheetHeight, [&](int x, int y) {
        return derivedExtraColour(sheet.get(x, y), {x, y}, kTransparent);
    });
}

}  // namespace

std::array<ARMYREC, kArmyTypeCount> armyRecords() {
    std::array<ARMYREC, kArmyTypeCount> records;
    for (int type = 0; type < kArmyTypeCount; ++type) records[type] = recordOf(type);
    return records;
}

Canvas armySheet(int sideColour) {
    Canvas sheet(kSheetWidth, kSheetHeight);
    // Runs over figures, not army types: the heroine has a cell on the sheet but no record.
    for (int cell = 0; cell < kFigureCount; ++cell) {
        // The remainder gives the column and the quotient the row, so figure number kCellsPerRow
        // lands at x 0, y 30.
        sheet.draw(armyFigure(static_cast<Figure>(cell), sideColour),
                   {cell % kCellsPerRow * kFigureWidth, cell / kCellsPerRow * kCellHeight});
    }
    return sheet;
}

void makeArmySet(const Medium& medium) {
    const std::string stem = "ARMY\\VALDREN\\VALDREN";
    medium.write(stem + ".ARM", bytesOf(Text<20>("Valdren")));
    medium.write(stem + ".DAT", bytesOf(armyRecords()));
    // The index becomes part of the file name, so the order of kSideColours decides which sheet
    // belongs to which side; the first is VALDREN0.PCX.
    for (int side = 0; side < std::ssize(kSideColours); ++side) {
        medium.writePicture(strf("%s%d.PCX", stem, side), armySheet(kSideColours[side]));
    }
    medium.writePicture(stem + "S.PCX", extraSheet());
}

}  // namespace content
