/*
 * Lays out the screens of the geomorph editor: the main screen, one editor each for blocks and the
 * two sorts of edges, and two pickers. makeGeomorphEditorResources opens the resources, lets each
 * function add its form, and writes them last, so a form added after that would be lost. The forms
 * fix places and ids, while swatches, names and cells are left for the program to draw. A single
 * addEditor serves all three tables and varies with whether it shows blocks.
 */
#include "content/screens/editors.h"
#include "content/screens/shared_dialogs.h"
#include "content/sets/terrain/terrain.h"
#include "geomorph_editor/ids.h"
#include "terrain_editor/ids.h"

namespace content {
namespace {

using namespace geomorph;
using ids::kCellPitch;
using ids::kCellSide;
using ids::kKindNames;
using ids::kKindNameWidth;

constexpr int kRowHeight = 20;

// --- The main screen ---

void addKinds(Form& form, Rect panel) {
    using namespace ids::main_screen;
    // Both lists follow the order of the kinds, as do the id arrays used below. A kind added
    // without an entry here would compile and silently get tile 0 and an empty role.
    constexpr int kTiles[kKindCount] = {9, 39, 55, 71, 93, 13};
    constexpr std::string_view kRoles[kKindCount] = {"Open land", "Water",     "Woods",
                                                     "Hills",     "Mountains", "Marsh"};
    const int left = panel.x + 12;
    const int width = panel.w - 24;
    form.panel(panel);
    form.group({left, panel.y + 8}, width, "Kinds of terrain");
    form.label({left + 156, panel.y + 26, 130, 12}, "Color in this editor", Style::Small);
    form.label({left + width - 70, panel.y + 26, 70, 12}, "Background", Style::Small, kAlignRight);
    for (int kind = 0; kind < kKindCount; ++kind) {
        // Rows are 34 pixels apart. The sixth starts at 218, and its sample, drawn from 7 pixels
        // above, ends at 241, just clear of the hint at 248.
        const int y = panel.y + 48 + 34 * kind;
        addTileSample(form, {left, y - 7, 30, 30}, grassTile(kTiles[kind]));
        form.label({left + 37, y - 6, kKindNameWidth, 12}, kRoles[kind], Style::Small);
        form.text(kKindNames[kind], {left + 37, y + 7, kKindNameWidth, kCellSide});
        form.drawnImage(kSwatches[kind], {left + 156, y, kCellSide, kCellSide});
        form.scrollBar(kColourBars[kind], {left + 177, y, 108, kScrollBarWidth});
        form.text(kColourValues[kind], {left + 291, y, 25, kCellSide}, Style::Value);
        // Without a caption, as the heading "Background" above the column names all these buttons.
        form.option(kBackgroundButtons[kind], {left + width - 24, y, 20, kCellSide}, "");
    }
    addHints(form, {left, panel.y + 248}, width,
             {"Choosing a background resets the Background block and its two edges."});

    form.group({left, panel.y + 272}, width, "Chance");
    form.scrollBar(kChanceBar, {left, panel.y + 294, 297, kScrollBarWidth});
    form.text(kChance, {left + 306, panel.y + 294, 46, kCellSide}, Style::Value);
    addHints(form, {left, panel.y + 316}, width,
             {"A percentage that is stored with the library for the game."});
}

// A block with its four edges drawn apart.
void paintBlockDiagram(Form& form, Point at) {
    constexpr int kPitch = 9;
    constexpr int kApart = 4;
    constexpr std::string_view kRows[kBlockRows] = {"~~~..~~~", "~~...~~~", "~..ww.~~", "..www..~",
                                                    "..wwh...", "...hhh..", "..hhMh..", "~.hMMh..",
                                                    "~..hh..~", "~~.....~", "~~~...~~", "~~~..~~~"};
    const auto colourOf = [](char cell) {
        constexpr int kColours[] = {kGreen[8], kWater[3], kGreen[3], kBrown[8], kGrey[7]};
        // The position of the letter in the string is the index of its colour: 'h' is at 3 and
        // gives brown. A letter that is not in the string would index outside the array, so a new
        // one needs a place in both.
        return kColours[std::string_view(".~whM").find(cell)];
    };
    // Counts the gaps before a cell: none for the first of a row or column, two for the last, one
    // for those between.
    const auto shift = [](int index, int count) {
        return index == 0 ? 0 : index == count - 1 ? 2 : 1;
    };
    for (int row = 0; row < kBlockRows; ++row) {
        for (int column = 0; column < kBlockColumns; ++column) {
            const int down = shift(row, kBlockRows);
            // The top and bottom rows stay whole and in line with the middle columns, so the
            // corners belong to them. Only in the rows between do the first and last cells move
            // aside: in row 5, column 0 lies at x 0, column 1 at 13 and column 7 at 71, while row
            // 0 begins at x 4.
            const int across = down == 1 ? shift(column, kBlockColumns) : 1;
            // One pixel larger than the pitch, so that neighbouring cells share a frame line
            // instead of doubling it.
            const Rect cell{at.x + column * kPitch + across * kApart,
                            at.y + row * kPitch + down * kApart, kPitch + 1, kPitch + 1};
            form.canvas().fill(cell, colourOf(kRows[row][column]));
            form.canvas().frame(cell, kBlack);
        }
    }
}

void addLibrary(Form& form, Rect panel) {
    using namespace ids::main_screen;
    const int left = panel.x + 12;
    const int width = panel.w - 24;
    form.panel(panel);
    form.group({left, panel.y + 8}, width, "Terrain set");
    form.button(kSelect, {left, panel.y + 28, width, kButtonHeight}, "Select Terrain");

    form.group({left, panel.y + 64}, width, "Library");
    paintBlockDiagram(form, {left, panel.y + 88});
    addHints(form, {left + 90, panel.y + 91}, width - 86,
             {"The game builds", "maps from blocks", "of 8 x 12 cells.", "", "Four edges frame",
              "each block. Blocks", "that share an edge", "fit together."});
    form.button(kBlocks, {left, panel.y + 218, width, kButtonHeight}, "Blocks");
    form.button(kHorizontal, {left, panel.y + 246, width, kButtonHeight}, "Horizontal Edges");
    form.button(kVertical, {left, panel.y + 274, width, kButtonHeight}, "Vertical Edges");
    form.text(kCounts, {panel.x + 2, panel.y + 310, panel.w - 4, 16}, Style::SmallValue,
              kAlignCentre);
}

void addMainScreen(Resources& resources) {
    using namespace ids::main_screen;
    // The frame is filled by position, so kTitle is the id of the line for the current set and not
    // of the heading.
    Form form = editorScreen(resources, {"Geomorph Editor", "The pieces from which maps are built",
                                         kTitle, kHint, kSave, kExit});
    // The library takes 212 pixels and a gap of 12, which leaves 376 for the kinds.
    addLibrary(form, {kEditorBody.x, kEditorBody.y, 212, kEditorBody.h});
    addKinds(form, {kEditorBody.x + 224, kEditorBody.y, kEditorBody.w - 224, kEditorBody.h});
    form.finish();
}

// --- The editors ---

// Around an edge, the faint cells of the two blocks that meet there.
void paintNeighbours(Form& form, Table table) {
    constexpr int kDepth = 4;
    const Rect edge = ids::editor::cellsArea(table);
    // Blocks meet a horizontal edge from above and below, and a vertical one from left and right.
    const Point step = table == Table::Horizontal ? Point{0, kCellPitch} : Point{kCellPitch, 0};
    // Works inwards from the farthest row, so that wherever two rows touch the nearer one is
    // painted last and wins.
    for (int distance = kDepth; distance > 0; --distance) {
        for (const int away : {-distance, distance}) {
            const Rect row = edge.moved(away * step.x, away * step.y);
            form.canvas().paint(row, [&](int x, int y) {
                // Counts from the row's own corner. As each row is the edge moved by whole cells,
                // its grid continues that of the edge.
                const bool line = (x - row.x) % kCellPitch == 0 || (y - row.y) % kCellPitch == 0;
                // The shade goes from kSlate[9] next to the edge to kSlate[3] four cells away.
                return line ? kSlate[11 - 2 * distance] : 0;
            });
        }
    }
}

// A row to paint with: one option whose round mark fills and whose edge lights while it is the
// chosen one. Between the mark and the edge the row is open, for the colour and the name that the
// program draws there.
Faces paintRowFaces(int width, int height) {
    Faces faces;
    for (const ButtonState state : {kButtonUp, kButtonDown, kButtonDisabled, kButtonHighlighted}) {
        Canvas& face = faces[state];
        face = Canvas(width, height);
        // The down state is that of the chosen row. Up and disabled rows take the colour of the
        // well, so that no edge stands out.
        const int edge = state == kButtonDown          ? kBrightGold
                         : state == kButtonHighlighted ? kSlate[12]
                                                       : kDarkSkin.well;
        face.frame(face.bounds(), edge);
        // Centres a mark 13 pixels high: in a row of 22 it starts at 4.
        face.draw(optionMark(state, kDarkSkin), {4, (height - 13) / 2});
    }
    return faces;
}

// Uses only the origin and width of the column, which is why addEditor passes a height of 0; the
// rows find their own way down. The same holds for addEntryList.
void addPaints(Form& form, Rect column) {
    using namespace ids::editor;
    // The program draws the names in its own colours. This stops the build if they no longer match
    // the palette that the faces are painted from.
    static_assert(kPaintNameColour == kGrey[13] && kChosenPaintNameColour == kBrightGold);
    // High enough that a name, which clears its ground from one pixel above to three below, leaves
    // the row's edge alone.
    constexpr int kPaintRowHeight = 22;
    constexpr int kPitch = kPaintRowHeight + 2;
    form.group(column.origin(), column.w, "Name");
    form.field(kNameField, {column.x, column.y + 20}, column.w, EntryName::kMaxLength);
    form.group({column.x, column.y + 50}, column.w, "Paint with");
    const int top = column.y + 70;
    // The last row has no gap after it, hence the 2 pixels less: six rows of 24 make a well of
    // 142.
    form.well({column.x + 1, top, column.w - 2, kKindCount * kPitch - 2});
    for (int kind = 0; kind < kKindCount; ++kind) {
        const Rect row{column.x + 1, top + kPitch * kind, column.w - 2, kPaintRowHeight};
        form.button(kKindButtons[kind], row.origin(), paintRowFaces(row.w, row.h));
        // Lies to the right of the round mark and 3 pixels below the top of the row, on the part
        // that the face leaves open.
        form.drawnImage(kSwatches[kind], {row.x + 22, row.y + 3, kCellSide, kCellSide});
        const Rect room{row.x + 44, row.y + 3, kKindNameWidth, 14};
        form.layout().addVariable(
            {.id = kKindNames[kind], .x = room.x, .y = room.y, .font = common::kTextFont}, room);
    }
}

void addEntryList(Form& form, Rect column, bool blocks) {
    using namespace ids::editor;
    form.group(column.origin(), column.w, blocks ? "Blocks" : "Edges");
    const Rect list = form.list(kList, {column.x, column.y + 20}, column.w, blocks ? 12 : 8, false);
    // Two buttons with a gap of 4 fill the width exactly: 82 + 4 + 82 in a column of 168.
    const int half = column.w / 2 - 2;
    const Rect first{column.x, list.bottom() + 7, half, 22};
    form.button(kEdit, first, "Edit");
    form.button(kDelete, first.moved(half + 4, 0), "Delete");
    form.button(kNew, first.moved(0, 26), "New");
    // Last in the grid of buttons, so leaving it out for edges moves none of the others.
    if (blocks) form.button(kCopy, first.moved(half + 4, 26), "Copy");
}

void addSides(Form& form, Point at, int width) {
    using namespace ids::editor;
    form.group(at, width, "Edges, which fill the outer cells");
    // The names must keep the order of kSideButtons and kSideNames, since `i` indexes all three.
    for (int i = 0; const std::string_view side : {"Top", "Bottom", "Left", "Right"}) {
        // i / 2 picks the column and i % 2 the row, so Top and Bottom stand on the left, Left and
        // Right beside them. At a width of 382 the second column starts 195 pixels further right.
        const Rect button{at.x + i / 2 * (width / 2 + 4), at.y + 20 + i % 2 * 24, 54, kRowHeight};
        form.button(kSideButtons[i], button, side);
        // `i` moves on only here, after the button and its place have used it.
        form.text(kSideNames[i++], {button.right() + 7, button.y, kSideNameWidth, kRowHeight},
                  Style::Value);
    }
}

void addEditor(Resources& resources, Table table, std::string_view title) {
    using namespace ids::editor;
    const bool blocks = table == Table::Blocks;
    // The block editor is tall enough to cover the bottom edge of the panels under it, which would
    // otherwise show as a second line below its own.
    Form form(resources, {.id = kDialogs[table], .width = 604, .height = blocks ? 386 : 318});
    form.title(title);

    form.well({kMargin + 1, 42, 182, blocks ? 193 : 208});
    // Only an edge has blocks beside it to hint at. They are painted into the well, around the
    // area that the cells take up.
    if (!blocks) paintNeighbours(form, table);
    form.drawnImage(kCellsImage, cellsArea(table));
    // Covers exactly the area of the image, so that a click lands on the cell that is seen there.
    form.pad(kCellsPad, cellsArea(table));

    addPaints(form, {218, kBodyTop - 4, 184, 0});
    addEntryList(form, {416, kBodyTop - 4, 168, 0}, blocks);
    if (blocks) addSides(form, {kMargin, 256}, 382);
    addHints(
        form, {kMargin, form.answersTop()}, 460,
        {"Click or drag over the cells to paint. Double-click a name in the list to edit that "
         "entry.",
         blocks
             ? "An edge is copied into the block when you choose it."
             : "Blocks that have this edge keep their cells until you choose it for them again."});
    form.answers({{kClose, "Close", kKeyEscape}});
    form.finish();
}

}  // namespace

void makeGeomorphEditorResources(const Medium& medium) {
    Resources resources(ids::kResourceFile, "QKGEO\\");
    addSharedResources(resources, common::kGeomorphDialogs);

    addMainScreen(resources);
    addEditor(resources, Table::Vertical, "Vertical Edges");
    addEditor(resources, Table::Horizontal, "Horizontal Edges");
    addEditor(resources, Table::Blocks, "Blocks");
    // Both pickers have the line under the title and no third button, so their lists show ten
    // rows.
    addPicker(resources, terrain::ids::terrain_list::kDialog, true);
    addPicker(resources, ids::edge_list::kDialog, true);

    resources.write(medium);
}

}  // namespace content
