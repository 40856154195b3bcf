/*
 * Turns the text drawings below into a library of map blocks, coloured for one land.
 * `geomorphLibrary` starts from the default set, fills in the terrain colours, then adds the edges
 * and after them the blocks, which refer to edges by entry number. `addPainted` does the drawing
 * for both: a letter's position in `kLegend` is the kind number stored in the cell.
 */
#include "content/sets/terrain/geomorph_library.h"

#include "content/theme/palette.h"
#include "content/toolkit/require.h"

namespace content {
namespace {

using namespace geomorph;

// No land's own marsh stands out from its woods or hills as a single colour.
constexpr int kMarshColour = kTeal[7];

// In the order of `Kind`.
constexpr std::string_view kLegend = ".~whM,";

// Both tables have the same edges, behind the background's open sea. All corners are water,
// since four blocks meet there.
enum Edge { kSea, kLand, kNeck, kForest };

struct EdgePlan {
    std::string_view name;
    std::string_view horizontal;
    std::string_view vertical;
};

// Rows follow `Edge` from `kLand` on, since a block binds its edges by the enum's value; a new
// edge goes at the end of both. A horizontal strip includes the two corners, a vertical one leaves
// them out.
constexpr EdgePlan kEdges[] = {
    {"Open land", "~......~", ".........."},
    {"Neck of land", "~~~..~~~", "~~~....~~~"},
    {"Forest", "~.wwww.~", "..wwwwww.."},
};

struct BlockPlan {
    std::string_view name;
    // Top, bottom, then the two sides: "North cape" has `kLand` second and land along its last
    // row.
    Edge edges[4];  // by `Side`
    std::string_view inside;
    std::optional<Climate> only;
};

// The ten inner rows of six cells, with a blank behind each.
constexpr BlockPlan kBlocks[] = {
    {"Island",
     {kSea, kSea, kSea, kSea},
     "~~~~~~ ~~..~~ ~..w.~ ~.ww.. ..wh.. ..hh.~ ~.h..~ ~....~ ~~..~~ ~~~~~~"},
    {"Heartland",
     {kLand, kLand, kLand, kLand},
     "...... .ww... .www.. ..w... ...... ....h. ...hh. .,..h. .,,... ......"},
    {"Mountain pass",
     {kLand, kLand, kLand, kLand},
     "...... hh..h. Mh.hMh Mh.hMh Mh.hMM hh.hMh h..hhh ...... .h..w. ......"},
    {"Deep forest",
     {kForest, kForest, kForest, kForest},
     ".wwww. .wwww. wwwwww www.ww ww...w ww..ww wwwwww wwwwww .wwww. .wwww."},
    {"Forest's end",
     {kForest, kLand, kLand, kLand},
     ".wwww. .wwww. wwww.. .ww... ..w.w. ...... ...~~. ..,~~. ...,.. ......"},
    {"Isthmus",
     {kNeck, kNeck, kSea, kSea},
     "~~..~~ ~...~~ ~..w.~ ~~.w.~ ~~...~ ~~..~~ ~...~~ ~.h..~ ~....~ ~~..~~"},
    {"Causeway",
     {kSea, kSea, kNeck, kNeck},
     "~~~~~~ ~~~~~~ ~..~~~ ....~. ..,... ..,,.. .~.... ~~~..~ ~~~~~~ ~~~~~~"},
    {"North cape",
     {kSea, kLand, kSea, kSea},
     "~~~~~~ ~~~~~~ ~~.~~~ ~..~~~ ~.h.~~ ~.hh.~ ~..h.~ ..w... .ww... ......"},
    {"South cape",
     {kLand, kSea, kSea, kSea},
     "...... ...ww. ....w. ~.h..~ ~.hh.~ ~~...~ ~~~..~ ~~~.~~ ~~~~~~ ~~~~~~"},
    {"Lakeland",
     {kLand, kLand, kNeck, kNeck},
     "...... ....w. ..~~w. .~~~.. .~~~.. ..~~,. ...,,. .w.... .ww... ......",
     Climate::kMild},
    {"Glacier",
     {kLand, kLand, kNeck, kNeck},
     "...... .hhhh. .hMMh. hMMMMh hMMMMh .hMMh. .hhhh. ..~~.. ...~.. ......",
     Climate::kFrozen},
    {"Great bog",
     {kLand, kLand, kNeck, kNeck},
     "..,... .,,,,. .,~,,. ,,~~,, ,,,~,, .,,,,. .,~,,. .,,,.. ..,... ......",
     Climate::kSodden},
};

int addPainted(GEO& geo, Table table, std::string_view name, std::string_view cells) {
    const int index = addEntry(geo, table, 0).value();
    const Rect area = paintableCells(table);
    entryName(geo, table, index) = name;
    int count = 0;
    for (const char cell : cells) {
        if (cell == ' ') continue;
        // A letter outside the legend gives `npos`, which fails here just as a drawing that is too
        // long does. The test comes before the write, which would otherwise run past the paintable
        // area.
        require(count < area.w * area.h && kLegend.find(cell) < kKindCount, "%s is misdrawn", name);
        // In a block, six cells wide, the ninth letter has count 8 and goes to column 8 % 6 = 2,
        // row 8 / 6 = 1.
        entryCell(geo, table, index, area.origin() + Point{count % area.w, count / area.w}) =
            static_cast<std::uint8_t>(kLegend.find(cell));
        ++count;
    }
    require(count == area.w * area.h, "%s lacks cells", name);
    return index;
}

}  // namespace

GEO geomorphLibrary(const Land& land) {
    GEO geo;
    defaultGeomorphs(geo, true);
    // In the order of `Kind`, like the legend. The sodden land's hill ramp shares 106, 104, 103
    // and 100 with its ground, so its hills take a position further along.
    const int colours[kKindCount] = {
        land.ground.at(land.openLight),
        land.water.at(0.2),
        land.leaves.at(0.25),
        land.overviewHills.at(land.climate == Climate::kSodden ? 1 : 0.4),
        land.overviewPeaks.at(0.3),
        kMarshColour};
    std::ranges::copy(colours, geo.header.terrColor);

    for (const EdgePlan& edge : kEdges) {
        addPainted(geo, Table::Horizontal, edge.name, edge.horizontal);
        addPainted(geo, Table::Vertical, edge.name, edge.vertical);
    }
    for (const BlockPlan& plan : kBlocks) {
        // One block belongs to each climate, so a land gets the nine common ones and one more.
        if (plan.only && plan.only != land.climate) continue;
        const int block = addPainted(geo, Table::Blocks, plan.name, plan.inside);
        for (const Side side : kSides)
            bindEdge(geo, block, side, plan.edges[static_cast<int>(side)]);
    }
    return geo;
}

}  // namespace content
