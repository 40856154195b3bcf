/*
 * Runs a dialog of two folder panes, from which the user copies, deletes, packs, unpacks or
 * inspects items of one kind. The mode, both panes and the single selection are file-wide state:
 * libraryEvent changes them and redraws, and the redraw ends by working out anew which buttons may
 * be pressed. The commands lean on those button states and check little themselves. After an
 * operation the lists are read again, because a selection is just an index into the list it was
 * made on.
 */
#include "installer/dialogs/librarian.h"

#include "common/directory_chooser.h"
#include "common/install_source.h"
#include "installer/dialogs/dialog.h"
#include "installer/dialogs/packing.h"
#include "installer/dialogs/scenario_info.h"

namespace installer {
namespace {

using namespace ids::librarian;
using common::allowButton;
using common::sendMessage;
using common::setFittedText;

constexpr int kSelectionColour = 54;
constexpr int kMessageWidth = 360;

struct Pane {
    PaneIds ids;
    std::string folder;
    std::vector<OBJREC> items;
    int top = 0;  // the item in the first row

    int count() const { return static_cast<int>(items.size()); }
    // The highest useful value of top: with kRows + 3 items it is 3, and with a list that fits it
    // is 0.
    int lastTop() const { return std::max(count() - kRows, 0); }
};

ItemKind l_mode = ItemKind::Scenario;
Pane l_source{kSourcePane};
Pane l_dest{kDestPane};
constexpr Pane* kPanes[] = {&l_source, &l_dest};

// The selection, which may be scrolled out of sight.
Pane* l_side = nullptr;
// An index into the items of l_side, not a row on the screen, and without meaning while l_side is
// null.
int l_current = 0;

// Needs a selection. The reference points into a vector that setupList replaces, so it must not be
// kept across a relisting.
const OBJREC& currentItem() { return l_side->items[l_current]; }
// With nothing selected this gives the source pane, so it is useful only while l_side is set.
Pane& otherPane() { return l_side == &l_source ? l_dest : l_source; }

// --- Drawing ---

std::string shownPath(const std::string& folder) {
    if (xStringLengthId(folder, common::kTextFont) <= kPathWidth) return folder;
    const std::string last = folder.substr(folder.rfind('\\', folder.size() - 2) + 1);
    return strf("%c:\\ ...\\%s", folder.front(), last);
}

int driveCell(std::string_view folder) {
    switch (xGetDriveType(folder)) {
        case kDriveRemovable: return kFloppyCell;
        case kDriveCd: return kCdCell;
        case kDriveNetwork: return kNetworkCell;
        default: return kDiskCell;
    }
}

// Rows past the end of the list are drawn too, with cell 0 and empty texts, or they would go on
// showing what a longer list had left there.
void drawRow(const Pane& pane, int row) {
    const int index = pane.top + row;
    const OBJREC* item = index < pane.count() ? &pane.items[index] : nullptr;
    const bool locked = item && isLocked(l_mode, item->Directory);
    xSetImage(pane.ids.icons[row], item ? kindCell(static_cast<int>(l_mode), item->Packed) : 0);
    // A packed file is named as the messages about it name it.
    setFittedText(pane.ids.names[row],
                  !item          ? ""
                  : item->Packed ? upperCase(item->Name)
                                 : item->Name,
                  kNameWidth);
    xSetImage(pane.ids.locks[row], locked ? kLockCell : 0);

    const Rect frame = pane.ids.rowFrame(row);
    // An unselected row gets its frame in the colour of the pane, which wipes out the mark of an
    // earlier selection.
    xSetColor(l_side == &pane && l_current == index ? kSelectionColour : kPaneColour);
    // Two frames, one inside the other, make a line two pixels thick.
    for (const Rect line : {frame, frame.grown(-1)}) {
        xDrawRect(line.x, line.y, line.right(), line.bottom());
    }
}

void drawIt() {
    const host::Drawing drawing;
    xSetImage(kDriveIcon, driveCell(l_source.folder));
    for (const Pane* pane : kPanes) {
        setFittedText(pane->ids.path, shownPath(pane->folder), kPathWidth);
        for (int row = 0; row < kRows; ++row) drawRow(*pane, row);
        const int bar = pane->ids.scrollBar;
        if (xGetScrollbar(bar) != pane->top) xSetScrollbar(bar, pane->top);
    }
    xLegalButtons();
}

void setupList(Pane& pane) {
    showBusy();
    // Must come before the items are replaced, as l_current would otherwise point at some other
    // item or past the end.
    if (l_side == &pane) l_side = nullptr;
    pane.items = listItems(l_mode, pane.folder);
    // A list that has become shorter, as after a deletion, may end above the old top: with top at
    // 5 and lastTop() now 4, the pane moves back to 4.
    pane.top = std::min(pane.top, pane.lastTop());
    xSetScrollbarRange(pane.ids.scrollBar, 0, pane.lastTop());
    // One less than a full pane, so that a page step keeps one row of the old view in sight.
    xSetScrollbarPage(pane.ids.scrollBar, kRows - 1);
    xSetScrollbar(pane.ids.scrollBar, pane.top);
}

// Problem::None returns in silence, so callers can hand over the outcome of an operation without
// testing it first.
void report(const Outcome& outcome) {
    constexpr std::string_view kNoSpace = "Not enough space on destination";
    const auto error = [](std::string_view line1, std::string_view line2) {
        sendMessage("Error", line1, line2);
    };
    const std::string path = common::fitPath(upperCase(outcome.path), kMessageWidth);
    switch (outcome.problem) {
        case Problem::None: return;
        case Problem::NotRead: return error("Unable to read", path);
        case Problem::NotCreated: return error("Unable to create", path);
        case Problem::Damaged: return error("The packed file is damaged", "Nothing was unpacked");
        // The two texts are one sentence broken over two lines of the message box, here and in the
        // next case.
        case Problem::NotPacked: return error(kNoSpace, "drive to pack the data");
        case Problem::NotUnpacked: return error(kNoSpace, "drive to unpack the data");
        case Problem::NoFolder: return error("There is no folder", path);
        case Problem::NotWritable: return error("Unable to write to", path);
        case Problem::NotCopied: return error("Unable to copy", path);
        case Problem::NotDeleted: return error("Unable to delete", path);
        case Problem::Locked: return error("Locked, and left as it is:", path);
    }
}

// --- Commands ---

void localCopy(bool yes) {
    if (!yes) return;
    showBusy();
    const Outcome outcome = copyItem(l_mode, currentItem(), otherPane().folder);
    // Relisting just the receiving pane lets the selection in the other one survive the copy. That
    // is enough because copying is allowed only between different folders.
    setupList(otherPane());
    drawIt();
    report(outcome);
}

void localDelete(bool yes) {
    // The deletion runs first, as an argument, while the reference from currentItem() still holds.
    // updateLists then replaces the items and drops the selection.
    if (yes) updateLists(deleteItem(l_mode, currentItem()));
}

void askToCopy() {
    common::openYesNoDialog(
        "Copy?", "This will copy the selected",
        l_side == &l_source ? "item to the desination directory." : "item to the source directory.",
        "Are you sure?", localCopy);
}

// Needs a selection, which onButton checks. Whether a command suits the item is not tested here:
// allowCommands has already disabled those that do not.
void actOnSelection(int id) {
    const OBJREC& item = currentItem();
    const bool scenario = l_mode == ItemKind::Scenario;
    switch (id) {
        case kCopy: return askToCopy();
        case kDelete:
            return common::openYesNoDialog("Delete?", "Are you sure you want to",
                                           "remove this item", "permanently?", localDelete);
        case kPack:
            // Packing and unpacking write to the destination folder, even when the item was picked
            // in the destination pane.
            return scenario ? initPackScenario(item, l_side->folder, l_dest.folder)
                            : initPackObject(l_mode, item, l_dest.folder);
        case kUnpack:
            return scenario ? initUnpackScenario(item, l_dest.folder)
                            : initUnpackObject(l_mode, item, l_dest.folder);
        case kUsedBy: return scenarioList(setKindOf(l_mode), item, l_dest.folder);
        case kInfo: return initScenInfo(item, l_side->folder);
    }
}

// The callback may hold the pane by reference because both panes are file-wide and outlive the
// dialog. If the user cancels, the folder, list and selection stay as they are.
void chooseFolder(Pane& pane) {
    const bool source = &pane == &l_source;
    common::setDirectory(source ? "Source" : "Destination", source, pane.folder,
                         [&pane](bool ok, std::string_view path) {
                             if (!ok) return;
                             pane.folder = path;
                             setupList(pane);
                             drawIt();
                         });
}

void toggleSelection(Pane& pane, int row) {
    const int index = pane.top + row;
    // A second click on the selected row clears the selection. l_current is set in that case too,
    // but nothing reads it while l_side is null.
    l_side = l_side == &pane && l_current == index ? nullptr : &pane;
    l_current = index;
    drawIt();
}

void showMode() {
    // The old scroll positions belong to lists of another kind, so both panes start at the top
    // again.
    l_source.top = l_dest.top = 0;
    updateLists({});
}

// --- Callbacks ---

void allowCommands() {
    const OBJREC* item = l_side ? &currentItem() : nullptr;
    const bool inSource = l_side == &l_source;
    const bool sourceOnCD = isOnCD(l_source.folder);
    const bool scenario = l_mode == ItemKind::Scenario;
    const bool apart = !equalNoCase(l_source.folder, l_dest.folder);
    // Copying from the destination pane writes into the source folder, which cannot be done on a
    // CD.
    allowButton(kCopy, item && apart && (inSource || !sourceOnCD));
    allowButton(kDelete, item && !isLocked(l_mode, item->Directory) && !(inSource && sourceOnCD));
    allowButton(kPack, item && !item->Packed);
    allowButton(kUnpack, item && item->Packed);
    // Offered for an unpacked set in the destination pane, since the search for its users goes
    // through the destination folder.
    allowButton(kUsedBy, item && !item->Packed && !scenario && !inSource);
    allowButton(kInfo, item && scenario);
}

void libraryLegal() {
    common::enableButtons({ids::kOk, kSourcePane.choose, kDestPane.choose});
    common::showChoice(kModes, l_mode);
    for (const Pane* pane : kPanes) {
        for (int row = 0; row < kRows; ++row) {
            // Rows without an item cannot be pressed, which is what keeps the index made in
            // toggleSelection within the list.
            allowButton(pane->ids.rows[row], pane->top + row < pane->count());
        }
        (pane->lastTop() > 0 ? xEnableScrollbar : xDisableScrollbar)(pane->ids.scrollBar);
    }
    allowCommands();
    xRefresh();
}

void onButton(int id) {
    if (id == ids::kOk) return xCloseDialog();
    if (common::takeChoice(kModes, id, l_mode)) return showMode();
    for (Pane* pane : kPanes) {
        if (id == pane->ids.choose) return chooseFolder(*pane);
        if (pane->ids.rows.contains(id)) return toggleSelection(*pane, pane->ids.rows.indexOf(id));
    }
    // Whatever is left by now is a command on the selected item, and currentItem() would go
    // through a null pointer without one.
    if (l_side) actOnSelection(id);
}

// A scroll event carries the id of the bar in message and its new position in data, which becomes
// the top item as it stands.
int libraryEvent(const xEVENT& event) {
    if (event.what == kEventButton) {
        onButton(event.message);
    } else if (event.what == kEventScroll) {
        (event.message == kSourcePane.scrollBar ? l_source : l_dest).top = event.data;
        drawIt();
    }
    return 0;
}

}  // namespace

void initLibrary(std::string_view source) {
    // The state is reset before the dialog opens, because drawing and button states read it.
    // Assigning whole panes also empties their items and puts top back to 0; showMode fills the
    // lists once the dialog is there.
    l_mode = ItemKind::Scenario;
    l_side = nullptr;
    l_source = {kSourcePane, std::string(source)};
    l_dest = {kDestPane, common::currentFolderPrefix()};
    if (common::openDialog(kDialog, libraryEvent, libraryLegal)) showMode();
}

// Both panes may show one folder, so either may have changed.
void updateLists(const Outcome& outcome) {
    for (Pane* pane : kPanes) setupList(*pane);
    drawIt();
    // Comes last, so that the message appears over lists that are already up to date.
    report(outcome);
}

}  // namespace installer
