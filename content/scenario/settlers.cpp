/*
 * Places the cities, ports, ruins and signs of the realm in gScenario and then names them. Cities,
 * ruins and signs all find their squares through bestSquare, which rates each square of kSiteArea
 * with a function and keeps the highest; nearestSquare turns a yes-or-no test into such a rating.
 * Later ratings measure their distance from the sites already placed, so the order of founding
 * shapes the map. It also decides the names: nameAll hands out the famous ones by slot, so
 * capitals must come before famous cities and temples before famous ruins.
 */
#include "content/scenario/settlers.h"

#include <bit>
#include <ranges>

#include "content/scenario/geography.h"
#include "content/scenario/places.h"
#include "content/scenario/roads.h"
#include "content/sets/terrain/cover.h"
#include "content/sets/terrain/landmarks.h"
#include "content/toolkit/require.h"
#include "content/toolkit/survey.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/slots.h"

namespace content {
namespace {

using namespace builder;

constexpr int kCitiesPerSide = 8;
constexpr int kRuinCount = 32;
constexpr int kSignCount = 24;
// Ratings may be negative, as the negated distances in nearestSquare are, so the mark of a refused
// square lies far below zero.
constexpr double kUnfit = -1000;

// The square where sites may lie that `merit` rates highest.
template <class Merit>
Point bestSquare(Merit merit) {
    Point best;
    double highest = kUnfit;
    forEachSquare(kSiteArea, [&](int x, int y) {
        // Only a higher rating replaces the best, so the first of equal squares wins. A square
        // rated kUnfit never does, and if all are refused the check below fails.
        if (const double rating = merit(Point{x, y}); rating > highest) {
            highest = rating;
            best = {x, y};
        }
    });
    require(highest > kUnfit, "Valdren has no room left for a site");
    return best;
}

// The test may return a number instead of a bool: branchesBeside does, and any result but 0 counts
// as fitting.
template <class Test>
Point nearestSquare(Point wanted, Test fits) {
    constexpr int kFarthest = 8;
    // The wanted square itself rates 0 and one three squares away -3, so the nearest fitting
    // square wins. Beyond kFarthest nothing counts, and a place with no fitting ground in reach
    // stops the build instead of landing far away.
    return bestSquare([&](Point at) {
        const bool near = areaAround(wanted, kFarthest).contains(at);
        return near && fits(at) ? -distanceBetween(at, wanted) : kUnfit;
    });
}

template <class Places>
double distanceToNearest(const Places& places, Point at) {
    // The start value is also the answer when there are no places yet, and a cap on greater
    // distances.
    double least = kMapHeight;
    for (const auto& place : places) {
        least = std::min(least, distanceBetween(at, {place.x, place.y}));
    }
    return least;
}

// --- Cities ---

Rect wallsAt(Point at) { return {at.x, at.y, 2, 2}; }

// With the row of squares before the gate.
Rect groundsAt(Point at) { return {at.x, at.y, 2, 3}; }

// Enough of the square must be water for the port's mark to float.
bool isAnchorage(Point square) {
    const unsigned corners = cornersOfTile(squareAt(square.x, square.y).tile);
    return isWater(square) && std::popcount(corners) >= 2;
}

// The first condition searches the same ring around the walls as addPorts, which relies on it to
// find at least one berth.
bool isHarbour(Point at) {
    constexpr int kLeastOpenWater = 3;
    return countSquares(wallsAt(at).grown(1), isAnchorage) > 0 &&
           countClass(wallsAt(at).grown(3), kClassWater) >= kLeastOpenWater;
}

// The origin of the map stands for the open sea. Bridges are passable, since a bridged river
// square is no longer of the water class; a lake without a way to that corner yields an empty path
// and so false.
bool leadsToSea(Point water) {
    const auto afloat = [](Point, Point, Point next) {
        return isWater(next) || classOf(next) == kClassBridge ? 1 : kImpassable;
    };
    return !findWay(kMapRect, water, kMapRect.origin(), afloat).empty();
}

bool suitsCity(Point at) {
    return countSquares(groundsAt(at), isWater) == 0 &&
           countClass(groundsAt(at).grown(1), kClassMountains) == 0;
}

// Measures to the spot wished for each capital, not to where it was founded. Capitals are listed
// in the order of the sides, so the index is the side; on a tie the lower one wins.
int rulerOf(Point at) {
    const auto nearest = std::ranges::min_element(
        capitals(), {}, [=](const Place& capital) { return distanceBetween(at, capital.near); });
    return static_cast<int>(nearest - capitals().begin());
}

// The ground is levelled first, including the row before the gate where the roads will begin.
void foundCity(Point at) {
    fillSquares(groundsAt(at), Tool::Plain);
    applyTool(Tool::City, at.x, at.y);
}

void foundFamousCity(const Place& place) {
    foundCity(nearestSquare(place.near, [&](Point at) {
        return suitsCity(at) && (place.setting == Setting::Inland || isHarbour(at));
    }));
}

// Towns keep their distance, and like water and open land. None is put on a mere rock in the sea.
void foundTown(int side) {
    foundCity(bestSquare([=](Point at) {
        if (isWater(at) || rulerOf(at) != side || !suitsCity(at)) return kUnfit;
        const Rect surroundings = wallsAt(at).grown(4);
        const int water = countSquares(surroundings, isWater);
        // The surroundings are 10 by 10 squares, so 50 of water still pass and 51 do not.
        if (2 * water > surroundings.w * surroundings.h) return kUnfit;
        // Distance weighs most. A harbour 6 squares from the nearest city with 4 plain squares in
        // its grounds rates 6 + 1 + 2 = 9; open ground can add at most 3.
        return distanceToNearest(usedCities(), at) + (isHarbour(at) ? 1 : 0) +
               0.5 * countClass(groundsAt(at), kClassPlain);
    }));
}

// Counts by the nearest capital and not by owner, so famous cities are included.
int citiesOf(int side) {
    return static_cast<int>(std::ranges::count_if(usedCities(), [=](const CITYREC& city) {
        return rulerOf({city.x, city.y}) == side;
    }));
}

// --- Ruins and signs ---

bool suitsRuin(Point at) {
    const Rect around = areaAround(at, 1);
    return isOpenLand(at) && countSquares(around, hasRoad) + countClass(around, kClassCity) == 0;
}

// Ruins lie far from people and from each other, and best in the shelter of woods or hills.
Point lonelySquare() {
    return bestSquare([](Point at) {
        if (!suitsRuin(at)) return kUnfit;
        const Rect around = areaAround(at, 1);
        const int wilds = countClass(around, kClassWoods) + countClass(around, kClassHills) +
                          countClass(around, kClassMarsh);
        // The smaller of the two distances decides, with a city's stretched by 1.6. With a city 5
        // squares away, a ruin 10 away and 4 wild squares around, the rating is 2.8 + min(8, 10) =
        // 10.8.
        return 0.7 * wilds + std::min(1.6 * distanceToNearest(usedCities(), at),
                                      distanceToNearest(usedRuins(), at));
    });
}

// Relies on addRuin putting the new ruin last. The tile is set by hand because ruins are added
// after the last smoothing.
void addRuinAt(Point at, RuinKind kind) {
    addRuin(at.x, at.y);
    usedRuins().back().kind = kind;
    squareAt(at.x, at.y).tile = kRuinTiles.at(at.x, at.y);  // as smoothing lays it
}

// The most branches that a road beside the square has; 0 if no sign can stand there.
int branchesBeside(Point at) {
    if (!isOpenLand(at)) return 0;
    int most = 0;
    for (const Direction side : {kNorth, kEast, kSouth, kWest}) {
        // Each side that a road reaches is one bit, so a straight road counts 2 and a crossroads
        // 4. A neighbour without a road gives 0.
        most = std::max(most, std::popcount<unsigned>(linksOf(at + kSteps[side])));
    }
    return most;
}

// --- Names ---

// The first slots hold the places of `famous`, list after list. The others are rolled until their
// name is new and not too many begin alike.
template <class Site>
void nameAll(std::span<Site> sites, std::span<SiteTexts> texts,
             std::initializer_list<std::span<const Place>> famous, const Generator& generator,
             void (*randomize)(const Generator&, int)) {
    constexpr int kMostAlike = 3;
    constexpr std::size_t kBeginning = 3;
    int slot = 0;
    for (const Place& place : famous | std::views::join) {
        require(place.name.size() < sizeof(Site::name), "the name %s is too long", place.name);
        // Rolls the whole record first, so that the famous name and story then overwrite only
        // their own parts.
        randomize(generator, slot);
        sites[slot].name = place.name;
        std::ranges::copy(place.story, texts[slot++].begin());
    }
    // Looks only at slots before the current one. With the full length it also refuses a name that
    // begins an earlier one: after "Dunmore", "Dun" is rolled again.
    const auto namesakes = [&](std::size_t length) {
        return std::ranges::count_if(sites.first(slot), [&](const Site& earlier) {
            return earlier.name.view().starts_with(sites[slot].name.view().substr(0, length));
        });
    };
    for (; slot < std::ssize(sites); ++slot) {
        // A fourth name with the same first three letters is rolled again. Nothing limits the
        // tries, so the word lists must offer enough different names.
        do {
            randomize(generator, slot);
        } while (namesakes(sizeof(Site::name)) > 0 || namesakes(kBeginning) >= kMostAlike);
    }
}

}  // namespace

void foundCities() {
    for (int side = 0; side < kSideCount; ++side) {
        foundFamousCity(capitals()[side]);
        CITYREC& capital = usedCities().back();
        capital.owner = side;
        gScenario.scn.sides[side].capitalX = capital.x;
        gScenario.scn.sides[side].capitalY = capital.y;
    }
    std::ranges::for_each(famousCities(), foundFamousCity);
    // In each round only the sides with exactly `count` cities found one. A side that starts with
    // 3 sits out rounds 1 and 2 and founds in rounds 3 to 7, so it too ends with 8.
    for (int count = 1; count < kCitiesPerSide; ++count) {
        for (int side = 0; side < kSideCount; ++side) {
            if (citiesOf(side) == count) foundTown(side);
        }
    }
}

void addPorts() {
    for (const CITYREC& city : usedCities()) {
        const Point at{city.x, city.y};
        if (!isHarbour(at)) continue;
        std::vector<Point> berths;
        forEachSquare(wallsAt(at).grown(1), [&](int x, int y) {
            if (isAnchorage({x, y})) berths.push_back({x, y});
        });
        // Picks the berth with the most water around it. The list must not be empty here, which
        // isHarbour has ensured.
        const Point port = std::ranges::max(
            berths, {}, [](Point berth) { return countSquares(areaAround(berth, 1), isWater); });
        squareAt(port.x, port.y).setPort(leadsToSea(port));
    }
}

void addRuins() {
    for (const Place& place : temples()) addRuinAt(nearestSquare(place.near, suitsRuin), kTemple);
    for (const Place& place : famousRuins()) addRuinAt(nearestSquare(place.near, suitsRuin), kRuin);
    while (usedRuins().size() < kRuinCount) addRuinAt(lonelySquare(), kRuin);
}

SignTable addSigns() {
    SignTable signs;
    const auto add = [&](Point at, const Notice& notice) {
        squareAt(at.x, at.y).tile = kSignpostTile;
        signs.push_back({at.x, at.y, notice.line1, notice.line2});
    };
    for (const Notice& notice : notices()) add(nearestSquare(notice.near, branchesBeside), notice);
    const auto atFork = [&](Point at) {
        constexpr double kOutOfTown = 4;
        const int branches = branchesBeside(at);
        if (branches == 0 || distanceToNearest(usedCities(), at) < kOutOfTown) return kUnfit;
        // A crossroads 5 squares from the nearest sign rates 20 and beats a straight road 9
        // squares away with 18.
        return branches * distanceToNearest(signs, at);
    };
    while (signs.size() < kSignCount) add(bestSquare(atFork), {});
    return signs;
}

// Blanks the middle syllables in a copy, so the caller's generator keeps them for the sign texts
// that buildRealm rolls next.
void nameSites(const Generator& generator) {
    // Names without a middle syllable sit better beside the famous ones.
    RANDOMFILE words = generator.data;
    std::ranges::fill(words.cityMiddles, "");
    const Generator plainer{words, generator.dice};
    nameAll(usedCities(), gScenario.cityTexts, {capitals(), famousCities()}, plainer,
            randomizeCity);
    nameAll(usedRuins(), gScenario.ruinTexts, {temples(), famousRuins()}, plainer, randomizeRuin);
}

}  // namespace content
