/*
 * Gives cities, ruins and signs random names, texts and production from the tables of a
 * `RANDOMFILE`. A city's surroundings are scanned first, and with the quality drawn from them they
 * steer everything written to the city and its texts. Signs either point to the nearest city or
 * take the next fixed message, counted by a `nextFixed` that the caller keeps for the whole pass.
 * Counts, offsets and formats from the data are bounded or checked where they are used.
 */
#include "scenario_builder/model/generator.h"

#include <cmath>

#include "scenario_builder/model/formats.h"
#include "scenario_builder/model/slots.h"

namespace builder {
namespace {

constexpr int kBestQuality = kQualityCount - 1;

// Callers count on results from 1 + `add` to `sides` + `add`, so an `add` of -1 turns the roll
// into an index from 0.
int roll(const Generator& generator, int sides, int add = 0) {
    return generator.dice(1, sides, add);
}

template <class Word, std::size_t N>
std::string_view anyOf(const Generator& generator, const Word (&words)[N]) {
    return words[roll(generator, N, -1)];
}

// How much of a list its count announces.
template <class Entry, std::size_t N>
int usedOf(const Entry (&)[N], int count) {
    return std::clamp<int>(count, 0, N);
}

// --- Cities ---

struct Surroundings {
    bool shore, woods, road, hills, marsh;
};

Surroundings surroundingsOf(const RANDOMFILE& data, const CITYREC& city) {
    const auto terrainNear = [&](int tileClass) {
        bool found = false;
        forEachSquare(areaOf(city), [&](int x, int y) {
            for (const auto& [dx, dy] : data.neighbours) {
                const Point at{x + dx, y + dy};
                // The map test must come before `classAt`, since squares at the edge have
                // neighbours outside the map.
                found = found || (kMapRect.contains(at) && classAt(at.x, at.y) == tileClass);
            }
        });
        return found;
    };
    return {terrainNear(kClassShore), terrainNear(kClassWoods), terrainNear(kClassRoad),
            terrainNear(kClassHills), terrainNear(kClassMarsh)};
}

// A neutral city rolls 0 to 3 and adds what its place is worth. Woods and marsh alone give -3, so
// the result is 0 every time; a road alone gives 2 to 5 before the clamp. A city with an owner
// skips the roll.
int randomQuality(const Generator& generator, const CITYREC& city, Surroundings near) {
    if (city.owner != kNeutralSide) return kBestQuality;
    const int advantage = 4 * near.shore + 2 * near.road - near.woods - 2 * near.marsh;
    return std::clamp(roll(generator, 4, -1) + advantage, 0, kBestQuality);
}

std::string_view randomEnding(const Generator& generator, Surroundings near) {
    const RANDOMFILE& data = generator.data;
    // Six names in ten look to the land, and the first match in this order wins. With none of the
    // four near, four in ten of those take a plain ending, which makes 24 in 100.
    if (roll(generator, 10) < 7) {
        if (near.marsh) return anyOf(generator, data.marshEndings);
        if (near.woods) return anyOf(generator, data.woodsEndings);
        if (near.shore) return anyOf(generator, data.shoreEndings);
        if (near.hills) return anyOf(generator, data.hillsEndings);
        if (roll(generator, 10) < 5) return anyOf(generator, data.plainEndings);
    }
    return anyOf(generator, data.cityEndings);
}

std::string randomCityName(const Generator& generator, Surroundings near) {
    const bool threeParts = roll(generator, 10) < 7;
    std::string name(anyOf(generator, generator.data.cityBeginnings));
    if (threeParts) name += anyOf(generator, generator.data.cityMiddles);
    return name += randomEnding(generator, near);
}

struct Ending {
    std::string_view trait, link, object;
};

Ending randomDescriptionEnding(const Generator& generator, Surroundings near) {
    const RANDOMFILE& data = generator.data;
    if ((near.woods || near.marsh || near.hills) && roll(generator, 100) < 80) {
        const CITYTEXTS& texts = data.terrainTexts;
        // The objects are grouped by terrain within one list: 0 to 3 for woods, 4 to 7 for hills,
        // 8 and 9 for marsh. Marsh wins over hills, and hills over woods.
        const int object =
            near.marsh ? roll(generator, 2, 7) : roll(generator, 4, near.hills ? 3 : -1);
        return {anyOf(generator, texts.traits), anyOf(generator, texts.links),
                texts.objects[object]};
    }
    const CITYTEXTS& texts = roll(generator, 100) < 50 ? data.generalTextsB : data.generalTextsA;
    return {anyOf(generator, texts.traits), anyOf(generator, texts.links),
            anyOf(generator, texts.objects)};
}

SiteTexts randomDescription(const Generator& generator, const CITYREC& city, Surroundings near,
                            int quality) {
    const RANDOMFILE& data = generator.data;
    // Lands within one step of the quality. The two rolls are separate, so quality 3 can give kind
    // 2 with first part 4.
    const int kind = std::clamp(roll(generator, 3, quality - 2), 0, kBestQuality);
    const int firstPart = std::clamp(roll(generator, 3, quality - 2), 0, kBestQuality);
    const auto [trait, link, object] = randomDescriptionEnding(generator, near);
    return {strf("%s is a %s", city.name, anyOf(generator, data.cityKinds[kind])),
            strf("%s, %s", data.cityFirstParts[firstPart], trait), strf("%s %s", link, object)};
}

int regionCodeOf(const RANDOMFILE& data, const CITYREC& city) {
    constexpr int kColumns = kRegionCount / 2;
    // Two rows of `kColumns` regions. The row, 0 or 1, must be divided out before it is
    // multiplied, or a city halfway down the upper row would slip into another column.
    return data.regionCodes[kColumns * city.x / kMapWidth + kColumns * (2 * city.y / kMapHeight)];
}

// Indices of `gArmies`; at least one.
std::vector<int> randomProducts(const Generator& generator, const CITYREC& city, Surroundings near,
                                int quality) {
    const auto& rules = generator.data.production;
    const int region = regionCodeOf(generator.data, city);
    const auto suitsLand = [&](const PRODUCTIONRULE& rule) {
        return rule.region == region || rule.terrain == kClassPlain ||
               (rule.terrain == kClassWoods && near.woods) ||
               (rule.terrain == kClassHills && near.hills);
    };
    // Quality 5 near woods wants 3 to 6 products, cut to the number of slots. The result can be 0.
    const int wanted =
        std::min(roll(generator, 4, -1) + quality / 2 + near.woods + near.hills, kProductionSlots);

    std::vector<int> products;
    for (int i = 0; i < kArmyTypeCount && std::ssize(products) < wanted; ++i) {
        // The roll is 0 to 9, so a chance of 3 passes three times in ten and 0 never. When slots
        // run short, the later army types lose out.
        if (roll(generator, 10, -1) >= rules[i].chance) continue;
        const bool suits = suitsLand(rules[i]) || (rules[i].terrain == kClassShore && near.shore);
        // Boats need a shore even where their region or terrain rule suits.
        if (suits && (gArmies[i].type != kBoatType || near.shore)) products.push_back(i);
    }
    // Keeps the list from being empty when `wanted` is 0 or no roll passes.
    if (products.empty()) products.push_back(0);

    // Half of the best cities fill a spare slot with a flier, unless they have one.
    if (quality <= 6 || roll(generator, 10, -1) >= 5 || std::ssize(products) >= wanted ||
        std::ranges::any_of(products, [](int i) { return gArmies[i].flies != 0; })) {
        return products;
    }
    // Takes the first normal flier that suits the land, without a chance roll. It cannot be a
    // duplicate, as none of the products flies, and a slot is still free. If none suits, the list
    // stays as it was.
    for (int i = 0; i < kArmyTypeCount; ++i) {
        if (gArmies[i].flies != 0 && gArmies[i].kind == kKindNormal && suitsLand(rules[i])) {
            products.push_back(i);
            break;
        }
    }
    return products;
}

void randomCityProduction(const Generator& generator, CITYREC& city, Surroundings near,
                          int quality) {
    std::ranges::fill(city.production, kNoProduction);
    for (int slot = 0; const int index : randomProducts(generator, city, near, quality)) {
        const ARMYREC& army = gArmies[index];
        city.production[slot] = army.type;
        city.productionTime[slot] = army.time;
        city.productionStrength[slot] = army.strength;
        city.productionMove[slot] = army.move;
        city.productionCost[slot++] = army.cost;
    }
}

// --- Ruins ---

std::string randomRuinName(const Generator& generator) {
    const RANDOMFILE& data = generator.data;
    const int formats = usedOf(data.ruinFormats, data.ruinFormatCount);
    // A die without sides could give no index, so nothing is rolled when no format is in use.
    const std::string_view format =
        formats > 0 ? data.ruinFormats[roll(generator, formats, -1)].view() : "";
    const std::string_view second = anyOf(generator, data.ruinSecondParts);
    const std::string_view first = anyOf(generator, data.ruinFirstParts);
    return formatOr(format, "%s", strf("%s%s", first, second));
}

// --- Signs ---

int squareDistance(Point from, Point to) {
    const Point way = to - from;
    // Cut down to whole squares: one across and one down is 1.41 and counts as 1, which the sign
    // then doubles to 2.
    return static_cast<int>(std::sqrt(way.x * way.x + way.y * way.y));
}

SIGNREC wayToNearestCity(const RANDOMFILE& data, Point from) {
    constexpr std::string_view kDirections[kDirectionCount] = {
        "north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest"};
    const int slot = nearestCity(from.x, from.y);
    if (slot == kNoSlot) return {from.x, from.y, "You know...", "It's lonely out here!"};
    const CITYREC& city = usedCities()[slot];
    return {from.x, from.y, formatOr(data.signCityFormat, "%s", city.name),
            formatOr(data.signWayFormat, "%d %s", 2 * squareDistance(from, {city.x, city.y}),
                     kDirections[compassDirection(from.x, from.y, city.x, city.y)])};
}

// Moves `nextFixed` on when it takes that fixed message.
SIGNREC randomSign(const Generator& generator, Point square, int& nextFixed) {
    const RANDOMFILE& data = generator.data;
    // A fixed message comes up three times in ten while there are some left; after the last, signs
    // show the way.
    if (roll(generator, 10) > 3 || nextFixed >= usedOf(data.fixedSigns, data.fixedSignCount)) {
        return wayToNearestCity(data, square);
    }
    const SIGNTEXT& text = data.fixedSigns[nextFixed++];
    return {square.x, square.y, text.line1.view(), text.line2.view()};
}

}  // namespace

void randomizeCity(const Generator& generator, int slot) {
    CITYREC& city = usedCities()[slot];
    const Surroundings near = surroundingsOf(generator.data, city);
    const int quality = randomQuality(generator, city, near);
    // The name has to be set before the description, which quotes it. The same quality serves
    // income, texts and production, so that they agree.
    city.name = randomCityName(generator, near);
    // Quality 0 earns 15 to 22, quality 3 earns 21 to 28.
    city.income = roll(generator, 8) + 2 * quality + 14;
    gScenario.cityTexts[slot] = randomDescription(generator, city, near, quality);
    randomCityProduction(generator, city, near, quality);
}

void randomizeCities(const Generator& generator, Sites which) {
    for (int slot = 0; slot < std::ssize(usedCities()); ++slot) {
        if (which == Sites::All || usedCities()[slot].name.empty()) randomizeCity(generator, slot);
    }
}

void randomizeRuin(const Generator& generator, int slot) {
    RUINREC& ruin = usedRuins()[slot];
    SiteTexts& texts = gScenario.ruinTexts[slot];
    if (ruin.kind == kTemple) {
        ruin.name = strf("%s Temple", anyOf(generator, generator.data.templeWords));
        texts = {strf("The %s can", ruin.name), "bless your armies or", "give you quests!"};
    } else {
        ruin.name = randomRuinName(generator);
        texts = {strf("%s is", ruin.name), "inhabited by monsters and", "full of treasure!"};
    }
}

void randomizeRuins(const Generator& generator, Sites which) {
    for (int slot = 0; slot < std::ssize(usedRuins()); ++slot) {
        if (which == Sites::All || usedRuins()[slot].name.empty()) randomizeRuin(generator, slot);
    }
}

void randomSignText(const Generator& generator, SIGNREC& sign) {
    int nextFixed = 0;
    sign = randomSign(generator, {sign.x, sign.y}, nextFixed);
}

void randomSignTexts(const Generator& generator, SignTable& table, Sites which) {
    std::vector<Point> squares = signSquares();
    if (squares.size() > kMaxSigns) squares.resize(kMaxSigns);
    int nextFixed = 0;
    for (const Point square : squares) {
        const SIGNREC* sign = findSign(table, square);
        // A sign stored with two empty lines counts as unnamed, like a square without an entry.
        const bool named = sign && !(sign->line1.empty() && sign->line2.empty());
        if (which == Sites::All || !named) {
            storeSignText(table, randomSign(generator, square, nextFixed));
        }
    }
}

}  // namespace builder
