/*
 * Holds the named places of the scenario as fixed tables: the map square, the name and three lines
 * of text, and for some the harbour setting. Notices have two lines and no name. The accessors
 * hand the tables out as spans, so callers take the number of entries from the span and a table
 * can grow without other changes. The squares were chosen to suit the drawing in geography.cpp,
 * and several texts speak of the land around them, so the two must be changed together.
 */
#include "content/scenario/places.h"

namespace content {
namespace {

// Keeps the rows short. An entry that does not name it gets the default setting of `Place`.
constexpr Setting kHarbour = Setting::Harbour;

// clang-format off
constexpr Place kCapitals[builder::kSideCount] = {
    {{93, 74}, "Ostmere", {"Ostmere sees the sun first.", "From its white towers the", "Wardens watch the sea."}, kHarbour},
    {{57, 139}, "Aurimar", {"Aurimar of the golden domes", "buys what it cannot conquer", "and sells what it can."}},
    {{89, 118}, "Kilnhearth", {"In Kilnhearth burns a fire", "that the clans have fed", "for nine hundred years."}},
    {{28, 88}, "Quenmark", {"Quenmark musters at a drum.", "Its roofs are red, and so", "is most of its history."}},
    {{19, 45}, "Elderbough", {"Elderbough was planted,", "not built. Its walls put", "out leaves every spring."}},
    {{28, 127}, "Saltcrown", {"Saltcrown rules the tides,", "or says so, and takes a toll", "of every keel that passes."}, kHarbour},
    {{51, 13}, "Rimehallow", {"Rimehallow was cut from ice", "in a single winter night", "and has never dripped."}},
    {{90, 34}, "Vespergloom", {"Vespergloom wakes at dusk.", "Its Court is ever polite", "and casts no shadow."}},
};

// Many of these depend on one feature of the drawing. Wintergate at {52, 25} stands in the gap
// between the Icewall's two belts, which end at {46, 24} and begin at {57, 24}. Twinmouth lies
// beside the corner {23, 74}, where two rivers meet. Farlight and Wrack Isle are on islands, and
// would be at sea if those belts moved.
constexpr Place kFamousCities[] = {
    {{59, 67}, "Crownwater", {"Crownwater was the seat", "of the kings of Valdren.", "The throne is dusted daily."}, kHarbour},
    {{10, 18}, "Wrack Isle", {"Wrack Isle is built of ships", "that came too close. Its", "folk pray for foul weather."}, kHarbour},
    {{92, 148}, "Farlight", {"Farlight tends the last lamp", "of the known world. South", "of it there is only sea."}, kHarbour},
    {{52, 25}, "Wintergate", {"Wintergate bars the one pass", "through the Icewall. Nobody", "recalls from which side."}},
    {{26, 70}, "Twinmouth", {"At Twinmouth two rivers meet,", "and two guilds of ferrymen", "who are not on good terms."}},
    {{66, 12}, "Floe Harbour", {"Floe Harbour is open to ships", "for six weeks of the year", "and to sledges for the rest."}, kHarbour},
    {{73, 144}, "Saffron Quay", {"Saffron Quay can be smelled", "a day before it is seen.", "Even its beggars keep books."}, kHarbour},
    {{100, 44}, "Candlewick", {"Candlewick lights its lanes", "all night, and still counts", "its children each morning."}, kHarbour},
    {{92, 102}, "Slagstrand", {"Slagstrand ships clan iron", "to all eight sides and", "wishes each of them luck."}, kHarbour},
    {{39, 94}, "Drumhead", {"Drumhead drills the recruits", "of the March. Even its geese", "cross the street in file."}},
    {{96, 130}, "Anvilgate", {"Anvilgate rings day and night.", "Its smiths shout from habit,", "even at weddings."}},
    {{9, 52}, "Mastwood", {"Mastwood sells only timber", "that fell of its own accord.", "The trees keep count."}, kHarbour},
};

// The Drowned Abbey and Gullwatch also need their islands. The Lair of the Bane is about 2 squares
// from the line of the Shrouds, whose reach is 5, which puts it among the peaks.
constexpr Place kFamousRuins[] = {
    {{75, 48}, "Lair of the Bane", {"Here the Bane lies coiled", "on the last king's gold.", "It is only sleeping."}},
    {{104, 56}, "The Drowned Abbey", {"The Drowned Abbey rings", "its bell at every ebb,", "though the rope is long gone."}},
    {{40, 19}, "The Frozen Host", {"An army stands in the ice", "with its pay chests, still", "waiting for the order."}},
    {{47, 52}, "Giant's Stair", {"Each step of Giant's Stair", "is as tall as a horse.", "Something still sweeps it."}},
    {{9, 105}, "Gullwatch", {"The wreckers of Gullwatch", "hid their takings so well", "that they haunt the search."}},
    {{49, 92}, "Field of Crowns", {"On the Field of Crowns", "three heirs met to talk.", "All three are still there."}},
};

// The last line is the same in all four, since it tells the player what a temple is for; the first
// two are free.
constexpr Place kTemples[] = {
    {{64, 36}, "Polestar Temple", {"The Polestar Temple blesses", "armies that have lost their way", "and finds quests for heroes."}},
    {{34, 70}, "Oakshade Temple", {"The Oakshade Temple blesses", "all who leave their axes outside", "and finds quests for heroes."}},
    {{70, 87}, "Wellspring Temple", {"The Wellspring Temple blesses", "friend and foe from one cup", "and finds quests for heroes."}},
    {{50, 124}, "Noonday Temple", {"The Noonday Temple blesses", "armies for a modest gift", "and finds quests for heroes."}},
};

// A notice speaks of something close by, so it has to move along with it: the one at {52, 30}
// stands five squares south of Wintergate, and the one at {57, 63} just north of Crownwater.
constexpr Notice kNotices[] = {
    {{89, 78}, "Welcome to Ostmere,", "where the day begins."},
    {{52, 30}, "Beyond this pass lies the ice.", "Dress warmly."},
    {{79, 44}, "The Bane sleeps in these peaks.", "No horns, no drums, no singing."},
    {{32, 90}, "You are entering the March.", "Kindly keep in step."},
    {{23, 48}, "Stay on the road.", "The trees insist."},
    {{29, 116}, "The road to Saltcrown is dry", "at most times of the day."},
    {{90, 109}, "Clan land. Wipe your boots", "or lose them."},
    {{57, 63}, "Crownwater: throne vacant.", "Apply with an army."},
};
// clang-format on

}  // namespace

// The position in this table is the side's number, as the hanging order of the shields in
// chart.cpp shows: its first entry, 6, is Rimehallow in the far north. Sorting the table would
// give sides the wrong capitals. An entry too few would still compile and leave an empty place at
// the end.
std::span<const Place> capitals() { return kCapitals; }
// Like the other spans, this one points to a constant that lasts for the whole run, so it may be
// kept without a copy.
std::span<const Place> famousCities() { return kFamousCities; }
std::span<const Place> famousRuins() { return kFamousRuins; }
std::span<const Place> temples() { return kTemples; }
std::span<const Notice> notices() { return kNotices; }

}  // namespace content
