/*
 * Builds the scenario report as one string of fixed-width text tables. formatReport() joins a
 * heading with the army, item and monster sections, and each section makes its rows with small
 * helpers that turn record fields into words. Armies and monsters are read from the globals, while
 * items and the two flags for standard sets come from the caller. Only the monster section finds
 * out for itself whether its set is the standard one.
 */
#include "scenario_builder/model/report.h"

#include <cstdlib>

#include "platform/base/text.h"
#include "scenario_builder/model/monsters.h"
#include "scenario_builder/model/scenario.h"

namespace builder {
namespace {

// The entries of inPlace follow the order of BonusPlace, since the index of a bonus picks its
// format.
struct BonusFormats {
    const char* everywhere;
    const char* inPlace[kBonusPlaceCount];
};

constexpr BonusFormats kStrengthFormats{
    "  +%d to Str",
    {"  +%d Str in Cities", "  +%d Str in Open", "  +%d Str in Woods", "  +%d Str in Hills"}};
constexpr BonusFormats kStackFormats{"  +%d to Stack",
                                     {"  +%d Stack in Cities", "  +%d Stack in Open",
                                      "  +%d Stack in Woods", "  +%d Stack in Hills"}};

// Empty when there is no bonus anywhere.
std::string placeBonusText(const Int16 (&bonus)[kBonusPlaceCount], const BonusFormats& formats) {
    const auto given = [](int value) { return value != 0; };
    // With a bonus in all four places only the one in the open is printed: 1, 2, 1, 1 gives "+2 to
    // Str", even though the values differ.
    if (std::ranges::all_of(bonus, given))
        return strf(formats.everywhere, std::abs(bonus[kInOpen]));
    // Only the first place with a bonus is named, so 0, 0, 1, 2 gives "+1 Str in Woods" and leaves
    // out the hills.
    const auto first = std::ranges::find_if(bonus, given);
    if (first == std::end(bonus)) return {};
    return strf(formats.inPlace[first - bonus], std::abs(*first));
}

std::string_view moveBonusText(const ARMYREC& army) {
    // Woods and hills come before flight, so a flier with either bonus is not shown as one. Each
    // text is nine characters wide to keep the columns in line.
    if (army.woodsMove != 0) return army.hillsMove != 0 ? "Wood/Hill" : "  Woods  ";
    if (army.hillsMove != 0) return "  Hills  ";
    return army.flies != 0 ? "  Fly    " : "    -    ";
}

std::string buildText(const ARMYREC& army) {
    // The kind is tested first because allies and temple armies show a word in place of their
    // number. All results fill six columns up to 999999.
    if (army.kind == kKindTemple) return "Temple";
    if (army.kind == kKindAlly) return "  Ally";
    return army.build == 0 ? "   N/A" : strf("%6d", std::abs(army.build));
}

std::string armySection(bool standard) {
    std::string text = standard ? "[ Standard Valdren Army Set ]\r" : "";
    text += "Unit Name          Strn Move MoveBonus Time Cost  Build   CombatBonus\r\r";
    for (const ARMYREC& army : gArmies) {
        if (army.type == kBoatType) continue;
        text += strf("%-20s %2d %4d ", army.name, army.strength, army.move);
        // A hero's row ends after strength and move, as the remaining columns are left out for
        // that type.
        if (army.type != kHeroType) {
            text += strf("%s %4d %4d %s %s", moveBonusText(army), army.time, army.cost,
                         buildText(army), combatBonusText(army));
        }
        text += '\r';
    }
    return text;
}

std::string powerText(const ITEMREC& item) {
    // The leading digit is the report's own numbering, not the stored type: flying is stored as 5
    // and printed as 3.
    switch (item.type) {
        case kPowerBattle: return strf("1  Battle     +%d", item.bonus);
        case kPowerLeader: return strf("2  Leader     +%d", item.bonus);
        case kPowerFlying: return "3  Flying";
        case kPowerMovement: return "4  Movement";
        case kPowerGold: return strf("5  Gold       +%d gp", item.bonus);
        default: return "unknown";
    }
}

std::string itemSection(const ItemList& items, bool standard) {
    std::string text = standard ? "[ Standard Valdren Item Set ]\r" : "\r";
    text += "Item Name               Power     Bonus\r\r";
    for (const ITEMREC& item : items) {
        // Such an entry is skipped and does not end the list, so items after a gap are still
        // printed.
        if (item.name.empty() || item.type == kNoPower) continue;
        text += strf("%-20s %s\r", item.name, powerText(item));
    }
    return text;
}

std::string monsterSection() {
    const SCNFILE& scn = gScenario.scn;
    std::string text = "Monster Name     Strength\r\r";
    bool standard = true;
    for (int i = 0; i < kMonsterCount; ++i) {
        text += strf("%-16s   %d\r", scn.monsterNames[i], scn.monsterStrength[i]);
        // One differing name or strength clears the flag for good. The title therefore waits until
        // all rows are built and is then put in front of them.
        standard = standard && equalNoCase(scn.monsterNames[i], kDefaultMonsters[i].name) &&
                   scn.monsterStrength[i] == kDefaultMonsters[i].strength;
    }
    return standard ? "[ Standard Valdren Monster Set ]\r" + text : text;
}

}  // namespace

std::string combatBonusText(const ARMYREC& army) {
    // A special ability hides every other bonus of the army. kNoSpecial matches no case and goes
    // on to the checks below.
    switch (army.special) {
        case kSiege: return "  Siege";
        case kFortified: return "  Fortified";
        case kCancelHero: return "  Cancel Hero";
        case kCancelNonHero: return "  Cancel Non Hero";
    }
    if (army.enemyBonus != 0) return strf("  -%d to Enemy", std::abs(army.enemyBonus));
    // Strength is tried before stack, and an army with both shows strength alone.
    for (const std::string& text : {placeBonusText(army.strBonus, kStrengthFormats),
                                    placeBonusText(army.stackBonus, kStackFormats)}) {
        if (!text.empty()) return text;
    }
    return "  None";
}

bool matchesItemFile(const ItemList& items, std::string_view file) {
    ItemList others{};
    const int count = parseItems(file, others);
    // Only as many items as the file yielded are compared, so further items in the list do not
    // matter, and a count of 0 matches any list.
    return std::equal(others.begin(), others.begin() + count, items.begin(),
                      [](const ITEMREC& a, const ITEMREC& b) {
                          return equalNoCase(a.name, b.name) && a.type == b.type &&
                                 a.bonus == b.bonus;
                      });
}

std::string formatReport(const ReportSubject& subject) {
    return strf("Scenario: %s  File: %s  Army: %s\r\r%s\r%s\r%s", subject.info.shortname,
                subject.info.dirname, subject.armySet, armySection(subject.standardArmies),
                itemSection(subject.items, subject.standardItems), monsterSection());
}

}  // namespace builder
