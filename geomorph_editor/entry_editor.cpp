/*
 * Edits the entries of one geomorph table at a time: blocks, horizontal edges or vertical edges.
 * initEditor chooses the table and opens the dialog, whose events go to editorEvent and from there
 * to the buttons, to painting or to renaming. The handlers share the l_ variables and write
 * straight into what getGeomorphs returns, so a change does not wait for the dialog to close. The
 * selected row and the edited entry are separate: a click moves only the selection, and Edit or a
 * double click loads the row.
 */
#include "geomorph_editor/entry_editor.h"

#include "common/dialogs.h"
#include "common/editor_program.h"
#include "common/picker.h"
#include "geomorph_editor/ids.h"
#include "geomorph_editor/kinds.h"
#include "library/vexa3.h"

namespace geomorph {
namespace {

using namespace ids::editor;
using ids::kCellPitch;

Table l_table = Table::Blocks;
int l_lb = 0;    // the row that is selected
int l_id = 0;    // the entry that is being edited
int l_terr = 0;  // the kind that is painted

// The edge list reopens on the row where it was left.
int l_h = 0;
int l_v = 0;

std::uint8_t& cellAt(Point cell) { return entryCell(getGeomorphs(), l_table, l_id, cell); }

void drawEntryCell(Point cell) {
    drawCell(getGeomorphs(), cellAt(cell),
             cellsArea(l_table).origin() + Point{cell.x * kCellPitch, cell.y * kCellPitch});
}

void editorDraw(int id) {
    if (id != kCellsImage)
        return drawCell(getGeomorphs(), kSwatches.indexOf(id), xWhereIsImage(id));
    for (int x = 0; x < shapeOf(l_table).x; ++x) {
        for (int y = 0; y < shapeOf(l_table).y; ++y) drawEntryCell({x, y});
    }
}

void editorLegal() {
    common::enableButtons({kClose, kEdit, kNew, kCopy});
    common::showChoice(kKindButtons, l_terr);
    common::enableButtons(kSideButtons);
    // Row 0 cannot be deleted, which also keeps deleteSelected from asking showList for row -1.
    common::allowButton(kDelete, l_lb != 0);
    for (int kind = 0; kind < kKindCount; ++kind) {
        xSetStrvColor(ids::kKindNames[kind],
                      kind == l_terr ? kChosenPaintNameColour : kPaintNameColour, 0, 0);
    }
    xRefresh();
}

void updateTBLR() {
    for (const Side side : kSides) {
        const int edge = boundEdge(getGeomorphs().block[l_id], side);
        common::setFittedText(kSideNames[side], entryName(getGeomorphs(), tableOf(side), edge),
                              kSideNameWidth);
    }
}

void showEntry(int index) {
    l_id = index;
    xSetStre(kNameField, entryName(getGeomorphs(), l_table, l_id));
    xMarkImage(kCellsImage);
    // Edges are bound to blocks alone; for the other tables l_id is no index into block.
    if (l_table == Table::Blocks) updateTBLR();
}

void showList(int row) {
    l_lb = row;
    common::fillList(kList, entryNames(getGeomorphs(), l_table), row);
}

void newEntry(int source) {
    if (const std::optional<int> index = addEntry(getGeomorphs(), l_table, source)) {
        showList(*index);
        showEntry(*index);
    }
}

void deleteSelected() {
    // Kept apart, as showList overwrites l_lb. Deleting row 3 while entry 5 is edited leads to
    // entry 4; while 3 is edited, to entry 2; while 1 is edited, nothing is reloaded.
    const int row = l_lb;
    if (!deleteEntry(getGeomorphs(), l_table, row)) return;
    showList(row - 1);
    // Either the edited entry has moved up, or it has gone and the one before it takes over.
    if (l_id >= row) showEntry(l_id - 1);
}

void initEdgeList(Side side) {
    const bool vertical = tableOf(side) == Table::Vertical;
    // This refers to a variable of the file, so the address given to the picker stays good after
    // the function returns.
    int& lastRow = vertical ? l_v : l_h;
    const auto picked = [side](int edge, std::string_view) {
        bindEdge(getGeomorphs(), l_id, side, edge);
        showEntry(l_id);
    };
    const common::Picker picker{ids::edge_list::kDialog, picked, nullptr, &lastRow};
    if (!common::openPicker("Select Edge", picker)) return;
    common::fillPicker(entryNames(getGeomorphs(), tableOf(side)), lastRow,
                       vertical ? "Vertical Edges" : "Horizontal Edges");
}

void onButton(int id) {
    // A name still being typed must reach its entry first, since rename stores it under l_id and
    // the button may change l_id.
    common::commitField();
    switch (id) {
        case kClose: xCloseDialog(); break;
        case kEdit: showEntry(l_lb); break;
        case kNew: newEntry(0); break;
        case kCopy: newEntry(l_lb); break;
        case kDelete: deleteSelected(); break;
        default:
            if (!common::takeChoice(kKindButtons, id, l_terr)) {
                // An id that is no kind button is taken for a side button, and kSideButtons has to
                // keep the order of kSides.
                initEdgeList(kSides[kSideButtons.indexOf(id)]);
            }
    }
}

void paint(Point at) {
    // An edge is painted along its length, however far the pointer strays to its side.
    const Point inside = at - cellsArea(l_table).origin();
    const Point cell{l_table == Table::Vertical ? 0 : inside.x / kCellPitch,
                     l_table == Table::Horizontal ? 0 : inside.y / kCellPitch};
    // Keeps a drag that leaves the paintable cells from writing outside the entry.
    if (!paintableCells(l_table).contains(cell)) return;
    cellAt(cell) = static_cast<std::uint8_t>(l_terr);
    drawEntryCell(cell);
}

void rename() {
    EntryName& name = entryName(getGeomorphs(), l_table, l_id);
    name = g_eventString;
    xSetListboxData(kList, l_id, name);
}

int editorEvent(const xEVENT& event) {
    switch (event.what) {
        case kEventButton: onButton(event.message); break;
        case kEventListSelect: l_lb = event.data; break;
        case kEventListDouble:
            l_lb = event.data;
            onButton(kEdit);
            break;
        case kEventFieldDone: rename(); break;
        case kEventPadDown:
        case kEventPadDrag: paint(event.where); break;
        default: return 0;
    }
    // Handled events can change what is allowed: selecting row 0, for example, turns Delete off
    // here.
    xLegalButtons();
    return 0;
}

void initEditor(Table table) {
    // These are set before the dialog opens because editorDraw and editorLegal read them. An index
    // left from a longer table could lie outside this one.
    l_table = table;
    l_id = l_terr = l_lb = 0;
    if (!common::openDialog(kDialogs[table], editorEvent, editorLegal, editorDraw,
                            common::stdPrePost, common::padCursor)) {
        return;
    }
    showKindNames();
    showList(0);
    showEntry(0);
    xRefresh();
}

}  // namespace

void initBlock() { initEditor(Table::Blocks); }
void initHoriz() { initEditor(Table::Horizontal); }
void initVert() { initEditor(Table::Vertical); }

}  // namespace geomorph
