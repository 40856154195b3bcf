/*
 * Shows two dialogs with a close button as their only control, one for the version and one for the
 * machine's memory, processor and speed. Both use the same pair of handlers, and their fields are
 * filled in only after the dialog has opened.
 */
#include "scenario_builder/dialogs/about.h"

#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/ids/information.h"
#include "scenario_builder/model/formats.h"

namespace builder {
namespace {

using namespace ids::system_info;

constexpr std::string_view kVersionNumber = "2.2";
constexpr int kConventionalKb = 640;

// Both dialogs have only this button.
static_assert(kClose == ids::about::kClose);

void closeOnlyLegal() {
    enableButtons({kClose});
    xRefresh();
}

int closeOnlyEvent(const xEVENT& event) {
    if (common::answersOnlyButton(event)) xCloseDialog();
    return 0;
}

std::string textLine(int line) { return xText(kTextFile, line).value_or(""); }

// The format comes from the text file, and `plain` is handed along as the alternative to it. When
// the line is missing or empty the field is left blank.
template <class... Args>
void showFormatted(int id, Line line, const char* plain, const Args&... args) {
    const std::string format = textLine(line);
    xSetStrv(id, format.empty() ? "" : formatOr(format, plain, args...));
}

void showMemory(IdRange ids, int free, int total) {
    // The columns are free, used and total: 600 free of 640 shows 600, 40 and 640.
    for (int column = 0; const int kb : {free, total - free, total}) {
        showFormatted(ids[column++], kKilobytesFormat, "%d", kb);
    }
}

void drawSysInfo() {
    showMemory(kConventional, xDetectMemory() / 1024, kConventionalKb);
    showMemory(kExpanded, emmKbFree(), emmKbTotal());
    // The chipset names stand on consecutive lines, so the detected number is an offset from the
    // first.
    xSetStrv(kChipset, textLine(kFirstChipsetName + xDetectSVGA()));
    for (int line = 1; const int id : kEditionLines) {
        xSetStrv(id, xTextFile(textLine(kEditionFileName), line++).value_or(""));
    }
    xDetectCPU();
    xSetStrv(kProcessor, xNameCPU());
    showFormatted(kVersion, kVersionFormat, "%s", kVersionNumber);
    // Speeds are in thousandths, padded to three digits: 1045 shows as 1.045.
    showFormatted(kSpeed, kSpeedFormat, "%d.%03d, %d.%03d", xPcSpeed() / 1000, xPcSpeed() % 1000,
                  xPcGraphicsSpeed() / 1000, xPcGraphicsSpeed() % 1000);
    xRefresh();
}

}  // namespace

void showAbout() {
    if (!openDialog(ids::about::kDialog, closeOnlyEvent, closeOnlyLegal)) return;
    xSetStrvf(ids::about::kVersion, "Plurex Version %s", kVersionNumber);
    xRefresh();
}

void showSysInfo() {
    if (openDialog(kDialog, closeOnlyEvent, closeOnlyLegal)) drawSysInfo();
}

}  // namespace builder
