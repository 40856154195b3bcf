/*
 * Edits the scenario's title and lines through one working copy of the record. Opening the dialog
 * fills the copy from the file, finished fields change only the copy, and OK writes it back. The
 * other way out closes the dialog and leaves the file alone.
 */
#include "scenario_builder/dialogs/description.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/editing.h"
#include "scenario_builder/ids/properties.h"
#include "scenario_builder/model/records.h"

namespace builder {
namespace {

using namespace ids::description;

constexpr std::string_view kFile = "sceninfo.dat";

SCENINFO l_info;

// Field 0 is the title and field n is `lines[n - 1]`, so index 3 reads `lines[2]`. `storeText`
// must keep the same mapping.
std::string textOf(int index) {
    return index == 0 ? l_info.title.str() : l_info.lines[index - 1].str();
}

void storeText(int index, std::string_view text) {
    if (index == 0) {
        l_info.title = text;
    } else {
        l_info.lines[index - 1] = text;
    }
}

constexpr Fields kTexts{kFields, textOf, storeText, true};

FailedFile writeScenarioInfo() { return writeScenarioFile(kFile, bytesOf(l_info)); }

void scninfoLegal() {
    enableButtons({kOk, kCancel});
    xRefresh();
}

int scninfoEvent(const xEVENT& event) {
    attendToFields(kTexts, event);
    if (event.what != kEventButton) return 0;
    if (event.message == kOk) {
        writeAndClose("the description", writeScenarioInfo);
    } else {
        xCloseDialog();
    }
    return 0;
}

}  // namespace

void editScenarioInfo() {
    if (checkScenarioLocked("the description")) return;
    auto file = readOrRefuse(kFile);
    if (!file) return;
    // Brings a shorter or longer file to exactly one record's size before it is read as one.
    file->resize(sizeof(SCENINFO));
    l_info = *recordAt<SCENINFO>(*file);
    if (!openDialog(kDialog, scninfoEvent, scninfoLegal)) return;
    showFields(kTexts);
    xLegalButtons();
}

}  // namespace builder
