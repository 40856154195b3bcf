/*
 * Holds what the record-editing dialogs share: text fields, rows that scroll over a longer list,
 * the overview, and reading and writing with messages on failure. Events pass through
 * `attendToRows` or `attendToFields`, which store a finished text through the dialog's own
 * `Fields` callbacks. The scroll position is kept here, and the callbacks turn a row into a list
 * entry with `entryInRow`.
 */
#include "scenario_builder/dialogs/editing.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/ids/row_editors.h"
#include "scenario_builder/ids/site_editors.h"
#include "scenario_builder/view/overview_display.h"

namespace builder {
namespace {

using namespace ids::scrolling_rows;

// The list entry shown in the first row. All scrolling dialogs share it, so each must reset it
// before it opens.
int l_top = 0;

// Wraps at both ends. With 8 fields, stepping 1 from index 7 gives 16 % 8 = 0, and stepping -1
// from index 0 gives 7. Adding the count keeps the remainder from being negative. An id outside
// the range leads to the first field.
void activateNeighbour(IdRange ids, int id, int step) {
    xActivateStre(ids.contains(id) ? ids[(ids.indexOf(id) + step + ids.count) % ids.count]
                                   : ids[0]);
}

void onFieldDone(const Fields& fields, int id) {
    if (!fields.ids.contains(id)) return;
    const int index = fields.ids.indexOf(id);
    if (g_eventString != ItemText(fields.textOf(index)).view()) fields.store(index, g_eventString);
    // Only Enter leaves no field active; a click or Tab is already on its way to another.
    if (fields.cycle && xGetActiveStre() == 0) activateNeighbour(fields.ids, id, 1);
}

void onKey(const Fields& fields, int key) {
    if (!fields.cycle || (key != kKeyTab && key != kKeyShiftTab)) return;
    activateNeighbour(fields.ids, xGetActiveStre(), key == kKeyTab ? 1 : -1);
}

}  // namespace

void showFields(const Fields& fields) {
    for (int i = 0; i < fields.ids.count; ++i) xSetStre(fields.ids[i], fields.textOf(i));
}

void attendToFields(const Fields& fields, const xEVENT& event) {
    switch (event.what) {
        case kEventFieldDone: return onFieldDone(fields, event.message);
        case kEventKey: return onKey(fields, event.message);
        case kEventButton:
        case kEventPadDown:
        case kEventPadDrag:
        case kEventScroll: xForceStre(); return xTurnOffStre();
    }
}

std::optional<Point> squareChosenBy(const xEVENT& event) {
    const bool held = event.what == kEventPadDown || event.what == kEventPadDrag;
    if (!held || event.message != ids::site_editor::kOverviewPad) return std::nullopt;
    return squareInDialogOverview(event.where);
}

void showSiteOnOverview(void (*markSites)(int), int slot) {
    drawOverview(false, true);
    markSites(slot);
    refreshOverview();
}

void resetScrollingRows() { l_top = 0; }

void startScrollingRows(int entryCount) {
    resetScrollingRows();
    // The upper limit keeps the last page full, so that no row points past the list: with 50
    // entries and 8 rows the top stops at 42, and the rows show entries 42 to 49.
    xSetScrollbarRange(kScrollBar, 0, entryCount - kRowCount);
    xSetScrollbarPage(kScrollBar, kRowCount - 1);
}

int entryInRow(int row) { return l_top + row; }

void showRows(const Fields& names) {
    for (int row = 0; row < kRowCount; ++row) xSetStrvf(kNumbers[row], "%d", entryInRow(row) + 1);
    showFields(names);
    xLegalButtons();
}

void attendToRows(const Fields& names, const xEVENT& event) {
    // Must come before `l_top` changes. A scroll finishes the field being edited, and its text
    // belongs to the entry that the row showed until now.
    attendToFields(names, event);
    if (event.what != kEventScroll) return;
    l_top = event.data;
    showRows(names);
}

std::optional<Bytes> readOrRefuse(std::string_view file, std::string_view standIn,
                                  bool (*isWhole)(std::string_view text)) {
    auto bytes = readScenarioFile(file, standIn);
    if (!bytes) {
        messageBox("Nothing has been changed!",
                   strf("Cannot read %s", upperCase(scenarioPath(file))));
    } else if (isWhole && !isWhole(bytesText(*bytes))) {
        messageBox("Nothing has been changed!",
                   strf("%s is damaged.", upperCase(scenarioPath(file))));
        // Both failures then look the same to the caller: no bytes, and the user has been told.
        bytes.reset();
    }
    return bytes;
}

// `write` runs again for every retry, so it must be repeatable. False can mean that the user
// discarded the changes and the dialog is closed, or that they cancelled and it is still open.
bool writeAndClose(std::string_view what, const std::function<FailedFile()>& write) {
    FailedFile failed;
    while ((failed = write())) {
        // Keeps what follows the last backslash. Without one, `rfind` gives `npos`, and adding 1
        // wraps to 0, so the whole name stays.
        const std::string file = upperCase(failed->substr(failed->rfind('\\') + 1));
        const SaveChoice choice = askThreeChoice(strf("Cannot write %s", file),
                                                 strf("Your changes to %s are not saved.", what),
                                                 "Try to save them again, or discard them?");
        if (choice == SaveChoice::Cancel) return false;
        if (choice == SaveChoice::Discard) break;
    }
    xCloseDialog();
    return !failed;
}

}  // namespace builder
