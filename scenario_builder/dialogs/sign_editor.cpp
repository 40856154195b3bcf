/*
 * Edits the messages of signposts in l_signs, a table read from the scenario's sign file when the
 * editor opens and written back when it is closed with its button. editSigns serves both to open
 * the editor and, through signsEvent, to move it to the sign chosen on the overview. The functions
 * at the end read and write the sign file itself and do not use l_signs unless it is passed to
 * them.
 */
#include "scenario_builder/dialogs/sign_editor.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/editing.h"
#include "scenario_builder/dialogs/random_commands.h"
#include "scenario_builder/ids/site_editors.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/view/overview_display.h"

namespace builder {
namespace {

using namespace ids::site_editor;
using namespace ids::sign_editor;

SignTable l_signs;
int l_current = 0;

std::string signFileName() { return scenarioFileName(".sgn"); }

// Gives a reference, so the same function serves to read a line and to store it. Any index but 0
// means the second line.
auto& lineOf(int index) { return index == 0 ? l_signs[l_current].line1 : l_signs[l_current].line2; }

constexpr Fields kLines{kFields, [](int index) { return lineOf(index).str(); },
                        [](int index, std::string_view text) { lineOf(index) = text; }, true};

void showSign() {
    showFields(kLines);
    showSiteOnOverview(markSignsOnOverview, l_current);
    xLegalButtons();
}

void saveSigns() {
    writeAndClose("the signs", [] { return writeSigns(l_signs); });
}

void randomSignEdit() {
    withGenerator(
        [](const Generator& generator) { randomSignText(generator, l_signs[l_current]); });
    showSign();
}

void signsLegal() {
    enableButtons({kClose, kRandom});
    xEnablePads(kOverviewPad);
    xRefresh();
}

int signsEvent(const xEVENT& event) {
    attendToFields(kLines, event);
    if (const auto square = squareChosenBy(event)) editSigns(square->x, square->y);
    // Every button but kRandom saves, so closing is what writes the file.
    if (event.what == kEventButton) event.message == kRandom ? randomSignEdit() : saveSigns();
    return 0;
}

}  // namespace

void editSigns(int x, int y) {
    const int index = signIndexAt(x, y);
    if (index == kNoSlot) return;
    if (!hasScenarioFile(signFileName())) return refuseSigns();
    // The table has entries 0 to kMaxSigns - 1. This comes before l_current changes, so an editor
    // that is already open stays on its sign.
    if (index >= kMaxSigns) {
        return messageBox("There are too many signs!",
                          strf("Only the first %d from the north can have a message.", kMaxSigns));
    }
    l_current = index;
    // The file is read only when no dialog is open. Reading it again on moving to another sign
    // would throw away the messages typed since the editor opened.
    if (g_dialogLevel == 0) {
        const auto file = readSignFile();
        if (!file) return;
        l_signs = signsByRows(*file);
        if (!openDialog(kDialog, signsEvent, signsLegal)) return;
    }
    showSign();
}

std::optional<Bytes> readSignFile() { return readOrRefuse(signFileName()); }

SIGNREC readSignText(int x, int y) {
    // Reads the file afresh and without a message on failure. Empty bytes stand in for a file that
    // cannot be read.
    return signInFile(readScenarioFile(signFileName()).value_or(Bytes()), {x, y});
}

FailedFile writeSigns(const SignTable& table) {
    return writeScenarioFile(signFileName(), formatSigns(table));
}

void refuseSigns() { messageBox("Illegal scenario!", "Create a new scenario first!"); }

}  // namespace builder
