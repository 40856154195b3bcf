/*
 * Describes three lands as plain data, which the drawing code reads through `lands()`. A land is
 * mostly colour ramps, lists of palette indices that are asked for a position such as
 * `ground.at(0.17)` and not for an entry, so the same ramp may differ in length from land to land.
 * The climate chooses what gets drawn: tufts, drifts or cracks on open land, floes on a frozen
 * sea, and the block that a geomorph library adds for that climate alone.
 */
#include "content/sets/terrain/land.h"

#include "content/theme/palette.h"

namespace content {
namespace {

// The flat tiles step through `ground` by sixths (0.17, 0.33, 0.67, 0.83), which suits seven
// entries, through `water` by sevenths (0.29, 0.43, 0.86), which suits eight, and through `reeds`
// by thirds, which suits four. `openLight` is the position of open land in `ground`: 0.545 * 6 =
// 3.27 steps along, near the middle, which leaves room for noise and tufts on both sides.
// Designated initialisers have to keep the order in which `Land` declares its fields.
Land grasslands() {
    return {
        .folder = "GRASS",
        .longName = "Grasslands",
        .climate = Climate::kMild,
        .shadowTint = fromHex(0xA8BCC4),
        .openLight = 0.545,
        .ground = {{68, 69, 70, 71, 72, 73, 74}},
        .bank = {{108, 106, 104, 102}},
        .beach = {{100, 99, 98, 97, 96}},
        .water = {{13, 12, 11, 10, 9, 8, 6, 2}},
        .mire = {{84, 68, 69, 70}},
        .pool = {{181, 183, 185, 186, 188, 191}},
        .reeds = {{66, 139, 146, 150}},
        .leaves = {{64, 65, 66, 67, 68, 69, 70, 72, 74}},
        .otherLeaves = {{65, 66, 67, 68, 70, 71, 73, 75, 77}},
        .needles = {{64, 64, 65, 66, 67, 68, 70}},
        .hill = {{66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 151}},
        .rock = {{34, 36, 37, 38, 159, 161, 163, 165, 167}},
        .scree = {{69, 85, 86, 157, 159, 161}},
        .cap = {{25, 27, 29, 31, 47, 255}},
        .road = {{104, 102, 100, 99, 98, 97}},
        .masonry = {{153, 155, 157, 159, 161, 163, 165, 167, 168}},
        .blossom = {{53, 119, 60, 255}},
        .overviewRoad = 97,
        .overviewHills = {{67, 139, 142, 144, 146, 149, 152}},
        .overviewPeaks = {{153, 155, 158, 161, 164, 167, 47}},
        .items = {{{"Road", "The quickest way across the realm"},
                   {"Bridge", "Carries a road over a river"},
                   {"Water", "Open to boats and fliers alone"},
                   {"Shore", "Shallows along a sandy coast"},
                   {"Woods", "Old oak and fir, slow to march through"},
                   {"Hills", "Rolling downs that tire an army"},
                   {"Mountains", "Only fliers cross these peaks"},
                   {"Plain", "Open meadow, easy going"},
                   {"Marsh", "Reeds and pools that drag at the feet"},
                   {"Signpost", "A word for the passing traveller"}}},
    };
}

// Floes on this sea take `beach.at(0)` for their lower layer and `ground.at(0.67)` for the upper,
// so a change to either ramp recolours the ice on the water too. The `items` are told apart by
// place alone: "Trail" stands where the grasslands have "Road", and the other nine keep that order
// as well.
Land iceWorld() {
    return {
        .folder = "ICEWORLD",
        .longName = "Ice World",
        .climate = Climate::kFrozen,
        .shadowTint = fromHex(0xC0CCEC),
        .openLight = 0.63,
        .ground = {{28, 29, 31, 3, 2, 255, 255}},
        .bank = {{23, 10, 8, 6}},
        .beach = {{8, 7, 6, 5, 4}},
        .water = {{17, 14, 13, 12, 11, 10, 7, 255}},
        .mire = {{28, 30, 31, 3}},
        .pool = {{11, 10, 8, 7, 5, 255}},
        .reeds = {{107, 104, 101, 98}},
        .leaves = {{16, 181, 182, 183, 184, 185, 186}},
        .otherLeaves = {{24, 26, 28, 30, 31, 2, 255}},
        .needles = {{15, 64, 181, 182, 183, 184, 185}},
        .hill = {{27, 28, 29, 30, 31, 3, 2, 2, 255, 255}},
        .rock = {{194, 197, 200, 203, 206, 38, 40, 42, 44}},
        .scree = {{3, 31, 30, 29}},
        .cap = {{24, 26, 28, 31, 2, 255}},
        .road = {{157, 159, 161, 163, 165, 167}},
        .masonry = {{33, 35, 36, 37, 38, 39, 40, 41, 31}},
        .blossom = {{114, 117, 9, 119}},
        .overviewRoad = 103,
        .overviewHills = {{25, 27, 29, 31, 3, 2, 2}},
        .overviewPeaks = {{35, 37, 39, 41, 43, 45, 47}},
        .items = {{{"Trail", "Snow trodden hard by sledges"},
                   {"Bridge", "Carries a trail over black water"},
                   {"Cold Sea", "Open to boats and fliers alone"},
                   {"Ice Shelf", "Where the ice meets the sea"},
                   {"Firs", "Dark firs, bowed under the snow"},
                   {"Drifts", "Deep snow that tires an army"},
                   {"Ice Peaks", "Only fliers cross these peaks"},
                   {"Snowfield", "Firm snow, easy going"},
                   {"Thin Ice", "Frozen meres that creak underfoot"},
                   {"Waymark", "A word for the passing traveller"}}},
    };
}

// `mire` leads from the pools to open land. Past position 1.05 `addPools` lets the plain ground
// show through, so the ramp ends in 106, 104 and 103, which `ground` holds too, and the marsh
// fades out without a rim.
Land mudflats() {
    return {
        .folder = "MUDFLATS",
        .longName = "Mudflats",
        .climate = Climate::kSodden,
        .shadowTint = fromHex(0xBCB4B8),
        .openLight = 0.63,
        .ground = {{106, 105, 104, 103, 102, 101, 100}},
        .bank = {{110, 109, 107, 105}},
        .beach = {{108, 107, 106, 105, 104}},
        .water = {{182, 183, 184, 185, 186, 187, 188, 95}},
        .mire = {{108, 106, 104, 103}},
        .pool = {{80, 82, 85, 87, 89, 94}},
        .reeds = {{82, 85, 89, 94}},
        .leaves = {{80, 81, 82, 84, 86, 88, 90, 92, 95}},
        .otherLeaves = {{80, 82, 137, 139, 141, 144, 147, 150, 152}},
        .needles = {{111, 110, 109, 107, 105, 161, 164}},
        .hill = {{108, 107, 106, 105, 103, 102, 101, 100, 99, 98}},
        .rock = {{169, 170, 172, 173, 175, 177, 179, 180, 243}},
        .scree = {{105, 106, 174, 173}},
        .cap = {{175, 177, 179, 124, 125, 126}},
        .road = {{107, 105, 99, 98, 97, 96}},
        .masonry = {{80, 82, 155, 157, 159, 162, 164, 166, 167}},
        .blossom = {{116, 118, 57, 62}},
        .overviewRoad = 96,
        .overviewHills = {{171, 173, 106, 104, 103, 100, 98}},
        .overviewPeaks = {{169, 171, 173, 176, 178, 180, 125}},
        .items = {{{"Causeway", "The one dry way across the flats"},
                   {"Bridge", "Carries a causeway over a creek"},
                   {"Lagoon", "Open to boats and fliers alone"},
                   {"Tideline", "Slick mud at the water's edge"},
                   {"Willows", "Tangled groves, slow to march through"},
                   {"Mudbanks", "Slippery slopes that tire an army"},
                   {"Buttes", "Only fliers cross these red cliffs"},
                   {"Flats", "Sun-cracked mud, easy going"},
                   {"Quagmire", "Green slime that swallows wagons"},
                   {"Signpost", "A word for the passing traveller"}}},
    };
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference, and a call from another static's initialiser works too. A fourth land needs the
// array's size raised here and in the declaration.
const std::array<Land, 3>& lands() {
    static const std::array<Land, 3> all{grasslands(), iceWorld(), mudflats()};
    return all;
}

}  // namespace content
