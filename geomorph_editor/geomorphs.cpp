/*
 * Holds the open library and applies the rules that keep it consistent. A file is accepted only
 * after its counts, kinds and edge numbers have been checked, so the other functions index the
 * tables without checking again. The three tables differ in entry type, and withTable lets one
 * piece of code serve them all. Blocks refer to edges by index, so deleting an edge also renumbers
 * those references.
 */
#include "geomorph_editor/geomorphs.h"

#include "library/files/file.h"
#include "platform/base/text.h"

namespace geomorph {
namespace {

constexpr Table kTables[] = {Table::Vertical, Table::Horizontal, Table::Blocks};

GEO l_geo;

// Calls `use(entries, count)` with the table's array and the field that counts it.
template <class Library, class Use>
decltype(auto) withTable(Library& geo, Table table, Use use) {
    if (table == Table::Vertical) return use(geo.vert, geo.header.numVert);
    if (table == Table::Horizontal) return use(geo.horiz, geo.header.numHoriz);
    return use(geo.block, geo.header.numBlock);
}

int countOf(const GEO& geo, Table table) {
    return withTable(geo, table, [](const auto&, int count) { return count; });
}

std::span<GEOBLOCK> blocksOf(GEO& geo) { return {geo.block, geo.block + geo.header.numBlock}; }

bool isKind(int kind) { return kind >= 0 && kind < kKindCount; }

// The count is tested against the array's size before the entries are walked, so an impossible
// count never leads to a read past the end. At least one entry is required because entry 0 is the
// background.
bool isSoundTable(const GEO& geo, Table table) {
    return withTable(geo, table, [](const auto& entries, int count) {
        return count >= 1 && count <= std::ssize(entries) &&
               std::all_of(entries, entries + count, [](const auto& entry) {
                   return std::ranges::all_of(entry.data, isKind);
               });
    });
}

// The block is taken by value because boundEdge needs one that it may change.
bool hasSoundEdges(const GEO& geo, GEOBLOCK block) {
    return std::ranges::all_of(kSides, [&](Side side) {
        const int edge = boundEdge(block, side);
        return edge >= 0 && edge < countOf(geo, tableOf(side));
    });
}

void unbindEdge(GEO& geo, Table table, int deleted) {
    for (GEOBLOCK& block : blocksOf(geo)) {
        for (const Side side : kSides) {
            Int16& edge = boundEdge(block, side);
            // Edges behind the deleted one have moved down a place, so their numbers follow. With
            // edge 3 deleted, a block bound to 3 goes to 0, one bound to 5 goes to 4, and one
            // bound to 2 stays. For the Blocks table no side matches and nothing changes.
            if (tableOf(side) == table && edge >= deleted) edge = edge == deleted ? 0 : edge - 1;
        }
    }
}

}  // namespace

void initGeomorphs() {
    l_geo = {};
    std::ranges::fill(l_geo.header.terrColor, kLastColour);
}

GEO& getGeomorphs() { return l_geo; }

std::optional<GEO> parseGeomorphs(ByteView file) {
    std::optional<GEO> geo = recordAt<GEO>(file);
    // The order matters: the table counts must have passed before blocksOf uses numBlock as the
    // length of its span.
    const bool sound =
        geo && isKind(geo->header.terrBg) &&
        std::ranges::all_of(kTables, [&](Table table) { return isSoundTable(*geo, table); }) &&
        std::ranges::all_of(blocksOf(*geo),
                            [&](const GEOBLOCK& block) { return hasSoundEdges(*geo, block); });
    if (!sound) geo.reset();
    return geo;
}

std::optional<GEO> readGeomorphs(std::string_view folder) {
    const std::string path = strf("%s%s", folder, kLibraryFile);
    // A file that exists but cannot be loaded is parsed as empty bytes and so refused. Only a
    // missing file leads to a fresh library, which keeps a damaged one from being mistaken for
    // none.
    if (!xFileList(path).empty()) return parseGeomorphs(xFileLoad(path).value_or(Bytes()));
    GEO geo;
    defaultGeomorphs(geo, true);
    return geo;
}

bool saveGeomorphs(const GEO& geo, std::string_view folder) {
    return xFileSaveRecord(strf("%s%s", folder, kLibraryFile), geo);
}

void defaultGeomorphs(GEO& geo, bool fresh) {
    if (fresh) {
        geo.header = {
            .terrColor = {72, 10, 67, 103, 38, 20}, .terrBg = kWater, .chance = kMaxChance};
    }
    for (const Table table : kTables) {
        withTable(geo, table, [&](auto& entries, Int16& count) {
            // A fresh header has counts of zero, which become one. An existing library keeps its
            // counts and its other entries.
            if (count <= 0) count = 1;
            entries[0] = {.name = "Background"};
            std::ranges::fill(entries[0].data, geo.header.terrBg);
        });
    }
}

std::vector<std::string> entryNames(const GEO& geo, Table table) {
    std::vector<std::string> names;
    withTable(geo, table, [&](const auto& entries, int count) {
        for (int i = 0; i < count; ++i) names.push_back(entries[i].name.str());
    });
    return names;
}

EntryName& entryName(GEO& geo, Table table, int index) {
    // The lambda returns a pointer because a plain lambda would return the name by value, and the
    // caller needs the one in the library.
    return *withTable(geo, table, [&](auto& entries, int) { return &entries[index].name; });
}

std::uint8_t& entryCell(GEO& geo, Table table, int index, Point cell) {
    std::uint8_t* cells =
        withTable(geo, table, [&](auto& entries, int) { return std::data(entries[index].data); });
    // Cells are stored column by column, so x is multiplied by the number of rows. In a block,
    // cell (2, 3) is at 2 * 12 + 3 = 27.
    return cells[cell.x * shapeOf(table).y + cell.y];
}

std::optional<int> addEntry(GEO& geo, Table table, int source) {
    return withTable(geo, table, [&](auto& entries, Int16& count) -> std::optional<int> {
        const int index = count;
        if (index >= std::ssize(entries)) return std::nullopt;
        // The whole entry is copied, so a new block starts with its source's cells and edge
        // bindings.
        entries[index] = entries[source];
        entries[index].name = "New";
        ++count;
        return index;
    });
}

bool deleteEntry(GEO& geo, Table table, int index) {
    if (index <= 0 || index >= countOf(geo, table)) return false;
    withTable(geo, table, [&](auto& entries, Int16& count) {
        // Closes the gap by moving later entries down one. With five entries and index 2 deleted,
        // entries 3 and 4 become 2 and 3.
        std::copy(entries + index + 1, entries + count, entries + index);
        --count;
    });
    unbindEdge(geo, table, index);
    return true;
}

Int16& boundEdge(GEOBLOCK& block, Side side) {
    if (tableOf(side) == Table::Horizontal) return block.hEdge[side == Side::Bottom];
    return block.vEdge[side == Side::Right];
}

void bindEdge(GEO& geo, int block, Side side, int edge) {
    // In the order of Side. The left and right edges start at row 1 and are ten cells long, so
    // they stop short of both corners.
    constexpr Point kFirstCells[] = {{0, 0}, {0, kBlockRows - 1}, {0, 1}, {kBlockColumns - 1, 1}};
    const Point first = kFirstCells[static_cast<int>(side)];
    const Point shape = shapeOf(tableOf(side));
    boundEdge(geo.block[block], side) = edge;
    for (int x = 0; x < shape.x; ++x) {
        for (int y = 0; y < shape.y; ++y) {
            entryCell(geo, Table::Blocks, block, first + Point{x, y}) =
                entryCell(geo, tableOf(side), edge, {x, y});
        }
    }
}

}  // namespace geomorph
