/*
 * Describes the scenario builder to the library's program runner. `run` hands over the name, the
 * usage text, the option and three functions: one for the settings, one for reporting errors and
 * one for the work itself. The option reaches the work through `gSkipRescan`, which the runner
 * gets as a pointer.
 */
#include "scenario_builder/builder.h"

#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/view/main_screen.h"

namespace builder {
namespace {

constexpr std::string_view kUsage =
    "\nVURIVIZIV UV PLUREX SCENARIO BUILDER\n"
    "   QK2                 to run\n"
    "   QK2 -n              to skip the rescanning of files\n"
    "   QK2 -v              to run in VESA mode\n"
    "\nUse KMB to display a summary of your computer system.\n"
    "\nUse DIAGNOSE to test your computer for our games.\n"
    "    Results will appear on the screen and in the file called DIAG.TXT\n\n";

constexpr int kFontDrawingMode = 1;
constexpr int kFontBackground = 15;

bool gSkipRescan = false;

// Shared by the signal reports and by the library errors of `reportError`.
constexpr std::string_view kErrorFile = "DEMO.ERR";

bool configure() {
    xSetFontDrawingMode(kFontDrawingMode, kFontBackground);
    xSetInitComm(false);
    xSetInitSound(false);
    xSetResourceFile("data\\qkscen.fgi");
    xSetResourceBitmapFile(0);
    xRegisterPathnameFn(kindPathnameFn);
    host::keepSignalReportsIn(kErrorFile);
    return true;
}

// Only a library that could not start is reported in DEMO.ERR.
void reportError(int error) {
    // A missing template ends here with neither a file nor a message.
    if (error == kTemplateMissing) return;
    const std::string report = xErrorReport(error);
    xFileSaveText(kErrorFile, report);
    xShowReport(report);
}

void work() {
    findGameCD();
    installScreenshotKey();
    // The flag is turned round: `-n` sets it, and the main screen is then told not to rescan.
    xRunScreen([] { return initMainScreen(!gSkipRescan); });
}

}  // namespace

int run(const Arguments& arguments) {
    return xRunProgram({.name = "QKSCEN",
                        .tag = 'S',
                        .title = "Scenario Builder",
                        .usage = kUsage,
                        .beforeInvalid = "\n",
                        .options = {{{"-n", "/n"}, &gSkipRescan}},
                        .configure = configure,
                        .reportError = reportError,
                        .work = work},
                       arguments);
}

}  // namespace builder
