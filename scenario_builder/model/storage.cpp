/*
 * Checks and settles a scenario that has been read, and brings its derived data up to date for
 * writing. `hasPossibleSites` belongs before `settleAfterReading`, which walks the tables by their
 * counts. `parseSiteTexts` and `formatSiteTexts` are a pair that agree on one line for each slot,
 * with bars between the texts. The rest works on `gScenario`, apart from the records of scenario
 * information, which the caller holds.
 */
#include "scenario_builder/model/storage.h"

#include "platform/base/text.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/model/tiles.h"

namespace builder {
namespace {

constexpr char kBar = '|';

// The count is tested before a slot is read, as one above N would lead past the array. A city
// covers two by two squares, so one whose corner lies in the last column or row fails.
template <class Site, std::size_t N>
bool arePossible(const Site (&slots)[N], int count) {
    return count >= 0 && count <= static_cast<int>(N) &&
           std::all_of(slots, slots + count,
                       [](const Site& site) { return kMapRect.contains(areaOf(site)); });
}

// Without an `end` in the text, the whole rest is taken, and the cap on the prefix keeps the
// removal inside the text. "a|b" gives "a", then "b", and after that empty texts.
std::string_view takeUpTo(char end, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

char storable(char letter) {
    if (letter == kBar) return '/';
    return letter == '\r' || letter == '\n' ? ' ' : letter;
}

bool isRanked(int type) { return type != kBoatType && type != kHeroType; }

// Orders the types by strength, and equals by their number.
std::optional<std::pair<int, int>> rankOf(int type) {
    const auto army =
        std::ranges::find_if(gArmies, [&](const ARMYREC& a) { return a.type == type; });
    if (!isRanked(type) || army == gArmies.end()) return std::nullopt;
    return std::pair<int, int>{army->strength, type};
}

}  // namespace

bool hasPossibleSites(const SCNFILE& scn) {
    return arePossible(scn.cities, scn.cityCount) && arePossible(scn.ruins, scn.ruinCount);
}

void parseSiteTexts(std::string_view file, std::span<SiteTexts> slots) {
    for (SiteTexts& texts : slots) {
        std::string_view line = takeUpTo('\n', file);
        // Drops the carriage return if there is one, so both kinds of line end can be read.
        line = takeUpTo('\r', line);
        takeUpTo(kBar, line);  // the slot's number
        for (auto& text : texts) text = takeUpTo(kBar, line);
    }
}

void settleAfterReading() {
    SCNFILE& scn = gScenario.scn;
    freeUnusedSlots();
    for (int side = 0; side < kSideCount; ++side) {
        const int capital = capitalOf(side);
        // Sides that are not in play leave the owner of the city as it was read.
        if (scn.inPlay[side] != 0 && capital != kNoSlot) scn.cities[capital].owner = side;
    }
    for (CITYREC& city : usedCities()) removeProduction(city, kBoatType);
    std::fill(scn.tileClass + kFirstOrnamentTile, scn.tileClass + kLastOrnamentTile + 1,
              kClassPlain);
    placeView(std::clamp(viewCentre().x, 0, kMapWidth), std::clamp(viewCentre().y, 0, kMapHeight));
}

// Unused slots are written too, because reading goes by the order of the lines and skips the
// number. The line of slot 7 starts with "#007|".
std::string formatSiteTexts(std::span<const SiteTexts> slots) {
    std::string file;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        file += strf("#%03d|", slot);
        for (const auto& text : slots[slot]) {
            std::ranges::transform(text.view(), std::back_inserter(file), storable);
            file += kBar;
        }
        file += "\r\n";
    }
    return file;
}

bool allSidesHaveCapitals() {
    for (int side = 0; side < kSideCount; ++side) {
        if (gScenario.scn.inPlay[side] != 0 && capitalOf(side) == kNoSlot) return false;
    }
    return true;
}

void nameStandards() {
    constexpr std::string_view kNames[kSideCount] = {
        "White Standard", "Yellow Standard", "Orange Standard", "Red Standard",
        "Green Standard", "Blue Standard",   "Cyan Standard",   "Black Standard"};
    for (int side = 0; side < kSideCount; ++side) {
        // What follows the name's end is the game's.
        const std::string name(kNames[side]);
        // The end mark is copied along: "White Standard" has 14 letters and takes 15 characters.
        std::copy_n(name.c_str(), name.size() + 1, gScenario.scn.standards[side].name.chars);
    }
}

void countWeakerArmies() {
    SCNFILE& scn = gScenario.scn;
    for (int type = 0; type < kArmyTypeCount; ++type) {
        if (!isRanked(type)) continue;
        const auto rank = rankOf(type);
        scn.weakerCounts[type] = 0;
        for (int other = 0; other < kArmyTypeCount; ++other) {
            const auto otherRank = rankOf(other);
            // An empty rank compares as less than a full one, so without the first test the types
            // that the set lacks would count as weaker. Three ranked types with strengths 3, 5 and
            // 5, by rising number, get 0, 1 and 2 from each other.
            if (otherRank && otherRank < rank) ++scn.weakerCounts[type];
        }
    }
    for (auto& row : scn.weakerRows) std::ranges::copy(scn.weakerCounts, row);
}

common::SCENARIO_INFO newScenarioInfo(std::string_view name) {
    const std::string shown = capitalised(name);
    return {.listname = shown,
            .shortname = shown,
            .longname = shown,
            .len = static_cast<int>(name.size()),
            .dirname = shown,
            .picdir = shown,
            .numSides = kSideCount};
}

void countIntoInfo(common::SCENARIO_INFO& info) {
    const SCNFILE& scn = gScenario.scn;
    info.numCities = scn.cityCount;
    info.numRuins = scn.ruinCount;
    // Counts the zeros, since a value other than 0 means in play: two zeros give `kSideCount` less
    // 2.
    info.numSides =
        kSideCount - static_cast<int>(std::count(scn.inPlay, scn.inPlay + kSideCount, 0));
}

}  // namespace builder
