// What the dialogs that edit the scenario's records have in common.
#pragma once

#include <functional>

#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/files/scenario_files.h"

namespace builder {

// --- Edit fields ---

// A dialog's fields and the texts behind them, by their place in the row.
struct Fields {
    IdRange ids;
    std::string (*textOf)(int index);

    // Only for a text that was changed, so one that is longer than a field stays whole.
    void (*store)(int index, std::string_view text);

    bool cycle = false;  // Enter, Tab and Shift-Tab move from field to field
};

void showFields(const Fields& fields);

// For an event callback to call first. Stores a finished field, and finishes the one being edited
// before a button, a pad or a scroll bar can change what lies behind it.
void attendToFields(const Fields& fields, const xEVENT& event);

// --- The overview ---

// The square that a press or a drag on the dialog's overview points at.
std::optional<Point> squareChosenBy(const xEVENT& event);

// Shows the overview with the markers of one kind of site, and a frame around that slot's.
void showSiteOnOverview(void (*markSites)(int selected), int slot);

// --- Eight rows of numbered names that scroll through a list ---

// Before the dialog opens, since its callbacks may run at once: the rows show the list's first
// entries, whatever another list was scrolled to.
void resetScrollingRows();
// For the dialog that has just opened.
void startScrollingRows(int entryCount);
int entryInRow(int row);
void showRows(const Fields& names);

// As `attendToFields`, and follows the scroll bar.
void attendToRows(const Fields& names, const xEVENT& event);

// --- Files ---

// As `readScenarioFile`, and tells the user of a file that cannot be read, or that holds more than
// `isWhole` finds in it: what a save would drop.
std::optional<Bytes> readOrRefuse(std::string_view file, std::string_view standIn = {},
                                  bool (*isWhole)(std::string_view text) = nullptr);

// Writes, and closes the dialog. After a failure the user may try again, give up or go back to the
// dialog. Returns whether `what` ("the items") was written.
bool writeAndClose(std::string_view what, const std::function<FailedFile()>& write);

}  // namespace builder
