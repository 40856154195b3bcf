// A terrain set's geomorph library: its file and its rules. Nothing here needs a screen.
#pragma once

#include "platform/base/fields.h"
#include "platform/base/geometry.h"

namespace geomorph {

constexpr std::string_view kLibraryFile = "GEOMORPH.DAT";

enum Kind : int { kPlain, kWater, kWoods, kHills, kMountains, kMarsh, kKindCount };

constexpr int kBlockColumns = 8;
constexpr int kBlockRows = 12;
constexpr int kMaxEdges = 100;
constexpr int kMaxBlocks = 250;
constexpr int kMaxChance = 100;
constexpr int kLastColour = 255;

using EntryName = Text<20>;

// The cells of rows 1 to 10 along a block's left or right side.
struct GEOVERT {
    EntryName name;
    Int16 id;
    std::uint8_t data[kBlockRows - 2]{};
};

// The cells of a block's top or bottom row.
struct GEOHORIZ {
    EntryName name;
    Int16 id;
    std::uint8_t data[kBlockColumns]{};
};

struct GEOBLOCK {
    EntryName name;
    Int16 id;
    std::uint8_t data[kBlockColumns * kBlockRows]{};  // column by column
    Int16 hEdge[2];                                   // top, bottom
    Int16 vEdge[2];                                   // left, right
};

struct GEOHDR {
    Int16 numVert, numHoriz, numBlock;
    Int16 terrColor[kKindCount];
    Int16 terrBg;
    Int16 chance;
};

// The whole file. Entry 0 of each table is the background.
struct GEO {
    GEOHDR header;
    GEOVERT vert[kMaxEdges];
    GEOHORIZ horiz[kMaxEdges];
    GEOBLOCK block[kMaxBlocks];
};
static_assert(sizeof(GEOHDR) == 22 && sizeof(GEOBLOCK) == 126 && sizeof(GEO) == 37722);

// The library that is open in the editor. Until a set is selected it is empty, and all its kinds
// are white.
void initGeomorphs();
GEO& getGeomorphs();

// Nothing for a file that is short, or has an impossible count, kind or edge among what is in use.
std::optional<GEO> parseGeomorphs(ByteView file);

// The library of the set in that folder, or a fresh one if it has none. Nothing when its file
// cannot be read or is refused.
std::optional<GEO> readGeomorphs(std::string_view folder);
[[nodiscard]] bool saveGeomorphs(const GEO& geo, std::string_view folder);

// Rebuilds the three background entries, after starting an empty library if `fresh`.
void defaultGeomorphs(GEO& geo, bool fresh);

// --- The three tables alike. Entries are given by an index below the table's count. ---

enum class Table { Vertical, Horizontal, Blocks };

// Columns and rows.
constexpr Point shapeOf(Table table) {
    if (table == Table::Vertical) return {1, kBlockRows - 2};
    return {kBlockColumns, table == Table::Horizontal ? 1 : kBlockRows};
}

// The outer ring of a block is filled only from edges.
constexpr Rect paintableCells(Table table) {
    return Rect{0, 0, shapeOf(table).x, shapeOf(table).y}.grown(table == Table::Blocks ? -1 : 0);
}

std::vector<std::string> entryNames(const GEO& geo, Table table);
EntryName& entryName(GEO& geo, Table table, int index);
std::uint8_t& entryCell(GEO& geo, Table table, int index, Point cell);

// Appends a copy of an entry named "New" and gives its index; nothing when the table is full.
std::optional<int> addEntry(GEO& geo, Table table, int source);

// False for the background and for an index that is not in use. Blocks that were bound to a deleted
// edge are bound to the background, and keep their cells.
bool deleteEntry(GEO& geo, Table table, int index);

// --- A block's edges ---

enum class Side { Top, Bottom, Left, Right };
constexpr Side kSides[] = {Side::Top, Side::Bottom, Side::Left, Side::Right};

constexpr Table tableOf(Side side) {
    return side == Side::Top || side == Side::Bottom ? Table::Horizontal : Table::Vertical;
}

Int16& boundEdge(GEOBLOCK& block, Side side);

// Copies the edge's cells into the block once. The corners belong to the top and the bottom.
void bindEdge(GEO& geo, int block, Side side, int edge);

}  // namespace geomorph
