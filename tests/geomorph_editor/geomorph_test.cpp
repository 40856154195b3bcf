/*
 * Tests the geomorph library first as a record that is parsed, filled, bound and trimmed in
 * memory, then through the editor's dialogs. The editor tests share a fixture that installs the
 * game; they prepare files, call `start` and then select a set before they open an editor. Saved
 * results are compared byte by byte or read back as a record, and appearance by snapshots.
 */
#include "common/dialog_ids.h"
#include "content/screens/editors.h"
#include "content/theme/theme.h"
#include "geomorph_editor/geomorph_editor.h"
#include "geomorph_editor/ids.h"
#include "library/ui/layers.h"
#include "library/vexa3.h"
#include "tests/support/dialog_rig.h"

namespace geomorph {
namespace {

using namespace ids::editor;
namespace screen = ids::main_screen;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kSetFile[] = "TERRAIN\\ICEWORLD\\GEOMORPH.DAT";

GEO freshLibrary() {
    GEO geo;
    defaultGeomorphs(geo, true);
    return geo;
}

TEST(Geomorphs, OnlyWhatIsInUseMustBePossible) {
    // Offsets follow the record: a 22-byte header, 100 vertical edges of 32 bytes, 100 horizontal
    // ones of 30, then 250 blocks of 126. Offset 44 is the first cell of vertical edge 0, at 22 +
    // 22, and refuses kind 6; offset 76 is the same cell of edge 1, which is unused, so the 6 is
    // accepted.
    const std::tuple<int, std::uint8_t, bool> changes[] = {
        {0, 0, false},    {0, 100, true},   {0, 101, false},  {2, 101, false},     {4, 250, true},
        {4, 251, false},  {5, 0x80, false}, {18, 6, false},   {44, 6, false},      {76, 6, true},
        {3251, 6, false}, {6339, 6, false}, {6340, 1, false}, {6347, 0xFF, false}, {6466, 9, true}};
    const GEO geo = freshLibrary();
    for (const auto& [offset, value, accepted] : changes) {
        Bytes file(bytesOf(geo).begin(), bytesOf(geo).end());
        file[offset] = value;
        EXPECT_EQ(parseGeomorphs(file).has_value(), accepted) << offset << " = " << int{value};
    }
    EXPECT_FALSE(parseGeomorphs(bytesOf(geo).first(sizeof(GEO) - 1)));
}

TEST(Geomorphs, TablesFillUpAndDeletedEdgesLeaveTheirBlocks) {
    GEO geo = freshLibrary();
    // Adding fails once the table is full; entry 0 cannot be deleted even then.
    for (const Table table : {Table::Vertical, Table::Horizontal, Table::Blocks}) {
        while (addEntry(geo, table, 0)) continue;
        EXPECT_FALSE(deleteEntry(geo, table, 0));
    }
    EXPECT_THAT((std::array<int, 3>{geo.header.numVert, geo.header.numHoriz, geo.header.numBlock}),
                ElementsAre(100, 100, 250));

    geo.horiz[3].data[7] = kMarsh;
    for (const auto& [side, edge] :
         {std::pair{Side::Top, 3}, {Side::Bottom, 5}, {Side::Left, 3}, {Side::Right, 2}}) {
        bindEdge(geo, 249, side, edge);
    }
    // Deleting horizontal edge 3 resets the top from 3 to 0 and moves the bottom from 5 to 4; the
    // vertical numbers stay. Deleting block 1 then shifts block 249 to 248.
    ASSERT_TRUE(deleteEntry(geo, Table::Horizontal, 3));
    ASSERT_TRUE(deleteEntry(geo, Table::Blocks, 1));
    EXPECT_THAT(geo.block[248].hEdge, ElementsAre(0, 4));
    EXPECT_THAT(geo.block[248].vEdge, ElementsAre(3, 2));
    // Binding had painted the edge's cell 7 into column 7 of the top row. Cells are stored by
    // column, 12 to each, so it sits at 7 * 12, and it outlasts the edge.
    EXPECT_EQ(geo.block[248].data[7 * 12], kMarsh);
}

class GeomorphEditor : public rig::DialogRig {
protected:
    GeomorphEditor() { installGame(); }

    void select(std::string_view set) {
        clickButton(screen::kSelect);
        pick(set);
    }

    static Point middleOf(Table table, Point cell) {
        // Cells are 15 pixels wide and high; cell (1, 2) gives the offset (22, 37).
        return cellsArea(table).origin() + Point{cell.x * 15 + 7, cell.y * 15 + 7};
    }

    void addNamed(std::string_view name) {
        clickButton(kNew);
        fillField(kNameField, name);
    }
};

TEST_F(GeomorphEditor, EverySetComesWithALibrary) {
    start(run);
    snapshot("geomorph-empty");
    EXPECT_EQ(buttonState(screen::kBlocks), kButtonDisabled);
    // A kind's colour shows only once there is one.
    const Point swatch = xWhereIsImage(screen::kSwatches[0]) + Point{7, 7};
    EXPECT_NE(pixel(swatch), 255);
    clickButton(screen::kSelect);
    snapshot("geomorph-list");
    key(kKeyEscape);
    for (const std::string set : {"MUDFLATS", "ICEWORLD", "GRASS"}) {
        select(set);
        EXPECT_EQ(shownText(screen::kCounts), "Blocks: 11    H-Edges: 4    V-Edges: 4");
        EXPECT_EQ(pixel(swatch), getGeomorphs().header.terrColor[0]);
        snapshot("geomorph-main-" + set);
    }
    EXPECT_EQ(buttonState(screen::kSave), kButtonDisabled);
    // Blocks comes last and stays open, because the side buttons used below belong to its editor.
    for (const int id : {screen::kHorizontal, screen::kVertical, screen::kBlocks}) {
        clickButton(id);
        doubleClickListRow(kList, 3);
        snapshot(strf("geomorph-editor-%d", dialogId()));
        if (id != screen::kBlocks) clickButton(kClose);
    }

    // The edge list reopens where it was left, also after Cancel, and for each kind apart.
    clickButton(kSideButtons[Side::Left]);
    clickListRow(kList, 2);
    snapshot("geomorph-edge-list");
    key(kKeyEscape);
    // Right shares the vertical edges with Left and so reopens at row 2; Top lists the horizontal
    // ones, still at row 0.
    for (const auto& [side, row] : {std::pair{Side::Right, 2}, {Side::Top, 0}}) {
        clickButton(kSideButtons[side]);
        EXPECT_EQ(selectedEntry(kList), row);
        key(kKeyEscape);
    }
}

// A frame of the panels under an editor would show as a second line beside its own edge.
TEST_F(GeomorphEditor, AnEditorCoversTheFrameUnderThePanelsOrEndsClearOfIt) {
    using content::kEditorBody;
    start(run);
    select("GRASS");
    const int frameTop = kEditorBody.bottom() + 1;
    const int frameBottom = kEditorBody.bottom() + content::kFrameWidth;
    for (const int id : {screen::kHorizontal, screen::kVertical, screen::kBlocks}) {
        clickButton(id);
        const int bottom = g_dialog.y + g_dialog.h - 1;
        // With a body ending at row 399 and a frame of 3, the editor must reach row 402, or end
        // above row 400 with its margin counted in.
        EXPECT_TRUE(bottom >= frameBottom || bottom + kDialogMargin < frameTop)
            << "editor " << dialogId() << " ends at " << bottom;
        clickButton(kClose);
    }
}

// The lists and the editors, also while the name is being typed.
TEST_F(GeomorphEditor, OneEscapeLeavesAListOrAnEditor) {
    start(run);
    select("GRASS");
    for (const int id : {screen::kHorizontal, screen::kVertical, screen::kBlocks}) {
        clickButton(id);
        key(kKeyEscape);
        EXPECT_EQ(dialogId(), 0) << "list " << id;
        for (const bool typed : {false, true}) {
            clickButton(id);
            doubleClickListRow(kList, 0);
            const int editor = dialogId();
            clickField(kNameField);
            if (typed) type("zq");
            key(kKeyEscape);
            if (typed) key(kKeyEscape);
            EXPECT_EQ(dialogId(), 0) << "editor " << editor;
        }
    }
    EXPECT_EQ(buttonState(screen::kSave), kButtonDisabled);
}

TEST_F(GeomorphEditor, ALibraryIsMadePaintedBoundAndSaved) {
    removePath(kSetFile);
    start(run);
    select("ICEWORLD");
    clickButton(screen::kSave);
    EXPECT_EQ(takeMessage(), "Terrain Not Saved");
    EXPECT_FALSE(exists(kSetFile));

    clickButton(screen::kBackgroundButtons[kPlain]);
    stepScrollbar(screen::kColourBars[kWater]);
    clickButton(screen::kHorizontal);
    addNamed("Ridge");
    clickButton(kKindButtons[kHills]);
    // The path runs past the strip's last cell, 7; the file must show hills in cells 6 and 7 only.
    drag(middleOf(Table::Horizontal, {6, 0}),
         {middleOf(Table::Horizontal, {7, 2}), middleOf(Table::Horizontal, {8, 0})});
    clickButton(kClose);
    clickButton(screen::kVertical);
    clickButton(kKindButtons[kWater]);
    addNamed("Ford");
    click(middleOf(Table::Vertical, {0, 9}));
    clickButton(kClose);

    clickButton(screen::kBlocks);
    addNamed("Vale");
    clickButton(kKindButtons[kWoods]);
    // Just the first cell lies inside; the other four are on the rim, which belongs to the edges,
    // and must stay as they were.
    for (const Point cell : {Point{1, 2}, {0, 5}, {7, 5}, {3, 0}, {3, 11}})
        click(middleOf(Table::Blocks, cell));
    EXPECT_EQ(pixel(middleOf(Table::Blocks, {1, 2})), 67);
    clickButton(kSideButtons[Side::Bottom]);
    pick("Ridge");
    clickButton(kSideButtons[Side::Right]);
    pick("Ford");
    EXPECT_EQ(shownText(kSideNames[Side::Right]), "Ford");
    clickButton(kCopy);
    clickButton(kClose);
    clickButton(screen::kSave);

    // Starts as zeros, so just the other bytes need placing. The size is 22 + 100 * 32 + 100 * 30
    // + 250 * 126 = 37722.
    Bytes expected(37722);
    const auto put = [&](int offset, ByteView bytes) {
        std::ranges::copy(bytes, &expected[offset]);
    };
    // Counts of 2, 2 and 3 lead, since each table has its Background and Copy adds a third block.
    put(0, Bytes{2, 0, 2, 0, 3, 0, 72, 0, 11, 0, 67, 0, 103, 0, 38, 0, 20, 0, 0, 0, 100, 0});
    for (const int table : {22, 3222, 6222}) put(table, textBytes("Background"));
    put(54, textBytes("Ford"));
    put(54 + 22 + 9, Bytes{1});
    put(3252, textBytes("Ridge"));
    put(3252 + 22 + 6, Bytes{3, 3});
    for (const auto& [block, name] : {std::pair{6348, "Vale"}, {6474, "New"}}) {
        put(block, textBytes(name));
        put(block + 22 + 1 * 12 + 2, Bytes{2});
        put(block + 22 + 6 * 12 + 11, Bytes{3});
        // The corners belong to the horizontal edge, so Ford's cell 9 lands in row 10 of column 7,
        // above Ridge's last cell. After the 96 cells come the edges as 16-bit numbers: top 0,
        // bottom 1, left 0, right 1.
        put(block + 22 + 7 * 12 + 10, Bytes{1, 3, 0, 0, 1, 0, 0, 0, 1, 0});
    }
    EXPECT_TRUE(readFile(kSetFile) == expected);
}

TEST_F(GeomorphEditor, EditingStaysWithItsEntry) {
    removePath(kSetFile);
    start(run);
    select("ICEWORLD");
    clickButton(screen::kVertical);
    EXPECT_EQ(buttonState(kDelete), kButtonDisabled);
    for (const char* name : {"A", "B", "C", "D"}) addNamed(name);
    doubleClickListRow(kList, 3);
    // C is open in the editor as entry 3. Deleting A makes it entry 2, and the typed name must
    // follow it there instead of landing on D.
    clickListRow(kList, 1);
    clickButton(kDelete);
    fillField(kNameField, "Still C");
    key(kKeyEnter);
    EXPECT_THAT(listEntries(kList), ElementsAre("Background", "B", "Still C", "D"));

    clickListRow(kList, 2);
    // Now the open entry itself goes, so the editor falls back to the one before, B.
    clickButton(kDelete);
    EXPECT_EQ(fieldText(kNameField), "B");
    EXPECT_EQ(selectedEntry(kList), 1);
}

TEST_F(GeomorphEditor, NeitherADamagedFileNorAFailedSaveChangesASet) {
    writeText("TERRAIN\\MUDFLATS\\GEOMORPH.DAT", "short");
    const rig::FolderContents before = contents("TERRAIN");
    start(run);
    select("ICEWORLD");
    clickButton(screen::kBackgroundButtons[kMarsh]);
    // The failed load must not cost the other set its unsaved marsh background, which the last
    // check finds in the file.
    select("MUDFLATS");
    EXPECT_EQ(takeMessage(), "Terrain Not Loaded");
    select("ICEWORLD");

    const int failures =
        failEachWrite([&] { clickButton(screen::kSave); },
                      [&] {
                          EXPECT_EQ(takeMessage(), "Terrain Not Saved");
                          EXPECT_THAT(rig::differences(before, contents("TERRAIN")), IsEmpty());
                      });
    EXPECT_GT(failures, 0);
    EXPECT_THAT(rig::differences(before, contents("TERRAIN")),
                ElementsAre("ICEWORLD/GEOMORPH.DAT"));
    EXPECT_EQ(readRecord<GEO>(kSetFile).header.terrBg, kMarsh);
}

}  // namespace
}  // namespace geomorph
