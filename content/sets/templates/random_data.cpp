/*
 * Fills a RANDOMFILE record with name parts, description phrases, sign texts and production rules,
 * and writes it to DATA\RANDOM.DAT. makeRandomData starts from a zeroed record, copies in the
 * neighbour steps, lets one helper after another fill its part, and writes out the bytes of the
 * whole record. Texts go in through put, which refuses one that does not fit its field. The
 * helpers share nothing but the record and fill different fields, so their order is free; what
 * none of them sets stays zero.
 */
#include "scenario_builder/model/random_data.h"

#include "content/sets/armies/army_set.h"
#include "content/sets/templates.h"
#include "content/toolkit/require.h"
#include "scenario_builder/model/scenario.h"

namespace content {
namespace {

using namespace builder;

template <std::size_t Size>
void put(Text<Size>& field, std::string_view text) {
    // The length has to be strictly smaller than the field, so at least one place stays over: a
    // field of 8 takes 7 characters.
    require(text.size() < Size, "\"%s\" is too long for its place in RANDOM.DAT", text);
    field = text;
}

// Count is deduced from the field array and from the list alike, so a list that is one entry short
// or long does not compile. Adding a word therefore means changing the array in RANDOMFILE too,
// and with it the layout of the file.
template <std::size_t Size, std::size_t Count>
void put(Text<Size> (&fields)[Count], const std::string_view (&texts)[Count]) {
    for (std::size_t i = 0; i < Count; ++i) put(fields[i], texts[i]);
}

// Beginnings end and endings begin with a consonant, so that a name works with or without a middle.
void putCityNames(RANDOMFILE& data) {
    // With these parts "Ald" and "ton" give Aldton, and "Ald", "en" and "ton" give Aldenton. The
    // middles begin with a vowel to fit between two consonants, and some stand in the list more
    // than once.
    put(data.cityBeginnings,
        {"Ald", "Brad", "Black", "Bram", "Cald", "Cor", "Dun", "Eld",   "Wil",   "Glen",
         "Tal", "Kel",  "Lang",  "Stan", "Nor",  "Rud", "Red", "Storm", "Thorn", "Wyn"});
    put(data.cityMiddles, {"en", "er", "ing", "el", "an", "el", "en", "er", "ing", "ing",
                           "in", "on", "en",  "en", "or", "ow", "er", "em", "ing", "am"});
    put(data.cityEndings,
        {"ton",  "ford",    "bury",  "wick", "stead", "gate",  "hold",   "keep", "ham",   "by",
         "mont", "minster", "burgh", "stow", "cross", "march", "thorpe", "wall", "guard", "worth"});
    // The endings for the five kinds of country begin with a consonant as well, so they can take
    // the place of a general one: "Thorn" and "wood", or "Thorn", "er" and "wood".
    put(data.woodsEndings,
        {"wood", "holt", "glade", "grove", "hurst", "shaw", "bough", "bower", "leaf", "weald"});
    put(data.shoreEndings,
        {"port", "haven", "mouth", "bay", "quay", "strand", "wharf", "cove", "sands", "water"});
    put(data.marshEndings,
        {"fen", "mire", "marsh", "moss", "mere", "sedge", "pool", "slough", "wash", "bog"});
    put(data.hillsEndings,
        {"hill", "tor", "crag", "fell", "ridge", "down", "scar", "crest", "peak", "combe"});
    put(data.plainEndings,
        {"field", "mead", "lea", "garth", "heath", "vale", "croft", "green", "fold", "barn"});
}

// The format count comes from the size of the array, and put fills the whole array, so no counted
// format is blank. Each format has one %s, for the name that goes before the kind of ruin.
void putRuinNames(RANDOMFILE& data) {
    data.ruinFormatCount = std::size(data.ruinFormats);
    put(data.ruinFormats, {"%s Keep", "%s Crypt", "%s Barrow", "%s Tower", "%s Hall"});
    put(data.ruinFirstParts,
        {"Grim", "Raven", "Wolf", "Bleak", "Adder", "Cinder", "Witch", "Dread", "Dusk", "Bone"});
    put(data.ruinSecondParts,
        {"claw", "stone", "moor", "spire", "gate", "shade", "thorn", "vale", "mark", "pit"});
    put(data.templeWords, {"Sunrise", "Moonwell", "Starlight", "Silver", "Harvest", "Amber",
                           "Pilgrim", "Lantern", "Rainbow", "Whisper"});
}

// A description is one sentence: "Aldton is a market town," / "snug and tidy, known for ale" /
// "and ruled by a wise duchess."
void putCityTexts(RANDOMFILE& data) {
    // A row for each quality, from the poorest to the grandest, with three kinds in a row. The
    // kinds carry their own comma, since they close the first line of the sentence.
    constexpr std::string_view kKinds[kQualityCount][3] = {
        {"muddy hamlet,", "bleak outpost,", "lonely hamlet,"},
        {"small hamlet,", "rough outpost,", "humble village,"},
        {"quiet village,", "farming town,", "border post,"},
        {"large village,", "modest town,", "toll town,"},
        {"market town,", "walled town,", "garrison town,"},
        {"busy town,", "trading town,", "stout fortress,"},
        {"thriving town,", "guild city,", "strong citadel,"},
        {"wealthy city,", "handsome city,", "great fortress,"},
        {"splendid city,", "noble city,", "mighty citadel,"},
        {"royal city,", "glorious city,", "seat of kings,"},
    };
    for (int quality = 0; quality < kQualityCount; ++quality) {
        put(data.cityKinds[quality], kKinds[quality]);
    }
    // Neither these parts nor the traits below carry a comma, although the finished sentence has
    // one between them. Adding it to the words here would double it.
    put(data.cityFirstParts,
        {"grim and hungry", "cold and shabby", "poor but proud", "plain and sober", "snug and tidy",
         "loud and lively", "fair and free", "rich and merry", "old and stately",
         "grand and proud"});

    put(data.terrainTexts.traits,
        {"far from court", "hard to reach", "wary of guests", "often in mist", "thick with deer",
         "full of hunters", "known for honey", "older than maps", "seldom besieged",
         "fond of tales"});
    // Any link may meet any object of its group, so links break off where a noun must follow, and
    // objects are whole noun phrases that bring the full stop: "and ringed by" with "grey crags."
    put(data.terrainTexts.links,
        {"and ringed by", "and hidden by", "and set among", "and guarded by", "and built near",
         "and lost among", "and flanked by", "and bounded by", "and raised amid", "and close to"});
    put(data.terrainTexts.objects,
        {"ancient oaks.", "dark pinewoods.", "silver birches.", "tangled thorns.", "rolling hills.",
         "windy ridges.", "grey crags.", "high pastures.", "reedy fens.", "black bogs."});

    put(data.generalTextsA.traits,
        {"known for ale", "famed for wool", "full of bells", "fond of feasts", "noted for cloth",
         "home to smiths", "famed for bread", "full of poets", "known for dyes", "fond of fairs"});
    // The links of this group speak of rule and loyalty and its objects are people; in the next
    // group both turn to trouble and enemies. A phrase put in the wrong group could yield a
    // sentence such as "and founded by hungry trolls."
    put(data.generalTextsA.links,
        {"and ruled by", "and founded by", "and governed by", "and loyal to", "and taxed by",
         "and held by", "and guided by", "and rebuilt by", "and dear to", "and claimed by"});
    put(data.generalTextsA.objects,
        {"a wise duchess.", "an exiled earl.", "three sisters.", "an old admiral.", "a boy prince.",
         "a blind seer.", "twelve elders.", "a pious knight.", "a miller's son.",
         "a stern abbess."});

    put(data.generalTextsB.traits,
        {"twice burned", "never conquered", "quick to arms", "deeply moated", "shut at dusk",
         "scarred by war", "slow to forgive", "full of rumours", "ever on guard",
         "true to its own"});
    put(data.generalTextsB.links,
        {"and wary of", "and at war with", "and plagued by", "and feared by", "and coveted by",
         "and raided by", "and weary of", "and cursed by", "and hated by", "and besieged by"});
    put(data.generalTextsB.objects,
        {"robber barons.", "hill giants.", "goblin bands.", "rival guilds.", "hedge wizards.",
         "pale ghosts.", "an old dragon.", "hungry trolls.", "horse thieves.", "its neighbours."});
}

void putSigns(RANDOMFILE& data) {
    constexpr std::string_view kMessages[][2] = {
        {"Travellers are welcome.", "Armies must wipe their feet."},
        {"Beware of the troll.", "He can read this too."},
        {"No camping, no fires,", "no summoning."},
        {"Lost: one enchanted sword.", "Answers to Gerald."},
        {"Here the king's road ends", "and your own luck begins."},
        {"Heroes wanted.", "Bring your own horse."},
        {"Do not feed the dragon.", "Do not be fed to the dragon."},
        {"On this spot, long ago,", "two armies missed each other."},
        {"Turn back while you can.", "The inn ahead has no ale."},
        {"Wolves hunt here by night.", "Keep your fire burning."},
        {"Toll: one penny a leg.", "Serpents go free."},
        {"Rest, pilgrim, and remember", "those who went before."},
        {"Giants crossing.", "Look up, then both ways."},
        {"Treasure is not buried here.", "Please stop digging."},
        {"Whoever holds the bridges", "holds the realm."},
        {"The old gods sleep nearby.", "March softly."},
        {"Spring fair this way.", "Cancelled owing to war."},
        {"Trust no light", "that wanders in the marsh."},
        {"This signpost was a wizard.", "Be polite to witches."},
        {"May the road be short", "and the hearth be warm."},
    };
    // The loop below runs over the messages and indexes the signs with the same number. With more
    // messages than signs it would write past the array, and with fewer some signs would stay
    // blank.
    static_assert(std::size(kMessages) == std::extent_v<decltype(data.fixedSigns)>);
    // The two formats make the two lines of one sign, such as "Aldton lies" and "12 miles to the
    // north". The number has to be passed before the direction, and swapping the conversions would
    // break that.
    put(data.signCityFormat, "%s lies");
    put(data.signWayFormat, "%d miles to the %s");
    data.fixedSignCount = std::size(kMessages);
    for (std::size_t i = 0; i < std::size(kMessages); ++i) {
        put(data.fixedSigns[i].line1, kMessages[i][0]);
        put(data.fixedSigns[i].line2, kMessages[i][1]);
    }
}

// Common soldiers are raised anywhere and creatures of the woods and hills near those; the others
// have a home province. The rules are tried in order, so the later ones get the better chances.
void putProduction(RANDOMFILE& data) {
    // The region codes go from 1 to 4 and each occurs twice, so a province consists of two of the
    // eight regions; province 3, for one, has the regions at index 2 and 4.
    constexpr int kProvinces[kRegionCount] = {1, 2, 3, 4, 3, 4, 1, 2};
    constexpr int kProvinceCount = 4;
    constexpr int kCommonBuildCost = 300;
    std::ranges::copy(kProvinces, data.regionCodes);
    int homesGiven = 0;
    for (const ARMYREC& army : armyRecords()) {
        PRODUCTIONRULE& rule = data.production[army.type];
        // Armies skipped here keep the zeroed rule, with a chance of 0 and neither terrain nor
        // region. The boat and the hero are left out by their type, whatever their kind.
        if (army.kind != kKindNormal || army.type == kBoatType || army.type == kHeroType) continue;
        // A cost of exactly 300 still counts as common and gives 3. Dearer armies get 4 in the
        // lower half of the type numbers and 6 in the upper half.
        rule.chance = army.build <= kCommonBuildCost ? 3 : army.type < kArmyTypeCount / 2 ? 4 : 6;
        if (army.woodsMove != 0 || army.hillsMove != 0) {
            // An army with a bonus in both woods and hills goes to the hills. This test comes
            // before the one for cost, so a cheap army with a bonus is tied to its terrain and not
            // to the plain.
            rule.terrain = army.hillsMove != 0 ? kClassHills : kClassWoods;
        } else if (army.build <= kCommonBuildCost) {
            rule.terrain = kClassPlain;
        } else {
            // The counter moves on only when a home is given, so the provinces are dealt out
            // evenly: 1, 2, 3, 4, then 1 again. Counting all armies instead would leave gaps in
            // the round.
            rule.region = 1 + homesGiven++ % kProvinceCount;
        }
    }
}

}  // namespace

// The braces that zero the record matter: rules skipped in putProduction would otherwise hold
// stray values, and the bytes are written as they are.
void makeRandomData(const Medium& medium) {
    RANDOMFILE data{};
    for (int i = 0; i < kDirectionCount; ++i) data.neighbours[i] = {kSteps[i].x, kSteps[i].y};
    putCityNames(data);
    putRuinNames(data);
    putCityTexts(data);
    putSigns(data);
    putProduction(data);
    medium.write("DATA\\RANDOM.DAT", bytesOf(data));
}

}  // namespace content
