/*
 * Looks up, adds and removes cities and ruins in the tables of `gScenario`, and finds signposts by
 * going over the map itself. One template, `Table`, serves both kinds of site: `cities()` and
 * `ruins()` build a view of the slots, texts and count, and the public functions forward to it.
 * The count is held by reference, so adding and compacting change the scenario at once. A site and
 * its texts share an index and have to move together.
 */
#include "scenario_builder/model/slots.h"

#include <cstdlib>

namespace builder {
namespace {

constexpr int kNewCityIncome = 20;

template <class Site>
struct Table {
    std::span<Site> slots;
    std::span<SiteTexts> texts;
    Int16& count;

    std::span<Site> used() const { return slots.first(count); }

    int find(int x, int y) const {
        for (int slot = 0; slot < count; ++slot) {
            if (areaOf(slots[slot]).contains(Point{x, y})) return slot;
        }
        return kNoSlot;
    }

    Site& add(int x, int y) const {
        Site& site = slots[count];
        texts[count] = {};
        ++count;
        site.x = x;
        site.y = y;
        site.name = {};
        return site;
    }

    // The tiles go down first, while the slot still holds the position that `areaOf` needs;
    // freeing overwrites it. Compacting then moves the later sites forward, so slot numbers found
    // earlier may no longer fit: when slot 1 of three goes, the site in slot 2 moves to 1.
    bool removeAt(int x, int y, int tile) const {
        const int slot = find(x, y);
        if (slot == kNoSlot) return false;
        forEachSquare(areaOf(slots[slot]), [&](int sx, int sy) { squareAt(sx, sy).tile = tile; });
        free(slot);
        compact();
        return true;
    }

    void free(int slot) const {
        slots[slot].x = slots[slot].y = kNowhere;
        texts[slot] = {};
    }

    void freeUnused() const {
        for (int slot = count; slot < std::ssize(slots); ++slot) free(slot);
    }

    // Keeps the order of the sites. `kept` never runs ahead of `slot`, so nothing is overwritten
    // before it is read. The new count must be set before `freeUnused`, which clears the stale
    // copies behind it.
    void compact() const {
        int kept = 0;
        for (int slot = 0; slot < count; ++slot) {
            if (slots[slot].x == kNowhere) continue;
            slots[kept] = slots[slot];
            texts[kept++] = texts[slot];
        }
        count = kept;
        freeUnused();
    }
};

Table<CITYREC> cities() {
    return {gScenario.scn.cities, gScenario.cityTexts, gScenario.scn.cityCount};
}
Table<RUINREC> ruins() {
    return {gScenario.scn.ruins, gScenario.ruinTexts, gScenario.scn.ruinCount};
}

// Measures by the larger of the two offsets, because a diagonal move counts as one: a place 3
// across and 4 down is 4 away. For a city this is the distance to its top-left square.
template <class Places>
int nearest(const Places& places, int x, int y) {
    const auto best = std::ranges::min_element(places, {}, [&](const auto& place) {
        return std::max(std::abs(x - place.x), std::abs(y - place.y));
    });
    return best == places.end() ? kNoSlot : static_cast<int>(best - places.begin());
}

}  // namespace

std::span<CITYREC> usedCities() { return cities().used(); }
std::span<RUINREC> usedRuins() { return ruins().used(); }

int findCityAt(int x, int y) { return cities().find(x, y); }
int findRuinAt(int x, int y) { return ruins().find(x, y); }

int nearestCity(int x, int y) { return nearest(usedCities(), x, y); }
int nearestRuin(int x, int y) { return nearest(usedRuins(), x, y); }

// The side's record holds a square and not a slot, so compacting the cities does not upset it.
int capitalOf(int side) {
    const SIDEREC& record = gScenario.scn.sides[side];
    return findCityAt(record.capitalX, record.capitalY);
}

std::vector<Point> signSquares() {
    std::vector<Point> signs;
    forEachSquare(kMapRect, [&](int x, int y) {
        if (classAt(x, y) == kClassSignpost) signs.push_back({x, y});
    });
    return signs;
}

int signIndexAt(int x, int y) { return nearest(signSquares(), x, y); }

void addCity(int x, int y) {
    CITYREC& city = cities().add(x, y);
    city.income = kNewCityIncome;
    city.owner = kNeutralSide;
    std::ranges::fill(city.production, kNoProduction);
}

void addRuin(int x, int y) { ruins().add(x, y).kind = kRuin; }

bool removeCityAt(int x, int y, Tool tool) { return cities().removeAt(x, y, firstTile(tool)); }
bool removeRuinAt(int x, int y) { return ruins().removeAt(x, y, firstTile(Tool::Plain)); }

void compactCities() { cities().compact(); }
void compactRuins() { ruins().compact(); }

void freeUnusedSlots() {
    cities().freeUnused();
    ruins().freeUnused();
}

bool produces(const CITYREC& city, int type) {
    return std::ranges::count(city.production, type) > 0;
}

void toggleProduction(CITYREC& city, int type) {
    if (produces(city, type)) return removeProduction(city, type);
    const auto empty = std::ranges::find(city.production, kNoProduction);
    if (empty != std::end(city.production)) *empty = type;
}

void removeProduction(CITYREC& city, int type) {
    // `remove` closes the gap and returns the tail left over, which is then emptied: 3, 5, 7
    // without 5 becomes 3, 7 and an empty slot.
    std::ranges::fill(std::ranges::remove(city.production, type), kNoProduction);
}

}  // namespace builder
